// The result list and the look-all page: how groups and names are paged and laid out, which key
// each name carries, the gathered group's forms, the child's chart block, and what clicks ask of
// the workspace.
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "modules/naming/chinese/LookAllPage.h"
#include "modules/naming/chinese/Pager.h"
#include "modules/naming/chinese/ResultListPage.h"
#include "modules/naming/chinese/tests/WorkspaceFixtures.h"
#include "platform/html/FakeHtmlView.h"

namespace {

using naming::ChineseNamingModel;
using naming::LookAllPage;
using naming::ResultListPage;
using naming::testing::FakeEngine;
using naming::testing::MakeDepartGroup;
using naming::testing::MakeGroup;
using naming::testing::MakeRequest;
using naming::testing::TestWorkspace;
using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;

TEST(PagerTest, MovesAndCounts) {
  struct Case {
    int items, pageSize;
    std::vector<int> moves;  // 0 first, 1 previous, 2 next, 3 last
    int page, pages;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {0, 5, {0}, 0, 0, {}},
      {0, 5, {3, 2, 1}, 0, 0, {}},
      {11, 5, {0}, 1, 3, {0, 1, 2, 3, 4}},
      {11, 5, {0, 2, 2}, 3, 3, {10}},
      {11, 5, {3, 2}, 3, 3, {10}},  // next on the last page shows it again
      {11, 5, {0, 1}, 1, 3, {0, 1, 2, 3, 4}},
      {11, 5, {3, 1}, 2, 3, {5, 6, 7, 8, 9}},
      {10, 5, {3}, 2, 2, {5, 6, 7, 8, 9}},
      {351, 350, {3}, 2, 2, {350}},
  };
  for (const Case& c : cases) {
    CPager<int> pager(c.pageSize);
    std::vector<int> items(c.items);
    for (int i = 0; i < c.items; ++i) items[i] = i;
    pager.SetData(items);
    std::vector<int> out{-1};
    for (int move : c.moves) {
      if (move == 0) pager.First(out);
      if (move == 1) pager.Previous(out);
      if (move == 2) pager.Next(out);
      if (move == 3) pager.Last(out);
    }
    SCOPED_TRACE(testing::Message() << c.items << " items of " << c.pageSize);
    EXPECT_EQ(pager.GetCurrentPage(), c.page);
    EXPECT_EQ(pager.GetPageCount(), c.pages);
    if (c.items > 0) {
      EXPECT_EQ(out, c.shown);
    }
  }
  CPager<int> pager(5);
  pager.SetData(std::vector<int>(11));
  std::vector<int> out{7};
  EXPECT_FALSE(pager.Goto(1, out)) << "already there";
  EXPECT_FALSE(pager.Goto(4, out));
  EXPECT_EQ(out, std::vector<int>{7});
  EXPECT_TRUE(pager.Goto(3, out));
  EXPECT_EQ(out.size(), 1u);
}

class ResultPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view.AddPageFile(ResultListPage::kUrl, QTV_TEST_SOURCE_DIR "/chinese/pages/result.html"));
    view.DefineFunction("ShowBazi",
                        [this](const std::vector<std::string>& args) -> std::optional<std::string> {
                          baziCalls.push_back(args.at(0));
                          return "true";
                        });
  }
  // A run of these groups, loaded into the page as the workspace does after a run.
  void Run(std::vector<TOVIN_GROUP> groups, const TOVIN_USER_INFO& request = MakeRequest()) {
    page.Load();
    ASSERT_TRUE(view.FinishLoading());
    engine.groups = std::move(groups);
    workspace.model.SetUserInfo(request);
    ASSERT_TRUE(workspace.model.PrepareRun());
    workspace.model.Generate();
    page.pager.SetData(workspace.model.GetShownGroups());
    page.ShowPage(ResultListPage::kFirst);
  }
  FakeEngine engine;
  TestWorkspace workspace{engine};
  FakeHtmlView view;
  bool collect = true;
  std::vector<std::pair<int, int>> menus;
  std::vector<std::string> baziCalls;
  ResultListPage page{view, workspace, engine, [this](int x, int y) {
                        menus.push_back({x, y});
                        return collect;
                      }};
};

