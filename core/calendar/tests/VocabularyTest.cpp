/*
 * Checks the fixed word tables of the calendar, eight-character and ziwei vocabularies for their
 * shape and for relations between entries. These include the sixty cycle built from stem and
 * branch names, lunar day and month texts, the ShenSha rule strings, and two layouts of the
 * four-transformation stars. Several checks pin empty strings as real entries, so the indices
 * after them keep their positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/calendar/BaziVocabulary.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/ZiweiVocabulary.h"
#include "interfaces/records/AstroVocabulary.h"

using namespace calendar;

TEST(Vocabulary, SixtyCycleIsStemThenBranch) {
  // Entry i pairs stem i mod 10 with branch i mod 12; for example 40 is 甲辰.
  for (size_t i = 0; i < 60; ++i)
    EXPECT_EQ(std::string(GanZhiNames[i]), std::string(StemNames[i % 10]) + std::string(BranchNames[i % 12]));
}

TEST(Vocabulary, LunarDayAndMonthTexts) {
  struct Case {
    int day;
    const char* text;
  };
  for (const Case& c : {Case{1, "初一"}, Case{10, "初十"}, Case{11, "十一"}, Case{20, "二十"},
                        Case{21, "廿一"}, Case{29, "廿九"}, Case{30, "三十"}, Case{0, ""}, Case{31, ""}})
    EXPECT_EQ(GetLunarDayText(c.day), c.text) << c.day;
  // Days 21 to 29 use 廿 and day 30 is 三十, never 卅.
  for (int d = 1; d <= 30; ++d) EXPECT_EQ(GetLunarDayText(d).find("卅"), std::string::npos);
  EXPECT_EQ(GetLunarMonthText(11), "寒");
  EXPECT_EQ(GetLunarMonthText(12), "腊");
  EXPECT_EQ(GetLunarMonthText(0), "");
  EXPECT_EQ(GetLunarMonthText(13), "");
}

TEST(Vocabulary, ShenShaTables) {
  // Each ShenSha table ends with an empty entry; 17 and 36 share both name and rule.
  EXPECT_EQ(ShenShaNames.back(), "");
  EXPECT_EQ(ShenShaRules.back(), "");
  EXPECT_EQ(ShenShaPositionCodes.back(), "");
  EXPECT_EQ(ShenShaNames[17], "供禄");
  EXPECT_EQ(ShenShaNames[36], "供禄");
  EXPECT_EQ(ShenShaRules[17], ShenShaRules[36]);
  EXPECT_EQ(ShenShaRules[30], ShenShaRules[32]);
  EXPECT_EQ(ShenShaRules[31], ShenShaRules[33]);
  EXPECT_NE(ShenShaRules[34], ShenShaRules[35]);
  EXPECT_NE(ShenShaRules[21].find("(申|子|辰)"), std::string_view::npos);
  EXPECT_EQ(ShenShaPositionCodes[1], "26");
  // The rule's condition is the text before '$'.
  EXPECT_EQ(ShenShaRules[0].substr(0, ShenShaRules[0].find('$')),
            "(年干&(甲|戊))-(月干&(甲|戊))-(日干&(甲|戊))-(时干&(甲|戊))");
  // Every stem position carries stems and every branch position branches.
  const std::string stems = "甲乙丙丁戊己庚辛壬癸";
  // After each 干&, skipping one '(' that opens a group, the next three bytes (one UTF-8 character)
  // must be one of the ten stems.
  for (std::string_view rule : ShenShaRules) {
    for (size_t at = rule.find("干&"); at != std::string_view::npos; at = rule.find("干&", at + 1)) {
      std::string_view rest = rule.substr(at + std::string_view("干&").size());
      if (rest[0] == '(') rest.remove_prefix(1);
      EXPECT_NE(stems.find(std::string(rest.substr(0, 3))), std::string::npos) << rule;
    }
  }
}

TEST(Vocabulary, EmptyEntriesAreEntries) {
  // 21 entries, the first of them empty.
  EXPECT_EQ(MarriageMatchTexts.size(), 21u);
  EXPECT_EQ(MarriageMatchTexts[0], "");
  EXPECT_EQ(LunarDayUnits[10], "");
  EXPECT_EQ(LoveVerses[9], LoveVerses[17]);
  EXPECT_EQ(LifePassTable9[4 * 9 + 1], "");
}

// The same forty pairs in two layouts: by stem here, by transformation in the astrology words.
TEST(Vocabulary, FourTransformationsAgreeInBothLayouts) {
  // Index 4 * stem + t here equals index 10 * t + stem there; stem 9 with transformation 3 is
  // entry 39 in both, 贪狼.
  for (int stem = 0; stem < 10; ++stem)
    for (int t = 0; t < 4; ++t)
      EXPECT_EQ(ZwFourTransformStars[4 * stem + t], astro_vocab::FourTransformTable[10 * t + stem])
          << "stem " << stem << ", transformation " << t;
}

TEST(Vocabulary, ZiweiTables) {
  EXPECT_EQ(ZwFourTransformStars, ZwFourTransformStars2);
  EXPECT_EQ(ZwFourTransformStars[4 * 9 + 3], "贪狼");
  EXPECT_EQ(ZwMaleficStarNames[4], "地劫");
  EXPECT_EQ(ZwMaleficStarsWithJi[4], "空劫");
  EXPECT_EQ(ZwLunarDayNames[30], "三十");
  EXPECT_EQ(ZwLunarDayNames[0], "*");
  EXPECT_EQ(ZwLuckyStarList.back(), "END");
  // 204 bytes, 68 three-byte characters; the first 14 two-character names take 84 bytes.
  EXPECT_EQ(ZwStarNameText.size(), 68u * 3);
  EXPECT_EQ(ZwStarNameText.substr(0, 14 * 6), "紫微天机太阳武曲天同廉贞天府太阴贪狼巨门天相天梁七杀破军");
  // The palace on 寅 takes stem (2 * (s mod 5) + 2) mod 10; 子 and 丑 repeat 寅 and 卯.
  for (size_t s = 0; s < 10; ++s) {
    // For 甲 (s = 0) the formula gives 丙, and 己 (s = 5) gives the same.
    EXPECT_EQ(ZwPalaceStemTable[12 * s + 2], StemNames[(2 * (s % 5) + 2) % 10]);
    EXPECT_EQ(ZwPalaceStemTable[12 * s + 0], ZwPalaceStemTable[12 * s + 2]);
    EXPECT_EQ(ZwPalaceStemTable[12 * s + 1], ZwPalaceStemTable[12 * s + 3]);
  }
}
