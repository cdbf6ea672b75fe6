// The naming history on a people database in a scratch file: rows written and read back, keys,
// and a list that follows only what the database really did.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/db/PeopleStoreSchema.h"
#include "core/db/SqliteDbAccess.h"
#include "modules/naming/chinese/NamingHistory.h"

namespace {

class NamingHistoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "history_" + std::to_string(::getpid()) + ".db";
    std::filesystem::remove(path_);
    ASSERT_TRUE(db_.Open(path_, "", ""));
    ASSERT_TRUE(db_.RunSql(people_store::CreateTovinHistorySql()));
    history_.SetDb(&db_);
  }
  void TearDown() override {
    db_.Close();
    std::filesystem::remove(path_);
  }
  // A history read afresh from the same file.
  CNamingHistory Reloaded() {
    CNamingHistory again;
    again.SetDb(&db_);
    again.Load();
    return again;
  }

  std::string path_;
  SqliteDbAccess db_;
  CNamingHistory history_;
};

TOVIN_USER_INFO Request(const char* surname) {
  TOVIN_USER_INFO r;
  r.sFamilyName = surname;
  r.iYear = 2023, r.iMonth = 12, r.iDay = 31, r.iHour = 23, r.iMinute = 59;
  r.sProvince = "福建";
  r.sCity = "福州";
  r.iNameNum = 2;
  return r;
}

TEST_F(NamingHistoryTest, RowsReadBackAsTheyWereStored) {
  TOVIN_USER_INFO single = Request("欧阳");
  single.bSex = false;
  single.bOneName = true;
  single.iNameNum = 1;
  TOVIN_USER_INFO last = Request("王");
  last.bSetName = true;
  last.bFristName = false;
  last.sSetName = "明";
  last.sDislikeWords = "刚强";
  last.bDislikeWordsFlag = true;
  TOVIN_USER_INFO checkedButEmpty = Request("李");
  checkedButEmpty.bDislikeWordsFlag = true;
  TOVIN_USER_INFO quoted = Request("O'Neil");
  quoted.sCity = "市'); drop table TovinHistory; --";
  for (const auto& r : {single, last, checkedButEmpty, quoted}) ASSERT_TRUE(history_.Add(r));

  const CNamingHistory again = Reloaded();
  ASSERT_EQ(again.Rows().size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(again.Rows()[i].iAutoCode, history_.Rows()[i].iAutoCode);
  const TOVIN_USER_INFO& a = again.Rows()[0].info;
  EXPECT_FALSE(a.bSex);
  EXPECT_TRUE(a.bOneName);
  EXPECT_EQ(a.iNameNum, 1);
  EXPECT_TRUE(a == single);
  const TOVIN_USER_INFO& b = again.Rows()[1].info;
  EXPECT_FALSE(b.bFristName);
  EXPECT_EQ(b.sSetName, "明");
  EXPECT_TRUE(b == last);
  EXPECT_FALSE(again.Rows()[2].info.bDislikeWordsFlag) << "nothing to avoid was stored";
  EXPECT_EQ(again.Rows()[3].info.sFamilyName, "O'Neil");
  EXPECT_EQ(again.Rows()[3].info.sCity, quoted.sCity);
}

TEST_F(NamingHistoryTest, TheKeyOfANewRowIsItsRowInTheTable) {
  ASSERT_TRUE(history_.Add(Request("王")));
  ASSERT_TRUE(history_.Add(Request("李")));
  ASSERT_TRUE(history_.Delete(history_.Rows().back().iAutoCode));
  ASSERT_TRUE(history_.Add(Request("张")));  // keys are never reused
  const CNamingHistory again = Reloaded();
  ASSERT_EQ(again.Rows().size(), 2u);
  EXPECT_EQ(history_.Rows()[1].iAutoCode, again.Rows()[1].iAutoCode);
  EXPECT_EQ(history_.Find(again.Rows()[1].iAutoCode)->info.sFamilyName, "张");
  EXPECT_EQ(history_.Find(12345), nullptr);
}

// A row keeps the fixed character and the characters to avoid only when their box was on, so a row
// brought back never turns on what the family had switched off; the table keeps no wishes.
TEST_F(NamingHistoryTest, ARowKeepsWhatWasSwitchedOnAndNoWishes) {
  TOVIN_USER_INFO r = Request("王");
  r.bFristName = true;
  r.sSetName = "明";       // typed, then "指定字" switched off
  r.sDislikeWords = "刚";  // typed, then "忌用字" switched off
  r.vecWishesCode = {3, 12};
  ASSERT_TRUE(history_.Add(r));
  const CNamingHistory& inMemory = history_;
  const CNamingHistory again = Reloaded();
  for (const CNamingHistory* history : {&inMemory, &again}) {
    SCOPED_TRACE(history == &again ? "read back" : "in memory");
    ASSERT_EQ(history->Rows().size(), 1u);
    const TOVIN_USER_INFO& kept = history->Rows()[0].info;
    EXPECT_FALSE(kept.bFristName);
    EXPECT_TRUE(kept.sSetName.empty());
    EXPECT_FALSE(kept.bDislikeWordsFlag);
    EXPECT_TRUE(kept.sDislikeWords.empty());
  }
  EXPECT_TRUE(again.Rows()[0].info.vecWishesCode.empty()) << "the table keeps no wishes";
}

// The store adds every request it is given, a repeat too: whether a request is recorded is the
// child's panel's decision.
TEST_F(NamingHistoryTest, EveryRequestGivenIsAdded) {
  const TOVIN_USER_INFO a = Request("王"), b = Request("李");
  for (const TOVIN_USER_INFO* r : {&a, &b, &a, &a}) ASSERT_TRUE(history_.Add(*r));
  const auto surnames = [](const CNamingHistory& history) {
    std::string out;
    for (const TovinHistoryRow& row : history.Rows()) out += row.info.sFamilyName;
    return out;
  };
  EXPECT_EQ(surnames(history_), "王李王王");
  EXPECT_EQ(surnames(Reloaded()), "王李王王");
}

TEST_F(NamingHistoryTest, ARowLeavesTheListOnlyWhenItsDeleteSucceeded) {
  ASSERT_TRUE(history_.Add(Request("王")));
  const int code = history_.Rows()[0].iAutoCode;
  ASSERT_TRUE(db_.RunSql("drop table TovinHistory"));
  EXPECT_FALSE(history_.Delete(code));
  EXPECT_FALSE(history_.Clear());
  EXPECT_EQ(history_.Rows().size(), 1u);
  EXPECT_FALSE(history_.Add(Request("李")));
  EXPECT_EQ(history_.Rows().size(), 1u);
  history_.Load();
  EXPECT_TRUE(history_.Rows().empty()) << "a failed read leaves the list empty";
}

TEST_F(NamingHistoryTest, ClearEmptiesTableAndList) {
  EXPECT_TRUE(history_.Clear()) << "clearing an empty history succeeds";
  ASSERT_TRUE(history_.Add(Request("王")));
  ASSERT_TRUE(history_.Clear());
  EXPECT_TRUE(history_.Rows().empty());
  EXPECT_TRUE(Reloaded().Rows().empty());
}

TEST(NamingHistoryWithoutStoreTest, NothingIsStoredOrRead) {
  CNamingHistory history;
  EXPECT_FALSE(history.HasStore());
  history.Load();
  EXPECT_FALSE(history.Add(TOVIN_USER_INFO()));
  EXPECT_TRUE(history.Rows().empty());
}

}  // namespace
