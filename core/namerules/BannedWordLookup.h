#pragma once
// What a candidate name is checked against in the name database: the banned two-character words
// with the places they are refused in (DEROGATORYWORD), the refused whole-name sounds
// (DEROGATORYSOUND) and each character's first reading (DICTINFO). Each is asked by its key when a
// check first needs it and the answer is kept, so a run reads the few hundred rows its candidates
// meet, not the list's 330,000 words. Not thread-safe (the engine makes one call at a time).
#include <optional>
#include <string>
#include <unordered_map>

struct IDbAccess;

namespace namerules {

class BannedWordLookup {
public:
  struct Reading {
    std::string syllable;  // toneless pinyin, ü as v: "lv"
    std::string tone;      // "1" .. "5"
  };

  // Forgets every kept answer and asks `db` (not owned, may be null) from now on.
  void SetDb(IDbAccess* db);

  // The places (bits) `word` is refused in, 0 when it is not banned; every place when the database
  // cannot say, so that no name goes out unchecked.
  int Places(const std::string& word);
  // Whether a whole name reading as `toneless` ("wei sheng jin"), or as `toned` ("wei4 sheng1
  // jin1") for the sounds refused only with their tones, is refused; also when the database cannot
  // say.
  bool SoundRefused(const std::string& toneless, const std::string& toned);
  // The first reading of a character (by its simplified form); null when the list lacks it or the
  // database cannot say. Valid until SetDb.
  const Reading* ReadingOf(const std::string& ch);

private:
  IDbAccess* db_ = nullptr;
  std::unordered_map<std::string, int> places_;
  std::unordered_map<std::string, bool> sounds_;  // by the toned sound, which holds the toneless one
  std::unordered_map<std::string, std::optional<Reading>> readings_;
};

}  // namespace namerules
