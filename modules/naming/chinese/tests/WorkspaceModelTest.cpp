// The workspace's data: when a start runs the engine again, which list a key names, how a filter
// from the panel is applied or regenerates, what a collected name keeps, the manual verdict, and
// how the panel's settings become the engine's filter.
#include <gtest/gtest.h>

#include "modules/naming/chinese/ChineseNamingModel.h"
#include "modules/naming/chinese/FilterChoices.h"
#include "modules/naming/chinese/tests/WorkspaceFixtures.h"

namespace {

using naming::ChineseNamingModel;
using naming::testing::FakeEngine;
using naming::testing::MakeDepartGroup;
using naming::testing::MakeGroup;
using naming::testing::MakeRequest;

class ModelTest : public ::testing::Test {
protected:
  // A start: prepare, and when needed, generate.
  bool Start(const TOVIN_USER_INFO& request) {
    model.SetUserInfo(request);
    if (!model.PrepareRun()) return false;
    model.Generate();
    return true;
  }

  FakeEngine engine;
  ChineseNamingModel model{engine};
};

TEST_F(ModelTest, AStartRunsOnlyForAChangedRequestOrWishList) {
  engine.groups = {MakeGroup("王", 1010, 3)};
  TOVIN_USER_INFO r = MakeRequest();
  ASSERT_TRUE(Start(r));
  EXPECT_EQ(model.Detail().sXing, "王");
  EXPECT_EQ(model.Detail().sSex, "男");
  EXPECT_EQ(model.Detail().sSxInfo, "龙");
  EXPECT_EQ(model.Detail().sBzHourInfo, "丁巳");
  EXPECT_FALSE(Start(r)) << "the same request";
  r.vecWishesCode = {3};
  EXPECT_TRUE(Start(r)) << "other wishes ask for other names";
  EXPECT_EQ(engine.requests.back().vecWishesCode, std::vector<int>{3});
  EXPECT_FALSE(Start(r));
  r.iHour = 13;
  ASSERT_TRUE(Start(r));
  EXPECT_EQ(model.Detail().sBzHourInfo, "己未") << "the chart follows the birth hour";
  EXPECT_EQ(engine.generations, 3);
}

TEST_F(ModelTest, TheChartTakesTheBirthMinute) {
  // 2024-02-04 16:27 Beijing time begins 立春: a birth a few minutes earlier belongs to the old month.
  TOVIN_USER_INFO r = MakeRequest();
  r.iYear = 2024, r.iMonth = 2, r.iDay = 4, r.iHour = 16, r.iMinute = 10;
  Start(r);
  const std::string before = model.Detail().sBzMonInfo;
  r.iMinute = 50;
  Start(r);
  EXPECT_NE(model.Detail().sBzMonInfo, before);
}

TEST_F(ModelTest, TheEngineGetsThePatternAndTheRunOptions) {
  struct Case {
    int count;
    bool set, first;
    const char* fixed;
    const char* pattern;
    int length;
    naming::FilterPositions positions;
  };
  const Case cases[] = {
      {1, false, false, "", "？", 1, {true, false, false}},
      {2, false, false, "", "？？", 2, {true, true, true}},
      {2, true, true, "明", "明？", 2, {false, true, false}},
      {2, true, false, "明", "？明", 2, {true, false, false}},
      {3, true, false, "明", "？？明", 3, {true, false, false}},
  };
  for (const Case& c : cases) {
    TOVIN_USER_INFO r = MakeRequest();
    r.iNameNum = c.count;
    r.bOneName = c.count == 1;
    r.bSetName = c.set;
    r.bFristName = c.first;
    r.sSetName = c.fixed;
    r.sProvince = "福建";
    r.bUseBhNum = false;
    SCOPED_TRACE(c.pattern);
    ASSERT_TRUE(Start(r));
    const TOVIN_USER_INFO& sent = engine.requests.back();
    EXPECT_EQ(sent.sSecondName, c.pattern);
    EXPECT_EQ(sent.iNameNum, c.length);
    EXPECT_TRUE(sent.bUseBhNum && sent.bUseNameLevel)
        << "a start counts Kangxi strokes and uses curated pairs";
    EXPECT_EQ(sent.iYear, 0) << "the engine does not see the birth";
    EXPECT_EQ(sent.sProvince, "");
    const auto p = model.Positions();
    EXPECT_EQ(p.firstFree, c.positions.firstFree);
    EXPECT_EQ(p.secondFree, c.positions.secondFree);
    EXPECT_EQ(p.combination, c.positions.combination);
    model.SetUserInfo(MakeRequest("李"));  // so that the next case is a new request
    model.PrepareRun();
  }
}

TEST_F(ModelTest, ARepeatedMarkerCutsTheListAfterTheFirst) {
  engine.groups = {MakeGroup("王", 1010, 3), MakeDepartGroup(2), MakeGroup("王", 1111, 3),
                   MakeDepartGroup(1)};
  Start(MakeRequest());
  ASSERT_EQ(model.AllGroups().size(), 2u);
  EXPECT_TRUE(naming::IsDepartGroup(model.AllGroups()[1]));
  engine.groups = {MakeGroup("王", 1010, 3), MakeDepartGroup(2)};
  Start(MakeRequest("李"));
  EXPECT_EQ(model.AllGroups().size(), 2u) << "a single marker at the end stays";
}

TEST_F(ModelTest, KeysNameTheShownPageOrTheWholeList) {
  for (int i = 0; i < 12; ++i) engine.groups.push_back(MakeGroup("王", 1000 + i, 5, 90 - i));
  Start(MakeRequest());
  for (int g = 1; g <= 12; ++g) model.FillGroupNames(g);
  auto whole = model.Resolve("12_3");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->groupIndex, 11);
  EXPECT_EQ(whole->nameIndex, 2);
  std::vector<TOVIN_GROUP> page(model.AllGroups().begin() + 10, model.AllGroups().end());
  model.SetPageGroups(page);
  auto shown = model.Resolve("12_3");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->groupIndex, 1);
  EXPECT_EQ(shown->group->iGridCode, 1011);
  for (const char* bad : {"13_1", "12_6", "0_1", "1_0", "Back", "首页", "3", "1_2_3", "-1_2", "1_x", ""})
    EXPECT_FALSE(model.Resolve(bad)) << bad;
}

