#pragma once
// The refused words read from a name database directly: the statements behind every IRefusedWords
// answer, for the naming engine (which reads its database itself) and the name-test accessor alike.
// They follow what the database holds (NameDbShape, probed at the first question): a banned word
// of a bare list (sBadWord alone) is refused where every name database refuses it, and a table or
// column we added that the file lacks refuses nothing.
#include <optional>
#include <string>
#include <vector>

#include "core/namerules/NameDbShape.h"
#include "interfaces/db/IRefusedWords.h"

class IDbAccess;

namespace namerules {

// Places a banned word (DEROGATORYWORD.iScope, bits) is refused in: as two neighbouring given
// characters, as the surname's last character and the first given character, as the surname's last
// character and any given character.
inline constexpr int kGivenPair = 1;
inline constexpr int kAfterSurname = 2;
inline constexpr int kWithSurname = 4;
// Kept from the naming engine's proposals alone, the name test refusing nothing for it: the
// surname's last character and the first given character within one tone of a word of the
// strongest ill themes (薄琪 bó qí beside 勃起 bó qǐ).
inline constexpr int kNotProposed = 8;
// Kept from the proposals alone likewise: two neighbouring given characters within one tone of such a
// word (思仁 sī rén beside 死人 sǐ rén), one of which the engine chose.
inline constexpr int kNotProposedAsGivenPair = 16;
// As the last character of a compound surname and the first given character: a word heard across the
// surname, which a listener hears whole (司马 in 司马菲, not 马菲 as 吗啡), told and never refused.
inline constexpr int kAcrossCompound = 32;
// The places a word of a bare list is refused in: where every name database's list is tested, the
// two given characters and the surname's last character with the first given character (a name
// holds the word). The surname with a later given character is not said together, so not there.
inline constexpr int kBareListPlaces = kGivenPair | kAfterSurname;

class DbRefusedWords final : public IRefusedWords {
public:
  // `db` is not owned and may be null (then every answer is kUnreadable).
  explicit DbRefusedWords(IDbAccess* db = nullptr) : db_(db) {}

  TableAnswer GetBannedWord(const std::string& word, int places, HeardWord& heard) override;
  TableAnswer GetRefusedSound(const std::string& toneless, const std::string& toned,
                              HeardWord& heard) override;
  TableAnswer GetReadings(const std::string& ch, CharReadings& readings) override;
  TableAnswer GetUnproposedSound(const std::string& toned, HeardWord& heard) override;
  TableAnswer GetSurnameReading(const std::string& surname, std::vector<CharReading>& reading) override;

  // What the database holds. Kept once its banned words could be read; probed again at each
  // question until then, so a file that could not be read is read once it can.
  const NameDbShape& Shape();

private:
  IDbAccess* db_;
  std::optional<NameDbShape> shape_;
};

}  // namespace namerules
