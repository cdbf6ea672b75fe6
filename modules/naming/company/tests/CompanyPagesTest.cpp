// The company pages on fake views: the list of combinations, the detail page of one name and the
// page of collected names, with what their clicks ask of the workspace.
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "modules/naming/company/CompanyPages.h"
#include "modules/naming/company/CompanyRun.h"
#include "modules/naming/company/tests/CompanyFixtures.h"
#include "platform/html/FakeHtmlView.h"

namespace naming {
namespace {

using platform::html::FakeHtmlView;
using testing::FakeCompanyEngine;
using Find = FakeHtmlView::Find;

// Stands in for the workspace and records what the pages ask of it: taken combinations, the
// questions asked (each answered with answer), the number of collection changes and the number of
// requests to go back. Collecting goes through a real CompanyCentre built on the fake engine, so
// the pages see real collection state.
struct TestWorkspace : CompanyWorkspace {
  explicit TestWorkspace(CompanyEngine& engine) : centre(engine) {}
  CompanyCentre& Centre() override { return centre; }
  void TakeCombination(const std::string& combination) override { taken.push_back(combination); }
  // Reports whether the centre holds the shown name after collecting, not just that Collect was
  // called.
  bool CollectShownName() override {
    centre.Collect();
    return centre.IsCollected();
  }
  void CollectionChanged() override { ++changes; }
  void ShowMainPanes() override { ++backs; }
  bool Ask(const std::string& question) override {
    questions.push_back(question);
    return answer;
  }
  CompanyCentre centre;
  std::vector<std::string> taken, questions;
  int changes = 0, backs = 0;
  bool answer = true;
};

class CompanyPagesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(
        listView.AddPageFile(CompanyListPage::kUrl, QTV_TEST_SOURCE_DIR "/company/pages/company_list.html"));
    ASSERT_TRUE(detailView.AddPageFile(CompanyDetailPage::kUrl,
                                       QTV_TEST_SOURCE_DIR "/company/pages/company_detail.html"));
    ASSERT_TRUE(compareView.AddPageFile(CompanyComparePage::kUrl,
                                        QTV_TEST_SOURCE_DIR "/company/pages/company_compare.html"));
    // The list page calls the page functions clickMe and clear, so both are defined to return
    // "true"; CallNames then reads the calls the fake view kept.
    for (const char* name : {"clickMe", "clear"})
      listView.DefineFunction(
          name, [](const std::vector<std::string>&) -> std::optional<std::string> { return "true"; });
    list.Load();
    detail.Load();
    compare.Load();
    ASSERT_TRUE(listView.FinishLoading());
    // Each page asks its view to load first; FinishLoading then completes the load on the fake
    // view, and every test needs all three pages loaded.
    ASSERT_TRUE(detailView.FinishLoading());
    ASSERT_TRUE(compareView.FinishLoading());
    owner.sName = "王-建国";
    param.sPlaceName = "深圳";
    param.sTradeName = "科技";
    param.iNameLength = 2;
  }
  // The centre panel shows 深圳林达科技, analysed.
  void Analyse(bool chart = false) {
    // The chart flag goes into param before SetRequest, so the engine and the centre both get it.
    param.bUseBossBaZi = chart;
    engine.SetRequest(owner, param);
    workspace.centre.SetRequest(owner, param);
    workspace.centre.SetStrokeCombination("08-12");
    workspace.centre.Select(0, "林");
    workspace.centre.Select(1, "达");
    ASSERT_TRUE(workspace.centre.Analyse());
  }
  // Formats each recorded call as name(first argument), for example clickMe(3); at(0) throws for a
  // call made without arguments.
  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const auto& call : listView.Calls()) names.push_back(call.name + "(" + call.args.at(0) + ")");
    return names;
  }

  FakeCompanyEngine engine;
  TestWorkspace workspace{engine};
  FakeHtmlView listView, detailView, compareView;
  CompanyListPage list{listView, workspace};
  CompanyDetailPage detail{detailView, workspace};
  CompanyComparePage compare{compareView, workspace};
  COMPANY_PEOPLE_INFO owner;
  COMPANY_TOVIN_PARAM param;
};

