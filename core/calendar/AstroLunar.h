#pragma once
// Lunar dates computed from new moons, for the years the lunar table does not reach. New moons
// come from a short series for the mean lunation (Beijing time); the lunar month number comes
// from the count of lunations since an epoch minus the leap months a stored list places before.
namespace calendar {

double FracPart(double x);
double FloorModD(double a, double b);
double PeriodicTerm(double k, double T, double c, double d, double e, double f);

// The leap month (1-12) that the stored list gives the year, 0 for none, -1 outside -849..2199.
int GetLunarHexDigit(int year);
inline int GetLeapMonth(int year) {
  return GetLunarHexDigit(year);
}
// Number of years from -849 up to the year that have a leap month (plus one for 1200-1499).
int GetYearTableValue(int year);

double AstroLunarDay(int year, int month, int day, double& fraction);
double AstroLunarMonth(int year, int month, int day);

// The series itself, -849..2199, with no correction from the lunar table. Tests and the
// fallback paths use it; callers want SolarToLunarAstro or ToLunarDate.
bool AstronomicalLunarDate(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay,
                           bool& leap);

// Lunar date of a solar date, years -849..2199 (ToLunarDate: -849..2100). The lunar year output
// is set to `year` first; outside the range the result is false and the other outputs are left
// as they were. Solar dates 1901-2199 are answered from the lunar table, which is authoritative
// where it reaches: the series misses a new moon by a day on a few dates (see the tests).
bool SolarToLunarAstro(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay,
                       bool& leap);
bool ToLunarDate(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay, bool& leap);

}  // namespace calendar
