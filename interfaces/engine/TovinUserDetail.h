#pragma once
// The eight-characters chart of a person as 29 texts, all empty at construction. The chart
// computation of the calendar library fills it; the naming module shows it and hands it to the
// naming engine, which reads nearly every text; the name-test topics read the strength sentence
// `sBaZiAdvice`.
// A plain structure: no virtual table, no type code, no JSON form. Field order matters (the engine
// and the naming module compile against the same declaration).
#include <string>

struct TOVIN_USER_DETAIL {
  std::string sGlDateYear;   // 0  solar year, "%d年"
  std::string sGlDateMonth;  // 1  solar month, "%d月"
  std::string sGlDateDay;    // 2  solar day, "%d日"
  std::string sGlDateHour;   // 3  hour, "%d点"
  std::string sNlDateYear;   // 4  lunar year's stem and branch + "年"
  std::string sNlDateMonth;  // 5  lunar month name + "月"
  std::string sNlDateDay;    // 6  lunar day name
  std::string sNlDateHour;   // 7  hour branch + "时"
  std::string sBzYearInfo;   // 8  year pillar
  std::string sBzMonInfo;    // 9  month pillar
  std::string sBzDayInfo;    // 10 day pillar
  std::string sBzHourInfo;   // 11 hour pillar
  std::string sDyInfo;       // 12 eight luck pillars, each followed by a blank
  std::string sWxYearInfo;   // 13 elements of the year pillar's stem and branch
  std::string sWxMonInfo;    // 14
  std::string sWxDayInfo;    // 15
  std::string sWxHourInfo;   // 16
  std::string sNyYearInfo;   // 17 na-yin of the year pillar
  std::string sNyMonInfo;    // 18
  std::string sNyDayInfo;    // 19
  std::string sNyHourInfo;   // 20
  std::string sSxInfo;       // 21 zodiac animal
  std::string sXzInfo;       // 22 star sign + "座"
  // 23: "命主日干五行为..., 宜补充<favourable>,忌<unfavourable>"; readers rely on the two markers.
  std::string sBaZiAdvice;
  std::string sXing;     // 24 never set by the chart
  std::string sSex;      // 25 never set by the chart
  std::string sXiXin;    // 26 favourable elements
  std::string sYongXin;  // 27 never set by the chart
  std::string sJiXin;    // 28 elements to avoid

  static constexpr int kFieldCount = 29;
  // Field by its number 0-28; nullptr outside.
  std::string* Field(int index) {
    return index >= 0 && index < kFieldCount ? &(this->*FieldMembers()[index]) : nullptr;
  }
  const std::string* Field(int index) const {
    return index >= 0 && index < kFieldCount ? &(this->*FieldMembers()[index]) : nullptr;
  }

private:
  using Member = std::string TOVIN_USER_DETAIL::*;
  static const Member* FieldMembers() {
    static constexpr Member kFields[kFieldCount] = {
        &TOVIN_USER_DETAIL::sGlDateYear, &TOVIN_USER_DETAIL::sGlDateMonth, &TOVIN_USER_DETAIL::sGlDateDay,
        &TOVIN_USER_DETAIL::sGlDateHour, &TOVIN_USER_DETAIL::sNlDateYear,  &TOVIN_USER_DETAIL::sNlDateMonth,
        &TOVIN_USER_DETAIL::sNlDateDay,  &TOVIN_USER_DETAIL::sNlDateHour,  &TOVIN_USER_DETAIL::sBzYearInfo,
        &TOVIN_USER_DETAIL::sBzMonInfo,  &TOVIN_USER_DETAIL::sBzDayInfo,   &TOVIN_USER_DETAIL::sBzHourInfo,
        &TOVIN_USER_DETAIL::sDyInfo,     &TOVIN_USER_DETAIL::sWxYearInfo,  &TOVIN_USER_DETAIL::sWxMonInfo,
        &TOVIN_USER_DETAIL::sWxDayInfo,  &TOVIN_USER_DETAIL::sWxHourInfo,  &TOVIN_USER_DETAIL::sNyYearInfo,
        &TOVIN_USER_DETAIL::sNyMonInfo,  &TOVIN_USER_DETAIL::sNyDayInfo,   &TOVIN_USER_DETAIL::sNyHourInfo,
        &TOVIN_USER_DETAIL::sSxInfo,     &TOVIN_USER_DETAIL::sXzInfo,      &TOVIN_USER_DETAIL::sBaZiAdvice,
        &TOVIN_USER_DETAIL::sXing,       &TOVIN_USER_DETAIL::sSex,         &TOVIN_USER_DETAIL::sXiXin,
        &TOVIN_USER_DETAIL::sYongXin,    &TOVIN_USER_DETAIL::sJiXin,
    };
    return kFields;
  }
};
