#include "app/db/AlmanacKeys.h"

#include "app/calendar/LunarCalendar.h"
#include "app/calendar/Pillars.h"
#include "app/records/StringHelpers.h"

std::string MonthBranchOf(const DateInfo& solar) {
  std::wstring pillar;
  Utf8ToWide(calendar::GetMonthGanZhi(calendar::SolarToLunar(solar)), pillar);
  std::string branch;
  if (pillar.size() >= 2) WideToUtf8(pillar.substr(1), branch);
  return branch;
}

std::string LunarMonthNameOf(const DateInfo& solar) {
  return calendar::GetLunarDateTexts(calendar::SolarToLunar(solar)).sMonthName;
}