TEST_F(ModelTest, TheExplanationShowsTheNamesOwnScore) {
  engine.groups = {MakeGroup("王", 1010, 3, 95.0), MakeDepartGroup(3)};
  Start(MakeRequest());
  model.SetViewMode(ChineseNamingModel::kViewAll);
  model.FillGroupNames(2);
  const auto q = model.ExplainRequestFor("2_3");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->name.sFamilyName, "王");
  EXPECT_EQ(q->scoreText, "81.0");
  EXPECT_EQ(q->nameCount, 3);
  EXPECT_EQ(q->zodiac, "龙");
  EXPECT_FALSE(model.ExplainRequestFor("2_4"));
}

TEST_F(ModelTest, TheCollectionKeepsEachNameOnceWithItsOwnScore) {
  engine.groups = {MakeGroup("王", 1010, 3, 95.0), MakeGroup("王", 1111, 3, 93.0), MakeDepartGroup(2, 1505)};
  Start(MakeRequest());
  for (int g : {1, 2, 3}) model.FillGroupNames(g);
  using R = ChineseNamingModel::CollectResult;
  EXPECT_EQ(model.AddToCollection("1_1"), R::Added);
  EXPECT_EQ(model.AddToCollection("1_1"), R::AlreadyThere);
  EXPECT_EQ(model.AddToCollection("2_1"), R::Added) << "the same given name in another group";
  EXPECT_EQ(model.AddToCollection("3_2"), R::Added);
  EXPECT_EQ(model.AddToCollection("3_2"), R::AlreadyThere);
  EXPECT_EQ(model.AddToCollection("4_1"), R::NoSuchName);
  const auto& kept = model.CollectedGroups();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].sFamilyName, "王安安");
  EXPECT_EQ(kept[0].iSecondSnameNum, 10);
  EXPECT_EQ(kept[2].sFamilyName, "王" + engine.groups[2].fit_name_vcr[1].sNameStr);
  EXPECT_EQ(kept[2].iSecondSnameNum, 6) << "the gathered name's own group, looked up by its code";
  EXPECT_DOUBLE_EQ(kept[2].dNameScoreLow, 80.5) << "its own score, not its group's";
  EXPECT_EQ(model.CollectedDetails().size(), 3u);
  EXPECT_EQ(model.CollectedDetails()[2].KXName.chrKxFamilyName[0].sCharacter, "王");
  EXPECT_FALSE(model.RemoveCollected(3));
  EXPECT_FALSE(model.RemoveCollected(-1));
  EXPECT_TRUE(model.RemoveCollected(0));
  EXPECT_EQ(model.CollectedGroups().front().iFirstSnameNum, 11);
  EXPECT_EQ(model.CollectedDetails().size(), 2u);
  Start(MakeRequest("李"));
  EXPECT_EQ(model.CollectedGroups().size(), 2u) << "the collection outlives runs";
}

