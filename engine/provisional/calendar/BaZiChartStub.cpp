// Stand-in chart services: they fill nothing until the calendar library lands.
#include "calendar/BaZiChart.h"

void GetBaZiChart(int, int, int, int, bool, TOVIN_USER_DETAIL&) {}
bool ToLunarDate(int year, int, int, int& lunarYear, int&, int&, bool&) {
  lunarYear = year;
  return false;
}
bool SolarToLunarAstro(int year, int, int, int& lunarYear, int&, int&, bool&) {
  lunarYear = year;
  return false;
}
