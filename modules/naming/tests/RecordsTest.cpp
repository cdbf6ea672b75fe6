// The rules of the naming request and filter records that the module relies on: which fields make
// a new run, what an assignment carries.
#include <gtest/gtest.h>

#include <functional>

#include "interfaces/engine/TovinRecords.h"

namespace {

// Baseline request: surname 王, born 2024-02-04 at 16:20, two-character name; every other field
// keeps its default.
TOVIN_USER_INFO Request() {
  TOVIN_USER_INFO r;
  r.sFamilyName = "王";
  r.iYear = 2024, r.iMonth = 2, r.iDay = 4, r.iHour = 16, r.iMinute = 20;
  r.iNameNum = 2;
  return r;
}

// Changes in the first list must leave the requests equal, and each change in the second list must
// make them unequal.
TEST(RecordsTest, RequestEqualityIgnoresWishesAndRunOptionsOnly) {
  using Change = std::function<void(TOVIN_USER_INFO&)>;
  const std::pair<const char*, Change> same[] = {
      {"wishes",
       [](auto& r) {
         r.vecWishesCode = {1, 2};
       }},
      {"curated pairs", [](auto& r) { r.bUseNameLevel = !r.bUseNameLevel; }},
      {"stroke system", [](auto& r) { r.bUseBhNum = !r.bUseBhNum; }},
  };
  for (const auto& [what, change] : same) {
    // Each change is made on a fresh copy, so only one field differs in each comparison.
    TOVIN_USER_INFO b = Request();
    change(b);
    EXPECT_TRUE(Request() == b) << what;
  }
  // Every field of the request's input: the child's panel records a request exactly when one of
  // them changed since the last one it recorded.
  const std::pair<const char*, Change> differ[] = {
      {"year", [](auto& r) { r.iYear = 2023; }},
      {"month", [](auto& r) { r.iMonth = 3; }},
      {"day", [](auto& r) { r.iDay = 5; }},
      {"hour", [](auto& r) { r.iHour = 17; }},
      {"minute", [](auto& r) { r.iMinute = 21; }},
      {"solar flag", [](auto& r) { r.bTimeGL = false; }},
      {"sex", [](auto& r) { r.bSex = false; }},
      {"surname", [](auto& r) { r.sFamilyName = "汪"; }},
      {"given-name pattern", [](auto& r) { r.sSecondName = "？明"; }},
      {"name length", [](auto& r) { r.iNameNum = 1; }},
      {"single name", [](auto& r) { r.bOneName = true; }},
      {"fixed character box", [](auto& r) { r.bSetName = true; }},
      {"fixed character first", [](auto& r) { r.bFristName = true; }},
      {"fixed character", [](auto& r) { r.sSetName = "明"; }},
      {"every use frequency", [](auto& r) { r.bTackCareNNc = !r.bTackCareNNc; }},
      {"sex considered", [](auto& r) { r.bConsiderSex = !r.bConsiderSex; }},
      {"dislikes box", [](auto& r) { r.bDislikeWordsFlag = true; }},
      {"dislikes", [](auto& r) { r.sDislikeWords = "刚"; }},
      {"province", [](auto& r) { r.sProvince = "福建"; }},
      {"city", [](auto& r) { r.sCity = "福州"; }},
  };
  for (const auto& [what, change] : differ) {
    TOVIN_USER_INFO b = Request();
    change(b);
    EXPECT_FALSE(Request() == b) << what;
  }
  // SameBirthData, like ==, treats the solar flag as part of the birth data.
  TOVIN_USER_INFO gl = Request();
  gl.bTimeGL = false;
  EXPECT_FALSE(Request().SameBirthData(gl)) << "the solar flag is part of the birth data";
}

// Assignment copies the wishes but keeps the target's two run options, which are true on a default
// target; copy construction copies every field.
TEST(RecordsTest, AssignmentKeepsTheTargetsRunOptionsAndCopiesTheWishes) {
  TOVIN_USER_INFO source = Request();
  source.vecWishesCode = {4};
  source.bUseNameLevel = false;
  source.bUseBhNum = false;
  TOVIN_USER_INFO target;
  target = source;
  EXPECT_EQ(target.vecWishesCode, source.vecWishesCode);
  EXPECT_TRUE(target.bUseNameLevel && target.bUseBhNum);
  const TOVIN_USER_INFO copy(source);
  EXPECT_FALSE(copy.bUseNameLevel || copy.bUseBhNum) << "a copy carries every field";
}

// iZuHeYh and iGjBihua do not count for IsAnySet, but they do count for ==; a radical filter text
// alone is enough for IsAnySet.
TEST(RecordsTest, RegenerationChoicesAloneSetNoFilterYetDifferFromAResetOne) {
  TOVIN_FILTER_INFO f;
  f.iZuHeYh = 1;
  f.iGjBihua = 1;
  EXPECT_FALSE(f.IsAnySet());
  EXPECT_FALSE(f == TOVIN_FILTER_INFO());
  f.sSecondNameBs = "木|";
  EXPECT_TRUE(f.IsAnySet());
  f.Reset();
  EXPECT_TRUE(f == TOVIN_FILTER_INFO());
}

// Group equality ignores fit_name_vcr and iGridCode but counts iWaiGeJX.
TEST(RecordsTest, GroupsCompareWithoutTheirNames) {
  TOVIN_GROUP a;
  a.sFamilyName = "王";
  a.iFirstFnameNum = 4;
  a.dNameScoreLow = 90.5;
  TOVIN_GROUP b = a;
  b.fit_name_vcr.push_back({});
  b.iGridCode = 77;
  EXPECT_TRUE(a == b);
  b.iWaiGeJX = 2;
  EXPECT_FALSE(a == b);
}

}  // namespace
