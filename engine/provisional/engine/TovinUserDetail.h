#pragma once
// Stand-in for the chart record until the calendar library lands.
#include <string>

struct TOVIN_USER_DETAIL {
  std::string sGlDateYear, sGlDateMonth, sGlDateDay, sGlDateHour;
  std::string sNlDateYear, sNlDateMonth, sNlDateDay, sNlDateHour;
  std::string sBzYearInfo, sBzMonInfo, sBzDayInfo, sBzHourInfo;
  std::string sDyInfo;
  std::string sWxYearInfo, sWxMonInfo, sWxDayInfo, sWxHourInfo;
  std::string sNyYearInfo, sNyMonInfo, sNyDayInfo, sNyHourInfo;
  std::string sSxInfo, sXzInfo;
  std::string sBaZiAdvice;
  std::string sXing, sSex, sXiXin, sYongXin, sJiXin;
};
