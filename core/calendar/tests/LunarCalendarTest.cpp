/*
 * Tests conversion between solar and lunar dates through the year table and through the
 * astronomical new-moon series, along with lunar month lengths, refusal of dates that do not
 * exist, and the lunar date texts. SolarToLunar and LunarToSolar are checked on worked dates,
 * carry hour and minute through, and must round-trip every solar day from 1901 to 2199. Failure is
 * signalled in the year field by kLunarDateInvalid or kLunarYearOutOfTable, while input out of
 * range comes back unchanged. The last test compares the series with the table day by day and
 * allows a mismatch only on listed spans.
 */
#include <gtest/gtest.h>

#include "core/calendar/AstroLunar.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/LunarData.h"

using namespace calendar;

namespace {
// Writes L after a leap month, so the leap flag takes part in comparisons; hour and minute are
// left out.
std::string Str(const DateInfo& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + (d.isRunYue ? "L" : "") + "-" +
         std::to_string(d.day);
}
}  // namespace

TEST(LunarCalendar, WorkedConversions) {
  struct Case {
    DateInfo solar, lunar;
  };
  // A true last argument marks a leap month.
  const Case cases[] = {
      {DateInfo(2000, 2, 5), DateInfo(2000, 1, 1)},
      {DateInfo(2000, 2, 4), DateInfo(1999, 12, 29)},
      {DateInfo(2020, 5, 23), DateInfo(2020, 4, 1, 0, 0, true)},
      {DateInfo(2033, 12, 22), DateInfo(2033, 11, 1, 0, 0, true)},
      {DateInfo(1901, 2, 19), DateInfo(1901, 1, 1)},
      {DateInfo(1901, 2, 18), DateInfo(1900, 12, 30)},
      {DateInfo(2024, 2, 10), DateInfo(2024, 1, 1)},
      // Month lengths set right against the official calendar.
      {DateInfo(1933, 7, 22), DateInfo(1933, 5, 30, 0, 0, true)},
      {DateInfo(1933, 7, 23), DateInfo(1933, 6, 1)},
      {DateInfo(1956, 12, 2), DateInfo(1956, 11, 1)},
      {DateInfo(2033, 9, 23), DateInfo(2033, 9, 1)},
  };
  // Each case is checked in both directions.
  for (const Case& c : cases) {
    EXPECT_EQ(Str(SolarToLunar(c.solar)), Str(c.lunar)) << Str(c.solar);
    EXPECT_EQ(Str(LunarToSolar(c.lunar)), Str(c.solar)) << Str(c.lunar);
  }
}

TEST(LunarCalendar, ConversionsKeepHourAndMinute) {
  // Hour and minute pass through the conversion untouched.
  const DateInfo lunar = SolarToLunar(DateInfo(2000, 2, 5, 13, 45));
  EXPECT_EQ(lunar.hour, 13);
  EXPECT_EQ(lunar.minute, 45);
  const DateInfo solar = LunarToSolar(DateInfo(2020, 4, 1, 7, 8, true));
  EXPECT_EQ(solar, DateInfo(2020, 5, 23, 7, 8));
}

TEST(LunarCalendar, EverySolarDateOfTheTableRoundTrips) {
  int count = 0;
  // 1901-01-01 to 2199-12-31 is 299 years with 73 leap days, 109208 days, so the count proves no
  // day is skipped or repeated.
  for (DateInfo d(1901, 1, 1); d.year <= 2199; d = NextSolarDay(d), ++count) {
    const DateInfo lunar = SolarToLunar(d);
    const DateInfo back = LunarToSolar(lunar);
    if (back != d) FAIL() << Str(d) << " -> " << Str(lunar) << " -> " << Str(back);
  }
  EXPECT_EQ(count, 109208);
}

