#pragma once
// The refused words read from a name database directly: the statements behind every IRefusedWords
// answer, for the naming engine (which reads its database itself) and the name-test accessor alike.
#include <string>

#include "interfaces/db/IRefusedWords.h"

class IDbAccess;

namespace namerules {

class DbRefusedWords final : public IRefusedWords {
public:
  // `db` is not owned and may be null (then every answer is kUnreadable).
  explicit DbRefusedWords(IDbAccess* db = nullptr) : db_(db) {}

  TableAnswer GetBannedWord(const std::string& word, int places, std::string& heard) override;
  TableAnswer GetRefusedSound(const std::string& toneless, const std::string& toned,
                              std::string& heard) override;
  TableAnswer GetFirstReading(const std::string& ch, std::string& syllable, std::string& tone) override;

private:
  IDbAccess* db_;
};

}  // namespace namerules
