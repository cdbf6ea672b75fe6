/*
 * Checks the star-chart accessor against a small database that SetUp writes from SQL and then
 * takes from the fixture's astro_ object. Each test exercises one family of lookups. Sun positions
 * are interpolated between table rows and columns, sun times wrap around the day, and text lookups
 * return the first stored row for each key pair and append to their output lists.
 */
#include <gtest/gtest.h>

#include "core/db/tests/ResultDbFixture.h"

namespace {

// Xz_BaseInfo rows are keyed by iSunTime, and only the first row has non-zero latitude columns.
// The column suffixes 56 to 3090 are the keys that the position cases interpolate between. The two
// XingXingZai12XingZuo rows share a key so the first-row rule can be seen.
const char* const kPlanetsDb =
    "CREATE TABLE Xz_BaseInfo(iSunTime,iTdNum,iWd56,iWd1357,iWd1503,iWd1873,iWd2443,iWd3090);"
    "INSERT INTO Xz_BaseInfo VALUES(1000,10,100,200,300,400,500,600),"
    "(5000,20,0,0,0,0,0,0),(5200,22,0,0,0,0,0,0),(5400,26,0,0,0,0,0,0),"
    "(600,30,0,0,0,0,0,0),(85500,40,0,0,0,0,0,0),(86000,50,0,0,0,0,0,0),(100,51,0,0,0,0,0,0);"
    "CREATE TABLE XingXingZai12XingZuo(sXingXingName,sXingZuoName,sContent);"
    "INSERT INTO XingXingZai12XingZuo VALUES('太阳','白羊','热情'),('太阳','白羊','第二行');"
    "CREATE TABLE XingXingZai12Gong(sXingXingName,sGongName,sContent);"
    "INSERT INTO XingXingZai12Gong VALUES('月亮','第一宫','敏感');"
    "CREATE TABLE GongZaiXingZuo(sGongName,sXingZuoName,sContent);"
    "INSERT INTO GongZaiXingZuo VALUES('第七宫','天秤','和谐');"
    "CREATE TABLE XingXingXiangWei(iKeyCode,sXingXingNameA,sXingXingNameB);"
    "CREATE TABLE XingXingXiangWeiS(iKeyCode,iAngle,sContent);"
    "INSERT INTO XingXingXiangWei VALUES(1,'金星','火星');"
    "INSERT INTO XingXingXiangWeiS VALUES(1,90,'紧张'),(1,120,'顺畅');";

class XzDsDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    MakeResultDb("XzDsResult.db", kPlanetsDb);
    ASSERT_TRUE(astro_.GetXzDsDbAccess(&planets_));
  }
  IXzDsDbAccess* planets_ = nullptr;
};

TEST_F(XzDsDbAccessTest, SunPositionsInterpolate) {
  // Expected td is the row's iTdNum times 60, so 10 gives 600. Latitudes use integer division: key
  // 1400 gives 200 + 43*100/146 = 229, which is the gap from 1357 scaled over the gap to 1503.
  // Keys outside 56..3090 extrapolate from the nearest pair of columns. For time 5300 the rows at
  // 5200 (iTdNum 22) and 5400 (iTdNum 26) give 1560 - 240*100/200 = 1440.
  const struct {
    int time, key, td, latitude;
  } cases[] = {
      {1000, 1357, 600, 200},                    // one row, exact key
      {1000, 1400, 600, 43 * 100 / 146 + 200},   // between 1357 and 1503
      {1000, 40, 600, 100 - 16 * 100 / 1301},    // below 56
      {1000, 4000, 600, 910 * 100 / 647 + 600},  // above 3090
      {5300, 56, 1560 - 240 * 100 / 200, 0},     // three rows, time past the second: rows 2 and 3
      {5100, 56, 1320 - 120 * 100 / 200, 0},     // before the second: rows 1 and 2
  };
  for (const auto& c : cases) {
    int td = -1, latitude = -1;
    ASSERT_TRUE(planets_->GetSunPositions(c.time, c.key, td, latitude)) << c.time << " " << c.key;
    EXPECT_EQ(td, c.td) << c.time << " " << c.key;
    EXPECT_EQ(latitude, c.latitude) << c.time << " " << c.key;
  }
  // With no row near time 30000 the call fails and both outputs keep their 7s.
  int td = 7, latitude = 7;
  EXPECT_FALSE(planets_->GetSunPositions(30000, 56, td, latitude));
  EXPECT_EQ(td + latitude, 14);
}

