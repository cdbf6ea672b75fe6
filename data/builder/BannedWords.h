#pragma once
// The banned two-character words (DEROGATORYWORD) the engine keeps out of every proposal and the
// curated list avoids.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/builder/Dictionary.h"
#include "data/builder/Lexicon.h"
#include "data/builder/SoundCollisions.h"
#include "data/builder/Tables.h"

namespace databuild {

// Places a banned word is refused in (DEROGATORYWORD.iScope, bits the naming engine reads): as the
// two given characters, as the surname's last character and the first given character, as the
// surname's last character and either given character.
constexpr int kGivenPair = 1;
constexpr int kAfterSurname = 2;
constexpr int kWithSurname = 4;
// Kept from the engine's proposals alone, the name test refusing nothing for it: the surname's last
// character and the first given character within one tone of a word of the strongest ill themes
// (薄琪 bó qí beside 勃起 bó qǐ; ProposalsKeepAToneAway says which words), which a family would hear
// in a name it is offered. The engine asks it only of a first character it chose.
constexpr int kNotProposed = 8;

// The refused word a banned word reads as and how it is heard, for the name test to tell.
struct HeardAs {
  std::string word;
  Heard heard = Heard::kNone;
  bool strongestTheme = false;  // the word is of the strongest themes (RefusedSound::strongestTheme)
  bool saidExactly = false;     // the banned word says it in its own tones (蛇精 in 折晶, not 射精)
};

struct BannedWords {
  std::map<std::string, int> words;  // word -> places (bits above)
  // What each banned word reads as, for the name test to name (范统 as 饭桶, 刘洛 as 流落, 周墨 as
  // 周末); a word the review refuses reads as itself (危险 after 危, 白痴), a head as the saying or name
  // it opens (胡言 as 胡言乱语, 潘金 as 潘金莲). None where a name reading so reads as no word though
  // the engine keeps it out of its proposals: a given pair rejected as written, the surname said twice
  // (陈宸).
  std::map<std::string, HeardAs> heardAs;
  // Whole names that read as a refused three-character word, by the sound of the surname's last
  // character and the two given characters: "wei sheng jin", or with tones "wei4 sheng1 jin1" where
  // the tones decide; with the word, the reason and how it is heard.
  struct WholeNameSound {
    std::string sound, word, reason;
    bool tones = false;
    HeardKind kind = HeardKind::kNone;
    bool strongestTheme = false;  // the word is of the strongest themes (RefusedSound::strongestTheme)
  };
  std::vector<WholeNameSound> wholeNameSounds;
  // The two-character refusals by the sound of the surname's last character and the first given
  // character ("fu xie", "mu4 bei1", a light syllable heard in any tone as four rows), with the word
  // the name is heard as: how a surname the list lacks is heard (傅燮 as 腹泻, 沐碑 as 墓碑), since the
  // rows of `words` name only the list's surnames.
  std::vector<WholeNameSound> surnameSounds;
  // The sounds of the surname's last character and the first given character within one tone of a
  // word of the strongest ill themes ("bo2 qi2" beside 勃起 bo2 qi3; a light syllable in any tone), with
  // the word: how the engine keeps such a name from its proposals after a surname the list lacks.
  std::vector<WholeNameSound> unproposedSounds;
  long reviewedWords = 0;               // words refused in the sound review
  long writtenOnly = 0;                 // of them, refused only as written (温家 of 温家宝, not 温嘉)
  long listed = 0;                      // words of derogatory_words.tsv
  long soundPairs = 0;                  // pairs of name characters that read like an ill word
  long surnamePairs = 0;                // a surname's last character with a character of its syllable
                                        // or one that makes an ill word after it
  long writtenWords = 0;                // words refused in the sound review, as written
  long strongestWords = 0;              // words the proposals keep a tone away from after any surname
  long strongestAfterRareSurnames = 0;  // and those only after a surname not among the commonest
  long unproposedPairs = 0;             // surname pairs kept from proposals alone (kNotProposed)
};

// Builds the list from derogatory_words.tsv (given pairs rejected as written) and the refusals of the
// sound review, which answers every word a name is refused for (ReviewSoundCollisions stops on one it
// leaves open). A two-character refusal bans each pair of name characters one of whose readings each
// are its syllables (with its tones where they decide: 翎媛 líng yuán as 陵园) and, for the last
// character of every surname of surnames.tsv in each reading its families say (乐 yuè and lè; in one
// few say, 纪 jǐ, for a tease or an omen alone), each character of the dictionary after it that makes
// it (a family may fix any, not only a name character: 刘洛 as 流落, 乐晶 as 月经); it is banned as
// written after its surname too (危险 after 危, 曾经 after 曾); the head of a longer word is banned
// only after the surname, and one refused only as written (温家 of 温家宝) so alone, never by its sound
// (温嘉 stays); a three-character one refuses a whole name by its sound (卫生巾 bans 魏生津 for 魏).
// For each surname's last character the list also bans the character itself and each character of the
// syllable and tone of the surname's own reading (陈宸, 韩涵, 朴朴: anywhere in the given name). A pair
// written as a word the review keeps (王子, 王国) is banned by no sound. The engine's proposals keep
// further from the strongest ill words (sex, death, excretion, disease, bodily defects) than the name
// test does: a character after a surname of the list, said as its families say it, that comes within
// one tone of one (a light syllable in any tone: 薄琪 bó qí beside 勃起 bó qǐ, 阙梓 beside 瘸子) is
// kept from proposals alone (kNotProposed), and so is such a sound after a surname the list lacks
// (unproposedSounds); only words readers know whose toneless sound is not that of many good names
// count (ProposalsKeepAToneAway: 临死 keeps 林思 back from no proposal, nor 尸衣 石一), those whose
// sound is that of many good names only after a surname not among the commonest (燕思 beside 淹死). Throws
// std::runtime_error on a listed word that is not two characters or a row of another kind.
BannedWords BuildBannedWords(const std::string& tablesDir, const std::vector<DictRow>& dict,
                             const Lexicon& lexicon, const SoundReview& review);

// DEROGATORYSOUND: the sounds (sSound, iTones 1 where the sound carries tones, sWord, sReason, iKind)
// the engine refuses a name by: of the surname's last character and the given characters, and of the
// surname's last character and the first given character alone, which the list's rows do not reach
// after a surname it lacks; the two are told apart by their number of syllables. iProposalsOnly is 1
// on the sounds that keep a name from the engine's proposals alone (unproposedSounds), which the name
// test does not hear.
void WriteWholeNameSounds(platform::SqliteDb& db, const BannedWords& banned, Summary& summary);

}  // namespace databuild
