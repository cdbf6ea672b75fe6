/*
 * Derives the sexagenary year, month, day and hour indices and a few solar-term helpers from the
 * moments that SolarTermMoment gives. A civil date and time is first turned into BeijingSeconds
 * with MomentOf and then compared with a term's moment. The month pillar goes through
 * ToSolarTermMonth and then takes its stem from the stem of that term year. The hour pillar takes
 * its stem from the day index that DayGanZhiIndex gives for the same hour.
 */
#include "core/calendar/Pillars.h"

#include <cmath>

#include "core/calendar/Gregorian.h"
#include "core/calendar/SolarTerms.h"

namespace calendar {
namespace {

// Term index of 立春 in SolarTermMoment's numbering, where 0 is 小寒.
constexpr int kLiChun = 2;

BeijingSeconds LiChun(int year) {
  return SolarTermMoment(year, kLiChun);
}

}  // namespace

double SolarTermDayOfYear(int year, int n) {
  const BeijingSeconds moment = SolarTermMoment(year, n - 1);
  // Day 0 of January, so a term at noon on January 6 gives 6 + 0.5 = 6.5, with January 1 counted
  // as 1.
  const BeijingSeconds yearStart = static_cast<BeijingSeconds>(JulianDayCount(year, 1, 0)) * 86400;
  return static_cast<double>(moment - yearStart) / 86400.0;
}

bool GetSolarTermTime(int year, int term, int& month, int& day, int& hour, int& minute) {
  // The range check runs before any output is written; the computed year is dropped.
  if (term < 0 || term > 23) return false;
  int y = 0;
  int second = 0;
  CivilFromMoment(SolarTermMoment(year, term), y, month, day, hour, minute, second);
  return true;
}

void ToSolarTermMonth(int& year, int& month, int day, int hour, int minute) {
  const BeijingSeconds t = MomentOf(year, month, day, hour, minute);
  // The last 节 at or before t among this calendar year's 小寒, 立春, 惊蛰 ... 大雪.
  int last = -1;
  // Only the even terms 0, 2 … 22 are tried, and the loop stops at the first one later than t, so
  // last + 1 terms have passed. Example: just after 惊蛰 (term 4), last = 2 and the month is 2.
  for (int j = 0; j < 12; ++j) {
    if (SolarTermMoment(year, 2 * j) > t) break;
    last = j;
  }
  if (last < 0) {  // before 小寒: still in the 大雪 month of the previous year
    year -= 1;
    month = 11;
  } else if (last == 0) {  // from 小寒 up to 立春
    year -= 1;
    month = 12;
  } else {
    month = last;
  }
}

int YearGanZhiIndexLiChun(int year, int month, int day, int& solarTermYear) {
  // Works by whole days: with 立春 at day 35.68, day 35 already belongs to the new year, while day
  // 34 goes back one year.
  if (DayOfYear(year, month, day) < static_cast<int>(std::floor(SolarTermDayOfYear(year, 3)))) year -= 1;
  solarTermYear = year;
  return YearGanZhiIndex(year);
}

int YearPillarIndex(int year, int month, int day, int hour, int minute) {
  // Exact to the minute, unlike YearGanZhiIndexLiChun, so the hours of the 立春 day before the term
  // still count as the old year.
  if (MomentOf(year, month, day, hour, minute) < LiChun(year)) year -= 1;
  return YearGanZhiIndex(year);
}

int GetMonthGanZhiIndex(int year, int month, int day, int hour, int minute) {
  int termYear = year;
  int termMonth = month;
  ToSolarTermMonth(termYear, termMonth, day, hour, minute);
  // The first month's stem by the year stem: 甲己 丙, 乙庚 戊, 丙辛 庚, 丁壬 壬, 戊癸 甲.
  static constexpr int kFirstMonthStem[5] = {2, 4, 6, 8, 0};
  const int yearStem = YearGanZhiIndex(termYear) % 10;
  // Example: year stem 甲 with term month 3 gives stem 2 + 2 = 4 (戊). Term month 1 gives branch 2
  // (寅), 11 gives 子 and 12 gives 丑.
  const int stem = (kFirstMonthStem[yearStem % 5] + termMonth - 1) % 10;
  const int branch = (termMonth + 1) % 12;
  return GanZhiIndexOf(stem, branch);
}

int DayGanZhiIndex(int year, int month, int day, int hour) {
  // Adding 60 after the first % keeps r in 0-59 when the day number is negative.
  const int r = ((AbsoluteDayNumber(year, month, day) + 12) % 60 + 60) % 60;
  // 23:00 moves on to the next index, and 59 wraps to 0.
  if (hour == 23) return r == 59 ? 0 : r + 1;
  return r;
}

std::string GetSolarDayGanZhi(const DateInfo& solar) {
  return GetGanZhiText(DayGanZhiIndex(solar.year, solar.month, solar.day, solar.hour));
}

int HourGanZhiIndex(int year, int month, int day, int hour) {
  hour %= 24;
  const int dayIndex = DayGanZhiIndex(year, month, day, hour);
  int stem = 0;
  int dayBranch = 0;
  SplitGanZhiIndex(dayIndex, stem, dayBranch);
  // Hours 23 and 0 give 子 (0), 1-2 give 丑 (1) … 21-22 give 亥 (11).
  const int branch = hour == 23 ? 0 : (hour + 1) / 2;
  // Day stems s and s + 5 share one 子-hour stem, 2 * (s % 5). Example: a 乙 day at 03:00 gives
  // branch 2 and stem 2 + 2 = 4, which is 戊寅. Because the day index already moved on at 23:00,
  // that hour takes the next day's stem.
  if (stem >= 5) stem -= 5;
  return GanZhiIndexOf((2 * stem + branch) % 10, branch);
}

}  // namespace calendar
