/*
 * Checks the day-master strength verdict, the useful-element texts and the full eight-character
 * chart text against worked examples, with test charts built from written pillar names. FromNames
 * turns four space-separated sixty-cycle names into stem and branch indices, and those pillars go
 * to GetDayMasterStrength and DayMasterGradeOf. The chart tests read all 29 chart fields by index
 * through Field, so a change in field order or count shows up here. Out-of-range inputs are
 * expected to leave texts empty rather than read past a table.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/calendar/BaziChart.h"
#include "core/calendar/DayMaster.h"
#include "core/calendar/Gregorian.h"

using namespace calendar;

namespace {

// Each name is two UTF-8 characters of three bytes, so pillar i starts at byte 7 * i (six bytes
// plus a space) and spans six bytes; the third pillar of "庚辰 戊寅 癸巳 戊午" is bytes 14 to 19. A name
// that matches none of the 60 texts leaves that pillar as FourPillars constructed it.
FourPillars FromNames(const std::string& names) {
  // Four pillars written as "庚辰 戊寅 癸巳 戊午".
  FourPillars p;
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = names.substr(i * 7, 6);
    // Linear search over the whole cycle; only the matching index writes the pillar.
    for (int c = 0; c < 60; ++c)
      if (GetGanZhiText(c) == name) SplitGanZhiIndex(c, p[i].stem, p[i].branch);
  }
  return p;
}

}  // namespace

TEST(DayMaster, VerdictsOnTheWorkedExamples) {
  // In these examples grade 0 goes with 从弱, 1 with 身弱 and 2 with 身旺.
  struct Case {
    const char* pillars;
    int grade;
    const char* sentence;
    const char* word;
  };
  const Case cases[] = {
      {"庚辰 戊寅 癸巳 戊午", 1, "命主日干五行为癸水,八字偏弱,属于身弱格局,顺扶助,宜补充金水,忌土火木",
       "身弱"},
      {"甲子 丙寅 己巳 己巳", 2, "命主日干五行为己土,八字偏旺,属于身旺格局,须抑制耗泄,宜补充木水金,忌火土",
       "身旺"},
      {"庚午 壬午 辛亥 壬辰", 0, "命主日干五行为辛金,八字很弱,属于从弱格局,越弱越好,宜补充火木水,忌土金",
       "从弱"},
      // The day 辛未 lies in the decade from 甲子, so the hour branch 亥 is void.
      {"己巳 丁丑 辛未 己亥", 1, "命主日干五行为辛金,八字偏弱,属于身弱格局,顺扶助,宜补充土金,忌火木水",
       "身弱"},
  };
  for (const Case& c : cases) {
    const FourPillars p = FromNames(c.pillars);
    std::string sentence, favourable, unfavourable, word;
    // The separate favourable and unfavourable outputs must equal the slices of the sentence,
    // checked below.
    EXPECT_TRUE(GetDayMasterStrength(p, sentence, favourable, unfavourable, word));
    EXPECT_EQ(DayMasterGradeOf(p), c.grade) << c.pillars;
    EXPECT_EQ(sentence, c.sentence) << c.pillars;
    EXPECT_EQ(word, c.word) << c.pillars;
    // Readers take the favourable elements from between "宜补充" and ",忌".
    const size_t from = sentence.find("宜补充") + std::string("宜补充").size();
    EXPECT_EQ(sentence.substr(from, sentence.find(",忌") - from), favourable);
    // The unfavourable list is everything after ",忌" to the end of the sentence.
    EXPECT_EQ(sentence.substr(sentence.find(",忌") + std::string(",忌").size()), unfavourable);
  }
}

TEST(DayMaster, ElementTextsAndRanges) {
  std::string fav = "x", unfav = "y";
  // The calls (4, 3) and (4, 0) give the same two lists in swapped roles.
  EXPECT_TRUE(GetUsefulElementTexts(4, 3, fav, unfav));
  EXPECT_EQ(fav, "土金");
  EXPECT_EQ(unfav, "火木水");
  EXPECT_TRUE(GetUsefulElementTexts(4, 0, fav, unfav));
  EXPECT_EQ(fav, "火木水");
  EXPECT_EQ(unfav, "土金");
  fav = "kept";
  // Elements 6 and 0 are both refused, and fav still holds "kept" afterwards, so a refused call
  // does not write it.
  EXPECT_FALSE(GetUsefulElementTexts(6, 1, fav, unfav));
  EXPECT_FALSE(GetUsefulElementTexts(0, 1, fav, unfav));
  EXPECT_EQ(fav, "kept");
  std::string name = "kept";
  // 0 is refused while 5 is accepted, and a refusal leaves name untouched.
  EXPECT_FALSE(GetDayMasterElementText(0, name));
  EXPECT_EQ(name, "kept");
  EXPECT_TRUE(GetDayMasterElementText(5, name));
  EXPECT_EQ(name, "水");
  EXPECT_EQ(IsStemHelpedByStem(0, 1), 0);
  EXPECT_EQ(IsStemHelpedByBranch(11, 1), 0);
  EXPECT_EQ(IsBranchHelpedByBranch(1, 13), 0);
  // Pillars out of range give empty texts, never a read outside a table.
  FourPillars bad = FromNames("庚辰 戊寅 癸巳 戊午");
  // Stem 12 lies past the ten stems: the strength call still returns true but writes an empty
  // sentence, and the grade falls to -1.
  bad[2].stem = 12;
  std::string sentence = "x", word = "x";
  EXPECT_TRUE(GetDayMasterStrength(bad, sentence, fav, unfav, word));
  EXPECT_EQ(sentence, "");
  EXPECT_EQ(DayMasterGradeOf(bad), -1);
}

// Field maps indices 0 to 28 onto the chart's text members in this order and gives nullptr for 29
// and -1.
TEST(BaziChart, ExampleChart) {
  BaziChartText chart;
  GetBaZiChart(2000, 2, 5, 12, true, chart);
  // Entries 24, 25 and 27 are empty for this chart; 26 and 28 repeat the favourable and
  // unfavourable slices of the advice sentence in entry 23.
  const char* const expected[29] = {
      "2000年",
      "2月",
      "5日",
      "12点",
      "庚辰年",
      "正月",
      "初一",
      "午时",
      "庚辰",
      "戊寅",
      "癸巳",
      "戊午",
      "己卯 庚辰 辛巳 壬午 癸未 甲申 乙酉 丙戌 ",
      "金土",
      "土木",
      "水火",
      "土火",
      "白蜡金",
      "城头土",
      "长流水",
      "天上火",
      "龙",
      "水瓶座",
      "命主日干五行为癸水,八字偏弱,属于身弱格局,顺扶助,宜补充金水,忌土火木",
      "",
      "",
      "金水",
      "",
      "土火木",
  };
  for (int i = 0; i < 29; ++i) EXPECT_EQ(*chart.Field(i), expected[i]) << "field " << i;
  EXPECT_EQ(chart.Field(29), nullptr);
  EXPECT_EQ(chart.Field(-1), nullptr);
}

// The woman's luck pillars run backward through the cycle from the month pillar 戊寅 (丁丑, 丙子, ...)
// while the man's run forward (己卯, 庚辰, ...); once sDyInfo is copied over, all 29 fields must
// match.
TEST(BaziChart, SexTurnsTheLuckPillarsOnly) {
  BaziChartText man, woman;
  GetBaZiChart(2000, 2, 5, 12, true, man);
  GetBaZiChart(2000, 2, 5, 12, false, woman);
  EXPECT_EQ(woman.sDyInfo, "丁丑 丙子 乙亥 甲戌 癸酉 壬申 辛未 庚午 ");
  woman.sDyInfo = man.sDyInfo;
  for (int i = 0; i < 29; ++i) EXPECT_EQ(*woman.Field(i), *man.Field(i)) << i;
  // The naming workspace's name runs the same computation.
  BaziChartText viaAlias;
  MakeBaziTexts(2000, 2, 5, 12, false, viaAlias);
  EXPECT_EQ(viaAlias.sDyInfo, "丁丑 丙子 乙亥 甲戌 癸酉 壬申 辛未 庚午 ");
}

TEST(BaziChart, EdgesOfTheChart) {
  BaziChartText before;
  // 2000-02-04 12:00 lies before 立春 at 20:40 that day, so both the lunar year text and the year
  // pillar are still 己卯, with the rabbit.
  GetBaZiChart(2000, 2, 4, 12, true, before);
  EXPECT_EQ(before.sNlDateYear, "己卯年");
  EXPECT_EQ(before.sNlDateMonth, "腊月");
  EXPECT_EQ(before.sNlDateDay, "廿九");
  EXPECT_EQ(before.sBzYearInfo, "己卯");
  EXPECT_EQ(before.sSxInfo, "兔");

  BaziChartText late;
  // From 23:00 the day pillar moves to the next day and the hour becomes 子.
  GetBaZiChart(2000, 1, 1, 23, true, late);
  EXPECT_EQ(late.sBzDayInfo, "己未");
  EXPECT_EQ(late.sBzHourInfo, "甲子");
  EXPECT_EQ(late.sNlDateHour, "子时");

  // The minute decides a birth in the hour of 立春.
  BaziChartText early, after;
  // This overload also takes the minute, which puts 00:10 before and 00:20 after 立春 at 00:13.
  GetBaZiChart(2013, 2, 4, 0, 10, true, early);
  GetBaZiChart(2013, 2, 4, 0, 20, true, after);
  EXPECT_EQ(early.sBzYearInfo + early.sBzMonInfo, "壬辰癸丑");
  EXPECT_EQ(after.sBzYearInfo + after.sBzMonInfo, "癸巳甲寅");

  // Lunar month 11 reads "寒" in the chart.
  BaziChartText winter;
  GetBaZiChart(2000, 12, 1, 8, true, winter);
  EXPECT_EQ(winter.sNlDateMonth, "寒月");

  // Beyond 2100 the lunar texts carry the solar year, month and day.
  BaziChartText far;
  // 2101 is past the lunar table: the year text is the year pillar 辛酉 and the month and day come
  // from the solar 6-1.
  GetBaZiChart(2101, 6, 1, 8, true, far);
  EXPECT_EQ(far.sNlDateYear, "辛酉年");
  EXPECT_EQ(far.sNlDateMonth, "六月");
  EXPECT_EQ(far.sNlDateDay, "初一");

  // An hour outside 0-23 leaves the hour texts empty; a sign that fits no range gives "座".
  BaziChartText odd;
  // Hour 24 leaves the hour branch empty, so only the suffix 时 remains.
  GetBaZiChart(2000, 2, 5, 24, true, odd);
  EXPECT_EQ(odd.sNlDateHour, "时");
  EXPECT_EQ(GetZodiacSignIndex(2, 31), 11);  // the day is not checked against the month
  EXPECT_EQ(GetZodiacSignIndex(13, 1), -1);
  // 12-22 and 1-19 both give 9, so the sign range that wraps across the new year is matched at
  // both ends.
  EXPECT_EQ(GetZodiacSignIndex(12, 22), 9);
  EXPECT_EQ(GetZodiacSignIndex(1, 19), 9);
  EXPECT_EQ(GetZodiacSignIndex(6, 21), 2);
}

// sDyInfo holds eight pillars of 7 bytes each: two three-byte characters plus a space.
TEST(BaziChart, UnsetFieldsStayEmpty) {
  for (int year : {1850, 1936, 1999, 2024, 2099}) {
    BaziChartText chart;
    GetBaZiChart(year, 7, 15, 9, year % 2 == 0, chart);
    EXPECT_EQ(chart.sXing, "");
    EXPECT_EQ(chart.sSex, "");
    EXPECT_EQ(chart.sYongXin, "");
    EXPECT_EQ(chart.sBaZiAdvice.rfind("命主日干五行为", 0), 0u);
    EXPECT_EQ(chart.sDyInfo.size(), 8u * 7);
  }
}