TEST_F(ResultPageTest, PagesHoldFiveGroupsAndKeysCountThroughTheWholeList) {
  std::vector<TOVIN_GROUP> groups;
  for (int i = 0; i < 11; ++i) groups.push_back(MakeGroup("王", 1010 + i, 3, 99.0 - i));
  Run(groups);
  EXPECT_EQ(view.Count(Find::Class("scorecell")), 5);
  EXPECT_EQ(workspace.model.ViewMode(), ChineseNamingModel::kViewPage);
  EXPECT_EQ(workspace.GetShownGroups().size(), 5u) << "the shown page is the workspace's list";
  page.ShowPage(ResultListPage::kLast);
  EXPECT_EQ(page.pager.GetCurrentPage(), 3);
  ASSERT_EQ(view.Count(Find::Class("scorecell")), 1);
  EXPECT_EQ(view.Count(Find::Class("name").Value("11_1")), 1);
  EXPECT_EQ(view.Texts(Find::Id("OnClickAll")).size(), 1u);
  EXPECT_EQ(view.Attribute("OnClickAll", "value"), "11");
  EXPECT_EQ(view.Texts(Find::Class("colorb")).at(0), "89.0");
  page.GotoPage(2);
  EXPECT_EQ(view.Count(Find::Class("name").Value("6_3")), 1);
}

TEST_F(ResultPageTest, TheGridAlwaysHasFourRowsAndEndsWithTheLinkToAllNames) {
  struct Case {
    int names;
    bool three;
    int shown;       // name cells
    int linkColumn;  // 1-based column of "查看所有" in its row
    int columns;
  };
  const Case cases[] = {
      {21, false, 21, 1, 7}, {30, false, 27, 7, 7}, {3, false, 3, 4, 7},
      {0, false, 0, 1, 7},   {25, true, 19, 5, 5},  {4, true, 4, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.names << (c.three ? " three-character" : "") << " names");
    const auto item = ResultListPage::GroupItem(
        MakeGroup("王", 1111, c.names, 90, c.three), 1,
        ResultListPage::ShapeFor({MakeGroup("王", 1111, 1, 90, c.three)}, "王"), "王");
    FakeHtmlView v;
    v.AddPage("x", "<ul id=\"list\"></ul>");
    v.Load("x");
    v.FinishLoading();
    v.SetInnerHtml("list", item);
    EXPECT_EQ(v.Count(Find::Class("namerow")), 4);
    EXPECT_EQ(v.Count(Find::Class("name")), c.shown);
    // Each row holds the column count of cells.
    const std::string markup = v.InnerHtml("list");
    size_t rowStart = 0, rows = 0;
    while ((rowStart = markup.find("<tr class=\"namerow\">", rowStart)) != std::string::npos) {
      const size_t end = markup.find("</tr>", rowStart);
      const std::string row = markup.substr(rowStart, end - rowStart);
      size_t cells = 0;
      for (size_t p = row.find("<td"); p != std::string::npos; p = row.find("<td", p + 1)) ++cells;
      EXPECT_EQ(cells, static_cast<size_t>(c.columns)) << "row " << rows;
      const size_t link = row.find("OnClickAll");
      if (link != std::string::npos) {
        size_t column = 0;
        for (size_t p = row.find("<td"); p != std::string::npos && p < link; p = row.find("<td", p + 1))
          ++column;
        EXPECT_EQ(static_cast<int>(column), c.linkColumn);
      }
      rowStart = end;
      ++rows;
    }
  }
}

TEST_F(ResultPageTest, AThreeCharacterFirstGroupSetsFiveColumnsForTheWholePage) {
  Run({MakeGroup("王", 1010, 30, 95, true), MakeGroup("王", 1111, 30, 94)});
  EXPECT_EQ(view.Count(Find::Class("name")), 19 + 19);
}

