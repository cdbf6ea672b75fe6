#pragma once
// The banned two-character words (DEROGATORYWORD) the engine keeps out of every proposal and the
// curated list avoids, and the refused sounds (DEROGATORYSOUND) a name is heard by beside them.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/builder/Dictionary.h"
#include "data/builder/RealNames.h"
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
// character and the first given character within one tone of an ill word the proposals keep away from
// (薄琪 bó qí beside 勃起 bó qǐ, 冯梓 beside 疯子; KeepsProposalsAway says which words), which a family
// would hear in a name it is offered; the name test tells it as NearTelling says (薄琪 firmly, 冯梓 not
// at all). The engine asks it only of a first character it chose. Written as rows of their own, apart
// from a row of the same pair in other places.
constexpr int kNotProposed = 8;
// Kept from the engine's proposals alone likewise: two neighbouring given characters within one tone
// of such a word (思仁 sī rén beside 死人 sǐ rén, 怡静 beside 遗精), one of which the engine chose.
constexpr int kNotProposedAsGivenPair = 16;
// The places of the rows that keep a name from the proposals alone, each written as a row of its own.
constexpr int kUnproposedPlaces = kNotProposed | kNotProposedAsGivenPair;
// As the last character of a compound surname and the first given character: a listener hears a
// compound surname whole (司马 in 司马菲), so a word heard across it (吗啡 of 马菲) is told, never refused:
// in its own tones as firmly as a word many real names share (SharedTelling), mildly a tone off.
constexpr int kAcrossCompound = 32;

// The refused word a banned word reads as and how it is heard, for the name test to tell.
struct HeardAs {
  std::string word;
  Heard heard = Heard::kNone;
  // How the name test tells it (DEROGATORYWORD.iKind): as `heard` says; where it is not refused,
  // kNear (firmly) or kShared (mildly) as `whenShared`, ToldOnlyBeyond, ThroughTheSurname or NearTelling say;
  // kNone for a name kept from proposals that the name test tells nothing of.
  HeardKind kind = HeardKind::kNone;
  bool strongestTheme = false;  // the word is of the strongest themes (RefusedSound::strongestTheme)
  bool saidExactly = false;     // the banned word says it in its own tones (蛇精 in 折晶, not 射精)
  Familiarity familiarity;      // of the refused word
  // How it is told where it is not refused though heard in its own tones (many real names share the
  // sound, or a compound surname is heard whole): SharedTelling of the refused word.
  HeardKind whenShared = HeardKind::kShared;
};

// Which of two words a name reads as it is told, as the name test chooses: of an omen and a tease the
// one of the strongest themes (尸首 before 失手), then the one that tells more
// (namerules::TellingWeight), of two that tell alike one families use (奶子 before the 柰子 of a fruit
// few know, 茅坑 before its variant 毛坑), then the one the name says in its own tones (折晶 as 蛇精
// before 射精), then the better known by the lexicon, CC-CEDICT and the third list's corpus (殷晶 as 阴茎,
// not the 阴精 of old medicine; 羊癫疯, not 羊癫风).
bool TellsMore(const HeardAs& heard, const HeardAs& than);

// How a name saying a refused word in `tones` (none: whatever its tones) hears it, as its review says.
HeardAs HeardAsOf(const RefusedSound& refused, const std::vector<int>& tones = {});

// How the name test tells a name the engine's proposals keep a tone from `refused` (a name it does not
// refuse): only a word of the five strongest themes, which a family minds in any name it hears it in;
// an insult, a crude word or a nickname a tone off is the engine's own caution and told nothing
// (kNone, the row still naming the word: 冯梓 is no 疯子 to a family that chose it). Only mildly (kShared)
// where many real names of the family (or given pairs) share the name's own sound (`manyShare`,
// kManyRealNames): a family hears its own common names as names (杨卫东 beside 阳痿, 朱文 beside 猪瘟),
// though it may like to know. Else firmly (kNear) an everyday word of the lexicon (kEverydayWordWeight:
// 淹死, 勃起, 阳痿), which a listener calls up at once, and mildly (kShared) a rarer or bookish word
// (例假, 毙命, 必死), which a listener may not call up in a name at all.
HeardKind NearTelling(const RefusedSound& refused, bool manyShare);

