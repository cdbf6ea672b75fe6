#pragma once
// The database-free rules of a name test: the five pattern numbers of a name's stroke counts, the
// element digits and relation codes under which the verdicts are stored, the luck deductions and
// the count of special numbers.
#include <string>

#include "interfaces/records/NameRecords.h"

namespace nameapi {

// The five pattern numbers of the characters' Kangxi stroke counts, with their elements. A missing
// second surname or later given-name character makes the name count as shorter; earth, outer and
// total above 81 are lowered by 80 once.
void FillFivePatterns(const PEP_KXNAME& name, FIVE_PATTERN_NUMS& out);

// The element digit of a number: 1 wood, 3 fire, 5 earth, 7 metal, 9 water (by its last digit).
int NumberElementCode(int number);

// The relation code of two patterns (numbered 1 heaven .. 5 total) with the elements A and B:
// "a0b" when A generates B, "a1b" when A controls B, "b0a" / "b1a" the other way round, "a2b" for
// the same element; "" when either text is not one of the five elements.
std::string ElementRelationCode(int a, const std::string& elementA, int b, const std::string& elementB);

// Pattern index in the order heaven, person, earth, outer, total.
enum PatternIndex { kHeaven = 0, kPerson, kEarth, kOuter, kTotal, kPatternCount };
int PatternNumber(const FIVE_PATTERN_NUMS& nums, int index);

// What an unlucky ("凶") or half-unlucky ("半凶半吉") number costs a pattern; other words cost 0.
double PatternLuckDeduction(const std::string& luck, int index);
// The same for one of the four three-talent verdicts.
double TalentLuckDeduction(const std::string& luck);

// 1 plus one for each special pattern number (two for the earth number): 1 to 7.
int CountSpecialNumbers(const FIVE_PATTERN_NUMS& nums);

// A score limited to 0..100.
double LimitScore(double score);

// What stands for the refused word in a score band's verdicts for a name that reads as one
// (ResultTotal.sTeasedResult, sOmenResult, sWordResult, sPersonResult).
inline constexpr char kRefusedWordMarker[] = "{word}";

}  // namespace nameapi
