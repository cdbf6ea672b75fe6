#include "helperkit/TimeZone.h"

#include <cstdlib>

#include "interfaces/db/IDbAccess.h"

int TimeZone::LongitudeCorrection(bool east, int degrees, int minutes) {
  const int arcMinutes = degrees * 60 + minutes;
  if (east) return (arcMinutes - 7200) * 4;
  return -(arcMinutes + 7200) * 4;
}

void TimeZone::NormalSunTime() {
  correction_ = 0;
  correction_ += LongitudeCorrection(eastWest_ == "E", longitude_, longitudeEx_);
}

namespace {

// Reads a decimal integer (with an optional sign) from text[pos], up to the marker letter.
bool ReadNumber(const std::string& text, size_t& pos, char marker, int& value, bool& negative) {
  const size_t end = text.find(marker, pos);
  if (end == std::string::npos || end == pos) return false;
  std::string part = text.substr(pos, end - pos);
  negative = part[0] == '-';
  size_t start = (part[0] == '-' || part[0] == '+') ? 1 : 0;
  if (start == part.size() || part.size() - start > 6) return false;
  value = 0;
  for (size_t i = start; i < part.size(); ++i) {
    if (part[i] < '0' || part[i] > '9') return false;
    value = value * 10 + (part[i] - '0');
  }
  pos = end + 1;
  return true;
}

}  // namespace

bool TimeZone::ParseShiChaRow(const std::string& text, int& month, int& day, int& seconds) {
  size_t pos = 0;
  int m = 0, d = 0, mins = 0, secs = 0;
  bool negMonth = false, negDay = false, negMinutes = false, negSeconds = false;
  if (!ReadNumber(text, pos, 'Y', m, negMonth) || !ReadNumber(text, pos, 'R', d, negDay) ||
      !ReadNumber(text, pos, 'M', mins, negMinutes) || !ReadNumber(text, pos, 'S', secs, negSeconds))
    return false;
  if (negMonth || negDay || negSeconds) return false;
  if (m < 0 || m >= kMonths || d < 0 || d >= kDays) return false;
  month = m;
  day = d;
  seconds = mins * 60 + secs;
  if (negMinutes) seconds = -seconds;
  return true;
}

void TimeZone::GetShiChaInfoFromDB() {
  if (!db_) return;
  DbRowList rows;
  if (!db_->Query("select info from SHICHA", rows)) return;
  for (const DbRow& row : rows) {
    int month = 0, day = 0, seconds = 0;
    if (ParseShiChaRow(row[0], month, day, seconds)) table_[month][day] = seconds;
  }
  db_->FreeList(rows);
}

int TimeZone::DayCorrection(int month, int day) const {
  if (month < 0 || month >= kMonths || day < 0 || day >= kDays) return 0;
  return table_[month][day];
}

int TimeZone::GetUserRealTimeInfo(UserBirthInfo& info) {
  GetShiChaInfoFromDB();
  year_ = info.iYear;
  month_ = info.iMonth;
  day_ = info.iDay;
  hour_ = info.iHour;
  minute_ = info.iMinute;
  second_ = info.iSecond;
  eastWest_ = info.sEastWest;
  longitude_ = info.iLongitude;
  longitudeEx_ = info.iLongitude_ex;
  NormalSunTime();
  // A date outside the table has no day correction.
  correction_ += DayCorrection(month_, day_);
  info.iDifRealTime = correction_;
  return correction_;
}

void TimeZone::GetTimeDifferent(int west, int degrees, int minutes, int& hours, int& outMinutes, int& seconds,
                                int& sign) const {
  const bool east = west == 0;
  const int value = std::abs(LongitudeCorrection(east, degrees, minutes));
  hours = value / 3600;
  outMinutes = (value % 3600) / 60;
  seconds = value % 60;
  sign = (east && degrees >= 120) ? 1 : -1;
}
