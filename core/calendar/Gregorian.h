#pragma once
// The civil calendar (Julian before 1582-10-05, Gregorian from 1582-10-15), the day counts the
// other calendar code builds on, and the sixty-cycle index helpers. Integer division truncates
// toward zero throughout, so negative years follow the formulas as written.
#include <string>

#include "interfaces/records/DateInfo.h"

namespace calendar {

// 1 = Julian date, 0 = one of the ten dates removed in October 1582, 2 = Gregorian date.
int GetCalendarKind(int year, int month, int day);
bool IsLeapYear(int year);
bool IsGregorianLeapYear(int year);
int GetMonthDays(int year, int month);
int DayOfYear(int year, int month, int day);
int DaysBeforeDate(int year, int month, int day);
int LeapDaysBefore(int year, int month, int day);
// Basis of the day pillar: JulianDayCount + 2, the removed dates continuing the Julian count.
int AbsoluteDayNumber(int year, int month, int day);
// Running day number, 0001-01-01 (Gregorian reckoning) = 1; 0 for the removed dates.
int JulianDayCount(int year, int month, int day);
// Pure Gregorian count with 1900-01-01 = 1.
int DayNumberSince1900(const DateInfo& solar);
// The Gregorian date of a DayNumberSince1900 value (1 = 1900-01-01); hour, minute and flag 0.
DateInfo DateFromDayNumberSince1900(int dayNumber);
DateInfo NextSolarDay(const DateInfo& solar);
bool IsValidSolarDate(const DateInfo& solar);

int GanZhiIndexOf(int stem, int branch);
bool SplitGanZhiIndex(int index, int& stem, int& branch);
int YearGanZhiIndex(int year);
int YearStemIndex(int year);
int YearBranchIndex(int year);
// Element indices in the order 金 木 水 火 土.
int StemElement(int stem);
int BranchElement(int branch);
int IsYangStem(int stem);
// "子" for hour 23 and for any hour outside 0-23.
std::string GetHourBranchName(int hour);

// Text accessors: the empty text outside the table's range.
std::string GetStemText(int stem);
std::string GetBranchText(int branch);
std::string GetGanZhiText(int index);
std::string GetNaYinText(int index);
std::string GetElementText(int element);
std::string GetGrowthStageText(int stage);
std::string GetHourBranchText(int hour);

}  // namespace calendar
