#pragma once
// A birthplace as the place picker, the city data and the people store exchange it.
#include <string>

struct CityInfo {
  int iCode = 0;  // left to the host
  std::string sProvince;
  std::string sCity;
  std::string sEastWest;    // "E" or "W" (anything but "W" counts as east)
  std::string sNorthSouth;  // "N" after a city choice
  int iTimeZone = 0;        // -8 after a city choice
  int iLongitude = 0;       // degrees
  int iLongitude_ex = 0;    // minutes
  int iLatitude = 0;        // degrees
  int iLatitude_ex = 0;     // minutes
};
