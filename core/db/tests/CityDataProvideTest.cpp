/*
 * Tests CCityDataProvide over a keyed MainResult.db in a scratch program folder. The tests cover
 * the province list and its cache, one province's cities, one city's full record, and a missing
 * file or missing manager. Fixture names carry a quote, "%s" and "%n", and some coordinate cells
 * are text such as '114x'. The tests check that values are bound, not formatted, and that numbers
 * are read from a cell's leading digits.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/db/CityDataProvide.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/db/tests/DbTestSupport.h"
#include "interfaces/db/IDbAccess.h"

namespace {

namespace fs = std::filesystem;

class CityDataProvideTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(app_ / "data");
    // Cities join provinces by iCode. Code 2 has two cities, code 4 has none, and code 3's only
    // city is named "%s%n".
    MakeDb(MainDb(),
           "CREATE TABLE PRO_INFO(iCode INTEGER, sProName TEXT);"
           "CREATE TABLE CITY_INFO(iCode INTEGER, sCityName TEXT, iJinDuD, iJinDuF, iWDuD, iWDuF);"
           "INSERT INTO PRO_INFO VALUES(1,'北京'),(2,'广东'),(3,'O''Brien %s'),(4,'西藏');"
           "INSERT INTO CITY_INFO VALUES(1,'市中心',116,27,39,55),(2,'广州',113,18,23,8),"
           "(2,'深圳','114x',3,22,'33'),(3,'%s%n',1,2,3,4);",
           ResultDbKey());
  }
  std::string MainDb() const { return (app_ / "data/MainResult.db").string(); }

  qtv::testing::TempDir dir_;
  fs::path app_ = dir_.File("app");
  CDbAccessMgr mgr_{app_.string(), dir_.File("users"), ResultDbKey()};
  CCityDataProvide provider_{&mgr_};
};

TEST_F(CityDataProvideTest, ProvincesAppendFirstThenComeFromTheCache) {
  std::vector<std::string> names = {"already"};
  // The return of 1 means success, not a count. The four provinces are appended after the entry
  // already in the list.
  ASSERT_EQ(provider_.GetProvinces(names), 1);
  EXPECT_EQ(names, (std::vector<std::string>{"already", "北京", "广东", "O'Brien %s", "西藏"}));
  IDbAccess* db = nullptr;
  ASSERT_TRUE(mgr_.GetDbAccess(kDbMainResult, &db));
  fs::remove(MainDb());  // the cache answers from now on
  // When the cache answers, the list is replaced, not extended: "x" is gone and the four cached
  // names remain.
  names = {"x"};
  ASSERT_EQ(provider_.GetProvinces(names), 1);
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names.front(), "北京");
}

TEST_F(CityDataProvideTest, CitiesOfAProvinceWithCoordinates) {
  std::vector<CityInfo> cities(3);
  // The three default entries are dropped, and only province code 2's two rows fill the list, in
  // table order.
  ASSERT_EQ(provider_.GetCities("广东", cities), 1);
  ASSERT_EQ(cities.size(), 2u);
  EXPECT_EQ(cities[0].sCity, "广州");
  EXPECT_EQ(cities[0].iLongitude, 113);
  EXPECT_EQ(cities[0].iLatitude_ex, 8);
  EXPECT_EQ(cities[1].iLongitude, 114);  // leading number of the cell
  EXPECT_EQ(cities[1].iLatitude_ex, 33);
  EXPECT_EQ(cities[1].sProvince, "");

  // A province name holding a quote and "%s" matches exactly.
  ASSERT_EQ(provider_.GetCities("O'Brien %s", cities), 1);
  ASSERT_EQ(cities.size(), 1u);
  EXPECT_EQ(cities[0].sCity, "%s%n");
  ASSERT_EQ(provider_.GetCities("西藏", cities), 1);
  EXPECT_TRUE(cities.empty());
  // The quoted OR text is matched as a plain name, finds no province and leaves the list empty.
  ASSERT_EQ(provider_.GetCities("' OR '1'='1", cities), 1);
  EXPECT_TRUE(cities.empty());
}

// As the shipped database is made: a province's code is its division code, and a unique index on
// each province's place names. Provinces come in code order, places in the table's (capital first).
TEST_F(CityDataProvideTest, ProvincesByCodeAndPlacesInTheTablesOrder) {
  fs::remove(MainDb());
  MakeDb(MainDb(),
         "CREATE TABLE PRO_INFO(iCode INTEGER PRIMARY KEY, sProName TEXT NOT NULL);"
         "CREATE TABLE CITY_INFO(iCode INTEGER NOT NULL, sCityName TEXT NOT NULL, iJinDuD INTEGER NOT NULL,"
         " iJinDuF INTEGER NOT NULL, iWDuD INTEGER NOT NULL, iWDuF INTEGER NOT NULL);"
         "INSERT INTO PRO_INFO VALUES(44,'广东省'),(11,'北京市'),(65,'新疆维吾尔自治区'),(35,'福建省');"
         "INSERT INTO CITY_INFO VALUES(44,'广州市',113,18,23,8),(44,'深圳市',114,3,22,33),"
         "(44,'东莞市',113,45,23,2),(44,'中山市',113,23,22,31);"
         "CREATE UNIQUE INDEX PRO_INFO_Name ON PRO_INFO(sProName);"
         "CREATE UNIQUE INDEX CITY_INFO_Name ON CITY_INFO(iCode, sCityName);",
         ResultDbKey());
  std::vector<std::string> names;
  ASSERT_EQ(provider_.GetProvinces(names), 1);
  // Inserted as codes 44, 11, 65, 35, the provinces come back in code order: 11, 35, 44, 65.
  EXPECT_EQ(names, (std::vector<std::string>{"北京市", "福建省", "广东省", "新疆维吾尔自治区"}));
  std::vector<CityInfo> cities;
  ASSERT_EQ(provider_.GetCities("广东省", cities), 1);
  std::vector<std::string> places;
  for (const CityInfo& c : cities) places.push_back(c.sCity);
  // Places keep insertion order even though a unique index on (iCode, sCityName) exists.
  EXPECT_EQ(places, (std::vector<std::string>{"广州市", "深圳市", "东莞市", "中山市"}));
}

TEST_F(CityDataProvideTest, CityInfoFixesLettersAndZone) {
  CityInfo info;
  // Besides the table's columns, the record gets "E", "N" and time zone -8, none of which the
  // fixture stores.
  ASSERT_EQ(provider_.GetCityInfo("北京", "市中心", info), 1);
  EXPECT_EQ(info.sProvince, "北京");
  EXPECT_EQ(info.sCity, "市中心");
  EXPECT_EQ(info.iLongitude, 116);
  EXPECT_EQ(info.iLongitude_ex, 27);
  EXPECT_EQ(info.iLatitude, 39);
  EXPECT_EQ(info.iLatitude_ex, 55);
  EXPECT_EQ(info.sEastWest, "E");
  EXPECT_EQ(info.sNorthSouth, "N");
  EXPECT_EQ(info.iTimeZone, -8);

  CityInfo unknown;
  unknown.sCity = "kept";
  bool found = true;
  // An unknown city still returns 1 because the query ran. found is cleared and the caller's
  // record keeps its values.
  ASSERT_EQ(provider_.FindCity("北京", "nowhere", unknown, found), 1);
  EXPECT_FALSE(found);
  EXPECT_EQ(unknown.sCity, "kept");
}

TEST_F(CityDataProvideTest, MissingDatabaseGivesZeroAndIsTriedAgain) {
  fs::remove(MainDb());
  std::vector<std::string> names;
  std::vector<CityInfo> cities;
  CityInfo info;
  // Each call returns 0 while the file is missing, and the failure is not remembered.
  EXPECT_EQ(provider_.GetProvinces(names), 0);
  EXPECT_EQ(provider_.GetCities("北京", cities), 0);
  EXPECT_EQ(provider_.GetCityInfo("北京", "市中心", info), 0);
  MakeDb(MainDb(),
         "CREATE TABLE PRO_INFO(iCode INTEGER, sProName TEXT); INSERT INTO PRO_INFO VALUES(1,'上海')",
         ResultDbKey());
  // Once the file exists, the next call opens it and reads the one province.
  EXPECT_EQ(provider_.GetProvinces(names), 1);
  EXPECT_EQ(names, std::vector<std::string>{"上海"});
  // A provider built without a manager returns 0.
  CCityDataProvide detached;
  EXPECT_EQ(detached.GetProvinces(names), 0);
}

}  // namespace
