// Luck tables and group scoring on the fixture database.
#include <gtest/gtest.h>

#include "engine/NameEngine.h"
#include "engine/tests/EngineFixture.h"

namespace {

class LuckTest : public NameDbTest {
protected:
  void SetUp() override {
    NameDbTest::SetUp();
    ASSERT_TRUE(engine.LoadLuckyCodes());
  }
};

TEST_F(LuckTest, NumberLuckReadsTheListsWithoutReduction) {
  const std::pair<int, int> cases[] = {{1, 2}, {24, 2}, {27, 1}, {2, 0}, {81, 2}, {82, 0}, {101, 0}};
  for (const auto& [n, luck] : cases) EXPECT_EQ(engine.NumberLuck(n), luck) << n;
}

TEST_F(LuckTest, RelationCodes) {
  // 135 is listed lucky and half lucky: lucky wins.
  EXPECT_EQ(engine.ThreeTalentLuck(11, 13, 15), 2);
  // The social code uses raw last digits: man 24 and outer 13 give 43.
  EXPECT_EQ(engine.PairCodeText(24, 13), "43");
  EXPECT_EQ(engine.PairLuck(24, 13), 2);
  EXPECT_EQ(engine.BaseLuckText(24, 13), "33");
  EXPECT_EQ(engine.SuccessLuckText(21, 90), "19");
  EXPECT_EQ(engine.SuccessLuck(21, 90), 2);  // water generates wood
  EXPECT_EQ(engine.BaseLuck(11, 15), 1);     // wood and earth: half lucky in the fixture
}

TEST(LuckStatic, ElementsAndLists) {
  EXPECT_EQ(tovin::ElementDigit(10), 9);
  EXPECT_EQ(tovin::ElementDigit(83), 3);  // above 81: reduced by 80 first
  EXPECT_EQ(CNameEngine::NumberElementName(12), "木");
  EXPECT_EQ(CNameEngine::NumberElementName(-3), "水");
  EXPECT_EQ(CNameEngine::ElementDigitName(0), "");
  EXPECT_EQ(CNameEngine::ElementListText(31), "'木','火'");
  EXPECT_EQ(CNameEngine::ElementListText(97531), "'木','火','土','金','水'");
  EXPECT_EQ(CNameEngine::ElementListText(0), "''");
  EXPECT_EQ(CNameEngine::ElementListText(-1), "");
  EXPECT_EQ(CNameEngine::ElementListText(97532), "");
}

TEST(LuckStatic, ScoresOfLuckClasses) {
  const std::pair<int, double> cases[] = {{2, 100.0}, {0, 74.0}, {1, 87.0}};
  for (const auto& [luck, score] : cases) {
    TOVIN_GROUP g;
    g.iTianGeJX = g.iRenGeJX = g.iDiGeJX = g.iZongGeJX = g.iWaiGeJX = luck;
    g.iThreeTalentJX = g.iJiChuYunJX = g.iChengGongYunJX = g.iRenJiGuanXiJX = luck;
    EXPECT_EQ(100.0 - CNameEngine::LuckDeduction(g), score) << luck;
  }
}

TEST(LuckStatic, ElementLuckKeyOrdersCharacters) {
  EXPECT_EQ(CNameEngine::ElementLuckKey("木", "吉", 1, 1), 1211);
  EXPECT_EQ(CNameEngine::ElementLuckKey("水", "凶", 0, 0), 9000);
  EXPECT_EQ(CNameEngine::ElementLuckKey("", "平", 1, 0), 9110);
}

TEST(LuckStatic, RadicalListsAreComparedByWholeCharacters) {
  EXPECT_FALSE(CNameEngine::ContainsAnyChar("", "日|"));
  EXPECT_TRUE(CNameEngine::ContainsAnyChar("艹|日", "日|月|"));
  EXPECT_FALSE(CNameEngine::ContainsAnyChar("木|水", "日|月|"));
  // No match across character boundaries, whatever the bytes.
  EXPECT_FALSE(CNameEngine::ContainsAnyChar("|", "|"));
}

TEST_F(LuckTest, GroupLuckFieldsFromPatternNumbers) {
  TOVIN_GROUP g;
  g.iTianGe = 5;
  g.iRenGe = 12;
  g.iDiGe = 22;
  g.iZongGe = 26;
  g.iWaiGe = 15;
  engine.FillGroupLuck(g);
  EXPECT_EQ(g.sThreeTalent, "土木木");
  EXPECT_EQ(g.iTianGeJX, 2);
  EXPECT_EQ(g.iRenGeJX, 0);
  EXPECT_EQ(g.sRenJiGuanXi, "25");
  EXPECT_EQ(g.sJiChuYun, "11");
  EXPECT_EQ(g.sChengGongYun, "15");
  EXPECT_EQ(g.iJiChuYunJX, 2);
}

TEST_F(LuckTest, SecondLoadRunsNoQuery) {
  db->Close();  // a query would fail now
  EXPECT_TRUE(engine.LoadLuckyCodes());
}

TEST(LuckLoad, FailureIsReportedAndRetried) {
  CNameEngine engine;
  EXPECT_FALSE(engine.LoadLuckyCodes());  // no database
  SqliteDbAccess empty;
  ASSERT_TRUE(empty.Open(":memory:", "", ""));
  engine.SetDbAccess(&empty);
  EXPECT_FALSE(engine.LoadLuckyCodes());  // no tables
  TOVIN_USER_INFO request;
  request.sFamilyName = "王";
  request.sSecondName = "？？";
  request.iNameNum = 2;
  request.bUseNameLevel = false;
  EXPECT_TRUE(engine.SetUserTQInfo(request).empty());  // the run fails rather than score blindly
  auto db = MakeNameDb();
  engine.SetDbAccess(db.get());
  EXPECT_FALSE(engine.SetUserTQInfo(request).empty());  // the next run loads again
  EXPECT_EQ(engine.NumberLuck(24), 2);
}

}  // namespace

// Groups of one score come with the stroke counts shown least first; scores keep their order.
TEST(GroupOrder, EqualScoresSpreadTheirStrokeCounts) {
  const auto group = [](double score, int first, int second) {
    TOVIN_GROUP g;
    g.dNameScoreLow = score;
    g.iFirstSnameNum = first;
    g.iSecondSnameNum = second;
    return g;
  };
  std::vector<TOVIN_GROUP> groups = {group(100, 8, 10), group(100, 8, 12), group(100, 9, 10), group(99, 8, 8),
                                     group(99, 10, 8)};
  tovin::SpreadStrokeCounts(groups.begin(), groups.end());
  std::vector<std::pair<int, int>> order;
  for (const TOVIN_GROUP& g : groups) order.emplace_back(g.iFirstSnameNum, g.iSecondSnameNum);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{8, 10}, {9, 10}, {8, 12}, {10, 8}, {8, 8}}));
}
