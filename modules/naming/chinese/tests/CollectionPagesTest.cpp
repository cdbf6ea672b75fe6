// The collected names and the compare table: what they list, how they tell the kept names apart,
// and what their clicks ask of the workspace.
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "modules/naming/chinese/CollectedPage.h"
#include "modules/naming/chinese/ComparePage.h"
#include "modules/naming/chinese/tests/WorkspaceFixtures.h"
#include "platform/html/FakeHtmlView.h"

namespace {

using naming::CollectedPage;
using naming::ComparePage;
using naming::testing::FakeEngine;
using naming::testing::MakeGroup;
using naming::testing::MakeRequest;
using naming::testing::TestWorkspace;
using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;

class CollectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(listView.AddPageFile(CollectedPage::kUrl, QTV_TEST_SOURCE_DIR "/chinese/pages/collect.html"));
    ASSERT_TRUE(tableView.AddPageFile(ComparePage::kUrl, QTV_TEST_SOURCE_DIR "/chinese/pages/compare.html"));
    tableView.DefineFunction("insertStar",
                             [this](const std::vector<std::string>& args) -> std::optional<std::string> {
                               stars.push_back(args);
                               return "true";
                             });
    engine.groups = {MakeGroup("王", 1010, 3, 95.0), MakeGroup("欧阳", 1111, 3, 93.5)};
    workspace.model.SetUserInfo(MakeRequest());
    workspace.model.PrepareRun();
    workspace.model.Generate();
    for (int g : {1, 2}) workspace.model.FillGroupNames(g);
    list.Load();
    ASSERT_TRUE(listView.FinishLoading());
    table.Load();
    ASSERT_TRUE(tableView.FinishLoading());
  }

  FakeEngine engine;
  TestWorkspace workspace{engine};
  FakeHtmlView listView, tableView;
  CollectedPage list{listView, workspace};
  ComparePage table{tableView, workspace};
  std::vector<std::vector<std::string>> stars;
};

TEST_F(CollectionTest, TheListShowsTheKeptNamesAndRefusesAnEqualOne) {
  EXPECT_EQ(listView.InnerHtml("UlID"), "");
  list.RefreshCollectedList("1_1");
  list.RefreshCollectedList("2_2");
  list.RefreshCollectedList("1_3");
  EXPECT_EQ(listView.Texts(Find::Class("names")), (std::vector<std::string>{"王安安", "欧阳安宝", "王安晨"}));
  list.RefreshCollectedList("2_2");
  EXPECT_EQ(workspace.notes, std::vector<std::string>{"对不起已经存在"});
  EXPECT_EQ(listView.Count(Find::Class("names")), 3);

  ASSERT_TRUE(listView.Click(Find::Class("close").Value("0")));
  EXPECT_EQ(workspace.removed, (std::vector<std::pair<int, bool>>{{0, false}}));
  list.RefreshCollectedList("");
  EXPECT_EQ(listView.Texts(Find::Class("names")), (std::vector<std::string>{"欧阳安宝", "王安晨"}));
  EXPECT_EQ(listView.Count(Find::Class("close").Value("1")), 1);
  EXPECT_EQ(listView.Count(Find::Class("close").Value("2")), 0);
  ASSERT_TRUE(listView.Click(Find::Id("OnClickHref").Value("compare")));
  EXPECT_EQ(workspace.compares, 1);
}

TEST_F(CollectionTest, TheCompareTableRowsAndStars) {
  TOVIN_GROUP odd = MakeGroup("<b>李</b>", 1212, 1, 88.25);
  odd.iThreeTalentJX = 5;
  engine.groups.push_back(odd);
  workspace.model.SetUserInfo(MakeRequest("李"));
  workspace.model.PrepareRun();
  workspace.model.Generate();
  for (int g : {1, 2, 3}) workspace.model.FillGroupNames(g);
  for (const char* key : {"1_2", "2_1", "3_1"}) ASSERT_TRUE(workspace.AddToCollection(key));
  table.RebuildTable();

  const auto names = tableView.Texts(Find::Class("name"));
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[2], "<b>李</b>安安") << "texts stay text";
  EXPECT_EQ(tableView.Texts(Find::Class("score")), (std::vector<std::string>{"95.0", "93.5", "88.2"}));
  std::vector<TOVIN_GROUP> groups;
  std::vector<PEP_NAME_INFO_DETAIL> details;
  workspace.GetCollection(groups, details);
  EXPECT_EQ(ComparePage::StrokeText(groups[0]), "4-10-10");
  EXPECT_EQ(ComparePage::ElementText(groups[0], details[0]), "王(木)安(木)宝(木)");
  EXPECT_EQ(ComparePage::ElementText(groups[1], details[1]), "欧(木)安(木)安(木)")
      << "only the characters whose strokes are counted";
  const int words = tableView.Count(Find::Class("luck-0")) + tableView.Count(Find::Class("luck-1")) +
                    tableView.Count(Find::Class("luck-2"));
  EXPECT_EQ(words, 5 + 5 + 4) << "five luck words a row; an unknown luck class shows nothing";
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_EQ(stars[1], (std::vector<std::string>{"1", "4", "2"}));
  EXPECT_TRUE(tableView.Exists("starYl_2"));
  EXPECT_TRUE(tableView.Exists("starRd_2"));
}

TEST_F(CollectionTest, DeletingTheLastRowLeavesAnEmptyTableAndList) {
  list.RefreshCollectedList("1_2");
  table.RebuildTable();
  ASSERT_TRUE(tableView.Click(Find::Class("del").Value("0")));
  EXPECT_EQ(workspace.removed, (std::vector<std::pair<int, bool>>{{0, true}, {-1, false}}));
  table.RebuildTable();
  EXPECT_EQ(tableView.Count(Find::Class("name")), 0);
  EXPECT_EQ(tableView.Texts(Find::Class("empty")).size(), 1u);
  list.RefreshCollectedList("");
  EXPECT_EQ(listView.InnerHtml("UlID"), "");
  ASSERT_TRUE(tableView.Click(Find::Id("OnClickHref").Value("CloseCompare")));
  EXPECT_EQ(workspace.closes, 1);
}

}  // namespace