TEST_F(ResultPageTest, TheGatheredGroupShowsItsOwnFormsAndTheRunsSurname) {
  Run({MakeGroup("欧阳", 1010, 2), MakeDepartGroup(3)});
  const auto scoreLines = view.Texts(Find::Class("bordera"));
  ASSERT_EQ(scoreLines.size(), 4u);
  EXPECT_EQ(scoreLines[2], "其他： 地格：不限天格：不限人格：不限外格：不限总格：不限");
  EXPECT_EQ(scoreLines[3],
            "三才五行：不限基 础 运：不限成 功 运：不限人际关系：不限三才数理：不限笔画组合：4其它");
  EXPECT_EQ(scoreLines[0], "总分：90.0地格：半吉天格：吉人格：吉外格：吉总格：凶");
  EXPECT_EQ(scoreLines[1],
            "三才五行：木火土基 础 运：凶成 功 运：吉人际关系：半吉三才数理：吉笔画组合：4-10-10");
  const auto names = view.Texts(Find::Class("name"));
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names[2].substr(0, 3), "王") << "gathered names take the run's surname";
  EXPECT_EQ(names[2].size(), 9u);
  EXPECT_EQ(names[0].substr(0, 6), "欧阳");
}

TEST_F(ResultPageTest, TextsFromTheRunAreShownAsText) {
  TOVIN_GROUP g = MakeGroup("<i>王</i>", 1010, 1);
  g.sThreeTalent = "木<b>火</b>";
  g.fit_name_vcr[0].sNameStr = "\"浩\"&<然>";
  Run({g});
  EXPECT_EQ(view.Texts(Find::Class("name")).at(0), "<i>王</i>\"浩\"&<然>");
  EXPECT_EQ(view.Texts(Find::Class("talent")).at(0), "木<b>火</b>");
  EXPECT_EQ(view.Count(Find{}.Text("火")), 0);
}

TEST_F(ResultPageTest, TheChartBlockFoldsAndStaysFoldedAcrossPages) {
  std::vector<TOVIN_GROUP> groups;
  for (int i = 0; i < 7; ++i) groups.push_back(MakeGroup("王", 1010 + i, 2));
  Run(groups);
  EXPECT_EQ(view.Text("ShowBazi"), "↑收起八字信息");
  EXPECT_EQ(view.Style("BaziInfo", "display"), "table");
  EXPECT_NE(view.Text("baseInfoId").find("王氏"), std::string::npos);
  EXPECT_NE(view.Text("baseInfoId").find("龙年"), std::string::npos);
  ASSERT_TRUE(view.Click(Find::Id("ShowBazi")));
  EXPECT_EQ(baziCalls, std::vector<std::string>{"1"});
  page.ShowPage(ResultListPage::kNext);
  EXPECT_EQ(view.Text("ShowBazi"), "↓显示八字信息");
  EXPECT_EQ(view.Style("BaziInfo", "display"), "none");
  view.Click(Find::Id("ShowBazi"));
  EXPECT_EQ(baziCalls.back(), "0");
  ASSERT_TRUE(view.Click(Find::Id("xystz")));
  EXPECT_EQ(workspace.xysOpened, 1);
}

TEST_F(ResultPageTest, AnAnimalOutsideTheTwelveGetsTheFirstRowsRadicals) {
  TOVIN_USER_DETAIL d;
  d.sSxInfo = "麒麟";
  FakeHtmlView v;
  v.AddPage("x", "<div id=\"b\"></div>");
  v.Load("x");
  v.FinishLoading();
  v.SetInnerHtml("b", ResultListPage::BaziBlock(d, true));
  EXPECT_EQ(v.Texts(Find::Class("good")).at(0), "米,豆,木,玉,月,田,辰,艹,亻,宀,钅,鱼");
  EXPECT_EQ(v.Texts(Find::Class("bad")).at(0), "马,羊,皮,石,力,刀,山,弓,土,欠,酉,才,火,车,氵,心");
}

