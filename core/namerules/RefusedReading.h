#pragma once
// The test of a whole name against the refused words: the one the naming engine keeps every proposal
// to and the name test reports, so a name the engine would never propose is never praised. A name is
// read only as it is said, character next to character, and reads as a refused word when
//   - three neighbouring characters from the surname's last on sound like a refused three-character
//     word (DEROGATORYSOUND: toneless, or with the tones where they decide), the surname in each
//     reading its families say (乐 yuè and lè; in one few say, 纪 jǐ, for an ill word alone) and each
//     given character in every reading a listener may take for it: 杜子腾 as 肚子疼;
//   - the surname's last character and the first given character make a word banned there
//     (DEROGATORYWORD.iScope place 2 or 4): 范统 as 饭桶, 周墨 as 周末;
//   - two neighbouring given characters make a word banned as a given pair (place 1);
//   - the surname's last character and a later given character are banned together (place 4): the
//     surname said twice (陈湛宸), which is heard as no word, since the two are not said together
//     (邢知行 is no 行刑).
// The surname counts by its last character (欧阳 by 阳), as a name is heard; but a compound surname of
// the list, which families know as one, is heard whole, so a word heard across it (吗啡 of 司马菲, 狐臭
// of 令狐绸) is told and never refused (a rare one the list lacks, 闻人 or 申屠, is heard by its
// characters: 闻人邀 as 人妖): as
// the tables tell it there (DEROGATORYWORD place kAcrossCompound: firmly a word of the strongest themes
// or a crude insult, mildly any other), and mildly where they keep no such row (a whole-name sound, a
// surname they lack). The tables list the words after every surname of their list; a surname they lack
// is heard by its reading in the last two places (the two-character sounds of DEROGATORYSOUND, and a
// given character of the surname's own syllable and tone said twice), so 富燮 is refused as 腹泻 as 付燮
// is. Every function below takes the whole surname ("司马", "陈").
#include <optional>
#include <string>
#include <vector>

#include "core/namerules/BannedWordLookup.h"
#include "interfaces/records/NameRecords.h"

