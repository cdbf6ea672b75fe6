#pragma once
// The refused words of the name database, as the test of a whole name asks them
// (namerules::BannedWordLookup): the two-character words refused in some places of a name
// (DEROGATORYWORD) and the refused whole-name sounds (DEROGATORYSOUND), each with the refused word a
// name reading so is heard as, and each character's first reading (DICTINFO). The name-test accessor
// answers them (INameDbAccess); the naming engine, which reads its database itself, asks them
// through namerules::DbRefusedWords. Both run the same statements.
#include <string>

// What a table says of a key; the outputs are written only with kRow.
enum class TableAnswer {
  kRow,         // a row answers
  kNoRow,       // the table has none
  kUnreadable,  // no database, or one without these tables or their columns
};

class IRefusedWords {
public:
  virtual ~IRefusedWords() = default;
  // A row refusing `word` in one of `places` (bits: namerules::kGivenPair, kAfterSurname,
  // kWithSurname), with the word it is heard as (empty when the row names none).
  virtual TableAnswer GetBannedWord(const std::string& word, int places, std::string& heard) = 0;
  // A row refusing a whole name that reads as `toneless` ("wei sheng jin"), or as `toned` ("wei4
  // sheng1 jin1") for the sounds refused only with their tones, with the word it is heard as.
  virtual TableAnswer GetRefusedSound(const std::string& toneless, const std::string& toned,
                                      std::string& heard) = 0;
  // The first reading of a character by its simplified form: the toneless syllable (ü as v: "lv")
  // and its tone ("1" .. "5").
  virtual TableAnswer GetFirstReading(const std::string& ch, std::string& syllable, std::string& tone) = 0;
};
