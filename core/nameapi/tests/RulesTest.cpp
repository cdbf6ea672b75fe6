#include <gtest/gtest.h>

#include "core/nameapi/NameTestRules.h"

using namespace nameapi;

namespace {

FIVE_PATTERN_NUMS Numbers(int heaven, int person, int earth, int outer, int total) {
  FIVE_PATTERN_NUMS n;
  n.iTianPatternNum = heaven;
  n.iRenPatternNum = person;
  n.iDiPatternNum = earth;
  n.iWaiPatternNum = outer;
  n.iZongPatternNum = total;
  return n;
}

}  // namespace

TEST(NameTestRules, ElementDigitsOfNumbers) {
  const std::pair<int, int> cases[] = {{1, 1},  {2, 1},  {13, 3}, {14, 3}, {25, 5}, {6, 5},
                                       {17, 7}, {18, 7}, {9, 9},  {10, 9}, {0, 9},  {-3, 9}};
  for (const auto& [number, digit] : cases) EXPECT_EQ(NumberElementCode(number), digit) << number;
}

TEST(NameTestRules, RelationCodesPutTheActingPatternFirst) {
  struct Case {
    int a;
    const char* elementA;
    int b;
    const char* elementB;
    const char* code;
  } cases[] = {
      {2, "金", 1, "水", "201"},  // person generates heaven
      {2, "金", 1, "土", "102"},  // heaven generates person
      {2, "火", 3, "火", "223"},  // the same element
      {2, "金", 4, "木", "214"},  // person controls outer
      {3, "火", 5, "水", "513"},  // total controls earth
      {2, "木", 3, "火", "203"}, {2, "水", 5, "火", "215"}, {3, "土", 5, "水", "315"},
      {2, "", 1, "水", ""},      {2, "金", 1, "石", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElementRelationCode(c.a, c.elementA, c.b, c.elementB), c.code) << c.elementA << c.elementB;
  }
}

TEST(NameTestRules, LuckDeductions) {
  const double unlucky[] = {-2, -8, -5, -2, -5};
  for (int index = 0; index < kPatternCount; ++index) {
    EXPECT_EQ(PatternLuckDeduction("凶", index), unlucky[index]) << index;
    EXPECT_EQ(PatternLuckDeduction("半凶半吉", index), unlucky[index] / 2) << index;
    EXPECT_EQ(PatternLuckDeduction("吉", index), 0) << index;
    EXPECT_EQ(PatternLuckDeduction("半吉", index), 0) << index;
  }
  EXPECT_EQ(PatternLuckDeduction("凶", 5), 0);
  EXPECT_EQ(PatternLuckDeduction("凶", -1), 0);
  EXPECT_EQ(TalentLuckDeduction("凶"), -1);
  EXPECT_EQ(TalentLuckDeduction("半凶半吉"), -0.5);
  EXPECT_EQ(TalentLuckDeduction("大吉"), 0);
}

TEST(NameTestRules, SpecialNumbersCountTheEarthTwice) {
  EXPECT_EQ(CountSpecialNumbers(Numbers(10, 20, 22, 34, 44)), 7);
  EXPECT_EQ(CountSpecialNumbers(Numbers(11, 13, 15, 21, 23)), 1);
  EXPECT_EQ(CountSpecialNumbers(Numbers(11, 13, 9, 21, 23)), 3);
  EXPECT_EQ(CountSpecialNumbers(Numbers(7, 13, 15, 21, 23)), 2);
}

TEST(NameTestRules, FivePatternsOfShapesAndMissingCharacters) {
  const auto name = [](std::vector<int> surname, std::vector<int> given) {
    PEP_KXNAME n;
    const auto fill = [](CHARACTER& slot, int strokes) {
      if (strokes < 0) return;  // a character the dictionary lacks
      slot.sCharacter = "字";
      slot.iWordCount = strokes;
    };
    for (size_t i = 0; i < surname.size(); ++i) fill(n.chrKxFamilyName[i], surname[i]);
    for (size_t i = 0; i < given.size(); ++i) fill(n.chrKxSecondName[i], given[i]);
    return n;
  };
  struct Case {
    const char* what;
    PEP_KXNAME name;
    int heaven, person, earth, outer, total;
  } cases[] = {
      {"1 + 2", name({11}, {8, 10}), 12, 19, 18, 11, 29},
      {"2 + 1", name({4, 9}, {7}), 13, 16, 8, 5, 20},
      {"1 + 1: outer is always 2", name({7}, {13}), 8, 20, 14, 2, 20},
      {"2 + 2", name({4, 9}, {7, 6}), 13, 16, 13, 10, 26},
      {"1 + 3", name({7}, {3, 5, 9}), 8, 10, 17, 15, 24},
      {"2 + 3", name({4, 9}, {3, 5, 9}), 13, 12, 17, 18, 30},
      {"earth 82 becomes 2", name({7}, {41, 41}), 8, 48, 2, 42, 89 - 80},
      {"total 162 becomes 82: reduced once only", name({41, 40}, {41, 40}), 81, 81, 81, 81, 82},
      {"heaven and person are never reduced", name({41, 41}, {41}), 82, 82, 42, 42, 123 - 80},
      {"a missing second surname character shortens the surname", name({11, -1}, {8}), 12, 19, 9, 2, 19},
      {"a missing middle given character shortens the given name", name({11}, {8, -1, 10}), 12, 19, 9, 2, 19},
      {"a missing first character counts -1 and adds nothing to the total", name({-1}, {8, 10}), 0, 7, 18, 11,
       18},
  };
  for (const Case& c : cases) {
    FIVE_PATTERN_NUMS n;
    FillFivePatterns(c.name, n);
    EXPECT_EQ(n.iTianPatternNum, c.heaven) << c.what;
    EXPECT_EQ(n.iRenPatternNum, c.person) << c.what;
    EXPECT_EQ(n.iDiPatternNum, c.earth) << c.what;
    EXPECT_EQ(n.iWaiPatternNum, c.outer) << c.what;
    EXPECT_EQ(n.iZongPatternNum, c.total) << c.what;
  }
}
