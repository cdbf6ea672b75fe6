#pragma once
// Moments of the 24 solar terms (0 = 小寒 ... 2 = 立春 ... 23 = 冬至), Beijing time, from the Sun's
// apparent longitude. Each moment of 1900-2100 is computed once, on first use, and then looked up;
// other years are computed on demand.
#include <cstdint>

namespace calendar {

// A moment in Beijing time as seconds on the JulianDayCount scale:
// JulianDayCount(date) * 86400 + seconds since midnight.
using BeijingSeconds = std::int64_t;

constexpr int kTermTableFirstYear = 1900;
constexpr int kTermTableLastYear = 2100;

// The moment of `term` (0-23) in the calendar year `year`; any year is accepted, and terms
// outside 0-23 roll into the neighbouring years (24 = 小寒 of the next year).
BeijingSeconds SolarTermMoment(int year, int term);
// The moment of a civil date and time.
BeijingSeconds MomentOf(int year, int month, int day, int hour, int minute);
// Civil date and time of a moment (Julian calendar before 1582-10-15).
void CivilFromMoment(BeijingSeconds moment, int& year, int& month, int& day, int& hour, int& minute,
                     int& second);

}  // namespace calendar
