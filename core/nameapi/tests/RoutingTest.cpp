// The API object's routing, the type-code guard and its life cycle.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/nameapi/tests/NameApiFixture.h"
#include "interfaces/shell/IAstroApiFacader.h"

// Each pair is an id and the group GetApiGroup must give, chosen on and beside the edges of each
// range: 500 is still in group 10000 while 501 gives 0, and 7850 is in 78000 while 7851 gives 0.
// Ids in the gaps, zero and negative ids all give 0.
TEST(ApiGroups, IdsSortIntoTheirRanges) {
  const std::pair<int, int> cases[] = {
      {1, 10000},    {500, 10000},  {501, 0},      {600, 0},      {999, 0},      {1000, 20000},
      {1500, 20000}, {1999, 0},     {2000, 30000}, {2500, 30000}, {2501, 0},     {3000, 40000},
      {3500, 40000}, {4000, 50000}, {4500, 50000}, {5000, 60000}, {5500, 60000}, {7799, 0},
      {7800, 78000}, {7850, 78000}, {7851, 0},     {0, 0},        {-2001, 0},
  };
  for (const auto& [id, group] : cases) EXPECT_EQ(CAstroApiMgr::GetApiGroup(id), group) << id;
}

TEST_F(NameApiTest, OnlyKnownNameIdsAreAnswered) {
  // Some of these ids do sort into a group, such as 1, 2000 or 7800, yet no name request answers
  // to them. Both Call and CallJson must refuse each one and leave their outputs as they were.
  for (int id : {1, 500, 1000, 1999, 2000, 2105, 2501, 3000, 600, 7800, 7851}) {
    PEP_NAME in = Name("张", "明轩");
    NT_PLATE_INFO out;
    const Json::Value before = out.ToJson();
    EXPECT_FALSE(api_.Call(id, &in, &out)) << id;
    EXPECT_EQ(out.ToJson(), before) << id;
    Json::Value json(Json::objectValue);
    EXPECT_FALSE(api_.CallJson(id, in.ToJson(), json)) << id;
    EXPECT_EQ(json, Json::Value(Json::objectValue)) << id;
  }
  // The same input under a known id is answered, so the refusals above come from the id alone.
  PEP_NAME in = Name("张", "明轩");
  NT_PLATE_INFO out;
  EXPECT_TRUE(api_.Call(kApiNamePlate, &in, &out));
}

// Several record classes share a type code: a request refuses every record that is not of the
// class it takes and leaves the output as it was.
TEST_F(NameApiTest, RecordsOfAnotherKindAreRefusedUntouched) {
  PEP_NAME name = Name("张", "明轩");
  PEP_KXNAME kxName;
  NAME_MOBILE_PARAM mobile;
  mobile.sFamilyName = "张";
  mobile.sSecondName = "明轩";
  SP_CHARACTER_PARAM chars;
  chars.vecCharacter = {"张"};
  PeopleInfo person = Person("张-明轩");
  NT_PLATE_INFO plate;
  NT_EXPLAIN_INFO explain;
  FIVE_PATTERN_NUMS nums;
  NAME_MOBILE_TEST_RESULT mobileResult;
  SP_CHARACTER_LIST list;
  NtPlateExpInfo plateExp;
  NtSimpleInfo simple;
  // Each case pairs a request id with an input or output of a class that request does not take, or
  // with a null pointer. The comments give the type code the wrong record shares with the right
  // one.
  struct Case {
    int id;
    IAstroData* in;
    IAstroData* out;
  } cases[] = {
      {kApiNamePlate, &kxName, &plate},        // code 3, another class
      {kApiNamePlate, &name, &explain},        // code 8001, not 8000
      {kApiNamePlate, &chars, &plate},         //
      {kApiNameExplain, &name, &plateExp},     // code 8001, another class
      {kApiNameExplain, &name, &nums},         //
      {kApiNameExplain, &mobile, &explain},    //
      {kApiFivePatternNums, &name, &explain},  //
      {kApiFivePatternNums, &name, &simple},   //
      {kApiNameMobileScore, &name, &mobileResult},
      {kApiNameMobileScore, &mobile, &explain},  //
      {kApiCharacterStrokes, &list, &list},      // both code 3
      {kApiCharacterStrokes, &chars, &chars},    //
      {kApiCharacterStrokes, &name, &list},      //
      {kApiPersonPlateExplain, &person, &simple},
      {kApiPersonPlateExplain, &name, &plateExp},
      {kApiPersonSimpleInfo, &person, &plateExp},
      {kApiPersonSimpleInfo, &person, &explain},
      {kApiNamePlate, nullptr, &plate},
      {kApiNamePlate, &name, nullptr},
  };
  for (const Case& c : cases) {
    // A null output has no JSON to compare, so the snapshot is taken, and later checked, only when
    // the output exists.
    const Json::Value before = c.out ? c.out->ToJson() : Json::Value();
    EXPECT_FALSE(api_.Call(c.id, c.in, c.out))
        << c.id << " " << (c.in ? c.in->ToJson().toStyledString() : "");
    if (c.out) {
      EXPECT_EQ(c.out->ToJson(), before) << c.id;
    }
  }
}

