/*
 * Derives the two almanac lookup keys of a solar date from its lunar date.
 */
#include "core/db/unshipped/AlmanacKeys.h"

#include "core/calendar/LunarCalendar.h"
#include "core/calendar/Pillars.h"
#include "platform/strings/StringHelpers.h"

std::string MonthBranchOf(const DateInfo& solar) {
  std::wstring pillar;
  Utf8ToWide(calendar::GetMonthGanZhi(calendar::SolarToLunar(solar)), pillar);
  std::string branch;
  // Cutting in wide text drops the whole first character; a pillar shorter than two characters
  // gives an empty branch.
  if (pillar.size() >= 2) WideToUtf8(pillar.substr(1), branch);
  return branch;
}

std::string LunarMonthNameOf(const DateInfo& solar) {
  return calendar::GetLunarDateTexts(calendar::SolarToLunar(solar)).sMonthName;
}
