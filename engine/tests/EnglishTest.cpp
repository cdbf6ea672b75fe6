// The English-name engine's modes.
#include <gtest/gtest.h>

#include "engine/EngNameEngine.h"
#include "engine/tests/EngineFixture.h"

namespace {

class EnglishTest : public ::testing::Test {
protected:
  void SetUp() override {
    db = MakeNameDb();
    engine.SetDbAccess(db.get());
    // ASSERT in SetUp skips the test body when the names fail to load.
    ASSERT_TRUE(engine.LoadNames());
  }
  std::vector<std::string> Ask(int mode, const EngNameInfo& query, int kind = 0) {
    // A fresh output each time, so results from earlier calls never leak in. Names keep the
    // engine's order.
    std::vector<EngNameInfo> out;
    engine.Query(mode, query, out, kind);
    std::vector<std::string> names;
    for (const EngNameInfo& n : out) names.push_back(n.sEngLishName);
    return names;
  }
  static EngNameInfo Query(const std::string& sex, const std::string& english = "") {
    EngNameInfo q;
    q.sSex = sex;
    q.sEngLishName = english;
    return q;
  }
  std::unique_ptr<SqliteDbAccess> db;
  CEngNameEngine engine;
  using Names = std::vector<std::string>;
};

TEST_F(EnglishTest, AllNamesBySex) {
  EXPECT_EQ(Ask(0, Query("不限")), (Names{"Anna", "Joanna", "John", "Mark", "Wanda"}));
  EXPECT_EQ(Ask(0, Query("男性")), (Names{"John", "Mark"}));
  EXPECT_EQ(Ask(0, Query("男")), Names{});  // loaded names carry "男性"
}

TEST_F(EnglishTest, LetterPositions) {
  struct Case {
    const char* pattern;
    int kind;
    Names names;
  } cases[] = {
      {"ann", 2, {"Joanna"}},
      {"a", 3, {}},  // only the first occurrence counts
      {"JO", 1, {"Joanna", "John"}},
      {"anna", 3, {"Anna", "Joanna"}},
      {"anna", 2, {}},
      {"", 1, {"Anna", "Joanna", "John", "Mark", "Wanda"}},
      {"ar", 9, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ask(1, Query("不限", c.pattern), c.kind), c.names) << c.pattern << c.kind;
}

TEST_F(EnglishTest, OriginStarSignRankingAndPinyin) {
  EngNameInfo q = Query("不限");
  q.sFrmCountry = "希伯来";
  // Exactly three of the fixture names have 希伯来 as their origin.
  EXPECT_EQ(Ask(2, q), (Names{"Anna", "Joanna", "John"}));
  q = Query("女性");
  q.sPollux = "双子";
  // John also has 双子座, but he is filtered out by sex. So the partial sign 双子 leaves only Anna.
  EXPECT_EQ(Ask(3, q), (Names{"Anna"}));
  // The expected order matches the grades in descending order: John 95, Anna 90, Joanna 70, Mark
  // 60, Wanda 40.
  EXPECT_EQ(Ask(4, Query("不限")), (Names{"John", "Anna", "Joanna", "Mark", "Wanda"}));
  EXPECT_EQ(Ask(4, Query("女性")), (Names{"Anna", "Joanna", "Wanda"}));
  EXPECT_EQ(Ask(4, Query("男")), Names{});
  q = Query("不限");
  q.sSpell = "王";  // wang: "wa"
  EXPECT_EQ(Ask(5, q), (Names{"Wanda"}));
  q.sSpell = "㐀";  // unknown: every name
  EXPECT_EQ(Ask(5, q).size(), 5u);
  EXPECT_EQ(Ask(6, q), Names{});
  EXPECT_EQ(Ask(42, q), Names{});
}

TEST_F(EnglishTest, CompareList) {
  const EngNameInfo anna = Query("女性", "Anna");
  // Kind 4 adds to the compare list and keeps duplicates, so two calls leave two Annas. Kind 5
  // then removes one.
  Ask(8, anna, 4);
  Ask(8, anna, 4);
  // The compare list comes back whatever sex the query carries.
  EXPECT_EQ(Ask(7, Query("男性")), (Names{"Anna", "Anna"}));
  Ask(8, anna, 5);
  EXPECT_EQ(Ask(7, Query("")), (Names{"Anna"}));
  std::vector<EngNameInfo> out;
  engine.Query(0, Query("男性"), out, 0);
  engine.Query(0, Query("男性"), out, 0);
  EXPECT_EQ(out.size(), 4u);  // results are appended
}

TEST(EnglishLoad, FailedLoadIsRetried) {
  CEngNameEngine engine;
  // Fails with no accessor, then fails again on an empty database, and still loads once a filled
  // database is set. A failure does not stop a later attempt.
  EXPECT_FALSE(engine.LoadNames());
  SqliteDbAccess empty;
  ASSERT_TRUE(empty.Open(":memory:", "", ""));
  engine.SetDbAccess(&empty);
  EXPECT_FALSE(engine.LoadNames());
  auto db = MakeNameDb();
  engine.SetDbAccess(db.get());
  EXPECT_TRUE(engine.LoadNames());
  std::vector<EngNameInfo> out;
  EngNameInfo q;
  q.sSex = "不限";
  engine.Query(0, q, out, 0);
  EXPECT_EQ(out.size(), 5u);
}

}  // namespace
