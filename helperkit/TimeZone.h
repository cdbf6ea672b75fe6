#pragma once
// True solar time: corrects a Beijing-time birth to the birth place by its longitude (4 s of time
// per arc-minute away from 120°E) and by a per-day correction read from the table SHICHA.
#include <string>

class IDbAccess;

struct UserBirthInfo {
  int iYear = 0;
  int iMonth = 0;  // 1-12: row of the day table
  int iDay = 0;    // 1-31: column of the day table
  int iHour = 0;
  int iMinute = 0;
  int iSecond = 0;
  std::string sEastWest = "E";  // "E" east; anything else west
  int iLongitude = 0;           // degrees
  int iLongitude_ex = 0;        // arc-minutes
  int iDifRealTime = 0;         // out: total correction in seconds
};

class TimeZone {
public:
  static constexpr int kMonths = 13;
  static constexpr int kDays = 32;

  TimeZone() = default;

  void SetDbAccess(IDbAccess* db) { db_ = db; }  // not owned
  // Reads SHICHA into the day table; without a database or on a failed query the table stays.
  void GetShiChaInfoFromDB();
  // Longitude plus day correction in seconds; also written to info.iDifRealTime.
  int GetUserRealTimeInfo(UserBirthInfo& info);
  // The longitude correction alone as hours, minutes, seconds of its magnitude, and its sign
  // (+1 only for east of 120° or at it).
  void GetTimeDifferent(int west, int degrees, int minutes, int& hours, int& outMinutes, int& seconds,
                        int& sign) const;

  int DayCorrection(int month, int day) const;

  // One SHICHA cell ("2Y10R-14M15S"): false when it is malformed or outside the table.
  static bool ParseShiChaRow(const std::string& text, int& month, int& day, int& seconds);
  static int LongitudeCorrection(bool east, int degrees, int minutes);

private:
  void NormalSunTime();

  int correction_ = 0;
  int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
  std::string eastWest_ = "E";
  int longitude_ = 0;
  int longitudeEx_ = 0;
  int table_[kMonths][kDays] = {};
  IDbAccess* db_ = nullptr;
};