TEST(LunarCalendar, LeapMonthsAndMonthLengths) {
  // The leap month 4 of 2020 begins one solar month after the ordinary month 4.
  EXPECT_EQ(LunarToSolar(DateInfo(2020, 4, 1, 0, 0, true)), DateInfo(2020, 5, 23));
  EXPECT_EQ(LunarToSolar(DateInfo(2020, 4, 1)), DateInfo(2020, 4, 23));
  // 1900 has 384 days, a year with a leap month; a leap flag on a month without one, or month 0,
  // gives -1.
  EXPECT_EQ(GetLunarYearDays(1900), 384);
  EXPECT_EQ(GetLunarMonthDays(2020, 4, true), 29);
  EXPECT_EQ(GetLunarMonthDays(2020, 5, true), -1);
  EXPECT_EQ(GetLunarMonthDays(2021, 4, true), -1);
  EXPECT_EQ(GetLunarMonthDays(2033, 11, true), 29);
  EXPECT_EQ(GetLunarMonthDays(1933, 5, true), 30);
  EXPECT_EQ(GetLunarMonthDays(1956, 10, false), 29);
  EXPECT_EQ(GetLunarMonthDays(2033, 8, false), 29);
  EXPECT_EQ(GetLunarMonthDays(2020, 0, false), -1);
  // Before the table the lengths come from the calendar itself.
  for (int month = 1; month <= 12; ++month) {
    const int days = GetLunarMonthDays(1870, month, false);
    EXPECT_TRUE(days == 29 || days == 30) << month;
  }
  // -900 lies outside the data, so its month length is -1.
  EXPECT_EQ(GetLunarMonthDays(-900, 1, false), -1);
  // Lengths agree with the conversions across the whole table.
  for (int year = 1900; year <= 2198; ++year) {
    const DateInfo next = LunarToSolar(DateInfo(year + 1, 1, 1));
    int total = 0;
    for (int m = 1; m <= 12; ++m) {
      total += GetLunarMonthDays(year, m, false);
      if (GetLunarMonthDays(year, m, true) > 0) total += GetLunarMonthDays(year, m, true);
    }
    ASSERT_EQ(total, GetLunarYearDays(year)) << year;
    ASSERT_EQ(DayNumberSince1900(next) - DayNumberSince1900(LunarToSolar(DateInfo(year, 1, 1))), total)
        << year;
  }
}

TEST(LunarCalendar, InvalidLunarDatesAreRefused) {
  // A leap flag on a month that has no leap, and day 30 of a 29-day month, are not other dates.
  EXPECT_EQ(LunarToSolar(DateInfo(2020, 5, 1, 0, 0, true)).year, kLunarDateInvalid);
  EXPECT_EQ(LunarToSolar(DateInfo(2020, 4, 30, 0, 0, true)).year, kLunarDateInvalid);
  EXPECT_EQ(LunarToSolar(DateInfo(1880, 3, 1, 0, 0, true)).year, kLunarDateInvalid);
  EXPECT_EQ(LunarToSolarByTable(DateInfo(2250, 1, 1)).year, kLunarYearOutOfTable);
  // A refused date comes back with month 0 but keeps hour 9.
  const DateInfo failed = LunarToSolar(DateInfo(2020, 5, 1, 9, 30, true));
  EXPECT_EQ(failed.month, 0);
  EXPECT_EQ(failed.hour, 9);
  // Out of range comes back unchanged.
  const DateInfo far(2200, 1, 1, 3, 4);
  // Year 2200 and month 13 come back unchanged rather than flagged.
  EXPECT_EQ(LunarToSolar(far), far);
  EXPECT_EQ(LunarToSolar(DateInfo(2000, 13, 1)), DateInfo(2000, 13, 1));
  // The texts of a refused date are empty.
  EXPECT_EQ(GetLunarDateTexts(DateInfo(2020, 5, 1, 0, 0, true)).sYearStem, "");
}

TEST(LunarCalendar, SearchBeforeTheTable) {
  // Every day of 1880, before the table, must convert to lunar and back; hour and minute are
  // cleared in the request.
  for (DateInfo d(1880, 1, 1); d.year < 1881; d = NextSolarDay(d)) {
    const DateInfo lunar = SolarToLunar(d);
    DateInfo request = lunar;
    request.hour = request.minute = 0;
    ASSERT_EQ(Str(LunarToSolar(request)), Str(d)) << Str(lunar);
  }
}

TEST(LunarCalendar, DateTexts) {
  // Month 11 reads 十一 here, unlike 寒 in the chart text.
  const LunarDateText t = GetLunarDateTexts(DateInfo(2000, 1, 1));
  EXPECT_EQ(t.sYearStem, "庚");
  EXPECT_EQ(t.sYearBranch, "辰");
  EXPECT_EQ(t.sAnimal, "龙");
  EXPECT_EQ(t.sDayName, "初一");
  EXPECT_EQ(t.sMonthName, "正");
  EXPECT_FALSE(t.bLeap);
  EXPECT_EQ(GetLunarDateTexts(DateInfo(2000, 11, 3)).sMonthName, "十一");
  EXPECT_EQ(GetLunarDateTexts(DateInfo(2000, 12, 3)).sMonthName, "腊");
  EXPECT_TRUE(GetLunarDateTexts(DateInfo(2020, 4, 3, 0, 0, true)).bLeap);
  // The year texts follow 立春: lunar 2023-12-25 is solar 2024-02-04, the day of 立春.
  EXPECT_EQ(GetLunarDateTexts(DateInfo(2023, 12, 25)).sAnimal, "龙");
  EXPECT_EQ(GetLunarDateTexts(DateInfo(2023, 12, 24)).sAnimal, "兔");
}