// How the name test tells a name saying in its own tones an ill word it would refuse but that many
// real names of the family share (`refused` SharingExcuses it): firmly (kNear: no praise, choose
// another) a crude insult (夏健 and 下贱), a word wishing the family no heir (吴子轩 and 无子), an infamous
// figure's whole name and a word of the strongest themes families know from everyday speech
// (杨伟 and 阳痿, 龙梓涵 and 聋子, KnownWord), as a family hears them however many bear the name; mildly
// (kShared) any other ill word (赵世杰 and 肇事, 王玲 and 亡灵) and a rarer or bookish word of those themes
// (陆诗涵 and 戮尸, 杨晶 and 阳茎), which a listener does not call up in a name many bear.
HeardKind SharedTelling(const RefusedSound& refused);

// A telling no firmer than mild: a refusal (a tease, an omen) or a firm telling is told mildly
// (kShared), as a word heard only through another tone of the surname's own syllable is where many real
// names share the name's sound (姚静 is yáo, not the yāo of 妖精): a family hears its surname as its
// surname.
HeardKind AtMostMild(HeardKind kind);

// In how many syllables a name said in `name` tones differs from a word said in `word` (kAnyTone
// matching every tone).
int TonesOff(const std::vector<int>& word, const std::vector<int>& name);

// How a name is told an indecent everyday word (不雅: 萝莉) it would be told as `kind`: firmly where the
// name writes the word's own given character (`written`: 罗莉), as the family chose the word's character;
// only mildly where it says it by other characters (罗丽华, 罗立新: 罗丽 and 罗立 begin many real names) or
// is heard by its sound alone. Any other word as `kind`.
HeardKind WrittenOrSaid(Heard heard, HeardKind kind, bool written);

// Whether a word a name says only through another tone of the surname's syllable is still told firmly
// where few real names share the name's sound (ThroughTheSurname): a crude word every child knows and
// teases with, an ill word of sex or excretion (kLewdThemes: 左爱 and 做爱, 邢娇 and 性交, 井梓 and 精子,
// 边秘 and 便秘) or a crude insult (曹旦 and 操蛋, 沈京病 and 神经病, 沙梓 and 傻子), wherever the review
// hears it (an insult a tone off only where it is 禁: 冯梓 is no 疯子 to anyone, NearTelling), and a word
// families know from everyday speech: one the review hears a tone off (禁), or one of the lexicon. A name
// few bear is no name a listener knows, so such a word is what he hears in it, and a family must not read
// that the name is a good one. Not a bookish or rare word only the larger word lists hold (叶和平 beside
// 野合, 余念念 beside 欲念, 尹梅 beside 淫媒), which a listener does not call up in a name said otherwise;
// not a word of death, disease or bodily defects, heard as a name first (鄢诗涵 beside 验尸, 刘芷萱 beside
// 六指); nor a 禁调近 word, which the review tells mildly a tone off whatever the name (霍海 beside 祸害). An
// everyday word of sex or excretion the review hears only in its own tones is told firmly too (姬院
// beside 妓院), though a tone off on a given character it is told as NearTelling says (季元 beside 妓院,
// mildly): here the given character says the word's own syllable in its own tone, and only the surname's
// tone differs, which in a name few bear a listener does not take for the family's own.
bool FirmThroughTheSurname(const RefusedSound& refused);

// Whether a name whose first syllable, the surname's, is said in `said` says a word of `word` tones
// only through another tone of that syllable (夏子 xià zǐ beside 瞎子 xiā zi, 左爱 zuǒ ài beside 做爱 zuò
// ài).
bool SurnameToneOff(const std::vector<int>& word, int said);

// How a name whose first syllable, the surname's, is said in `said` is told a word of `word` tones it
// would be told as `kind` (kNone: not at all). Where it says the word only through another tone of that
// syllable (SurnameToneOff), it is never refused, as a family hears its surname as its surname: told firmly
// (kNear) where `firm` (FirmThroughTheSurname, and few real names share the name's own sound), else at most
// mildly (AtMostMild: 夏子涵, 杜博 beside 赌博). Else as `kind`.
HeardKind ThroughTheSurname(const std::vector<int>& word, int said, HeardKind kind, bool firm);