TEST_F(CompanyPagesTest, TheListShowsTheCombinationsAndHandsTheClickedOneOn) {
  // Before any list is shown, NAME_GROUP holds the "no suitable combination" text from the page
  // file.
  EXPECT_EQ(listView.Text("NAME_GROUP"), "没有合适的名称组合");
  list.ShowNameList(CompanyRun::ListHtml({"08-12", "10-11", "12-13"}));
  EXPECT_EQ(listView.Texts(Find::Class("li")), (std::vector<std::string>{"08-12", "10-11", "12-13"}));
  list.SelectFirstCombination("08-12");
  ASSERT_TRUE(listView.Click(Find::Class("li").Text("12-13")));
  EXPECT_EQ(workspace.taken, (std::vector<std::string>{"08-12", "12-13"}));
  // The ids from ListHtml count from 1, so clicking 12-13, the third item, calls clickMe(3), while
  // selecting 08-12 first calls clickMe(1).
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"clear(0)", "clear(0)", "clickMe(1)", "clickMe(3)"}));
  list.SelectFirstCombination("");
  EXPECT_EQ(workspace.taken.size(), 2u) << "an empty combination selects nothing";
  // An empty list removes every item and brings the placeholder text back.
  list.ShowNameList({});
  EXPECT_EQ(listView.Count(Find::Class("li")), 0);
  EXPECT_EQ(listView.Text("NAME_GROUP"), "没有合适的名称组合");
}

