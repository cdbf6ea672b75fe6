#include "core/calendar/SolarTerms.h"

#include <array>
#include <atomic>
#include <cmath>
#include <limits>

#include "core/calendar/Gregorian.h"
#include "core/calendar/SunPosition.h"

namespace calendar {
namespace {

// JD (UT) of JulianDayCount day 0 at midnight, and Beijing's offset from UT.
constexpr double kJdOfDayCountZero = 1721424.5;
constexpr double kBeijingOffsetDays = 8.0 / 24.0;
constexpr int kTableYears = kTermTableLastYear - kTermTableFirstYear + 1;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

BeijingSeconds ComputeTerm(int year, int term) {
  // 小寒 falls near January 6 and the terms follow about 15.2 days apart.
  const double guessJd = JulianDayCount(year, 1, 6) + kJdOfDayCountZero + 15.2184 * term;
  const double degrees = std::fmod(285.0 + 15.0 * term, 360.0);
  const double jdUt = astro::SolarLongitudeMoment(degrees, guessJd);
  const double localDays = jdUt + kBeijingOffsetDays - kJdOfDayCountZero;
  return static_cast<BeijingSeconds>(std::llround(localDays * 86400.0));
}

// Each moment of 1900-2100 is computed the first time it is asked for and kept: a chart needs a
// few terms of one or two years, and the whole table would take over a second to fill. Moments
// are computed the same way whoever asks first, so threads racing on one only store equal values.
constexpr BeijingSeconds kNotComputed = std::numeric_limits<BeijingSeconds>::min();

struct TermTable {
  std::array<std::atomic<BeijingSeconds>, static_cast<size_t>(kTableYears) * 24> moments;
  TermTable() {
    for (auto& m : moments) m.store(kNotComputed, std::memory_order_relaxed);
  }
};

BeijingSeconds TableMoment(int year, int term) {
  static TermTable table;
  std::atomic<BeijingSeconds>& slot =
      table.moments[static_cast<size_t>(year - kTermTableFirstYear) * 24 + static_cast<size_t>(term)];
  BeijingSeconds moment = slot.load(std::memory_order_relaxed);
  if (moment == kNotComputed) {
    moment = ComputeTerm(year, term);
    slot.store(moment, std::memory_order_relaxed);
  }
  return moment;
}

}  // namespace

BeijingSeconds SolarTermMoment(int year, int term) {
  year += static_cast<int>(FloorDiv(term, 24));
  term = static_cast<int>(term - FloorDiv(term, 24) * 24);
  if (year >= kTermTableFirstYear && year <= kTermTableLastYear) return TableMoment(year, term);
  return ComputeTerm(year, term);
}

BeijingSeconds MomentOf(int year, int month, int day, int hour, int minute) {
  return static_cast<BeijingSeconds>(JulianDayCount(year, month, day)) * 86400 + hour * 3600 + minute * 60;
}

void CivilFromMoment(BeijingSeconds moment, int& year, int& month, int& day, int& hour, int& minute,
                     int& second) {
  const std::int64_t dayCount = FloorDiv(moment, 86400);
  std::int64_t rest = moment - dayCount * 86400;
  hour = static_cast<int>(rest / 3600);
  rest %= 3600;
  minute = static_cast<int>(rest / 60);
  second = static_cast<int>(rest % 60);
  // Civil date of a Julian Day number (Meeus, chapter 7).
  const std::int64_t z = dayCount + 1721425;  // JD at noon of that day
  std::int64_t a = z;
  if (z >= 2299161) {
    const std::int64_t alpha = static_cast<std::int64_t>(std::floor((z - 1867216.25) / 36524.25));
    a = z + 1 + alpha - FloorDiv(alpha, 4);
  }
  const std::int64_t b = a + 1524;
  const std::int64_t c = static_cast<std::int64_t>(std::floor((b - 122.1) / 365.25));
  const std::int64_t d = static_cast<std::int64_t>(std::floor(365.25 * c));
  const std::int64_t e = static_cast<std::int64_t>(std::floor((b - d) / 30.6001));
  day = static_cast<int>(b - d - static_cast<std::int64_t>(std::floor(30.6001 * e)));
  month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
}

}  // namespace calendar
