// The wrapping rules with a fixed-pitch measure: 10 pixels for an ASCII character, 20 for any
// other (a Chinese character).
#include <gtest/gtest.h>

#include "helperkit/TextWrap.h"

namespace {

using helperkit::MeasureFn;
using Lines = std::vector<std::wstring>;

const MeasureFn kMeasure = [](const std::wstring& text) {
  int width = 0;
  for (wchar_t c : text) width += c < 0x80 ? 10 : 20;
  return width;
};

Lines ByCharacter(const std::wstring& text, int width) {
  Lines lines;
  helperkit::WrapByCharacter(text, width, kMeasure, lines);
  return lines;
}

TEST(TextWrap, ByCharacterBreaksBeforeReachingTheWidth) {
  EXPECT_EQ(ByCharacter(L"abcdefg", 30), (Lines{L"ab", L"cd", L"ef", L"g"}));  // 30 reached: break
  EXPECT_EQ(ByCharacter(L"abcdefg", 31), (Lines{L"abc", L"def", L"g"}));
  EXPECT_EQ(ByCharacter(L"张三李四王", 50), (Lines{L"张三", L"李四", L"王"}));
  EXPECT_EQ(ByCharacter(L"", 50), (Lines{L""}));
  // A character wider than the line stands alone instead of looping or leaving empty lines.
  EXPECT_EQ(ByCharacter(L"张a张", 15), (Lines{L"张", L"a", L"张"}));
  EXPECT_EQ(ByCharacter(L"ab", 0), (Lines{L"a", L"b"}));

  Lines lines{L"kept"};
  helperkit::WrapByCharacter(L"ab", 100, kMeasure, lines);
  EXPECT_EQ(lines, (Lines{L"kept", L"ab"}));
}

TEST(TextWrap, EnglishSentencesBreakAfterABlankOrUnderscore) {
  struct Case {
    std::wstring text;
    int width;
    Lines expected;
  } cases[] = {
      {L"one two", 70, {L"one two"}},  // exactly as wide: kept
      {L"one two three", 70, {L"one ", L"two ", L"three"}},
      {L"ab cd", 30, {L"ab ", L"cd"}},
      {L"ab_cd_ef", 50, {L"ab_", L"cd_ef"}},
      {L"abcdefgh", 30, {L"abc", L"def", L"gh"}},  // a word wider than the line is cut
      {L"a b", 5, {L"a", L" ", L"b"}},
  };
  for (auto& c : cases) {
    Lines lines{L"old"};
    EXPECT_TRUE(helperkit::WrapEnglishSentences(c.text, c.width, kMeasure, lines));
    EXPECT_EQ(lines, c.expected) << c.width;
  }
  Lines lines{L"old"};
  EXPECT_FALSE(helperkit::WrapEnglishSentences(L"", -1, kMeasure, lines));
  EXPECT_TRUE(lines.empty());
}

TEST(TextWrap, EnglishAnywhereMarksBrokenWords) {
  struct Case {
    std::wstring text;
    Lines expected;
  } cases[] = {
      {L"abc", {L"abc"}},
      {L"abcdefghij", {L"abcd-", L"efgh-", L"ij"}},
      {L"abc efghij", {L"abc ", L"efgh-", L"ij"}},
      {L"abc-efghij", {L"abc-", L"efgh-", L"ij"}},
  };
  for (auto& c : cases) {
    Lines lines;
    EXPECT_TRUE(helperkit::WrapEnglishAnywhere(c.text, 58, 100, 10, kMeasure, lines));
    EXPECT_EQ(lines, c.expected) << c.text.size();
  }
  // Two lines of 10 pixels are needed; 15 pixels of height do not hold them.
  Lines lines{L"old"};
  EXPECT_FALSE(helperkit::WrapEnglishAnywhere(L"abcdefghij", 58, 15, 10, kMeasure, lines));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(helperkit::WrapEnglishAnywhere(L"abc", 0, 100, 10, kMeasure, lines));
}

TEST(TextWrap, FirstSentenceWithLineLimitEndsAtAClause) {
  struct Case {
    std::wstring text;
    int width, limit;
    std::wstring sentence, clause;
    Lines expected;
  } cases[] = {
      {L"短句；后文", 200, 2, L"", L"", {L"短句；后文"}},  // fits: kept whole
      {L"甲乙丙丁；戊己庚辛", 50, 0, L"", L"", {L"甲乙", L"丙丁"}},
      {L"甲乙丙丁;戊己", 50, 0, L"", L"", {L"甲乙", L"丙丁"}},
      {L"甲乙丙丁。戊己", 50, 0, L"。", L"", {L"甲乙", L"丙丁"}},
      {L"一二三四五，六七八，九十", 90, 2, L"", L"", {L"一二三四", L"五"}},
      {L"一二三四，五六七八九十", 90, 2, L"", L"", {L"一二三四"}},  // separator first: dropped
      {L"一二三四五六七八九十", 90, 2, L"", L"", {L"一二三四", L"五六七八"}},
      {L"一二三四五,六七八九十", 90, 2, L"", L"", {L"一二三四", L"五"}},  // "," stands in for "，"
      {L"一二三四五、六七八九十", 90, 2, L"", L"、", {L"一二三四", L"五"}},
      {L"一二三四五六七八九十", 90, 0, L"", L"", {L"一二三四", L"五六七八", L"九十"}},
  };
  for (auto& c : cases) {
    Lines lines{L"old"};
    helperkit::WrapFirstSentence(c.text, c.width, kMeasure, c.limit, c.sentence, c.clause, lines);
    EXPECT_EQ(lines, c.expected) << c.text.size() << " limit " << c.limit;
  }
}

}  // namespace
