/*
 * Computes a lunar day and month for a solar date from a short periodic series of new moons and
 * the stored leap-month list. AstroLunarDay steps through half-lunations near the date's year and
 * keeps the last new moon that lies 0-29 days before the date. AstroLunarMonth counts lunations
 * from an epoch date and subtracts the running leap count that LeapCounts holds.
 * AstronomicalLunarDate calls both and turns the sign of the month into the leap flag. The leap
 * counts are built once, on first use.
 */
#include "core/calendar/AstroLunar.h"

#include <array>
#include <cmath>

#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarData.h"

namespace calendar {
namespace {

constexpr double kPi = 3.1415926535;
constexpr double kRad = 180.0 / kPi;

// Truncates toward zero, so negative values round up: Trunc(-1.5) is -1.
int Trunc(double x) {
  return static_cast<int>(x);
}

struct YearCounts {
  std::array<int, kLeapDigitsLastYear - kLeapDigitsFirstYear + 1> value{};
};

// Running count: each entry is the number of years from kLeapDigitsFirstYear up to that year whose
// digit is not '0'. The function-local static builds it on the first call only.
const YearCounts& LeapCounts() {
  static const YearCounts counts = [] {
    YearCounts c;
    int running = 0;
    for (int y = kLeapDigitsFirstYear; y <= kLeapDigitsLastYear; ++y) {
      if (kLeapMonthDigits[static_cast<size_t>(y - kLeapDigitsFirstYear)] != '0') ++running;
      c.value[static_cast<size_t>(y - kLeapDigitsFirstYear)] = running;
    }
    // The series counts one more for each year of 1200-1499 itself.
    for (int y = 1200; y <= 1499; ++y) c.value[static_cast<size_t>(y - kLeapDigitsFirstYear)] += 1;
    return c;
  }();
  return counts;
}

// Both bounds are inclusive.
bool InRange(int year, int last) {
  return year >= kLeapDigitsFirstYear && year <= last;
}

// Days in [from, to] inclusive, both given as (month, day) of the same year.
bool Within(int month, int day, int fromMonth, int fromDay, int toMonth, int toDay) {
  // Encodes (month, day) as month*100+day so one comparison orders dates: 20 March is 320, which
  // lies within 305..403.
  const int v = month * 100 + day;
  return v >= fromMonth * 100 + fromDay && v <= toMonth * 100 + toDay;
}

}  // namespace

// Removes the integer part toward zero, so the result keeps the sign of x: FracPart(-1.25) is
// -0.25.
double FracPart(double x) {
  return x - std::trunc(x);
}
// Because FracPart keeps the sign, the result takes the sign of a when b is positive:
// FloorModD(-1, 12) is -1, not 11.
double FloorModD(double a, double b) {
  return b * FracPart(a / b);
}
// With c = 0 the first term vanishes, as in base below.
double PeriodicTerm(double k, double T, double c, double d, double e, double f) {
  return 2 * kPi * FracPart(c * k) + d - e * T * T - f * T * T * T;
}

// Digits '0'-'9' give 0-9 and 'a'-'c' give 10-12. Any other character gives -1, the same as a year
// out of range.
int GetLunarHexDigit(int year) {
  if (!InRange(year, kLeapDigitsLastYear)) return -1;
  const char ch = kLeapMonthDigits[static_cast<size_t>(year - kLeapDigitsFirstYear)];
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'c') return ch - 'a' + 10;
  return -1;
}

int GetYearTableValue(int year) {
  if (!InRange(year, kLeapDigitsLastYear)) return 0;
  // Year 0 reads the entry for year -1.
  if (year == 0) year = -1;
  return LeapCounts().value[static_cast<size_t>(year - kLeapDigitsFirstYear)];
}