struct BannedWords {
  // word -> place (kGivenPair, kAfterSurname, kWithSurname, kNotProposed) -> what a name holding the
  // word there reads as, for the name test to name (范统 as 饭桶, 刘洛 as 流落, 周墨 as 周末); a word the
  // review refuses reads as itself (危险 after 危, 白痴), a head as the saying or name it opens (胡言 as
  // 胡言乱语, 潘金 as 潘金莲). None where a name reading so reads as no word though the engine keeps it
  // out of its proposals: a given pair rejected as written, the surname said twice (陈宸). A pair is
  // heard by place, as many real names may share its sound after a surname and few as a given pair
  // (赵世 after 赵 as 肇事, told mildly; a tease as a given pair).
  std::map<std::string, std::map<int, HeardAs>> words;
  // A refused sound (DEROGATORYSOUND) with the word, the reason and how it is heard.
  struct WholeNameSound {
    std::string sound, word, reason;
    bool tones = false;
    HeardKind kind = HeardKind::kNone;
    bool strongestTheme = false;  // the word is of the strongest themes (RefusedSound::strongestTheme)
  };
  // Whole names that read as a refused three-character word, by the sound of the surname's last
  // character and the two given characters, with tones ("wei4 sheng1 jin1"; one syllable's tone off
  // for a 禁 word; toneless only for a 禁 word a tone of which is unknown): the word's own sounds, and
  // where its first two characters make a refused word, every name heard as that word followed by the
  // third syllable in any tone (胡理静 as 狐狸精, not 狐狸).
  std::vector<WholeNameSound> wholeNameSounds;
  // The two-character refusals by the sound of the surname's last character and the first given
  // character ("fu4 xie4", a light syllable heard in any tone as five rows), with the word the name is
  // heard as: how a surname the list lacks is heard (傅燮 as 腹泻, 沐碑 as 墓碑), since the rows of
  // `words` name only the list's surnames.
  std::vector<WholeNameSound> surnameSounds;
  // The sounds of the surname's last character and the first given character within one tone of an
  // ill word the proposals keep away from ("bo2 qi2" beside 勃起 bo2 qi3; a light syllable in any
  // tone), with the word: how the engine keeps such a name from its proposals after a surname the list
  // lacks (told as NearTelling says, few real names of such a rare surname sharing it).
  std::vector<WholeNameSound> unproposedSounds;
  // Where how many real names share a word's sound changed what it refuses: after a surname's last
  // character said in a reading, or (surname empty) as a given pair; the people estimated to say it
  // in its tones and one tone off (RealNames); whether it is told only in its tones (firmly or mildly
  // as SharedTelling says) and whether a 禁 word keeps to its own tones there, told mildly a tone off
  // (many say it so, or a 禁调近 word, which always does).
  struct Sharing {
    std::string surname, reading, word;
    double sameTones = 0, oneToneOff = 0;
    bool toldOnly = false, ownTonesOnly = false;
  };
  std::vector<Sharing> sharing;
  long reviewedWords = 0;         // words refused in the sound review
  long writtenOnly = 0;           // of them, refused only as written (温家 of 温家宝, not 温嘉)
  long listed = 0;                // words of derogatory_words.tsv
  long soundPairs = 0;            // pairs of name characters that read like an ill word
  long surnamePairs = 0;          // a surname's last character with a character of its syllable
                                  // or one that makes an ill word after it
  long writtenWords = 0;          // words refused in the sound review, as written
  long sharedPairs = 0;           // surname pairs told only, mildly (kShared): many real names share
                                  // their sound, or a tone off a word
  long keptAwayWords = 0;         // words the proposals keep a tone away from (KeepsProposalsAway)
  long unproposedPairs = 0;       // surname pairs kept from proposals alone (kNotProposed)
  long unproposedGivenPairs = 0;  // given pairs kept from proposals alone (kNotProposedAsGivenPair)
};

