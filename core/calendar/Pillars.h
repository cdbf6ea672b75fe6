#pragma once
// Solar terms and the four pillars. The year pillar changes at the moment of 立春, the month
// pillar at every 节 (the even terms), the day pillar at midnight except that 23:00 already
// belongs to the next day, and the hour pillar follows from the day stem. Operations that take an
// hour (and optionally a minute) compare that moment with the exact moment of the term.
#include <string>

#include "interfaces/records/DateInfo.h"

namespace calendar {

// Day of the year (January 1 = 1) plus the fraction of the day at which term n - 1 falls
// (n = 1 小寒, 3 立春, 24 冬至, 25 小寒 of the next year).
double SolarTermDayOfYear(int year, int n);
// Month, day, hour and minute (seconds dropped) of a term 0-23; false, outputs untouched, else.
bool GetSolarTermTime(int year, int term, int& month, int& day, int& hour, int& minute);
// Turns a solar date and time into its solar-term year and solar-term month 1-12 (1 from 立春).
void ToSolarTermMonth(int& year, int& month, int day, int hour, int minute = 0);
// Year pillar with the year changing on the day of 立春 (a day-level rule); puts out that year.
int YearGanZhiIndexLiChun(int year, int month, int day, int& solarTermYear);
int YearPillarIndex(int year, int month, int day, int hour, int minute = 0);
int GetMonthGanZhiIndex(int year, int month, int day, int hour, int minute = 0);
int DayGanZhiIndex(int year, int month, int day, int hour);
std::string GetSolarDayGanZhi(const DateInfo& solar);
int HourGanZhiIndex(int year, int month, int day, int hour);

}  // namespace calendar
