#pragma once
// The constellation-and-planets database (type 13): the sun table of a western chart and the
// texts of planets in signs and houses, houses in signs and aspects.
#include "interfaces/db/IResultAccessor.h"
#include "interfaces/records/ConstellationRecords.h"

class IXzDsDbAccess : public IResultAccessor {
public:
  // The td value (iTdNum x 60) and the latitude value at a time of day (seconds), interpolated in
  // time and in latitude (keys 56, 1357, 1503, 1873, 2443, 3090). Outputs change only on success.
  virtual bool GetSunPositions(int time, int latitudeKey, int& td, int& latitude) = 0;
  // The td value at the time of the row with this td value, moved by an offset in seconds.
  virtual bool GetSunTime(int td, int offsetSeconds, int latitudeKey, int& outTd) = 0;
  // Each appends the first text of every criteria record that has one; always true.
  virtual bool GetPlanetInSign(const XZDS_XXXZ_LIST& criteria, XZDS_XXXZ_LIST& out) = 0;
  virtual bool GetPlanetInHouse(const XZDS_XXGW_LIST& criteria, XZDS_XXGW_LIST& out) = 0;
  virtual bool GetPlanetAspect(const XZDS_XXXW_LIST& criteria, XZDS_XXXW_LIST& out) = 0;
  virtual bool GetHouseInSign(const XZDS_GWXZ_LIST& criteria, XZDS_GWXZ_LIST& out) = 0;
};
