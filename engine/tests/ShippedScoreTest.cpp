// Group scores on the shipped name database: each group of a real request scores 100 less the
// weights of its unlucky parts, recomputed here from the verdict tables, and the groups come best
// first, so a group whose only flaw is its three talents (weight 1) stays near the top while an
// unlucky earth or total number (weight 5) sinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "engine/EngineDb.h"
#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "platform/strings/StringHelpers.h"

namespace {

class ShippedScoreTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    db_ = new SqliteDbAccess(SqliteDbAccess::OpenMode::ReadOnly);
    ASSERT_TRUE(db_->Open(std::string(QTV_RUNTIME_DIR) + "/data/NameResult.db", "", ResultDbKey()));
    for (const auto& row : Rows("select iNum, sJiXion from RESULTNUM")) numbers_[row[0]] = row[1];
    for (const auto& row : Rows("select iType || ':' || sCode, sJiXion from RESULTSANCAI")) {
      std::string& verdict = codes_[row[0]];
      if (verdict != "吉") verdict = row[1];  // a code listed lucky and half lucky counts lucky
    }
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  static tovin::Rows Rows(const std::string& sql) {
    auto rows = tovin::Query(db_, sql, 2);
    EXPECT_TRUE(rows) << sql;
    return rows ? *rows : tovin::Rows();
  }
  // The part of a weight an unlucky verdict takes: all of it, half for half lucky, none for lucky.
  static double Lost(const std::string& verdict, double weight) {
    return verdict == "吉" ? 0 : verdict == "半凶半吉" ? weight / 2 : weight;
  }
  static std::string Digit(int n) {
    const int d = n % 10;
    return std::to_string(d == 0 ? 9 : (d + 1) / 2 * 2 - 1);
  }
  static std::string Code(int type, const std::string& code) {
    const auto it = codes_.find(std::to_string(type) + ":" + code);
    return it == codes_.end() ? "" : it->second;
  }
  static double Deduction(const TOVIN_GROUP& g) {
    const auto number = [](int n) {
      return numbers_.count(std::to_string(n)) ? numbers_.at(std::to_string(n)) : "";
    };
    return Lost(number(g.iTianGe), 2) + Lost(number(g.iRenGe), 8) + Lost(number(g.iDiGe), 5) +
           Lost(number(g.iZongGe), 5) + Lost(number(g.iWaiGe), 2) +
           Lost(Code(0, Digit(g.iTianGe) + Digit(g.iRenGe) + Digit(g.iDiGe)), 1) +
           Lost(Code(1, Digit(g.iRenGe) + Digit(g.iDiGe)), 1) +
           Lost(Code(2, Digit(g.iRenGe) + Digit(g.iTianGe)), 1) +
           Lost(Code(3, std::to_string(g.iRenGe % 10) + std::to_string(g.iWaiGe % 10)), 1);
  }

  static SqliteDbAccess* db_;
  static std::map<std::string, std::string> numbers_, codes_;
};
SqliteDbAccess* ShippedScoreTest::db_ = nullptr;
std::map<std::string, std::string> ShippedScoreTest::numbers_, ShippedScoreTest::codes_;

struct Case {
  const char* surname;
  const char* pattern;
  bool boy;
};

// A request of the tool's default birth moment (2024-05-12, 8 o'clock).
TOVIN_USER_INFO Request(const Case& c) {
  TOVIN_USER_INFO request;
  request.sFamilyName = c.surname;
  request.sSecondName = c.pattern;
  request.iNameNum = static_cast<int>(SplitCharacters(c.pattern).size());
  request.bSex = c.boy;
  request.iYear = 2024;
  request.iMonth = 5;
  request.iDay = 12;
  request.iHour = 8;
  return request;
}

TEST_F(ShippedScoreTest, GroupsRankByTheirDeductions) {
  const Case cases[] = {{"张", "？？", true},    {"张", "？？", false}, {"诸葛", "？？", true},
                        {"诸葛", "？？", false}, {"张", "？", true},    {"诸葛", "？", false}};
  int unluckyTalents = 0;
  for (const Case& c : cases) {
    CNameEngine engine;
    ASSERT_TRUE(engine.SetDbAccess(db_));
    const std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(Request(c));
    ASSERT_GT(groups.size(), 8u) << c.surname << c.pattern;
    double previous = 100;
    for (size_t i = 0; i < groups.size(); ++i) {
      const TOVIN_GROUP& g = groups[i];
      if (g.sFamilyName == tovin::kMarkerGroup) continue;
      const std::string what = std::string(c.surname) + " " + std::to_string(g.iFirstSnameNum) + "-" +
                               std::to_string(g.iSecondSnameNum);
      EXPECT_DOUBLE_EQ(g.dNameScoreLow, 100 - Deduction(g)) << what;
      EXPECT_LE(g.dNameScoreLow, previous) << what;
      previous = g.dNameScoreLow;
      if (i < 8 && g.iThreeTalentJX == 0) ++unluckyTalents;
    }
  }
  // The first pages hold groups with unlucky three talents: their single point is all they lose.
  EXPECT_GT(unluckyTalents, 0);
}

// Every group on a first page shows names: a group whose characters are all refused after the
// surname must not be offered as the best one (林 for a boy with one free character had such a group).
TEST_F(ShippedScoreTest, FirstPageGroupsAllHoldNames) {
  const Case cases[] = {{"林", "？", true},
                        {"林", "？", false},
                        {"李", "？", false},
                        {"王", "？？", true},
                        {"欧阳", "？", true}};
  for (const Case& c : cases) {
    CNameEngine engine;
    ASSERT_TRUE(engine.SetDbAccess(db_));
    const std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(Request(c));
    ASSERT_FALSE(groups.empty()) << c.surname << c.pattern;
    std::vector<TOVIN_GROUP> page(groups.begin(), groups.begin() + std::min<size_t>(groups.size(), 8));
    engine.GetShowNameByPage(page);
    for (const TOVIN_GROUP& g : page) {
      EXPECT_FALSE(g.fit_name_vcr.empty()) << c.surname << c.pattern << (c.boy ? " 男 " : " 女 ")
                                           << g.iFirstSnameNum << "-" << g.iSecondSnameNum;
    }
  }
}

}  // namespace
