// Prints, for a solar date and time given on the command line, the lunar date, the four pillars
// and the 29 texts of the eight-characters chart, one per line with its field name.
//
//   qtv-bazi YYYY-MM-DD [HH[:MM]] [male|female]
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calendar/BaziChart.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/Pillars.h"

namespace {

constexpr const char* kFieldNames[TOVIN_USER_DETAIL::kFieldCount] = {
    "sGlDateYear", "sGlDateMonth", "sGlDateDay",  "sGlDateHour", "sNlDateYear", "sNlDateMonth",
    "sNlDateDay",  "sNlDateHour",  "sBzYearInfo", "sBzMonInfo",  "sBzDayInfo",  "sBzHourInfo",
    "sDyInfo",     "sWxYearInfo",  "sWxMonInfo",  "sWxDayInfo",  "sWxHourInfo", "sNyYearInfo",
    "sNyMonInfo",  "sNyDayInfo",   "sNyHourInfo", "sSxInfo",     "sXzInfo",     "sBaZiAdvice",
    "sXing",       "sSex",         "sXiXin",      "sYongXin",    "sJiXin",
};

int Usage() {
  std::fprintf(stderr, "usage: qtv-bazi YYYY-MM-DD [HH[:MM]] [male|female]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) return Usage();
  DateInfo solar;
  char tail = 0;
  if (std::sscanf(argv[1], "%d-%d-%d%c", &solar.year, &solar.month, &solar.day, &tail) != 3) return Usage();
  bool male = true;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "male") == 0) {
      male = true;
    } else if (std::strcmp(argv[i], "female") == 0) {
      male = false;
    } else {
      const int n = std::sscanf(argv[i], "%d:%d%c", &solar.hour, &solar.minute, &tail);
      if (n < 1 || n > 2) return Usage();
    }
  }
  if (!calendar::IsValidSolarDate(solar)) {
    std::fprintf(stderr, "qtv-bazi: not a date of 1800-2099 with a time 00:00-23:59: %s\n", argv[1]);
    return 1;
  }

  const DateInfo lunar = calendar::SolarToLunar(solar);
  std::printf("lunar %d-%s%d-%d\n", lunar.year, lunar.isRunYue ? "leap " : "", lunar.month, lunar.day);
  const int y = solar.year, m = solar.month, d = solar.day, h = solar.hour, mi = solar.minute;
  std::printf("pillars %s %s %s %s\n",
              calendar::GetGanZhiText(calendar::YearPillarIndex(y, m, d, h, mi)).c_str(),
              calendar::GetGanZhiText(calendar::GetMonthGanZhiIndex(y, m, d, h, mi)).c_str(),
              calendar::GetGanZhiText(calendar::DayGanZhiIndex(y, m, d, h)).c_str(),
              calendar::GetGanZhiText(calendar::HourGanZhiIndex(y, m, d, h)).c_str());

  calendar::BaziChartText chart;
  calendar::GetBaZiChart(y, m, d, h, mi, male, chart);
  for (int i = 0; i < TOVIN_USER_DETAIL::kFieldCount; ++i)
    std::printf("%d %s %s\n", i, kFieldNames[i], chart.Field(i)->c_str());
  return 0;
}
