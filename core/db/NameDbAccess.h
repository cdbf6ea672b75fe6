#pragma once
#include "core/db/ResultAccessor.h"
#include "core/namerules/DbRefusedWords.h"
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
  TableAnswer GetReadings(const std::string& ch, CharReading& first,
                          std::vector<CharReading>& heard) override;

private:
  // Kept with the accessor, so that what the database holds is probed once, not at every name.
  namerules::DbRefusedWords refused_;
};
