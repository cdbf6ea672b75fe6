#pragma once
// The match result database (type 5): the twelve zodiac signs, by index.
#include <string>

#include "interfaces/db/IResultAccessor.h"
#include "interfaces/records/unshipped/MatchRecords.h"

// The names the database uses; "" for an index outside 0-11 or 0-3.
std::string GetSignName(int index);
std::string GetBloodTypeName(int index);

class IConsDbAccess : public IResultAccessor {
public:
  virtual bool GetConstellation(int sign, CsConstellationInfo& out) = 0;
  // Appends the readings of the sign with the blood type; no row is not a failure.
  virtual bool GetConstellationBlood(int sign, int blood, BLOOD_RESULT_LIST& out) = 0;
  virtual bool GetConstellationMatch(int first, int second, CsConsMatchInfo& out) = 0;
};
