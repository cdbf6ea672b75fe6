#pragma once
// One date and time, solar or lunar. For a lunar date `month` is the lunar month number and
// `isRunYue` marks the leap month of that number. The record checks nothing; the calendar does.
// Code: core/records/DateAndPillar.cpp.
#include "interfaces/records/IAstroData.h"

struct DateInfo : IAstroData {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool isRunYue = false;

  DateInfo() = default;
  DateInfo(int y, int m, int d, int h = 0, int mi = 0, bool leap = false)
      : year(y), month(m), day(d), hour(h), minute(mi), isRunYue(leap) {}

  QTV_ASTRO_RECORD(4);

  friend bool operator==(const DateInfo& a, const DateInfo& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.isRunYue == b.isRunYue;
  }
};