// The note comes with the run's answer, never from the page file by itself nor from a page loaded
// before the first run, so a run that finds names does not say it found none while they come.
TEST_F(ResultPageTest, ARunWithoutGroupsSaysSoUnderTheChart) {
  page.Load();
  ASSERT_TRUE(view.FinishLoading());
  EXPECT_EQ(view.Text("tableUlId"), "") << "no run yet";
  Run({});
  EXPECT_EQ(view.Text("tableUlId"), "没有找到符合条件的名字。");
  EXPECT_EQ(view.Count(Find::Class("scorecell")), 0);
  EXPECT_NE(view.Text("baseInfoId").find("八  字"), std::string::npos);
  EXPECT_EQ(page.pager.GetCurrentPage(), 0);
  EXPECT_EQ(page.pager.GetPageCount(), 0);

  // A name database that cannot answer is no matter of filters or of the fixed character.
  engine.databaseAnswers = false;
  Run({}, MakeRequest("李"));
  EXPECT_EQ(view.Text("tableUlId"), "起名所需的字库数据缺失或已损坏，暂时无法起名。请重新安装本软件后再试。");
  Run({MakeGroup("王", 101, 3)});
  EXPECT_EQ(view.Count(Find::Class("scorecell")), 1) << "a run with names shows them, whatever the probe";
}

// A fixed character that makes an ill word with the surname is named with the word the family would
// hear, whatever the filters, since none brings a name back; otherwise the note points at the fixed
// character and at the filters only where the family set one.
TEST_F(ResultPageTest, ARunWithoutGroupsSaysWhatWouldBringNames) {
  const struct {
    const char* what;
    const char* surname;
    const char* fixed;  // empty: none
    std::optional<FixedCharClash> clash;
    bool filtered;
    const char* note;
  } cases[] = {
      {"a clash heard as a word", "吴", "赖", FixedCharClash{"吴赖", "无赖", HeardKind::kTease, false}, true,
       "没有找到符合条件的名字：指定的“赖”字与姓“吴”连读像“无赖”，请换一个指定的字再试。"},
      {"the surname said twice", "陈", "宸", FixedCharClash{"陈宸", "", HeardKind::kNone, false}, false,
       "没有找到符合条件的名字：指定的“宸”字与姓“陈”读音相同，连读像把姓念了两遍，请换一个指定的字再试。"},
      {"the last of two surname characters said twice", "欧阳", "扬",
       FixedCharClash{"阳扬", "", HeardKind::kNone, false}, false,
       "没有找到符合条件的名字：指定的“扬”字与姓“欧阳”的“阳”字读音相同，请换一个指定的字再试。"},
      {"a clash near a word", "燕", "思", FixedCharClash{"燕思", "淹死", HeardKind::kNear, false, true},
       false, "没有找到符合条件的名字：指定的“思”字与姓“燕”连读听来接近“淹死”，请换一个指定的字再试。"},
      {"a clash the database could not judge", "李", "思", FixedCharClash{"李思", "", HeardKind::kNone, true},
       false, "起名所需的字库数据缺失或已损坏，暂时无法起名。请重新安装本软件后再试。"},
      {"no clash, no filter", "王", "伟", std::nullopt, false,
       "没有找到符合条件的名字，可以换一个指定的字再试。"},
      {"no clash, a filter", "张", "伟", std::nullopt, true,
       "没有找到符合条件的名字，可以换一个指定的字或放宽过滤条件再试。"},
      {"no fixed character, a filter", "王", "", std::nullopt, true,
       "没有找到符合条件的名字，可以放宽过滤条件再试。"},
      {"no fixed character, no filter", "李", "", std::nullopt, false, "没有找到符合条件的名字。"},
  };
  // Each request differs from the one before, so each runs.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TOVIN_USER_INFO request = MakeRequest(c.surname);
    request.bSetName = request.bFristName = *c.fixed != '\0';
    request.sSetName = c.fixed;
    engine.clash = c.clash;
    Run({}, request);
    if (c.filtered) {
      // The filter panel's "过 滤" over the run: the list starts again at its first page.
      TOVIN_FILTER_INFO filter;
      filter.iGjScore = 90;
      workspace.model.ApplyFilter(filter);
      page.pager.SetData(workspace.model.GetShownGroups());
      page.ShowPage(ResultListPage::kFirst);
    }
    EXPECT_EQ(view.Text("tableUlId"), c.note);
  }
}

