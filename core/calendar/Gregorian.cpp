/*
 * Converts civil dates to day counts and back, and supplies the sixty-cycle and text lookups.
 * GetCalendarKind splits dates into Julian, removed and Gregorian. IsLeapYear, GetMonthDays and
 * DayOfYear build on that split, and DaysBeforeDate plus LeapDaysBefore make up AbsoluteDayNumber.
 * JulianDayCount and DayNumberSince1900 count days directly. DateFromDayNumberSince1900 inverts
 * DayNumberSince1900 with a pure Gregorian era computation, and NextSolarDay steps one day across
 * the October 1582 gap.
 */
#include "core/calendar/Gregorian.h"

#include <array>

#include "core/calendar/BaziVocabulary.h"

namespace calendar {
namespace {

constexpr std::array<int, 12> kCommonMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Bounds-checked table read: the empty text for any index outside the table.
template <size_t N>
std::string Entry(const std::array<std::string_view, N>& table, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return std::string(table[static_cast<size_t>(index)]);
}

// Brings a remainder with the sign of the dividend into 0..m-1.
int Wrap(int r, int m) {
  // Correct only for r in (-m, m), which the % results fed to it always are; Wrap(-4, 60) gives
  // 56.
  return r < 0 ? r + m : r;
}

}  // namespace

int GetCalendarKind(int year, int month, int day) {
  // The month test alone covers January to September 1582; October 1582 needs the day as well.
  if (year < 1582 || (year == 1582 && month < 10) || (year == 1582 && month == 10 && day <= 4)) return 1;
  if (year == 1582 && month == 10 && day <= 14) return 0;
  return 2;
}

bool IsGregorianLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsLeapYear(int year) {
  // Probing January 1 makes all of 1582 a Julian year. For negative years, (year - 3) % 4 makes
  // -1, -5 and -9 leap, since there is no year 0.
  if (GetCalendarKind(year, 1, 1) == 2) return IsGregorianLeapYear(year);
  if (year >= 0) return year % 4 == 0;
  return (year - 3) % 4 == 0;
}

int GetMonthDays(int year, int month) {
  // Months above 12 wrap; months below 1 are treated as January (never asked by the calendar).
  const int index = month < 1 ? 0 : (month - 1) % 12;
  if (index == 1 && IsLeapYear(year)) return 29;
  return kCommonMonthDays[static_cast<size_t>(index)];
}

int DayOfYear(int year, int month, int day) {
  int sum = day;
  for (int i = 1; i < month; ++i) sum += GetMonthDays(year, i);
  return sum;
}

int DaysBeforeDate(int year, int month, int day) {
  // Year -1 counts as y = 0 and year 0 as y = 1, so the year count stays continuous.
  const int y = year <= 0 ? year + 1 : year;
  return (y - 1) * 365 + DayOfYear(year, month, day);
}

int LeapDaysBefore(int year, int month, int day) {
  // Before year 1 the Julian leap count runs negative: year -1 gives -(4 / 4) = -1.
  if (year < 0) return -((3 - year) / 4);
  int correction = 0;
  // Gregorian dates subtract the ten removed days plus one for each Julian-only century leap year
  // already passed. 1801 gives 11 + 1 - 0 = 12, and 2001 gives 11 + 3 - 1 = 13.
  if (GetCalendarKind(year, month, day) == 2)
    correction = year <= 1700 ? 10 : 11 + (year - 1701) / 100 - (year - 1601) / 400;
  return (year - 1) / 4 - correction;
}

int AbsoluteDayNumber(int year, int month, int day) {
  return DaysBeforeDate(year, month, day) + LeapDaysBefore(year, month, day);
}

int JulianDayCount(int year, int month, int day) {
  const int kind = GetCalendarKind(year, month, day);
  const int d = year - 1;
  const int e = d * 365 + d / 4;
  // The -2 joins the two reckonings at the reform. 1582-10-04 gives 577460 + 277 - 2 = 577735, and
  // 1582-10-15 gives 577460 + 3 - 15 + 288 = 577736.
  if (kind == 1) return e + DayOfYear(year, month, day) - 2;
  if (kind == 2) return e + d / 400 - d / 100 + DayOfYear(year, month, day);
  return 0;
}

int DayNumberSince1900(const DateInfo& solar) {
  const int y = solar.year;
  // The constant cancels the count for 1900-01-01, so that date comes out as 1: 1900 * 365 + 474 -
  // 18 + 4 = 693960.
  int n = y * 365 + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400 - 693960;
  // The m <= 12 bound keeps a month above 12 from reading past the table. February is taken as 28
  // days and the leap day is added below.
  for (int m = 1; m < solar.month && m <= 12; ++m) n += kCommonMonthDays[static_cast<size_t>(m - 1)];
  n += solar.day;
  if (IsGregorianLeapYear(y) && solar.month > 2) n += 1;
  return n;
}

DateInfo DateFromDayNumberSince1900(int dayNumber) {
  // Proleptic Gregorian date of a day count (days from civil, inverted; 400-year eras).
  const long long z = static_cast<long long>(dayNumber) - 1 - 25567 + 719468;  // 1900-01-01 is day 1
  // The era is floored toward negative infinity when z is negative, so doe stays in 0..146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Years of the era start on March 1, which puts the leap day last; the divisions remove the leap
  // days already passed.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March (0 = March, 11 = February). For dayNumber 1: z = 693901, era 4,
  // doe 109513, yoe 299, doy 306 and mp 10, giving day 1, month 1 and year 299 + 1600 + 1 = 1900.
  const long long mp = (5 * doy + 2) / 153;
  DateInfo out;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // In the March-based reckoning, January and February belong to the next civil year.
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2 ? 1 : 0));
  return out;
}

