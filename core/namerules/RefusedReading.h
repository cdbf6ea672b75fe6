#pragma once
// The test of a whole name against the refused words: the one the naming engine keeps every proposal
// to and the name test reports, so a name the engine would never propose is never praised. A name
// reads as a refused word when
//   - three neighbouring characters from the surname's last on sound like a refused three-character
//     word (DEROGATORYSOUND: toneless, or with the tones where they decide): 杜子腾 as 肚子疼;
//   - the surname's last character and a given character make a word banned there
//     (DEROGATORYWORD.iScope: the first given character in place 2 or 4, a later one in place 4):
//     范统 as 饭桶, 陈宸 as 陈陈;
//   - two neighbouring given characters make a word banned as a given pair (place 1).
// The surname counts by its last character only (欧阳 by 阳), as a name is heard. A word banned only
// as a well-known word or name the surname makes (张明, 刘海) names no refused word: the engine keeps
// such names out of its proposals for their own sake, but they invite no teasing.
#include <optional>
#include <string>
#include <vector>

#include "core/namerules/BannedWordLookup.h"

namespace namerules {

// Why a name is refused.
struct Refusal {
  std::string written;  // the name's characters that read as a refused word: "杜子腾", "范统"
  std::string word;     // the word they are heard as: "肚子疼", "饭桶"; empty for a surname's
                        // well-known word or name (张明)
  // The database could not say; the engine refuses such a name, the name test cannot judge it.
  bool unanswered = false;
};

// The surname's last character `last` with the given character `ch` at `position` (0 the first).
std::optional<Refusal> SurnamePairRefusal(BannedWordLookup& words, const std::string& last,
                                          const std::string& ch, size_t position);

// The whole name: the surname's last character and one to three given characters; nothing when it
// reads as no banned word. The first refusal that names a word (or that the database cannot
// answer), else the first that names none. Sounds come first (the whole name is what a listener
// hears), then the surname with the first character, the given pairs and the surname with a later
// character.
std::optional<Refusal> FindRefusal(BannedWordLookup& words, const std::string& last,
                                   const std::vector<std::string>& given);

}  // namespace namerules