// Builds the list from derogatory_words.tsv (given pairs rejected as written) and the refusals of the
// sound review, which answers every word a name is refused for (ReviewSoundCollisions stops on one it
// leaves open). A two-character refusal bans each pair of name characters one of whose readings each
// say its syllables in its tones, or (a 禁 word) one tone off (翎媛 líng yuán as 陵园); and, for the
// last character of every surname of surnames.tsv in each reading its families say (乐 yuè and lè; in
// one few say, 纪 jǐ, for a tease or an omen alone), each character of the dictionary after it that
// makes it so (a family may fix any, not only a name character: 刘洛 as 流落, 乐晶 as 月经); it is banned
// as written after its surname too (危险 after 危, 曾经 after 曾); the head of a longer word is banned
// only after the surname, and one refused only as written (温家 of 温家宝) so alone, never by its sound
// (温嘉 stays); a three-character one refuses a whole name by its sound (卫生巾 bans 魏生津 for 魏).
// How many real names share the sound (`realNames`, kManyRealNames) weighs each place: a word heard as
// ill whose sound many share there in its own tones is told, never refused, firmly or mildly as
// SharedTelling says (杨伟 and 阳痿 firmly, 王玲 and 亡灵 mildly; 宋钟 and 送终, which few 宋 share, stay
// refused), firmly whatever the word where it is written as itself after its own surname (谢世 of
// 谢世杰, 胡言 of 胡言宁); a 禁 word whose sound many share a tone off is told mildly there a tone off
// (ToldOnlyBeyond: 朱诗 beside 猪屎), as a 禁调近 word always is (霍海 beside 祸害). A word heard only
// through another tone of the surname's syllable is refused nowhere: told firmly a word of
// FirmThroughTheSurname that few of the family's real names share (左爱 and 做爱), else at most mildly
// (夏子涵 and 瞎子, ThroughTheSurname); and one after a compound surname of the list is heard across it
// and told (kAcrossCompound: 司马菲 and 吗啡). For each surname's last character the list also bans the
// character itself and each character of the syllable and tone of the surname's own reading (陈宸, 韩涵,
// 朴朴: anywhere in the given name). A pair written as a word the review keeps (王子, 王国) is banned by no
// sound. The engine's proposals keep a tone away from the ill words of KeepsProposalsAway beyond what the
// name test refuses: a character after a surname of the list, said as its families say it, within one tone of
// one (a light syllable in any tone: 薄琪 beside 勃起, 阙梓 beside 瘸子) is kept from proposals alone
// (kNotProposed, told as NearTelling says), and so is such a sound after a surname the list lacks
// (unproposedSounds). Throws std::runtime_error on a listed word that is not two characters or a row of
// another kind.
BannedWords BuildBannedWords(const std::string& tablesDir, const std::vector<DictRow>& dict,
                             const SoundReview& review, const RealNames& realNames);

// The refused sounds of BannedWords (wholeNameSounds, surnameSounds, unproposedSounds) from the
// review's refusals, by the sound alone, which tells neither the family nor how many of its names share
// it: each word reaches as far as its verdict says. BuildBannedWords calls it.
void BuildRefusedSounds(const SoundReview& review, BannedWords& out);

// A row of DEROGATORYWORD: a word, the places it is refused in, and how a name holding it there is
// heard. A word's places heard alike share a row; the surname said twice (place kWithSurname) is told
// as right after the surname, and kNotProposed stands alone.
struct BannedRow {
  std::string word;
  int places = 0;
  HeardAs heard;
};
std::vector<BannedRow> BannedRows(const BannedWords& banned);

// The listing of BannedWords::sharing as TSV (surname, reading, word, names in its tones, names a tone
// off, effect), for the reviewer and the data check.
void WriteSharing(const std::string& path, const BannedWords& banned);

// DEROGATORYSOUND: the sounds (sSound, iTones 1 where the sound carries tones, sWord, sReason, iKind)
// the engine refuses a name by: of the surname's last character and the given characters, and of the
// surname's last character and the first given character alone, which the list's rows do not reach
// after a surname it lacks; the two are told apart by their number of syllables. iProposalsOnly is 1
// on the sounds that keep a name from the engine's proposals alone (unproposedSounds), which the name
// test tells but does not refuse.
void WriteWholeNameSounds(platform::SqliteDb& db, const BannedWords& banned, Summary& summary);

}  // namespace databuild
