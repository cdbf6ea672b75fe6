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
// fallback paths use it; callers want SolarToLunarAstro or ToLunarDate (LunarCalendar.h).
bool AstronomicalLunarDate(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay,
                           bool& leap);

}  // namespace calendar