TEST(ApiLifeCycle, NeedsADatabaseManager) {
  // Without a database manager, Init fails and no request is answered.
  CAstroApiMgr api(nullptr);
  EXPECT_FALSE(api.Init());
  PEP_NAME in = Name("张", "明");
  NT_PLATE_INFO out;
  EXPECT_FALSE(api.Call(kApiNamePlate, &in, &out));
}

// Without a readable name database there is no facade: requests answer false, nothing is kept,
// and the next request tries again.
TEST(ApiLifeCycle, AMissingDatabaseIsRetried) {
  qtv::testing::TempDir dir;
  CDbAccessMgr databases(dir.Path(), dir.File("users"), "fixture-key");
  CAstroApiMgr api(&databases);
  // Init succeeds even though the folder has no data/NameResult.db yet, so the missing file only
  // shows when a request is made.
  ASSERT_TRUE(api.Init());
  PEP_NAME in = Name("张", "明轩");
  NT_EXPLAIN_INFO out;
  EXPECT_FALSE(api.Call(kApiNameExplain, &in, &out));
  EXPECT_TRUE(out.vecFivePatternExp.empty());

  // A file under another key cannot be read either.
  std::filesystem::create_directories(dir.File("data"));
  // The file exists but was written under a different key than the manager's "fixture-key", so it
  // is as unreadable as no file at all.
  MakeDb(dir.File("data/NameResult.db"), "create table t (a);", "another-key");
  EXPECT_FALSE(api.Call(kApiNameExplain, &in, &out));
  EXPECT_TRUE(out.vecFivePatternExp.empty());

  // The unreadable file is replaced by the fixture database. The next call succeeding shows that
  // the failed attempts above left nothing behind that blocks a later one.
  std::filesystem::remove(dir.File("data/NameResult.db"));
  WriteFixtureNameDb(dir);
  EXPECT_TRUE(api.Call(kApiNameExplain, &in, &out));
  EXPECT_EQ(out.vecFivePatternExp.size(), 5u);
  api.UnInit();
}

TEST_F(NameApiTest, NothingIsAnsweredAfterUnInitUntilInitAgain) {
  PEP_NAME in = Name("张", "明轩");
  NT_PLATE_INFO out;
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &out));
  EXPECT_TRUE(api_.UnInit());
  NT_PLATE_INFO after;
  // After UnInit the output keeps its initial -1 stroke count, so the refused request did not
  // write into it.
  EXPECT_FALSE(api_.Call(kApiNamePlate, &in, &after));
  Json::Value json;
  EXPECT_FALSE(api_.CallJson(kApiNamePlate, in.ToJson(), json));
  EXPECT_EQ(after.pep_kxname.chrKxFamilyName[0].iWordCount, -1);

  ASSERT_TRUE(api_.Init());
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &after));
  // Calling Init a second time while a facade exists must not break later requests.
  ASSERT_TRUE(api_.Init());  // again while a facade exists: it starts afresh
  NT_EXPLAIN_INFO explain;
  EXPECT_TRUE(api_.Call(kApiNameExplain, &in, &explain));
}
