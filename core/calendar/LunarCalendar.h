#pragma once
// The lunar (Chinese) calendar: solar <-> lunar conversion and the display texts of a lunar date.
// Lunar years 1900-2199 come from the lunar table, other years from the astronomical series.
// Conversions keep the input's hour and minute. A lunar date is a DateInfo whose month is the
// lunar month number and whose isRunYue marks the leap month of that number.
#include <string>

#include "interfaces/records/DateInfo.h"

namespace calendar {

// Display texts of a lunar date (every text empty and the flag off by default).
struct LunarDateText {
  std::string sYearStem;
  std::string sYearBranch;
  std::string sAnimal;
  std::string sDayName;
  std::string sMonthName;  // without "月"
  bool bLeap = false;
};

// Result year of a lunar-to-solar conversion that failed.
constexpr int kLunarYearOutOfTable = -1;
constexpr int kLunarDateInvalid = -2;

int GetLunarYearDays(int lunarYear);
// 29 or 30: length of a lunar month (the year's leap month when `leap`); -1 when the year has no
// such leap month or lies outside -849..2199.
int GetLunarMonthDays(int year, int month, bool leap);

DateInfo SolarToLunarByTable(const DateInfo& solar);
// Year -1 outside 1900-2199; year -2 for a date the year does not have (a leap flag on a month
// that is not the leap month, or a day beyond the month's length). Month and day are then 0.
DateInfo LunarToSolarByTable(const DateInfo& lunar);
DateInfo SolarToLunar(const DateInfo& solar);
// Years -849..1899 by stepping through solar days (bounded). Refuses a date the year does not
// have with year -2.
DateInfo LunarToSolarBySearch(const DateInfo& lunar);
// A date outside -849..2199, months 1-12 or days 1-30 comes back unchanged; a date the year does
// not have gives year -2 (with the input's hour and minute).
DateInfo LunarToSolar(const DateInfo& lunar);

LunarDateText GetLunarDateTexts(const DateInfo& lunar);
std::string GetLunarMonthText(int month);  // month 11 is "寒"
std::string GetLunarDayText(int day);

// Lunar date of a solar date, years -849..2199 (ToLunarDate: -849..2100). The lunar year output
// is set to `year` first; outside the range the result is false and the other outputs are left
// as they were. Solar dates 1901-2199 are answered from the lunar table, which is authoritative
// where it reaches: the series misses a new moon by a day on a few dates (see the tests).
bool SolarToLunarAstro(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay,
                       bool& leap);
bool ToLunarDate(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay, bool& leap);

// Month pillar name of a lunar date; empty for a lunar date the calendar does not have.
std::string GetMonthGanZhi(const DateInfo& lunar);

}  // namespace calendar
