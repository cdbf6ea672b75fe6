#pragma once
// Sound collisions: the common words of the lexicon a proposed name can read as, by toneless
// syllables, in the three places a name reads as a word (the given pair, the surname's last
// character with the first given character, the whole name), listed for review; and the verdicts
// of tables/sound_review.tsv, which keeps the harmless words and refuses the rest with a reason.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/builder/Dictionary.h"
#include "data/builder/Lexicon.h"

namespace databuild {

// Places a word collides in (bits; the first two are DEROGATORYWORD's kGivenPair and kAfterSurname).
constexpr int kCollidesAsGivenPair = 1;
constexpr int kCollidesAfterSurname = 2;
constexpr int kCollidesAsWholeName = 8;

// Words at least this common are listed: two-character words, which two name characters or a
// surname and a name character can read as, and three-character words, which a whole name of a
// surname and two name characters can read as. Every word of the lexicon has been reviewed, so the
// weights take in every one (the least weight a word has is 1, 湖㳇); a larger lexicon would raise
// them to what its review covers.
constexpr long kTwoCharCollisionWeight = 1;
constexpr long kThreeCharCollisionWeight = 1;

struct SoundCollision {
  std::string word;
  std::string sound;  // toneless syllables, "wei sheng jin"
  long weight = 0;
  int places = 0;  // kCollidesAs... bits
  // "留" kept, "禁" refused, "已禁" refused already by meaning (derogatory words, unfit characters),
  // "?" not reviewed yet.
  std::string verdict;
  std::string reason;
};

// A refused word: refused by its toneless syllables, or only where the tones match too.
struct RefusedSound {
  std::vector<std::string> syllables;  // toneless
  std::vector<int> tones;              // empty unless the tones decide
  std::string reason;
};

struct SoundReview {
  std::vector<SoundCollision> listed;                // every collision above the weights, by weight
  std::map<std::string, RefusedSound> refusedWords;  // words refused in review, two or three characters
  long found = 0, kept = 0, refused = 0, alreadyRefused = 0;
  long unreviewed = 0;  // collisions without a verdict (listed with "?"): the build must fail
};

// Lists the collisions and joins them with the review table. `illWords` are the words refused
// already by meaning. Throws std::runtime_error on a malformed row.
SoundReview ReviewSoundCollisions(const std::string& tablesDir, const std::vector<DictRow>& dict,
                                  const Lexicon& lexicon, const std::set<std::string>& illWords);

// The listing as TSV (word, sound, weight, places, verdict, reason), for the reviewer.
void WriteCollisionListing(const std::string& path, const SoundReview& review);

}  // namespace databuild