TEST_F(CompanyPagesTest, TheDetailPageExplainsTheNameWithEveryTextEscaped) {
  owner.iYear = 1990;
  owner.iMonth = 5;
  owner.iDay = 15;
  owner.iHour = 9;
  owner.iMinute = 5;
  Analyse(true);
  // In the next test, true as the last argument makes ADD_COLLECT read 已收藏 at once; here it reads
  // 已收藏 only after the AddIntoCompare click.
  detail.Show(workspace.centre.Analysis(), true, false);
  EXPECT_EQ(detailView.Text("GSMC"), "名称“深圳林达科技”");
  // Bold markup in the explanation comes out escaped, so it shows as text and not as markup.
  EXPECT_NE(detailView.InnerHtml("ZM_EXP").find("&lt;b&gt;字义&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(detailView.Text("ZM_EXP").find("林（lin，lín）"), std::string::npos);
  // 深 belongs to the place name, and only 林 and 达 get an explanation.
  EXPECT_EQ(detailView.Text("ZM_EXP").find("深"), std::string::npos) << "only the chosen characters";
  EXPECT_NE(detailView.Text("GJ_EXP").find("行运格：20[癸水]"), std::string::npos);
  EXPECT_NE(detailView.Text("BOSS_NAME_WUGE").find("三才配置：金土木"), std::string::npos);
  EXPECT_EQ(detailView.Text("NAME_SCORE"), "87");
  EXPECT_NE(detailView.InnerHtml("QMJY").find("人格土生行运格金，吉利！<br"), std::string::npos);
  EXPECT_NE(detailView.Text("BOSS_BAZI").find("生日：1990年5月15日09时05分"), std::string::npos);
  EXPECT_NE(detailView.Text("BOSS_BAZI").find("生日四柱：庚午"), std::string::npos);

  // The click goes through CollectShownName, so the centre's collection grows to one entry.
  ASSERT_TRUE(detailView.Click(Find::Id("OnClickHref").Value("AddIntoCompare")));
  EXPECT_EQ(detailView.Text("ADD_COLLECT"), "已收藏");
  EXPECT_EQ(workspace.centre.Collection().size(), 1u);
  ASSERT_TRUE(detailView.Click(Find::Id("OnClickHref").Value("BackToPlate")));
  EXPECT_EQ(workspace.backs, 1);
}

TEST_F(CompanyPagesTest, WithoutTheOwnersChartTheDetailPageSaysSo) {
  Analyse(false);
  detail.Show(workspace.centre.Analysis(), false, true);
  const std::string chart = detailView.Text("BOSS_BAZI");
  EXPECT_NE(chart.find("没有结合法人的八字"), std::string::npos);
  // Without the chart, no raw -1 from the owner's date fields may reach the text.
  EXPECT_EQ(chart.find("-1"), std::string::npos);
  EXPECT_EQ(detailView.Text("ADD_COLLECT"), "已收藏");
}

TEST_F(CompanyPagesTest, TheComparePageListsDeletesAndAsksBeforeDeletingAll) {
  EXPECT_NE(compareView.Text("COMPANY_NAME_CMP").find("收藏夹是空的"), std::string::npos);
  // Delete-all on an empty collection returns without asking.
  ASSERT_TRUE(compareView.Click(Find::Id("OnClickHref").Value("DeleteAllItem")));
  EXPECT_TRUE(workspace.questions.empty()) << "nothing to delete, nothing asked";

  Analyse();
  workspace.centre.Collect();
  // Swapping 达 for 富 and analysing again makes 深圳林富科技 the shown name, which is then collected as
  // the second entry.
  workspace.centre.Select(1, "富");
  ASSERT_TRUE(workspace.centre.Analyse());
  workspace.centre.Collect();
  compare.Fill();
  EXPECT_EQ(compareView.Texts(Find::Class("name")),
            (std::vector<std::string>{"深圳林达科技", "深圳林富科技"}));

  // Deleting another name than the one shown leaves the centre's box alone.
  ASSERT_TRUE(compareView.Click(Find::Class("del").Value("0")));
  // The removed entry was 深圳林达科技, while 深圳林富科技 is shown, so CollectionChanged is not called.
  EXPECT_EQ(workspace.changes, 0);
  EXPECT_EQ(compareView.Texts(Find::Class("name")), std::vector<std::string>{"深圳林富科技"});
  // Index 0 is now 深圳林富科技, the shown name, so this removal reports one change.
  ASSERT_TRUE(compareView.Click(Find::Class("del").Value("0")));
  EXPECT_EQ(workspace.changes, 1) << "the name shown left the collection";

  workspace.centre.Collect();
  compare.Fill();
  // With the answer set to no, the question is asked but the single entry stays.
  workspace.answer = false;
  ASSERT_TRUE(compareView.Click(Find::Id("OnClickHref").Value("DeleteAllItem")));
  EXPECT_EQ(workspace.questions, std::vector<std::string>{"确定要删除所有收藏信息？"});
  EXPECT_EQ(workspace.centre.Collection().size(), 1u);
  workspace.answer = true;
  ASSERT_TRUE(compareView.Click(Find::Id("OnClickHref").Value("DeleteAllItem")));
  EXPECT_TRUE(workspace.centre.Collection().empty());
  EXPECT_NE(compareView.Text("COMPANY_NAME_CMP").find("收藏夹是空的"), std::string::npos);
  ASSERT_TRUE(compareView.Click(Find::Id("OnClickHref").Value("BackToPlate")));
  EXPECT_EQ(workspace.backs, 1);
}

// TableHtml escapes the name text, so a name holding tags cannot add markup to the table.
TEST_F(CompanyPagesTest, CompareRowsEscapeTheirTexts) {
  CollectedCompanyName c;
  c.sName = "<i>华</i>";
  const std::string html = CompanyComparePage::TableHtml({c}).str();
  EXPECT_NE(html.find("&lt;i&gt;华&lt;/i&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<i>"), std::string::npos);
}

}  // namespace
}  // namespace naming
