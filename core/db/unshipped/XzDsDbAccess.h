/*
 * Declares the accessor for the sun-position table and the planet, house, sign and aspect text
 * tables. It implements IXzDsDbAccess through CResultAccessor; each method returns success and
 * writes its results into reference parameters.
 */
#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/unshipped/IXzDsDbAccess.h"

class CXzDsDbAccess : public CResultAccessor<IXzDsDbAccess> {
public:
  bool GetSunPositions(int time, int latitudeKey, int& td, int& latitude) override;
  bool GetSunTime(int td, int offsetSeconds, int latitudeKey, int& outTd) override;
  bool GetPlanetInSign(const XZDS_XXXZ_LIST& criteria, XZDS_XXXZ_LIST& out) override;
  bool GetPlanetInHouse(const XZDS_XXGW_LIST& criteria, XZDS_XXGW_LIST& out) override;
  bool GetPlanetAspect(const XZDS_XXXW_LIST& criteria, XZDS_XXXW_LIST& out) override;
  bool GetHouseInSign(const XZDS_GWXZ_LIST& criteria, XZDS_GWXZ_LIST& out) override;
};