TEST(AstroLunar, SeriesHelpers) {
  // FracPart keeps the sign of its argument: -2.75 gives -0.75.
  EXPECT_DOUBLE_EQ(FracPart(2.75), 0.75);
  EXPECT_DOUBLE_EQ(FracPart(-2.75), -0.75);
  EXPECT_DOUBLE_EQ(FracPart(0), 0);
  // 1900 and 2033 have digits; -850 and 2200 give -1.
  EXPECT_EQ(GetLunarHexDigit(1900), 8);
  EXPECT_EQ(GetLunarHexDigit(2033), 11);
  EXPECT_EQ(GetLunarHexDigit(-850), -1);
  EXPECT_EQ(GetLunarHexDigit(2200), -1);
  // Year 0 reads the same entry as -1, and -849 holds 0 while -848 holds 1.
  EXPECT_EQ(GetYearTableValue(0), GetYearTableValue(-1));
  EXPECT_EQ(GetYearTableValue(-1), 311);
  EXPECT_EQ(GetYearTableValue(-849), 0);
  EXPECT_EQ(GetYearTableValue(-848), 1);
  EXPECT_EQ(GetYearTableValue(1900), 1011);
  EXPECT_EQ(GetYearTableValue(2199), 1121);
  // The leap month of each table year is the low four bits of its year word, indexed from 1900.
  for (int y = kLunarTableFirstYear; y <= kLunarTableLastYear; ++y)
    ASSERT_EQ(GetLeapMonth(y), static_cast<int>(kLunarYearWords[static_cast<size_t>(y - 1900)] & 0xF)) << y;
}

TEST(AstroLunar, RangesAndYearOutput) {
  int y = 0, m = 77, d = 77;
  bool leap = true;
  // On refusal y takes the input year while m and leap keep their earlier values.
  EXPECT_FALSE(SolarToLunarAstro(2200, 1, 1, y, m, d, leap));
  EXPECT_EQ(y, 2200);
  EXPECT_EQ(m, 77);
  EXPECT_TRUE(leap);
  // ToLunarDate refuses 2101, yet both functions accept -849-01-21.
  EXPECT_FALSE(ToLunarDate(2101, 6, 1, y, m, d, leap));
  EXPECT_TRUE(SolarToLunarAstro(-849, 1, 21, y, m, d, leap));
  EXPECT_TRUE(ToLunarDate(-849, 1, 21, y, m, d, leap));
  // A January date before the lunar new year belongs to the previous lunar year.
  EXPECT_TRUE(AstronomicalLunarDate(1880, 1, 5, y, m, d, leap));
  EXPECT_EQ(y, 1879);
  EXPECT_GE(m, 11);
}

// The short new-moon series misses the table on these spans; the table, which follows the
// official calendar, is right there, and ToLunarDate answers from it.
TEST(AstroLunar, SeriesAgreesWithTheTableExceptKnownSpans) {
  struct Span {
    DateInfo from, to;
  };
  const Span known[] = {
      {DateInfo(1914, 11, 17), DateInfo(1914, 12, 16)}, {DateInfo(1916, 2, 3), DateInfo(1916, 3, 3)},
      {DateInfo(1920, 11, 10), DateInfo(1920, 12, 9)},  {DateInfo(1924, 3, 5), DateInfo(1924, 3, 5)},
      {DateInfo(2018, 11, 7), DateInfo(2018, 11, 7)},   {DateInfo(2025, 4, 7), DateInfo(2025, 5, 26)},
  };
  // Spans are inclusive at both ends and compared by day number.
  auto inKnown = [&](const DateInfo& d) {
    const int n = DayNumberSince1900(d);
    for (const Span& s : known)
      if (n >= DayNumberSince1900(s.from) && n <= DayNumberSince1900(s.to)) return true;
    return false;
  };
  // Over 1901 to 2100, ToLunarDate must match the table on every day, and AstronomicalLunarDate
  // must match it outside the known spans and differ from it on every day inside them.
  for (DateInfo d(1901, 1, 1); d.year <= 2100; d = NextSolarDay(d)) {
    const DateInfo table = SolarToLunarByTable(d);
    int y = 0, m = 0, day = 0;
    bool leap = false;
    ASSERT_TRUE(ToLunarDate(d.year, d.month, d.day, y, m, day, leap));
    ASSERT_EQ(Str(DateInfo(y, m, day, 0, 0, leap)), Str(table)) << Str(d);
    ASSERT_TRUE(AstronomicalLunarDate(d.year, d.month, d.day, y, m, day, leap));
    const bool same = Str(DateInfo(y, m, day, 0, 0, leap)) == Str(table);
    ASSERT_EQ(same, !inKnown(d)) << Str(d);
  }
}