TEST_F(ModelTest, AFilterAppliesOrRegenerates) {
  engine.groups = {MakeGroup("王", 1010, 3)};
  engine.filtered = {MakeGroup("王", 1212, 3)};
  TOVIN_USER_INFO r = MakeRequest();
  r.bOneName = true;
  r.iNameNum = 1;
  Start(r);
  TOVIN_FILTER_INFO f;
  EXPECT_FALSE(model.FilterChanged(f)) << "an unchanged filter only brings the results back";
  // The panel stands on "全部组合" for a one-character name, so its first filter regenerates.
  f.iZuHeYh = 1;
  EXPECT_TRUE(model.FilterChanged(f));
  ASSERT_TRUE(model.NeedsRegeneration(f));
  model.PrepareRegeneration(f);
  model.Generate();
  EXPECT_FALSE(engine.requests.back().bUseNameLevel);
  EXPECT_TRUE(engine.requests.back().bUseBhNum);
  model.ApplyFilter(f);
  EXPECT_EQ(model.ViewMode(), ChineseNamingModel::kViewAll);
  EXPECT_EQ(model.GetShownGroups().front().iGridCode, 1010) << "no condition: all groups";
  f.iGjScore = 80;
  EXPECT_FALSE(model.NeedsRegeneration(f));
  model.ApplyFilter(f);
  EXPECT_EQ(model.GetShownGroups().front().iGridCode, 1212) << "a condition: the filtered groups";
  EXPECT_EQ(engine.filters.back().iGjScore, 80);
}

TEST_F(ModelTest, TheManualVerdictSplitsAndJoins) {
  Start(MakeRequest());
  EXPECT_EQ(model.Detail().sBaZiAdvice,
            "命主日干五行为戊土,八字偏弱,属于身弱格局,顺扶助,宜补充火土,忌木水金");
  const XysSetting s = model.GetXysSetting();
  EXPECT_EQ(s.sChartText, "命主日干五行为戊土");
  EXPECT_EQ(s.sVerdict, "八字偏弱,属于身弱格局,顺扶助");
  EXPECT_EQ(s.sFavourable, "火土");
  EXPECT_EQ(s.sUnfavourable, "木水金");
  model.SetXysSetting(s);
  EXPECT_FALSE(model.ApplyXysSetting()) << "nothing changed";
  model.SetXysSetting({s.sChartText, "八字偏旺,属于身旺格局,须抑制耗泄", "金水", "火"});
  ASSERT_TRUE(model.ApplyXysSetting());
  EXPECT_EQ(model.Detail().sBaZiAdvice,
            "命主日干五行为戊土,八字偏旺,属于身旺格局,须抑制耗泄,宜补充金水,忌火");
  EXPECT_EQ(model.Detail().sXiXin, "金水");
  EXPECT_EQ(model.Detail().sJiXin, "火");
}