double AstroLunarDay(int y, int m, int d, double& fraction) {
  const double T = (y - 1899.5) / 100.0;
  // k is truncated toward zero, so for years before 1900 it rounds up.
  const int k = Trunc((y - 1900) * 12.3685);
  const double base =
      PeriodicTerm(k, T, 0, 0.75933, 0.0002172, 1.55e-7) + 0.53058868 * k - 0.000837 * T + 8.0 / 24.0 + 0.5;
  const double o = 0.1734 - 0.000393 * T;
  const int t = k * 29 + 693595;
  const double M0 = PeriodicTerm(k, T, 0.08084821133, 359.2242 / kRad, 3.33e-05 / kRad, 3.47e-06 / kRad);
  const double N0 = PeriodicTerm(k, T, 0.07171366128, 306.0253 / kRad, -0.0107306 / kRad, -1.236e-05 / kRad);
  const double F0 = PeriodicTerm(k, T, 0.08519585128, 21.2964 / kRad, 0.0016528 / kRad, 2.39e-06 / kRad);
  const int today = JulianDayCount(y, m, d);

  int lunarDay = -1;
  double matched = -1;
  double newMoonFraction = -1;
  double fullMoonFraction = -1;
  int fullMoonDay = -1;
  // p runs from -1 to 13 in half steps. Only whole steps are tested as new moons, and a later
  // match overwrites an earlier one, so the last new moon 0-29 days before today wins.
  for (int half = -2; half <= 26; ++half) {
    const double p = half / 2.0;
    const double M = M0 + 0.507984293 * p;
    const double N = N0 + 6.73377553 * p;
    const double F = F0 + 6.818486628 * p;
    const double x = base + 1.53058868 * p + o * std::sin(M) - 0.4068 * std::sin(N) +
                     0.0021 * std::sin(2 * M) + 0.0161 * std::sin(2 * N) + 0.0104 * std::sin(2 * F) -
                     0.0074 * std::sin(M - N) - 0.0051 * std::sin(M + N);
    const double J = 28 * p + t + x;
    if (half % 2 == 0) {
      const int diff = today - Trunc(J);
      // If Trunc(J) equals today, diff is 0 and lunarDay is 1.
      if (diff >= 0 && diff <= 29) {
        lunarDay = diff + 1;
        matched = p;
        newMoonFraction = FracPart(J);
      }
    }
    // Picks the half step right after the current match. fullMoonDay is that step's day, counted
    // with day 1 at the new moon.
    if (p == matched + 0.5) {
      fullMoonFraction = FracPart(J);
      fullMoonDay = Trunc(J) - (today - lunarDay + 1) + 1;
    }
  }

  // Fixed corrections where the short series misses the new moon's day.
  if (y == 1924 && Within(m, d, 3, 5, 4, 3)) {
    lunarDay += 1;
    // Wraps within 1-30: 30 plus 1 becomes 1.
    if (lunarDay > 30) lunarDay -= 30;
  } else if (y == 2018 && Within(m, d, 11, 7, 12, 6)) {
    lunarDay -= 1;
    // 1 minus 1 becomes 30.
    if (lunarDay < 1) lunarDay += 30;
  } else if (y == 2025 && Within(m, d, 4, 7, 5, 26)) {
    lunarDay += 1;
    if (lunarDay > 30) lunarDay -= 30;
  }

  // fraction carries the part-day of J only on the new-moon day or on the following half step's
  // day. Every other day gets -1, which AstroLunarMonth tests for.
  if (lunarDay == 1)
    fraction = newMoonFraction;
  else if (lunarDay == fullMoonDay)
    fraction = fullMoonFraction;
  else
    fraction = -1;
  // Stays -1 when no whole step matched.
  return lunarDay;
}

double AstroLunarMonth(int y, int m, int d) {
  double f = 0;
  const double lunarDay = AstroLunarDay(y, m, d, f);
  const double b = f == -1 ? lunarDay : lunarDay + f;
  // With a fraction in [0,1) the floor drops it again, so c equals the lunar day, and n - c
  // measures from near the start of the current lunar month.
  const double c = std::floor(b - 100 * std::floor(b / 100));
  const int n = JulianDayCount(y, m, d) - JulianDayCount(-849, 1, 21);
  // Rounds the lunations since the epoch, then removes the leap months counted up to this year.
  int q = Trunc((n - c) / 29.530588 + 0.5) - GetYearTableValue(y);
  // The adjustments add up: year 20 gets +1, and year -300 gets +1-1+1-1+1+2 = +3.
  if (y <= 240) q += 1;
  if (y <= 237) q -= 1;
  if (y <= 23) q += 1;
  if (y <= 8) q -= 1;
  if (y <= -255) q += 1;
  if (y <= -256) q += 2;
  if (y <= -722) q += 1;
  // q = 5 gives FloorModD(2, 12) = 2, then 3.5 truncated to 3.
  int mm = Trunc(FloorModD(q - 3, 12) + 1 + 0.5);

  double result;
  const int leapThis = GetLunarHexDigit(y);
  // A negative result marks a leap month. In January before day c, a matching leap month of the
  // previous year is reported as leap.
  if (GetLunarHexDigit(y - 1) == mm && m == 1 && d < c) {
    result = -mm;
  } else if (leapThis == mm) {
    // In January, the month after the leap is reported instead, unless the leap is the twelfth
    // month.
    result = (m == 1 && leapThis != 12) ? mm + 1 : -mm;
  } else {
    // Months after this year's leap shift up by one, and the wrap maps 13 back to 1.
    if (leapThis > mm || (m < mm && leapThis > 0)) mm += 1;
    result = Trunc(FloorModD(mm - 1, 12) + 1 + 0.5);
  }

  // These are the same three corrections as in AstroLunarDay, applied here only on the first day
  // of each range.
  if (y == 1924 && m == 3 && d == 5) result += 1;
  if (y == 2018 && m == 11 && d == 7) result -= 1;
  if (y == 2025 && m == 4 && d == 27) result += 1;
  return result;
}

bool AstronomicalLunarDate(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay,
                           bool& leap) {
  // lunarYear is written even when false is returned.
  lunarYear = year;
  if (!InRange(year, kLeapDigitsLastYear)) return false;
  double fraction = 0;
  const int dayFound = Trunc(AstroLunarDay(year, month, day, fraction));
  if (dayFound < 1) return false;  // no new moon fits: report failure, outputs unchanged
  lunarDay = dayFound;
  int lm = Trunc(AstroLunarMonth(year, month, day));
  // A negative month from AstroLunarMonth means leap, so the sign becomes the flag and the
  // absolute value becomes the month.
  leap = lm < 0;
  if (lm < 0) lm = -lm;
  lunarMonth = lm;
  // A lunar month above the solar month means the lunar year began in the previous solar year, for
  // example lunar month 12 in solar January.
  if (month < lunarMonth) lunarYear = year - 1;
  return true;
}

}  // namespace calendar
