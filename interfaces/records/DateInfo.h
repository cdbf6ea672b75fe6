#pragma once
// One date and time, solar or lunar. For a lunar date `month` is the lunar month number and
// `isRunYue` marks the leap month of that number. The record checks nothing; the calendar does.
#include "records/IAstroData.h"

struct DateInfo : IAstroData {
  static constexpr int kType = 4;

  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool isRunYue = false;

  DateInfo() = default;
  DateInfo(int y, int m, int d, int h = 0, int mi = 0, bool leap = false)
      : year(y), month(m), day(d), hour(h), minute(mi), isRunYue(leap) {}

  int GetType() const override { return kType; }
  Json::Value ToJson() const override {
    Json::Value v(Json::objectValue);
    v["year"] = year;
    v["month"] = month;
    v["day"] = day;
    v["hour"] = hour;
    v["minute"] = minute;
    v["isRunYue"] = isRunYue;
    return v;
  }

  friend bool operator==(const DateInfo& a, const DateInfo& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.isRunYue == b.isRunYue;
  }
};
