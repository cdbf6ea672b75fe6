/*
 * Validates name and person requests. Name lengths are counted in characters. A person's solar
 * birth is checked through the calendar, which also supplies the lunar date and hour branch that
 * PreparePersonInfo writes back before CheckPersonInfo tests them.
 */
#include "core/nameapi/NameChecks.h"

#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace nameapi {

namespace {

constexpr size_t kSurnameSlots = 2;
constexpr size_t kGivenSlots = 3;

// The minute is passed separately so HasChartDate can check with minute 0, while the person checks
// use the minute that was sent.
bool ValidSolar(const PeopleInfo& p, int minute) {
  return calendar::IsValidSolarDate(DateInfo(p.iYear, p.iMonth, p.iDay, p.iHour, minute));
}

bool InRangeOrUnset(int value, int low, int high) {
  // Both 0 and -1 count as unset, so an iLlMonth of 0 passes and 13 fails.
  return value == 0 || value == -1 || (value >= low && value <= high);
}

bool IsBranch(const std::string& text) {
  // Compares the text against each of the twelve branch texts the calendar gives.
  for (int branch = 0; branch < 12; ++branch) {
    if (text == calendar::GetBranchText(branch)) return true;
  }
  return false;
}

}  // namespace

bool FitsRecord(const std::string& surname, const std::string& given) {
  // Counts characters, not bytes: a three-character given name fits and a four-character one does
  // not.
  return SplitCharacters(surname).size() <= kSurnameSlots && SplitCharacters(given).size() <= kGivenSlots;
}

bool CheckPepName(const PEP_NAME& name) {
  return FitsRecord(name.sFamilyName, name.sSecondName) && platform::AllChinese(name.sFamilyName) &&
         platform::AllChinese(name.sSecondName);
}

bool SplitPersonName(const std::string& personName, PEP_NAME& out) {
  const size_t dash = personName.find('-');
  // Without '-', or when the parts do not fit, out is left untouched.
  if (dash == std::string::npos) return false;
  std::string surname = personName.substr(0, dash);
  std::string given = personName.substr(dash + 1);
  if (!FitsRecord(surname, given)) return false;
  out.sFamilyName = std::move(surname);
  out.sSecondName = std::move(given);
  return true;
}

bool HasChartDate(const PeopleInfo& person) {
  return ValidSolar(person, 0);
}

bool PreparePersonInfo(PeopleInfo& person) {
  if (!ValidSolar(person, person.iMinute)) return false;
  const DateInfo lunar = calendar::SolarToLunar(
      DateInfo(person.iYear, person.iMonth, person.iDay, person.iHour, person.iMinute));
  person.iLlYear = lunar.year;
  person.iLlMonth = lunar.month;
  person.iLlDay = lunar.day;
  person.bLeap = lunar.isRunYue;
  // The hour branch comes from iHour alone.
  person.sLlHour = calendar::GetHourBranchName(person.iHour);
  return true;
}

bool CheckPersonInfo(const PeopleInfo& person) {
  // The lunar ranges are checked after PreparePersonInfo, so for JSON requests they hold the
  // recomputed values.
  return !(person.dGuid == GUID{}) && ValidSolar(person, person.iMinute) &&
         (person.sSex == "男" || person.sSex == "女") && InRangeOrUnset(person.iLlYear, 100, 2199) &&
         InRangeOrUnset(person.iLlMonth, 1, 12) && (person.sLlHour.empty() || IsBranch(person.sLlHour));
}

}  // namespace nameapi
