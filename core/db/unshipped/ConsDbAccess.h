/*
 * Declares the constellation accessor, whose three lookups take sign and blood-type indexes and
 * fill the caller's result structures.
 */
#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/unshipped/IConsDbAccess.h"

class CConsDbAccess : public CResultAccessor<IConsDbAccess> {
public:
  bool GetConstellation(int sign, CsConstellationInfo& out) override;
  bool GetConstellationBlood(int sign, int blood, BLOOD_RESULT_LIST& out) override;
  bool GetConstellationMatch(int first, int second, CsConsMatchInfo& out) override;
};
