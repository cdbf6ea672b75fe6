#pragma once
// The refused words read from a name database directly: the statements behind every IRefusedWords
// answer, for the naming engine (which reads its database itself) and the name-test accessor alike.
#include <string>
#include <vector>

#include "interfaces/db/IRefusedWords.h"

class IDbAccess;

namespace namerules {

class DbRefusedWords final : public IRefusedWords {
public:
  // `db` is not owned and may be null (then every answer is kUnreadable).
  explicit DbRefusedWords(IDbAccess* db = nullptr) : db_(db) {}

  TableAnswer GetBannedWord(const std::string& word, int places, HeardWord& heard) override;
  TableAnswer GetRefusedSound(const std::string& toneless, const std::string& toned,
                              HeardWord& heard) override;
  TableAnswer GetReadings(const std::string& ch, CharReading& first,
                          std::vector<CharReading>& heard) override;

private:
  IDbAccess* db_;
};

}  // namespace namerules
