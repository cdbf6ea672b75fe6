#pragma once
// Rules that judge a Chinese name from the dictionary data of its characters: the element of a
// pattern number, the name's shape, the harmony of its tones and sounds, the penalty for uncommon
// characters and the fit with the favourable elements of an eight-characters chart. The naming
// engine and the host's name test both score names by them.
#include <string>

#include "interfaces/records/NameRecords.h"

namespace namerules {

// The element of a pattern number by its last digit: 1, 2 木; 3, 4 火; 5, 6 土; 7, 8 金; 9, 0 and
// the negative remainders 水.
std::string NumberElementText(int number);

// Which slots hold characters (a slot counts while its character text is set):
//   1 = 1 + 1, 2 = 1 + 2, 5 = 1 + 3, 3 = 2 + 1, 4 = 2 + 2, 6 = 2 + 3 (surname + given name).
int NameShape(const PEP_KXNAME& name);

// The surname's character next to the given name: the second of a two-character surname, else the
// first (empty when the record holds no surname).
const CHARACTER& SurnameLast(const PEP_KXNAME& name);
CHARACTER& SurnameLast(PEP_KXNAME& name);
// The whole surname as the record holds it ("司马", "陈"; empty when it holds none).
std::string SurnameWritten(const PEP_KXNAME& name);

// 1 to 5: equal tones and equal sounds between the surname character next to the given name and
// the first two given characters lower it, variety raises it.
int ToneValue(const PEP_KXNAME& name);
// The points of a tone value: 1..5 give -3, -2, -1, +1, +3; anything else 0.
int ToneBonus(int toneValue);

// Puts the reading `syllable` with `tone` ("hua", "4") first among the readings of `c` (its pinyin,
// tones and marked readings, each kept in step), as the surname's place in a name reads its
// character (华 huà, where a given name reads it huá first); nothing when `c` has no such reading.
void ReadFirstAs(CHARACTER& c, const std::string& syllable, const std::string& tone);

// -40 for each given-name character of dictionary kind 0 (uncommon); 0 to -120.
int WordKindPenalty(const PEP_KXNAME& name);

// The favourable elements of a chart's strength verdict: the text between "宜补充" and ",忌"
// (to the end when ",忌" is missing); empty without "宜补充".
std::string FavourableElements(const std::string& verdict);
// -25 to +25: the given name earns +20 / -10 / -20 when both, one or none of its first two
// characters have a favourable element (+20 / -20 for one character), the surname +5 / 0 / -5.
int BaziBonus(const PEP_KXNAME& name, const std::string& verdict);

}  // namespace namerules