namespace namerules {

// Why a name is refused.
struct Refusal {
  std::string written;  // the name's characters that read as a refused word: "杜子腾", "范统"
  std::string word;     // the word they are heard as: "肚子疼", "饭桶"; empty for none (陈宸)
  HeardKind kind = HeardKind::kNone;  // how: a tease, an everyday word, a well-known name
  // The database could not say; the engine refuses such a name, the name test cannot judge it.
  bool unanswered = false;
};

// How much a refusal heard so tells a family, to choose between two readings of one name: a tease
// before an ill omen before a name near an ill word (told firmly) before an ill word told mildly (many
// real names share it, or it is heard only a tone off) before a well-known name before an everyday
// word before none (0): of two words told alike mildly, the ill one is what a family wants to know of
// (石谷 near 尸骨 before the 食古不化 it opens).
int TellingWeight(HeardKind kind);

// Shows the surname in `name` (a record of the surname and given characters) in the reading its
// families say (华 huà, 朴 piáo, where given names read them huá and pǔ; 万俟 mò qí, 长孙 zhǎng sūn,
// where the characters alone read wàn and cháng), so the name is shown and its tones are weighed as it
// is said: a surname of the list by the list's reading of the whole surname; another by its last
// character's, a character that ends no surname of the list keeping its first reading.
void ReadSurnameAsSaid(BannedWordLookup& words, PEP_KXNAME& name);

// The surname's last character with the given character `ch` at `position` (0 the first).
std::optional<Refusal> SurnamePairRefusal(BannedWordLookup& words, const std::string& surname,
                                          const std::string& ch, size_t position);

// The given characters a family fixed in a naming request, a bit each (bit i: given character i).
using FixedChars = unsigned;
constexpr FixedChars FixedChar(size_t position) {
  return 1u << position;
}

// The whole name: the surname and one to three given characters; nothing when it reads as no banned
// word. The refusal that tells most (by TellingWeight, each before a refusal that
// names none), the first of its weight; one the database cannot answer at once. Sounds come first
// (the whole name is what a listener hears), then the surname with the first character, the given
// pairs and the surname with a later character. A part of a whole-name sound heard as a part of its
// word (胡理 as 狐狸 within 胡理静 as 狐狸精) is told as the whole word, as a family hears it.
std::optional<Refusal> FindRefusal(BannedWordLookup& words, const std::string& surname,
                                   const std::vector<std::string>& given);

// What keeps a name from the naming engine's proposals by the refused words: FindRefusal's refusal,
// passing over one told only mildly (an everyday word, a well-known person, an ill word many real
// names share or heard only a tone off) that lies wholly in the surname and the given characters the
// family fixed (`fixed`): that is the family's own choice, which the name test tells it of, so the
// engine proposes the names it asked for (朱 with 诗 fixed, a tone from 猪屎). A refusal that takes in
// a character the engine chose keeps the name out however mildly it is told, and a firmer one of the
// fixed characters (杨 with 伟 fixed: 阳痿) makes the request find no names.
std::optional<Refusal> FindRefusalOfProposal(BannedWordLookup& words, const std::string& surname,
                                             const std::vector<std::string>& given, FixedChars fixed);

// What keeps a name from the naming engine's proposals though the name test passes it (an earlier
// ruling: proposals may be stricter than the test of a name a family already chose): the surname, said
// as its families say it (by its last character, which the tables hear words after), and the first
// given character `first` come within one tone of an ill word the database builder keeps proposals
// away from: of the strongest themes, sex, death, excretion, disease and bodily defects (薄琪 bó qí
// beside 勃起 bó qǐ; a light syllable in any tone), an insult, a crude word or a nickname, however many
// real names share its sound. After a surname of the list by the tables' pairs (DEROGATORYWORD place
// kNotProposed), after one they lack by its reading and the first character's, as FindRefusal hears
// it. The word it comes near, heard as the row says: kNear (told firmly: an everyday word few of the
// family's real names share, 燕思 beside 淹死, and a word of sex or excretion families know from everyday
// speech that few share, heard only through another tone of the surname, 井梓 beside 精子, 庄阳 beside
// 壮阳), kShared (told mildly: a sound many of them share, 杨卫 beside 阳痿, a rarer word, 秘思 beside 必死,
// or another heard only through another tone of the surname, a bookish one among them, 尹梅 beside 淫媒),
// kNone (told nothing: an insult, a crude word or a nickname, 冯梓 beside 疯子, which only the
// proposals keep away from); after a compound surname of the list, heard across it, no firmer than
// mildly; one the database cannot answer; nothing in a database without such rows. The engine asks it
// of a first character it chose; of one the family fixed, it is a clash where the name is near (kNear)
// or the database cannot say, and the family's choice otherwise.
std::optional<Refusal> FindUnproposed(BannedWordLookup& words, const std::string& surname,
                                      const std::string& first);

// What keeps a name from the proposals by its given characters, as FindUnproposed does by the surname
// and the first: two neighbouring given characters, not both of them fixed by the family (`fixed`),
// within one tone of such an ill word (思仁 beside 死人, 怡静 beside 遗精; DEROGATORYWORD place
// kNotProposedAsGivenPair), heard as FindUnproposed hears its rows; the one that tells most.
std::optional<Refusal> FindUnproposedPair(BannedWordLookup& words, const std::vector<std::string>& given,
                                          FixedChars fixed = 0);

// What the name test tells of a whole name a family chose: FindRefusal's refusal (also one that names
// no word, or that the database could not answer), or where that finds none or only one that tells
// less (an ill word told mildly, a well-known name, an everyday word, none), the word of
// FindUnproposed or FindUnproposedPair that tells most (燕思文 near 淹死, 冯思仁 near 死人); nothing
// when none finds any.
std::optional<Refusal> FindTelling(BannedWordLookup& words, const std::string& surname,
                                   const std::vector<std::string>& given);
// The same of a name's record, by the characters as the dictionary holds them (陈 for a 陳 typed);
// nothing for a record without a surname.
std::optional<Refusal> FindTelling(BannedWordLookup& words, const PEP_KXNAME& name);

}  // namespace namerules
