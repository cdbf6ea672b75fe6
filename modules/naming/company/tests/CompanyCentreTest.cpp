// The company centre panel's data: characters offered by stroke combination, picks, the analysis,
// the collection, the luck helpers and the name plate's layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "modules/naming/company/CompanyCentre.h"
#include "modules/naming/company/CompanyPlate.h"
#include "modules/naming/company/tests/CompanyFixtures.h"

namespace naming {
namespace {

using testing::FakeCompanyEngine;

// Each test starts from a two-character request with the place 深圳, the trade 科技 and no chart. The
// fake engine and the centre are both given that request.
class CompanyCentreTest : public ::testing::Test {
protected:
  void SetUp() override { Request(2); }
  void Request(int length, bool chart = false) {
    owner.sName = "王-建国";
    owner.sSex = "男";
    // The parameters are rebuilt from scratch, so settings from an earlier call to Request do not
    // carry over.
    param = COMPANY_TOVIN_PARAM();
    param.sPlaceName = "深圳";
    param.sTradeName = "科技";
    param.iNameLength = length;
    param.bUseBossBaZi = chart;
    engine.SetRequest(owner, param);
    centre.SetRequest(owner, param);
  }
  FakeCompanyEngine engine;
  CompanyCentre centre{engine};
  COMPANY_PEOPLE_INFO owner;
  COMPANY_TOVIN_PARAM param;
};

TEST_F(CompanyCentreTest, ACombinationOffersTheCharactersOfEachStrokeCountSorted) {
  EXPECT_FALSE(centre.Ready());
  centre.SetPositionStrokes(0, 8);
  EXPECT_TRUE(centre.Characters(0).empty()) << "nothing before the first combination";
  // One stroke count per position; positions past the listed numbers get 0.
  const auto numbers = centre.SetStrokeCombination("08-12");
  EXPECT_EQ(numbers[0], 8);
  EXPECT_EQ(numbers[1], 12);
  EXPECT_EQ(numbers[2], 0);
  // The centre returns the fake engine's list for 8 strokes sorted, so the expected list is sorted
  // the same way.
  auto expected = engine.table[8];
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(centre.Characters(0), expected);
  EXPECT_EQ(centre.Characters(1).size(), 3u);
  EXPECT_TRUE(centre.Characters(2).empty());

  // A repeated count keeps its list and its pick; a changed one is refilled without a pick.
  centre.Select(0, "林");
  centre.Select(1, "隆");
  // Position 0 keeps 8 strokes and its pick 林; position 1 moves from 12 to 13 and loses 隆.
  centre.SetStrokeCombination("08-13");
  EXPECT_EQ(centre.Selected(0), "林");
  EXPECT_EQ(centre.Selected(1), "");
  EXPECT_EQ(centre.Strokes(1), 13);

  // Fewer numbers than positions, and counts outside 1 to 27, give empty lists.
  centre.SetStrokeCombination("10");
  EXPECT_TRUE(centre.Characters(1).empty());
  // 28 is past the 27-stroke limit, so the list is empty and the name cannot be complete.
  centre.SetPositionStrokes(1, 28);
  EXPECT_TRUE(centre.Characters(1).empty());
  EXPECT_FALSE(centre.AllPositionsChosen());
  centre.SetPositionStrokes(1, 11);
  EXPECT_EQ(centre.Characters(1).size(), 3u);
}

TEST_F(CompanyCentreTest, AFixedPositionOffersOnlyItsCharacterUnpicked) {
  param.bFixedChars = true;
  param.sFixedChars[1] = "华";
  // The fixed character is set only on the centre's request, not on the fake engine's.
  centre.SetRequest(owner, param);
  centre.SetStrokeCombination("08-14");
  EXPECT_EQ(centre.Characters(1), std::vector<std::string>{"华"});
  EXPECT_EQ(centre.Selected(1), "");
  EXPECT_TRUE(centre.IsFixed(1));
  centre.SetPositionStrokes(1, 10);
  EXPECT_EQ(centre.Characters(1), std::vector<std::string>{"华"}) << "its count cannot be changed";
}

TEST_F(CompanyCentreTest, AnalysisOfThePickedNameAndTheCollection) {
  centre.SetStrokeCombination("08-12");
  centre.Select(0, "林");
  EXPECT_FALSE(centre.Analyse()) << "a shown position without a pick";
  centre.Select(1, "达");
  ASSERT_TRUE(centre.AllPositionsChosen());
  ASSERT_TRUE(centre.Analyse());
  const COMPANY_TOVIN_INFO& a = centre.Analysis();
  // The name is the place, then the picked characters, then the trade: 深圳 + 林达 + 科技.
  EXPECT_EQ(a.sCompanyName, "深圳林达科技");
  ASSERT_EQ(a.vecPlaceChars.size(), 2u);
  EXPECT_EQ(a.vecPlaceChars[1].sCharacter, "圳");
  ASSERT_EQ(a.vecBrandChars.size(), 2u);
  EXPECT_EQ(a.vecTradeChars.size(), 2u);
  EXPECT_FALSE(centre.Relation().empty());

  EXPECT_FALSE(centre.IsCollected());
  EXPECT_EQ(centre.Collect(), CompanyCentre::Collected::Added);
  EXPECT_EQ(centre.Collect(), CompanyCentre::Collected::Added) << "duplicates are allowed";
  EXPECT_TRUE(centre.IsCollected());
  const CollectedCompanyName& c = centre.Collection()[0];
  EXPECT_EQ(c.sName, "深圳林达科技");
  EXPECT_EQ(c.sScore, "87");
  EXPECT_EQ(c.sBaZiFit, "不考虑");
  EXPECT_EQ(c.sRenXingYun, "吉");
  EXPECT_EQ(c.sRenShiYun, "凶") << "不吉利 holds 吉 too, but is no luck";
  EXPECT_EQ(c.sRenZhuYun, "吉");
  // After this, one of the two identical entries remains.
  centre.Uncollect();
  EXPECT_EQ(centre.Collection().size(), 1u) << "only the first entry goes";
  bool wasShown = false;
  // Index 5 is out of range. Index 0 removes the entry and reports that it was the shown name.
  EXPECT_FALSE(centre.RemoveCollected(5, wasShown));
  EXPECT_TRUE(centre.RemoveCollected(0, wasShown));
  EXPECT_TRUE(wasShown);
  EXPECT_FALSE(centre.IsCollected());

  // An analysis with fewer than four lines is not collected.
  engine.relationLines = 3;
  centre.Select(1, "富");
  ASSERT_TRUE(centre.Analyse());
  EXPECT_EQ(centre.Collect(), CompanyCentre::Collected::TooFewLines);
  EXPECT_TRUE(centre.Collection().empty());

  // Clearing drops the analysis along with the character lists.
  centre.ClearLists();
  EXPECT_FALSE(centre.HasAnalysis());
  EXPECT_TRUE(centre.Characters(0).empty());
}

TEST(CompanyLuckTest, FavourableVerdictAndGuestHostRelation) {
  // A grid element found among the favourable elements gives 吉; one that is missing, or an empty
  // grid, gives 凶.
  EXPECT_EQ(CompanyCentre::FavourableVerdict("戊土", "火土"), "吉");
  EXPECT_EQ(CompanyCentre::FavourableVerdict("戊土", "金水"), "凶");
  EXPECT_EQ(CompanyCentre::FavourableVerdict("", "金水"), "凶");
  const struct {
    const char* guest;
    const char* host;
    const char* relation;
  } cases[] = {
      {"壬水", "甲木", "客生主-吉"},  // water feeds wood, round the cycle
      {"甲木", "丙火", "客生主-吉"},   {"丙火", "丁火", "客主相和-平"}, {"甲木", "庚金", "客不生主-凶"},
      {"丙火", "甲木", "客不生主-凶"},  // the host feeding the guest is not the guest feeding the host
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompanyCentre::GuestHostRelation(c.guest, c.host), c.relation) << c.guest;
}

TEST_F(CompanyCentreTest, ChartFitInTheCollection) {
  Request(2, true);
  // Only the fake engine gets the year; the centre keeps the request set by Request(2, true).
  owner.iYear = 1990;
  engine.SetRequest(owner, param);
  centre.SetStrokeCombination("08-12");
  centre.Select(0, "林");
  centre.Select(1, "达");
  ASSERT_TRUE(centre.Analyse());
  ASSERT_EQ(centre.Collect(), CompanyCentre::Collected::Added);
  // Brand grid 8 + 12 = 20: 癸水, and the owner's favourable elements are 水木.
  EXPECT_EQ(centre.Collection()[0].sBaZiFit, "符合");
}

PlateMetrics Metrics() {
  PlateMetrics m;
  m.nameLineHeight = 18;
  // Notes are measured as 4 px per byte of text.
  m.notesWidth = [](const std::string& text) { return static_cast<int>(text.size()) * 4; };
  return m;
}

const PlateText* FindText(const PlateDrawing& d, const std::string& text) {
  // Returns the first text that matches, or null.
  for (const PlateText& t : d.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST_F(CompanyCentreTest, NamePlateLayout) {
  PlateInput in;
  in.width = 1010;
  in.height = 600;
  in.person = {700, 50};
  COMPANY_TOVIN_INFO empty;
  in.info = &empty;
  EXPECT_TRUE(LayoutNamePlate(in, Metrics()).texts.empty()) << "nothing without chosen characters";

  centre.SetStrokeCombination("08-12");
  centre.Select(0, "林");
  centre.Select(1, "达");
  ASSERT_TRUE(centre.Analyse());
  in.info = &centre.Analysis();
  in.relation = centre.Relation();
  const PlateDrawing d = LayoutNamePlate(in, Metrics());
  // B = 250, s = 21, six characters: y0 = (600 - (6 * 21 + 21)) / 3 + 15 = 166.
  const PlateText* first = FindText(d, "深");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->at, (PlatePoint{390, 166}));
  // Each group after the first starts 7 px lower than its count of 21 px steps alone gives. 林
  // comes after the two place characters with one gap, and 科 after four characters with two gaps.
  EXPECT_EQ(FindText(d, "林")->at, (PlatePoint{390, 166 + 2 * 21 + 7}));
  EXPECT_EQ(FindText(d, "科")->at, (PlatePoint{390, 166 + 4 * 21 + 14}));
  EXPECT_TRUE(FindText(d, "冠名"));
  EXPECT_TRUE(FindText(d, "<不考虑八字>"));
  EXPECT_EQ(std::count_if(d.texts.begin(), d.texts.end(), [](const PlateText& t) { return t.text == "——"; }),
            16);
  const PlateText* brand = FindText(d, "行运格20[癸水]<代表主人>");
  ASSERT_TRUE(brand) << "no verdict after the grid without the chart";
  // The brand grid's line starts at x = 480 on a 1010 px plate.
  EXPECT_EQ(brand->at.x, 480);
  const PlateText* strokes = FindText(d, "8 金");
  ASSERT_TRUE(strokes);
  EXPECT_TRUE(strokes->rightAligned);

  // Without a place name there is no 冠名 and the name starts 7 px lower than a plain count gives.
  param.sPlaceName.clear();
  centre.SetRequest(owner, param);
  ASSERT_TRUE(centre.Analyse());
  const PlateDrawing noPlace = LayoutNamePlate(in, Metrics());
  EXPECT_FALSE(FindText(noPlace, "冠名"));
  // Four characters give (600 - 105) / 3 + 15 = 180, and the 7 px gap before the brand makes 187.
  EXPECT_EQ(FindText(noPlace, "林")->at.y, (600 - (4 * 21 + 21)) / 3 + 15 + 7);

  // With the chart the grids carry their verdicts and the table its cells.
  Request(2, true);
  owner.iYear = 1990;
  owner.iMonth = 5;
  engine.SetRequest(owner, param);
  centre.SetStrokeCombination("08-12");
  centre.Select(0, "林");
  centre.Select(1, "达");
  ASSERT_TRUE(centre.Analyse());
  in.useChart = true;
  const PlateDrawing withChart = LayoutNamePlate(in, Metrics());
  EXPECT_TRUE(FindText(withChart, "行运格20[癸水-吉]<代表主人>"));
  EXPECT_TRUE(FindText(withChart, "1990年"));
  EXPECT_TRUE(FindText(withChart, "正财"));
  // The chart cell's x follows the person position: 700 - 70 + 40 + 6 = 676.
  EXPECT_EQ(FindText(withChart, "庚午")->at.x, 700 - 70 + 40 + 6);
}

}  // namespace
}  // namespace naming
