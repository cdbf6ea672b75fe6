#pragma once
#include <optional>

#include "core/db/ResultAccessor.h"
#include "core/namerules/DbRefusedWords.h"
#include "core/namerules/DictRows.h"
#include "interfaces/db/INameDbAccess.h"

class CNameDbAccess : public CResultAccessor<INameDbAccess> {
public:
  bool Init(IDbAccess* db) override;
  bool GetDictInfo(const std::string& word, CHARACTER& out) override;
  bool GetResultNum(int number, std::string& luck, std::string& verdict) override;
  bool GetResultJgWuXing(const std::string& code, TITLE_EXP& out) override;
  bool GetResultAnShi(int number, std::string& hint) override;
  bool GetResultSanCai(int kind, const std::string& code, std::string& luck, std::string& verdict) override;
  bool GetResultTotal(double score, std::string& verdict) override;
  bool GetDictStrokes(const std::string& word, SIMPLE_CHARACTER& out) override;
  bool GetResultNumJiXiong(int number, std::string& luck) override;
  bool GetResultTotalHeard(double score, HeardKind kind, std::string& verdict) override;
  // The refused words, by the statements the naming engine reads them with (namerules::DbRefusedWords).
  TableAnswer GetBannedWord(const std::string& word, int places, HeardWord& heard) override;
  TableAnswer GetRefusedSound(const std::string& toneless, const std::string& toned,
                              HeardWord& heard) override;
  TableAnswer GetReadings(const std::string& ch, CharReadings& readings) override;
  TableAnswer GetUnproposedSound(const std::string& toned, HeardWord& heard) override;
  TableAnswer GetSurnameReading(const std::string& surname, std::vector<CharReading>& reading) override;

private:
  // Hands the row of a character found as the naming engine finds it (namerules::DictRowOf: by its
  // simplified form, else its traditional one) to fn; false when there is none or the database
  // cannot answer.
  template <class Fn>
  bool OnDictRow(const std::string& select, const std::string& ch, Fn&& fn) const {
    std::optional<DbRow> row;
    if (!namerules::DictRowOf(db_, select, ch, row) || !row) return false;
    fn(*row);
    return true;
  }

  // Kept with the accessor, so that what the database holds is probed once, not at every name.
  namerules::DbRefusedWords refused_;
};
