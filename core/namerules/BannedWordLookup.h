#pragma once
// What a name is checked against in the name database: the banned two-character words with the
// places they are refused in (DEROGATORYWORD), the refused whole-name sounds (DEROGATORYSOUND), each
// with the refused word a name reading so is heard as, and each character's first reading
// (DICTINFO). Each is asked by its key when a check first needs it and the answer is kept, so a run
// reads the few hundred rows its candidates meet, not the list's 330,000 words. Not thread-safe
// (the engine makes one call at a time; the name test makes one lookup per request).
#include <optional>
#include <string>
#include <unordered_map>

class IDbAccess;

namespace namerules {

// Places a banned word (DEROGATORYWORD.iScope, bits) is refused in: as two neighbouring given
// characters, as the surname's last character and the first given character, as the surname's last
// character and any given character.
inline constexpr int kGivenPair = 1;
inline constexpr int kAfterSurname = 2;
inline constexpr int kWithSurname = 4;

class BannedWordLookup {
public:
  struct Reading {
    std::string syllable;  // toneless pinyin, ü as v: "lv"
    std::string tone;      // "1" .. "5"
  };
  // What the tables say of a word or a sound.
  struct Answer {
    bool refused = false;
    // The database could not say; then `refused` too, so that no name goes out unchecked.
    bool unanswered = false;
    std::string word;  // the refused word it is heard as (sWord); empty when the row names none
  };

  // Forgets every kept answer and asks `db` (not owned, may be null) from now on.
  void SetDb(IDbAccess* db);

  // Whether `word` is refused in one of `places` (bits above).
  Answer Word(const std::string& word, int places);
  // Whether a whole name reading as `toneless` ("wei sheng jin"), or as `toned` ("wei4 sheng1
  // jin1") for the sounds refused only with their tones, is refused.
  Answer Sound(const std::string& toneless, const std::string& toned);
  // The first reading of a character (by its simplified form); null when the list lacks it or the
  // database cannot say. Valid until SetDb.
  const Reading* ReadingOf(const std::string& ch);

private:
  IDbAccess* db_ = nullptr;
  std::unordered_map<std::string, Answer> words_;   // by the places' digit and the word: "6王安"
  std::unordered_map<std::string, Answer> sounds_;  // by the toned sound, which holds the toneless one
  std::unordered_map<std::string, std::optional<Reading>> readings_;
};

}  // namespace namerules
