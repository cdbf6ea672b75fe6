#include <gtest/gtest.h>

#include <string>

#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/Pillars.h"

using namespace calendar;

namespace {

struct Moment {
  int year, month, day, hour, minute;
};

std::string Pillars(const Moment& m) {
  return GetGanZhiText(YearPillarIndex(m.year, m.month, m.day, m.hour, m.minute)) + " " +
         GetGanZhiText(GetMonthGanZhiIndex(m.year, m.month, m.day, m.hour, m.minute)) + " " +
         GetGanZhiText(DayGanZhiIndex(m.year, m.month, m.day, m.hour)) + " " +
         GetGanZhiText(HourGanZhiIndex(m.year, m.month, m.day, m.hour));
}

std::string YearAndMonth(const Moment& m) {
  return GetGanZhiText(YearPillarIndex(m.year, m.month, m.day, m.hour, m.minute)) + " " +
         GetGanZhiText(GetMonthGanZhiIndex(m.year, m.month, m.day, m.hour, m.minute));
}

}  // namespace

TEST(Pillars, WorkedExamples) {
  struct Case {
    Moment at;
    const char* pillars;
  };
  const Case cases[] = {
      {{2000, 2, 5, 12, 0}, "庚辰 戊寅 癸巳 戊午"},
      {{2000, 2, 4, 12, 0}, "己卯 丁丑 壬辰 丙午"},  // 立春 2000 came at 20:40
      {{2000, 1, 1, 23, 0}, "己卯 丙子 己未 甲子"},  // 23:00 already counts as the next day
      {{2000, 1, 1, 12, 0}, "己卯 丙子 戊午 戊午"},
      {{1949, 10, 1, 12, 0}, "己丑 癸酉 甲子 庚午"},
      {{2024, 2, 10, 8, 0}, "甲辰 丙寅 甲辰 戊辰"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pillars(c.at), c.pillars) << c.at.year << "-" << c.at.month;
}

// Year and month change at the exact moment of the term, compared to the minute.
TEST(Pillars, BothSidesOfATermToTheMinute) {
  struct Case {
    Moment at;
    const char* yearAndMonth;
  };
  const Case cases[] = {
      // 立春 2013 at 00:13:25: midnight is still in the old year (the changed worked example).
      {{2013, 2, 4, 0, 0}, "壬辰 癸丑"},
      {{2013, 2, 4, 0, 13}, "壬辰 癸丑"},
      {{2013, 2, 4, 0, 14}, "癸巳 甲寅"},
      // 立春 2024 at 16:26:53.
      {{2024, 2, 4, 16, 26}, "癸卯 乙丑"},
      {{2024, 2, 4, 16, 27}, "甲辰 丙寅"},
      // 小寒 2013 at 12:33:37 opens month 12 of the solar-term year 2012.
      {{2013, 1, 5, 11, 0}, "壬辰 壬子"},
      {{2013, 1, 5, 12, 33}, "壬辰 壬子"},
      {{2013, 1, 5, 12, 34}, "壬辰 癸丑"},
      {{2013, 1, 5, 13, 0}, "壬辰 癸丑"},
      // 小暑 2016 at 00:03: the evening before is still 甲午 (the changed worked example).
      {{2016, 7, 6, 20, 0}, "丙申 甲午"},
      {{2016, 7, 7, 0, 3}, "丙申 甲午"},
      {{2016, 7, 7, 0, 4}, "丙申 乙未"},
      // 大雪 2016 at 00:41 opens month 11.
      {{2016, 12, 7, 0, 40}, "丙申 己亥"},
      {{2016, 12, 7, 0, 42}, "丙申 庚子"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(YearAndMonth(c.at), c.yearAndMonth)
        << c.at.year << "-" << c.at.month << "-" << c.at.day << " " << c.at.hour << ":" << c.at.minute;
}

TEST(Pillars, SolarTermMonthAndYear) {
  struct Case {
    Moment at;
    int termYear, termMonth;
  };
  const Case cases[] = {
      {{2013, 1, 5, 11, 0}, 2012, 11},  {{2013, 1, 5, 13, 0}, 2012, 12}, {{2013, 2, 4, 1, 0}, 2013, 1},
      {{2012, 12, 31, 0, 0}, 2012, 11}, {{2013, 12, 7, 8, 0}, 2013, 11}, {{2013, 3, 5, 19, 0}, 2013, 2},
  };
  for (const Case& c : cases) {
    int year = c.at.year, month = c.at.month;
    ToSolarTermMonth(year, month, c.at.day, c.at.hour, c.at.minute);
    EXPECT_EQ(year, c.termYear) << c.at.month << "-" << c.at.day;
    EXPECT_EQ(month, c.termMonth) << c.at.month << "-" << c.at.day;
  }
  // The day-level rule: the whole day of 立春 already belongs to the new year.
  int termYear = 0;
  EXPECT_EQ(GetGanZhiText(YearGanZhiIndexLiChun(2013, 2, 4, termYear)), "癸巳");
  EXPECT_EQ(termYear, 2013);
  EXPECT_EQ(GetGanZhiText(YearGanZhiIndexLiChun(2013, 2, 3, termYear)), "壬辰");
  EXPECT_EQ(termYear, 2012);
}

TEST(Pillars, DayChangesAt23) {
  EXPECT_EQ(DayGanZhiIndex(2000, 1, 1, 22), 54);
  EXPECT_EQ(DayGanZhiIndex(2000, 1, 1, 23), 55);
  EXPECT_EQ(DayGanZhiIndex(1949, 9, 30, 12), 59);
  EXPECT_EQ(DayGanZhiIndex(1949, 9, 30, 23), 0);  // 癸亥 wraps to 甲子
  EXPECT_EQ(GetGanZhiText(HourGanZhiIndex(1949, 9, 30, 23)), "甲子");
  EXPECT_EQ(GetSolarDayGanZhi(DateInfo(2000, 1, 1, 23)), "己未");
  EXPECT_EQ(GetSolarDayGanZhi(DateInfo(2000, 1, 1, 0)), "戊午");
  // Hour stems follow the day stem: 甲 and 己 days begin with 甲子, 乙 and 庚 with 丙子.
  EXPECT_EQ(GetGanZhiText(HourGanZhiIndex(1949, 10, 1, 0)), "甲子");
  EXPECT_EQ(GetGanZhiText(HourGanZhiIndex(1949, 10, 2, 0)), "丙子");
}

TEST(Pillars, MonthPillarOfALunarDate) {
  EXPECT_EQ(GetMonthGanZhi(DateInfo(2000, 1, 1, 12, 0)), "戊寅");
  EXPECT_EQ(GetMonthGanZhi(DateInfo(2020, 4, 1, 12, 0, true)), "辛巳");
  EXPECT_EQ(GetMonthGanZhi(DateInfo(2020, 5, 1, 12, 0, true)), "");  // no leap fifth month in 2020
}
