/*
 * Tests the solar calendar core: the October 1582 boundary, leap years, day counts from several
 * epochs and their inverse, stepping to the next day, date validation, and the sixty-cycle and
 * text lookups. GetCalendarKind gives 1 up to 1582-10-04, 0 for the dropped days and 2 from
 * 1582-10-15, and the day counts are checked to step straight across that gap. Text accessors are
 * expected to return empty strings for indices outside their tables.
 */
#include <gtest/gtest.h>

#include "core/calendar/Gregorian.h"

using namespace calendar;

TEST(Gregorian, CalendarKindAndLeapYears) {
  EXPECT_EQ(GetCalendarKind(1582, 10, 4), 1);
  EXPECT_EQ(GetCalendarKind(1582, 10, 5), 0);
  EXPECT_EQ(GetCalendarKind(1582, 10, 14), 0);
  EXPECT_EQ(GetCalendarKind(1582, 10, 15), 2);
  struct Case {
    int year;
    bool leap;
  };
  // 1500 is leap under the Julian rule before 1582; -1 and -5 are leap and -2 is not, the pattern
  // of a count with no year zero.
  for (const Case& c : {Case{1500, true}, Case{1582, false}, Case{1700, false}, Case{1900, false},
                        Case{2000, true}, Case{-1, true}, Case{-2, false}, Case{-5, true}})
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(Gregorian, DayCounts) {
  // JulianDayCount puts 1582-10-04 and 1582-10-15 one day apart and returns 0 for a day inside the
  // gap.
  EXPECT_EQ(JulianDayCount(1900, 1, 1), 693596);
  EXPECT_EQ(JulianDayCount(1582, 10, 4), 577735);
  EXPECT_EQ(JulianDayCount(1582, 10, 15), 577736);
  EXPECT_EQ(JulianDayCount(1582, 10, 10), 0);
  // AbsoluteDayNumber runs two above JulianDayCount on 1900-01-01 and maps a gap day such as 10-05
  // onto 10-15.
  EXPECT_EQ(AbsoluteDayNumber(1900, 1, 1), 693598);
  EXPECT_EQ(AbsoluteDayNumber(2000, 1, 1), 730122);
  EXPECT_EQ(AbsoluteDayNumber(1582, 10, 5), AbsoluteDayNumber(1582, 10, 15));
  // DayNumberSince1900 counts 1900-01-01 as day 1.
  EXPECT_EQ(DayNumberSince1900(DateInfo(1900, 1, 1)), 1);
  EXPECT_EQ(DayNumberSince1900(DateInfo(1900, 1, 31)), 31);
  EXPECT_EQ(DayOfYear(2000, 12, 31), 366);
}

TEST(Gregorian, DayNumberInverseRoundTrips) {
  // Walks every day from 1850 through 2249 and checks that the day number converts back to the
  // same date.
  for (DateInfo d(1850, 1, 1); d.year < 2250; d = NextSolarDay(d)) {
    const DateInfo back = DateFromDayNumberSince1900(DayNumberSince1900(d));
    ASSERT_EQ(back, d) << d.year << "-" << d.month << "-" << d.day;
  }
}

TEST(Gregorian, NextSolarDay) {
  struct Case {
    DateInfo from, to;
  };
  // The 23:30 case shows NextSolarDay drops hour and minute; the first case jumps the 1582 gap.
  const Case cases[] = {
      {DateInfo(1582, 10, 4), DateInfo(1582, 10, 15)},
      {DateInfo(1500, 2, 28), DateInfo(1500, 3, 1)},  // Gregorian rule for February, even before 1582
      {DateInfo(2016, 12, 31, 23, 30), DateInfo(2017, 1, 1)},
      {DateInfo(2000, 2, 28), DateInfo(2000, 2, 29)},
      {DateInfo(2001, 4, 30), DateInfo(2001, 5, 1)},
  };
  for (const Case& c : cases) EXPECT_EQ(NextSolarDay(c.from), c.to) << c.from.year << "-" << c.from.month;
}

TEST(Gregorian, IsValidSolarDate) {
  struct Case {
    DateInfo date;
    bool valid;
  };
  // Valid dates span 1800-01-01 to 2099-12-31, hours 0 to 23 and minutes 0 to 59.
  const Case cases[] = {
      {DateInfo(1799, 12, 31), false},   {DateInfo(2100, 1, 1), false},
      {DateInfo(2000, 2, 29), true},     {DateInfo(1900, 2, 29), false},
      {DateInfo(2000, 1, 1, 24), false}, {DateInfo(2000, 1, 1, 0, 60), false},
      {DateInfo(1800, 1, 1), true},      {DateInfo(2099, 12, 31, 23, 59), true},
      {DateInfo(2001, 4, 31), false},    {DateInfo(2001, 13, 1), false},
      {DateInfo(2001, 1, 0), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsValidSolarDate(c.date), c.valid) << c.date.year << "-" << c.date.month;
}

TEST(Gregorian, SixtyCycle) {
  // Stem 0 and branch 1 differ in parity and never pair in the cycle, so -1; stem 9 with branch 11
  // is the last index, 59.
  EXPECT_EQ(GanZhiIndexOf(0, 1), -1);
  EXPECT_EQ(GanZhiIndexOf(9, 11), 59);
  int s = -7, b = -7;
  EXPECT_FALSE(SplitGanZhiIndex(60, s, b));
  EXPECT_EQ(s, -7);
  // 40 splits into stem 40 mod 10 = 0 and branch 40 mod 12 = 4; a refused 60 leaves s at -7.
  EXPECT_TRUE(SplitGanZhiIndex(40, s, b));
  EXPECT_EQ(s, 0);
  EXPECT_EQ(b, 4);
  // Year 0 gives the same index as year 1, and -1 comes one before it, as a count with no year
  // zero.
  EXPECT_EQ(YearGanZhiIndex(1984), 0);
  EXPECT_EQ(YearGanZhiIndex(2024), 40);
  EXPECT_EQ(YearGanZhiIndex(1), 57);
  EXPECT_EQ(YearGanZhiIndex(-1), 56);
  EXPECT_EQ(YearGanZhiIndex(0), 57);
  EXPECT_EQ(StemElement(0), 1);
  EXPECT_EQ(StemElement(9), 2);
  EXPECT_EQ(StemElement(-3), 1);
  EXPECT_EQ(BranchElement(12), -1);
  EXPECT_EQ(IsYangStem(6), 1);
  EXPECT_EQ(IsYangStem(-1), 0);
}

TEST(Gregorian, TextAccessorsStayInsideTables) {
  // GetHourBranchName maps -1 and 23 to 子, while GetHourBranchText gives empty for 24.
  EXPECT_EQ(GetHourBranchName(23), "子");
  EXPECT_EQ(GetHourBranchName(-1), "子");
  EXPECT_EQ(GetHourBranchName(12), "午");
  EXPECT_EQ(GetHourBranchText(23), "子");
  EXPECT_EQ(GetHourBranchText(0), "子");
  EXPECT_EQ(GetHourBranchText(2), "丑");
  EXPECT_EQ(GetHourBranchText(24), "");
  EXPECT_EQ(GetGanZhiText(0), "甲子");
  EXPECT_EQ(GetNaYinText(1), "海中金");
  EXPECT_EQ(GetNaYinText(59), "大海水");
  for (int bad : {-1, 60, 1000}) {
    EXPECT_EQ(GetGanZhiText(bad), "");
    EXPECT_EQ(GetNaYinText(bad), "");
  }
  EXPECT_EQ(GetStemText(10), "");
  EXPECT_EQ(GetBranchText(-1), "");
  EXPECT_EQ(GetElementText(5), "");
  EXPECT_EQ(GetGrowthStageText(11), "养");
  EXPECT_EQ(GetGrowthStageText(12), "");
}
