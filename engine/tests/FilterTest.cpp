// The result filter on the curated road and on the stroke road.
#include <gtest/gtest.h>

#include <set>

#include "engine/NameEngine.h"
#include "engine/tests/EngineFixture.h"

namespace {

class FilterTest : public NameDbTest {
protected:
  // The groups returned by SetUserTQInfo are ignored here. The filter reads the engine's own state
  // and writes into out.
  std::vector<TOVIN_GROUP> Run(const char* pattern, int length, bool levels,
                               const TOVIN_FILTER_INFO& filter) {
    TOVIN_USER_INFO r;
    r.sFamilyName = "王";
    r.sSecondName = pattern;
    r.iNameNum = length;
    r.bUseNameLevel = levels;
    engine.SetUserTQInfo(r);
    std::vector<TOVIN_GROUP> out;
    engine.SetFilterInfo(out, filter);
    return out;
  }
};

TEST_F(FilterTest, CuratedRoadWithoutConditionCopiesTheGroups) {
  TOVIN_FILTER_INFO filter;
  filter.iZuHeYh = 1;  // the regeneration options are no condition
  filter.iGjBihua = 1;
  const auto out = Run("？？", 2, true, filter);
  // Without a condition, the output equals the engine's groups, including the trailing "depart"
  // marker.
  EXPECT_EQ(out, engine.Groups());
  EXPECT_EQ(out.size(), engine.Groups().size());
  EXPECT_EQ(out.back().sFamilyName, "depart");
  EXPECT_TRUE(engine.GatheredPassed().empty());
}

TEST_F(FilterTest, CuratedRoadAsksTheCuratedPairs) {
  TOVIN_FILTER_INFO filter;
  filter.iFirstNameWx = 3;  // fire first
  // 明 is fire, so level 101 passes the filter, and the gathered level 53 (明安) goes to
  // GatheredPassed rather than to out.
  const auto out = Run("？？", 2, true, filter);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].iGridCode, 101);
  EXPECT_EQ(out.back().sFamilyName, "depart");
  ASSERT_EQ(engine.GatheredPassed().size(), 1u);
  EXPECT_EQ(engine.GatheredPassed()[0].iGridCode, 53);

  filter = TOVIN_FILTER_INFO();
  filter.sFirstNameBs = "文|";
  filter.sSecondNameBs = "宀|";
  // Radical 文 first with 宀 second matches only level 102, 文安.
  const auto both = Run("？？", 2, true, filter);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].iGridCode, 102);

  // Nothing passes: the marker still ends the list.
  filter = TOVIN_FILTER_INFO();
  // No curated level has a first-character stroke count of 3: the fixture's counts are 8, 4, 8,
  // 14, 9, 9 and 19.
  filter.iFirstNameNum = 3;
  const auto none = Run("？？", 2, true, filter);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].sFamilyName, "depart");
}

TEST_F(FilterTest, StrokeRoadTriesEveryCombination) {
  const auto all = Run("？？", 2, false, TOVIN_FILTER_INFO());
  ASSERT_EQ(all.size(), 484u);
  // The results come sorted by dNameScoreLow, highest first.
  for (size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1].dNameScoreLow, all[i].dNameScoreLow);

  TOVIN_FILTER_INFO filter;
  filter.iGjScore = 100;
  for (const TOVIN_GROUP& g : Run("？？", 2, false, filter)) EXPECT_EQ(g.dNameScoreHigh, 100.0);
}

TEST_F(FilterTest, MinimumLuckClasses) {
  for (int minimum : {1, 2}) {
    TOVIN_FILTER_INFO filter;
    filter.iRgJx = minimum;
    filter.iScJx = minimum;
    const auto out = Run("？？", 2, false, filter);
    ASSERT_FALSE(out.empty());
    for (const TOVIN_GROUP& g : out) {
      EXPECT_GE(g.iRenGeJX, minimum);
      EXPECT_GE(g.iThreeTalentJX, minimum);
    }
  }
}

TEST_F(FilterTest, ElementsAndRadicalsUseTheStrokeTable) {
  TOVIN_FILTER_INFO filter;
  // In the fixture dictionary, only 文 and 华 are water, with 4 and 14 strokes.
  filter.iFirstNameWx = 9;  // water: 文 (4) and 华 (14)
  std::set<int> firsts;
  for (const TOVIN_GROUP& g : Run("？？", 2, false, filter)) firsts.insert(g.iFirstSnameNum);
  EXPECT_EQ(firsts, (std::set<int>{4, 14}));

  filter = TOVIN_FILTER_INFO();
  // Only 安 and 宁 have the radical 宀, with 6 and 14 strokes.
  filter.sSecondNameBs = "宀|";  // 安 (6) and 宁 (14)
  std::set<int> seconds;
  for (const TOVIN_GROUP& g : Run("？？", 2, false, filter)) seconds.insert(g.iSecondSnameNum);
  EXPECT_EQ(seconds, (std::set<int>{6, 14}));
}

TEST_F(FilterTest, FixedCharacterStrokesMustMatch) {
  TOVIN_FILTER_INFO filter;
  // 明 has 8 strokes, so a filter of 9 on the fixed first character excludes every group, while a
  // filter of 8 keeps 22.
  filter.iFirstNameNum = 9;
  EXPECT_TRUE(Run("明？", 2, false, filter).empty());
  filter.iFirstNameNum = 8;
  EXPECT_EQ(Run("明？", 2, false, filter).size(), 22u);
}

}  // namespace