// The family left the results: the page stands blank at once, chart and list, and says nothing
// until it is drawn again; the same run comes back on the page it was left on, a new run on its first.
TEST_F(ResultPageTest, ALeftRunLeavesNothingInThePageUntilItIsDrawnAgain) {
  for (const int groups : {0, 7}) {
    SCOPED_TRACE(groups);
    std::vector<TOVIN_GROUP> run;
    for (int i = 0; i < groups; ++i) run.push_back(MakeGroup("王", 1010 + i, 3, 99.0 - i));
    Run(run, MakeRequest(groups ? "王" : "费"));
    page.ShowPage(ResultListPage::kNext);
    const std::string list = view.Text("tableUlId"), chart = view.Text("baseInfoId");
    ASSERT_NE(list, "");
    page.Blank();
    EXPECT_EQ(view.Text("tableUlId"), "");
    EXPECT_EQ(view.Text("baseInfoId"), "");
    page.RedrawPage();
    EXPECT_EQ(view.Text("tableUlId"), list);
    EXPECT_EQ(view.Text("baseInfoId"), chart);
    EXPECT_EQ(page.pager.GetCurrentPage(), groups ? 2 : 0);
  }
  page.Blank();
  Run({MakeGroup("李", 1010, 3, 98.0)}, MakeRequest("李"));
  EXPECT_NE(view.Text("tableUlId").find("李"), std::string::npos);
  EXPECT_NE(view.Text("baseInfoId").find("八  字"), std::string::npos);
}

TEST_F(ResultPageTest, ClicksAndTheContextMenuReachTheWorkspace) {
  std::vector<TOVIN_GROUP> groups;
  for (int i = 0; i < 6; ++i) groups.push_back(MakeGroup("王", 1010 + i, 3));
  Run(groups);
  page.ShowPage(ResultListPage::kNext);
  workspace.SetViewMode(ChineseNamingModel::kViewAll);
  ASSERT_TRUE(view.Click(Find::Class("name").Value("6_2")));
  EXPECT_EQ(workspace.explained, std::vector<std::string>{"6_2"});
  EXPECT_EQ(workspace.model.ViewMode(), ChineseNamingModel::kViewPage);

  ASSERT_TRUE(view.ContextMenu(Find::Class("name").Value("6_3"), 40, 50));
  EXPECT_EQ(menus, (std::vector<std::pair<int, int>>{{40, 50}}));
  EXPECT_EQ(workspace.collected, std::vector<std::string>{"6_3"});
  collect = false;
  view.ContextMenu(Find::Class("name").Value("6_1"));
  EXPECT_EQ(workspace.collected.size(), 1u) << "the menu was dismissed";
  view.ContextMenu(Find::Id("OnClickAll"));
  EXPECT_EQ(menus.size(), 2u) << "no menu away from a name";

  ASSERT_TRUE(view.Click(Find::Id("OnClickAll")));
  EXPECT_EQ(workspace.lookAll, std::vector<int>{6});
  EXPECT_TRUE(workspace.notes.empty());
  engine.groups.back().fit_name_vcr.clear();
  view.Click(Find::Id("OnClickAll"));
  EXPECT_EQ(workspace.notes, std::vector<std::string>{"没有符合您所要求的名字"});
  workspace.guest = true;
  view.Click(Find::Id("OnClickAll"));
  EXPECT_EQ(workspace.notes.back(), "请您先登录软件");
  EXPECT_EQ(workspace.lookAll.size(), 2u) << "the guest is not shown the names";
}