TEST(LuckTextTest, WordsOfTheThreeClassesOnly) {
  std::string text = "原样";
  naming::LuckText(text, 3);
  EXPECT_EQ(text, "原样");
  naming::LuckText(text, 1);
  EXPECT_EQ(text, "半吉");
  EXPECT_EQ(naming::LuckWord(-1), "");
  EXPECT_EQ(naming::LuckWord(0), "凶");
}

TEST(FilterChoicesTest, ThePanelBecomesTheEnginesFilter) {
  TOVIN_USER_DETAIL child;
  child.sXiXin = "水金";
  child.sSxInfo = "马";
  struct Case {
    const char* what;
    naming::FilterChoices c;
    TOVIN_FILTER_INFO expected;
  };
  auto filter = [](auto&& edit) {
    TOVIN_FILTER_INFO f;
    edit(f);
    return f;
  };
  auto choices = [](auto&& edit) {
    naming::FilterChoices c;
    edit(c);
    return c;
  };
  const Case cases[] = {
      {"hidden advanced lists count for nothing",
       choices([](auto& c) { c.firstStrokesItem = 8, c.secondElementItem = 3; }), TOVIN_FILTER_INFO()},
      {"advanced lists", choices([](auto& c) {
         c.advanced = true, c.firstStrokesItem = 8, c.secondStrokesItem = 32, c.firstElementItem = 5,
         c.secondElementItem = 2;
       }),
       filter([](auto& f) {
         f.iFirstNameNum = 8, f.iSecondNameNum = 32, f.iFirstNameWx = 9, f.iSecondNameWx = 3;
       })},
      {"favourable elements, both free",
       choices([](auto& c) { c.useFavourable = true, c.advanced = true, c.firstElementItem = 1; }),
       filter([](auto& f) { f.iFirstNameWx = 79, f.iSecondNameWx = 79; })},
      {"favourable elements, second free",
       choices([](auto& c) { c.useFavourable = true, c.firstFree = false; }),
       filter([](auto& f) { f.iSecondNameWx = 79; })},
      {"scores, luck and the regeneration options", choices([](auto& c) {
         c.scoreItem = 2, c.talentItem = 2, c.combinationItem = 1, c.strokeSystemItem = 1;
       }),
       filter([](auto& f) { f.iGjScore = 80, f.iScJx = 2, f.iZuHeYh = 1, f.iGjBihua = 1; })},
      {"the zodiac's radicals for the free position",
       choices([](auto& c) { c.useZodiac = true, c.secondFree = false, c.firstRadicals = {"木"}; }),
       filter([](auto& f) { f.sFirstNameBs = "艹|钅|玉|木|禾|虫|豆|米|亻|月|土|"; })},
      {"picked radicals", choices([](auto& c) {
         c.firstRadicals = {"木", "氵"}, c.secondRadicals = {};
       }),
       filter([](auto& f) { f.sFirstNameBs = "木|氵|"; })},
  };
  for (const Case& c : cases) EXPECT_EQ(naming::MakeFilterInfo(c.c, child), c.expected) << c.what;

  EXPECT_EQ(naming::FavourableElementCode("水金"), 79);
  EXPECT_EQ(naming::FavourableElementCode("木火土"), 531);
  EXPECT_EQ(naming::FavourableElementCode("水?金"), 79) << "an unknown piece is skipped, not taken as wood";
  EXPECT_EQ(naming::FavourableElementCode(""), 0);
  EXPECT_EQ(naming::ZodiacFilterRadicals("麒麟"), "米|豆|木|玉|月|田|辰|艹|亻|宀|钅|鱼|");
  EXPECT_EQ(naming::RadicalSelectionText({}), "[未选择]");
  EXPECT_EQ(naming::RadicalSelectionText({"木", "氵"}), "[木][氵]");
}

}  // namespace