DateInfo NextSolarDay(const DateInfo& solar) {
  // Only year, month and day are copied; hour and minute stay as a fresh DateInfo holds them.
  DateInfo next;
  next.year = solar.year;
  next.month = solar.month;
  next.day = solar.day;
  auto toNextMonth = [&next] {
    next.day = 1;
    if (next.month >= 12) {
      next.month = 1;
      next.year += 1;
    } else {
      next.month += 1;
    }
  };
  // The day after the last Julian date is the first Gregorian one.
  if (solar.year == 1582 && solar.month == 10 && solar.day == 4) {
    next.day = 15;
    return next;
  }
  switch (solar.month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      if (solar.day >= 31)
        toNextMonth();
      else
        next.day += 1;
      break;
    case 4:
    case 6:
    case 9:
    case 11:
      if (solar.day >= 30)
        toNextMonth();
      else
        next.day += 1;
      break;
    default: {
      // February's length here follows the Gregorian rule for every year.
      const int length = IsGregorianLeapYear(solar.year) ? 29 : 28;
      if (solar.day >= length)
        toNextMonth();
      else
        next.day += 1;
    }
  }
  return next;
}

bool IsValidSolarDate(const DateInfo& solar) {
  // Only 1800-2099 are accepted, a range in which IsLeapYear applies the Gregorian rule.
  if (solar.year < 1800 || solar.year > 2099) return false;
  if (solar.month < 1 || solar.month > 12) return false;
  if (solar.hour < 0 || solar.hour > 23 || solar.minute < 0 || solar.minute > 59) return false;
  int length = kCommonMonthDays[static_cast<size_t>(solar.month - 1)];
  if (solar.month == 2) length = IsLeapYear(solar.year) ? 29 : 28;
  return solar.day >= 1 && solar.day <= length;
}

int GanZhiIndexOf(int stem, int branch) {
  // Stem and branch advance together, so the index is the c = stem + 10i (i from 0 to 5) with c %
  // 12 == branch; stem 2 with branch 6 gives 42. A stem and branch of different parity never meet,
  // which gives -1.
  for (int i = 0; i < 6; ++i) {
    const int c = stem + 10 * i;
    if (c % 12 == branch) return c;
  }
  return -1;
}

bool SplitGanZhiIndex(int index, int& stem, int& branch) {
  if (index < 0 || index > 59) return false;
  stem = index % 10;
  branch = index % 12;
  return true;
}

namespace {
int YearOffset(int year) {
  // With no year 0, year 1 gives -3 and year -1 gives -4, so the cycle runs on without a gap; 1984
  // gives 1980, which is index 0.
  return year >= 1 ? year - 4 : year - 3;
}
}  // namespace

int YearGanZhiIndex(int year) {
  return Wrap(YearOffset(year) % 60, 60);
}
int YearStemIndex(int year) {
  return Wrap(YearOffset(year) % 10, 10);
}
int YearBranchIndex(int year) {
  return Wrap(YearOffset(year) % 12, 12);
}

int StemElement(int stem) {
  static constexpr std::array<int, 5> kElements = {1, 3, 4, 0, 2};
  // Stems pair by element, and out-of-range stems clamp to the first or last pair. Stems 0-1 give
  // 1 and 6-7 give 0 in the 金 木 水 火 土 numbering.
  int pos = stem / 2;
  if (pos < 0) pos = 0;
  if (pos > 4) pos = 4;
  return kElements[static_cast<size_t>(pos)];
}

int BranchElement(int branch) {
  static constexpr std::array<int, 12> kElements = {2, 4, 1, 1, 4, 3, 3, 4, 0, 0, 4, 2};
  if (branch < 0 || branch > 11) return -1;
  return kElements[static_cast<size_t>(branch)];
}

int IsYangStem(int stem) {
  // Even stems are yang; Wrap keeps odd negative stems at 0.
  return 1 - Wrap(stem % 2, 2);
}

std::string GetHourBranchName(int hour) {
  // Hour 23 also falls here and gets 子. Hours 1-2 give branch 1, and 21-22 give branch 11.
  if (hour < 0 || hour > 22) return std::string(BranchNames[0]);
  return std::string(BranchNames[static_cast<size_t>((hour + 1) / 2)]);
}

std::string GetStemText(int stem) {
  return Entry(StemNames, stem);
}
std::string GetBranchText(int branch) {
  return Entry(BranchNames, branch);
}
std::string GetGanZhiText(int index) {
  return Entry(GanZhiNames, index);
}
std::string GetNaYinText(int index) {
  if (index < 0 || index > 59) return {};
  // Two consecutive cycle entries share one entry in this table.
  return Entry(NaYinNames, index / 2);
}
std::string GetElementText(int element) {
  return Entry(FiveElementNames, element);
}
std::string GetGrowthStageText(int stage) {
  return Entry(GrowthStageNames, stage);
}
std::string GetHourBranchText(int hour) {
  if (hour < 0 || hour > 23) return {};
  // Uses the same mapping as GetHourBranchName, but gives empty text instead of 子 outside 0-23.
  return Entry(BranchNames, hour == 23 ? 0 : (hour + 1) / 2);
}

}  // namespace calendar