TEST_F(ResultPageTest, NamesByPositionForTheExplanation) {
  Run({MakeGroup("王", 1010, 3, 97.5), MakeDepartGroup(2)});
  double score = 0;
  const PEP_NAME name = page.GetNameAt(1, 1, &score);
  EXPECT_EQ(name.sFamilyName, "王");
  EXPECT_EQ(name.sSecondName, engine.groups[1].fit_name_vcr[1].sNameStr);
  EXPECT_DOUBLE_EQ(score, 80.5) << "the gathered name's own score";
  EXPECT_TRUE(page.GetNameAt(0, 3).sSecondName.empty());
  EXPECT_TRUE(page.GetNameAt(2, 0).sFamilyName.empty());
}

class LookAllTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view.AddPageFile(LookAllPage::kUrl, QTV_TEST_SOURCE_DIR "/chinese/pages/lookall.html"));
    page.Load();
    ASSERT_TRUE(view.FinishLoading());
  }
  // Shows every name of the group-th group (from 1) of a run, as the workspace does.
  void ShowGroup(std::vector<TOVIN_GROUP> groups, int number) {
    engine.groups = std::move(groups);
    workspace.model.SetUserInfo(MakeRequest());
    workspace.model.PrepareRun();
    workspace.model.Generate();
    const TOVIN_GROUP* g = workspace.model.FillGroupNames(number);
    ASSERT_TRUE(g);
    page.pager.SetPageSize(LookAllPage::kNamesPerPage);
    page.pager.SetData(g->fit_name_vcr);
    page.SetGroupIndex(number - 1);
    page.ShowPage(LookAllPage::kFirst);
  }

  FakeEngine engine;
  TestWorkspace workspace{engine};
  FakeHtmlView view;
  bool collect = true;
  LookAllPage page{view, workspace, [this](int, int) { return collect; }};
};

TEST_F(LookAllTest, PagesOf350NamesWithKeysCountedThroughTheGroup) {
  ShowGroup({MakeGroup("王", 1010, 2), MakeGroup("王", 1111, 2), MakeGroup("王", 1212, 351, 96.5)}, 3);
  EXPECT_EQ(view.Text("CurrentPage"), "1");
  EXPECT_EQ(view.Text("TotalPages"), "2");
  EXPECT_EQ(view.Count(Find::Class("name")), 350);
  EXPECT_EQ(view.Count(Find::Class("namerow")), 26) << "25 rows of 14, then an empty row";
  EXPECT_EQ(view.Texts(Find::Class("live")), (std::vector<std::string>{"下一页", "末页"}));
  EXPECT_EQ(view.Text("ScoreId"), "96.5");
  EXPECT_EQ(view.Text("WuXin"), "木火土");
  EXPECT_EQ(view.Text("ChengGong"), "吉");
  EXPECT_EQ(view.Text("JiChu"), "凶");
  EXPECT_EQ(view.Text("RenJi"), "半吉");

  ASSERT_TRUE(view.Click(Find::Id("OnClickHref").Value("下一页")));
  EXPECT_EQ(view.Text("CurrentPage"), "2");
  ASSERT_EQ(view.Count(Find::Class("name")), 1);
  EXPECT_EQ(view.Count(Find::Class("name").Value("3_351")), 1);
  EXPECT_EQ(view.Texts(Find::Class("live")), (std::vector<std::string>{"首页", "上一页"}));
  const std::string grid = view.InnerHtml("tableLookAll");
  size_t fillers = 0;
  for (size_t p = grid.find("width=\"58\""); p != std::string::npos; p = grid.find("width=\"58\"", p + 1))
    ++fillers;
  EXPECT_EQ(fillers, 13u);
  page.ShowPage(LookAllPage::kNext);
  EXPECT_EQ(view.Text("CurrentPage"), "2") << "next on the last page stays there";
  page.ShowPage(LookAllPage::kFirst);
  page.ShowPage(LookAllPage::kPrevious);
  EXPECT_EQ(view.Text("CurrentPage"), "1");
  EXPECT_EQ(view.Texts(Find::Class("name")).at(4).substr(0, 3), "王");
  EXPECT_EQ(view.Count(Find::Class("name").Value("3_5")), 1);
}