TEST_F(XzDsDbAccessTest, SunTimeWrapsAroundMidnight) {
  int td = -1;
  ASSERT_TRUE(planets_->GetSunTime(50 * 60, 1000, 56, td));  // 86000 + 1000 -> 600
  EXPECT_EQ(td, 30 * 60);
  // The expected td is again iTdNum times 60, and 51*60+59 still finds the row with iTdNum 51, so
  // the seconds within the minute are dropped.
  ASSERT_TRUE(planets_->GetSunTime(51 * 60 + 59, -1000, 56, td));  // 100 - 1000 -> 85500
  EXPECT_EQ(td, 40 * 60);
  // No row has iTdNum 99, so the lookup fails.
  EXPECT_FALSE(planets_->GetSunTime(99 * 60, 0, 56, td));
}

TEST_F(XzDsDbAccessTest, TextsOfTheFirstRowPerCombination) {
  XZDS_XXXZ_LIST signs;
  // Only the second pair exists in the table. The unmatched pair and the quoted string yield
  // nothing, so the result has one entry, taken from the first of the two matching rows.
  signs.vecXzDsXxXz = {{"双鱼", "太阳", ""}, {"白羊", "太阳", ""}, {"白羊", "' or '1'='1", ""}};
  XZDS_XXXZ_LIST signTexts;
  ASSERT_TRUE(planets_->GetPlanetInSign(signs, signTexts));
  ASSERT_EQ(signTexts.vecXzDsXxXz.size(), 1u);
  EXPECT_EQ(signTexts.vecXzDsXxXz[0].sFirstKey, "白羊");
  EXPECT_EQ(signTexts.vecXzDsXxXz[0].sSecondKey, "太阳");
  EXPECT_EQ(signTexts.vecXzDsXxXz[0].sContent, "热情");

  XZDS_XXGW_LIST houses;
  houses.vecXzDsXxGw = {{"第一宫", "月亮", ""}};
  XZDS_XXGW_LIST houseTexts;
  ASSERT_TRUE(planets_->GetPlanetInHouse(houses, houseTexts));
  ASSERT_EQ(houseTexts.vecXzDsXxGw.size(), 1u);
  EXPECT_EQ(houseTexts.vecXzDsXxGw[0].sContent, "敏感");

  XZDS_GWXZ_LIST houseSigns;
  houseSigns.vecXzDsGwXz = {{"第七宫", "天秤", ""}};
  XZDS_GWXZ_LIST houseSignTexts;
  ASSERT_TRUE(planets_->GetHouseInSign(houseSigns, houseSignTexts));
  // A second call with the same output list appends again instead of clearing, so the list ends
  // with two entries.
  ASSERT_TRUE(planets_->GetHouseInSign(houseSigns, houseSignTexts));
  EXPECT_EQ(houseSignTexts.vecXzDsGwXz.size(), 2u);

  XZDS_XXXW_LIST aspects;
  AspectText square;
  square.iAngle = 90;
  square.sXingXingNameA = "金星";
  square.sXingXingNameB = "火星";
  aspects.vecXzDsXxXw = {square};
  XZDS_XXXW_LIST aspectTexts;
  // The planet pair finds its key in XingXingXiangWei, and the angle picks the 90-degree text out
  // of the two texts stored under that key.
  ASSERT_TRUE(planets_->GetPlanetAspect(aspects, aspectTexts));
  ASSERT_EQ(aspectTexts.vecXzDsXxXw.size(), 1u);
  EXPECT_EQ(aspectTexts.vecXzDsXxXw[0].sContent, "紧张");
  EXPECT_EQ(aspectTexts.vecXzDsXxXw[0].iAngle, 90);
}

}  // namespace