// The family left the page: it lets the group go at once, bar, pages and names, and shows nothing of
// it until the next group's names.
TEST_F(LookAllTest, ALeftGroupLeavesNothingInThePage) {
  ShowGroup({MakeGroup("王", 1010, 2), MakeGroup("王", 1111, 351, 96.5)}, 2);
  ASSERT_EQ(view.Count(Find::Class("name")), 350);
  page.Forget();
  EXPECT_EQ(view.Count(Find::Class("name")), 0);
  EXPECT_EQ(view.Count(Find::Class("live")), 0);
  for (const char* id : {"ScoreId", "WuXin", "ChengGong", "JiChu", "RenJi"})
    EXPECT_EQ(view.Text(id), "") << id;
  EXPECT_EQ(view.Text("CurrentPage") + "/" + view.Text("TotalPages"), "0/0");
  EXPECT_EQ(page.pager.GetPageCount(), 0);

  ShowGroup({MakeGroup("李", 1010, 3, 98.0)}, 1);
  EXPECT_EQ(view.Count(Find::Class("name")), 3);
  EXPECT_EQ(view.Texts(Find::Class("name")).at(0).substr(0, 3), "李");
  EXPECT_EQ(view.Text("ScoreId"), "98.0");
}

TEST_F(LookAllTest, RowsOfFourteenOrTenAndTheGatheredGroupsBar) {
  ShowGroup({MakeGroup("王", 1010, 14)}, 1);
  EXPECT_EQ(view.Count(Find::Class("namerow")), 2) << "one full row, then an empty one";
  ShowGroup({MakeGroup("王", 1010, 12, 90, true)}, 1);
  EXPECT_EQ(view.Count(Find::Class("namerow")), 2) << "ten three-character names to a row";
  EXPECT_EQ(view.Texts(Find::Class("live")), std::vector<std::string>{}) << "one page: no live link";
  ShowGroup({MakeGroup("李", 1010, 2), MakeDepartGroup(3)}, 2);
  EXPECT_EQ(view.Text("ScoreId"), "其他");
  EXPECT_EQ(view.Text("RenJi"), "不限");
  EXPECT_EQ(view.Texts(Find::Class("name")).at(0).substr(0, 3), "王");
}

TEST_F(LookAllTest, LongerFullNamesGetFewerWiderCellsToARow) {
  struct Case {
    const char* surname;
    bool threeCharacters;
    size_t perRow;
  };
  const Case cases[] = {{"王", false, 14}, {"王", true, 10}, {"欧阳", false, 10}, {"欧阳", true, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.surname) + (c.threeCharacters ? " with three-character given names" : ""));
    const std::string grid =
        LookAllPage::NameGrid(MakeGroup(c.surname, 1010, 30, 90, c.threeCharacters).fit_name_vcr, 1, 0,
                              c.surname)
            .str();
    const std::string firstRow = grid.substr(0, grid.find("</tr>"));
    size_t cells = 0;
    for (size_t p = firstRow.find("<td"); p != std::string::npos; p = firstRow.find("<td", p + 1)) ++cells;
    EXPECT_EQ(cells, c.perRow);
  }
}

TEST_F(LookAllTest, ClicksAndTheMenuOnlyOnNames) {
  ShowGroup({MakeGroup("王", 1010, 5)}, 1);
  workspace.SetViewMode(ChineseNamingModel::kViewPage);
  ASSERT_TRUE(view.Click(Find::Class("name").Value("1_4")));
  EXPECT_EQ(workspace.explained, std::vector<std::string>{"1_4"});
  EXPECT_EQ(workspace.model.ViewMode(), ChineseNamingModel::kViewAll);
  ASSERT_TRUE(view.ContextMenu(Find::Id("OnClickHref").Value("Back")));
  EXPECT_TRUE(workspace.collected.empty()) << "\"Back\" is not a name";
  ASSERT_TRUE(view.ContextMenu(Find::Class("name").Value("1_2")));
  EXPECT_EQ(workspace.collected, std::vector<std::string>{"1_2"});
  ASSERT_TRUE(view.Click(Find::Id("OnClickHref").Value("Back")));
  EXPECT_EQ(workspace.backs, 1);
}

}  // namespace
