// The workspace's windows over made-up runs: the result frame's paging bar, the options bar's
// tabs, the filter panel's controls and the explanation window's tabs and steps; and the
// workspace's own answers to a user who is not logged in, an empty collection and a repeated start.
#include <gtest/gtest.h>

#include <QTest>

#include "core/namerules/NameDbShape.h"
#include "modules/naming/chinese/gui/NameExplainDlg.h"
#include "modules/naming/chinese/gui/NameOptDlg.h"
#include "modules/naming/chinese/gui/NameResultDlg.h"
#include "modules/naming/chinese/gui/NameSplitDlg.h"
#include "modules/naming/chinese/gui/TovChinaNameDlg.h"
#include "modules/naming/chinese/tests/WorkspaceFixtures.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/testing/DropListWalker.h"

namespace {

using naming::testing::FakeEngine;
using naming::testing::MakeGroup;
using naming::testing::MakeRequest;
using naming::testing::TestWorkspace;
using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;

// Each test gets a fresh fixture with the fixture databases, a host installed over them, fake HTML
// pages and a fake engine that feeds the test workspace. Members are built in declaration order,
// so the engine exists before the workspace that takes it by reference, and the databases exist
// before the host points at them.
class WorkspaceWindowsTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    // The databases are set before Install, so the installed host carries them when the windows
    // under test are built.
    host.dbs = &dbs;
    host.Install();
  }
  // A run of `count` made-up groups in the test workspace.
  void Run(int count) {
    // Earlier groups are dropped, so each run holds exactly `count`. Group i gets code 1010 + i
    // and score 99.0 - i, so Run(11) scores from 99.0 down to 89.0.
    engine.groups.clear();
    for (int i = 0; i < count; ++i) engine.groups.push_back(MakeGroup("王", 1010 + i, 4, 99.0 - i));
    // An odd count asks for surname 王 and an even one, 0 included, asks for 李. The groups
    // themselves always carry 王.
    workspace.model.SetUserInfo(MakeRequest(count % 2 ? "王" : "李"));
    // The model is prepared and then generated, the same order the run test's workspace goes
    // through for each request.
    workspace.model.PrepareRun();
    workspace.model.Generate();
  }

  FixtureDbs dbs{true};
  PluginHost host;
  ScopedFakePages pages;
  FakeEngine engine;
  TestWorkspace workspace{engine};
};

// Drives the result frame's paging bar through every button and the page picker, then through
// leaving and returning to a run, a one-page run and an empty run. With 11 groups the frame shows
// three pages, the second holding five score cells.
TEST_F(WorkspaceWindowsTest, ThePagingBarFollowsThePage) {
  CNameResultDlg frame(workspace, engine);
  ASSERT_TRUE(frame.Create(nullptr, false));
  pages.FinishLoading();
  // The four paging buttons' enabled states as a string, in the order first, previous, next, last.
  // So "0011" means only next and last can be pressed.
  auto live = [&] {
    std::string states;
    for (int id : {CNameResultDlg::kIdFirst, CNameResultDlg::kIdPrevious, CNameResultDlg::kIdNext,
                   CNameResultDlg::kIdLast})
      states += frame.Button(id)->isEnabled() ? "1" : "0";
    return states;
  };
  // One paging action and what it must leave behind: the label text, the button string, the colour
  // mode and the picker's zero-based selection. In this run the colour mode is 2 on the first
  // page, 3 in between and 4 on the last.
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* label;
    const char* live;
    int colours;
    int picked;
  };
  Run(11);
  // The pager takes the model's shown groups only after the run. InitPageList, in the first step,
  // then builds the bar from them.
  frame.Page()->pager.SetData(workspace.GetShownGroups());
  const Step steps[] = {
      {"a new list", [&] { frame.InitPageList(); }, "第1/3页", "0011", 2, 0},
      {"next", [&] { frame.OnBtnNext(); }, "第2/3页", "1111", 3, 1},
      {"next to the last", [&] { frame.OnBtnNext(); }, "第3/3页", "1100", 4, 2},
      {"previous", [&] { frame.OnBtnPrev(); }, "第2/3页", "1111", 3, 1},
      {"last", [&] { frame.OnBtnLast(); }, "第3/3页", "1100", 4, 2},
      {"first", [&] { frame.OnBtnFirst(); }, "第1/3页", "0011", 2, 0},
      {"picker on the last page",
       [&] {
         frame.Picker()->SetCurSel(2);
         frame.OnSelchangePage();
       },
       "第3/3页", "1100", 4, 2},
      {"picker on page 2",
       [&] {
         frame.Picker()->SetCurSel(1);
         frame.OnSelchangePage();
       },
       "第2/3页", "1111", 3, 1},
  };
  for (const Step& s : steps) {
    s.act();
    // The trace is set after the action, so a failure names the step whose expectations failed.
    SCOPED_TRACE(s.what);
    EXPECT_EQ(frame.Label()->text().toStdString(), s.label);
    EXPECT_EQ(live(), s.live);
    EXPECT_EQ(frame.ColorMode(), s.colours);
    EXPECT_EQ(frame.Picker()->GetCurSel(), s.picked);
  }
  // The picker holds one entry per page.
  EXPECT_EQ(frame.Picker()->GetCount(), 3);
  // The last step left page 2 shown, a full page of five score cells.
  EXPECT_EQ(pages.Last("result.html")->Count(Find::Class("scorecell")), 5);
  frame.LeaveRun();  // the family left the results
  // Leaving clears everything: the label reads page 0 of 0, all buttons go off, the colour mode is
  // 1, the picker is empty and the table is empty.
  EXPECT_EQ(frame.Label()->text(), "第0/0页");
  EXPECT_EQ(live(), "0000");
  EXPECT_EQ(frame.ColorMode(), 1);
  EXPECT_EQ(frame.Picker()->GetCount(), 0);
  EXPECT_EQ(pages.Last("result.html")->Text("tableUlId"), "");
  frame.ReturnToRun();  // and came back to the same run: the page and the bar as they were left
  EXPECT_EQ(frame.Label()->text(), "第2/3页");
  EXPECT_EQ(live(), "1111");
  EXPECT_EQ(frame.ColorMode(), 3);
  EXPECT_EQ(frame.Picker()->GetCount(), 3);
  EXPECT_EQ(frame.Picker()->GetCurSel(), 1);
  EXPECT_EQ(pages.Last("result.html")->Count(Find::Class("scorecell")), 5);
  frame.LeaveRun();  // left again, for a new request this time

  // Three groups fit on one page, so the bar reads 1/1, every button is off and the colour mode
  // drops to 1, as for an empty frame.
  Run(3);
  frame.Page()->pager.SetData(workspace.GetShownGroups());
  frame.InitPageList();
  EXPECT_EQ(frame.Label()->text(), "第1/1页");
  EXPECT_EQ(live(), "0000");
  EXPECT_EQ(frame.ColorMode(), 1);
  EXPECT_EQ(frame.Picker()->GetCount(), 1);
  // An empty run leaves 0/0 and clears the single picker entry left from Run(3).
  Run(0);
  frame.Page()->pager.SetData(workspace.GetShownGroups());
  frame.InitPageList();
  EXPECT_EQ(frame.Label()->text(), "第0/0页");
  EXPECT_EQ(live(), "0000");
  EXPECT_EQ(frame.Picker()->GetCount(), 0) << "no pages of an earlier run are offered";
}

// The filter panel's lists with its advanced group out, and the result frame's page list over a
// run of three pages: each opens under its field on the first click, every entry in sight.
TEST_F(WorkspaceWindowsTest, EveryDropListOfTheFilterAndThePagingBarOpensWhole) {
  CNameSplitDlg filter(workspace);
  ASSERT_TRUE(filter.Create(nullptr, false));
  filter.show();
  // Clicking the advanced check shows the advanced group, so its lists are among those opened.
  QTest::mouseClick(filter.Check(CNameSplitDlg::kIdAdvanced), Qt::LeftButton);
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&filter, 8));
  filter.hide();

  CNameResultDlg frame(workspace, engine);
  ASSERT_TRUE(frame.Create(nullptr, false));
  pages.FinishLoading();
  // The run is made after the page finishes loading. The list is then built, so the page picker
  // holds its three entries when it is opened.
  Run(11);
  frame.Page()->pager.SetData(workspace.GetShownGroups());
  frame.InitPageList();
  // 812 by 645 is also one of the sizes checked in the layout test below.
  frame.resize(812, 645);
  frame.show();
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&frame, 1));
}

// At two sizes the HTML page keeps a 2-pixel margin on each side, starts at y 30 and leaves 40
// pixels below, which at 812 by 645 gives (2, 30, 808, 575). The page picker stays anchored to the
// bottom-right corner, with its right edge at width - 61 (751) and its bottom at height - 16
// (629). The last button stays left of the picker and the back button stays at top 3.
TEST_F(WorkspaceWindowsTest, TheResultFrameKeepsItsPagingBarInPlace) {
  CNameResultDlg frame(workspace, engine);
  ASSERT_TRUE(frame.Create(nullptr, false));
  frame.show();
  for (QSize size : {QSize(812, 645), QSize(1000, 500)}) {
    frame.resize(size);
    const QRect page = frame.HtmlPage().geometry();
    EXPECT_EQ(page, QRect(2, 30, size.width() - 4, size.height() - 70));
    const QRect picker = frame.Picker()->geometry();
    EXPECT_EQ(picker.right(), size.width() - 61);
    EXPECT_EQ(picker.bottom(), size.height() - 16);
    EXPECT_LT(frame.Button(CNameResultDlg::kIdLast)->geometry().right(), picker.left());
    EXPECT_EQ(frame.Button(CNameResultDlg::kIdBack)->geometry().top(), 3);
  }
  // The title's seal, drawn at (15, 8) in its own size, shows whole above the page, left of the title.
  const std::unique_ptr<QImage> seal = naming::LoadHostImage("Image/Normal/Tovin/图标-标识.png");
  ASSERT_TRUE(seal);
  // The seal must end above the page's top edge of 30, so its height can be at most 22.
  EXPECT_LE(8 + seal->height(), frame.HtmlPage().geometry().top());
  // Only the label with the frame's title text is checked. Its left edge must clear the seal's
  // right edge by at least 4 pixels.
  for (const CZirIreStatic* title : frame.findChildren<CZirIreStatic*>()) {
    if (title->text() == "命理分析及取名结果") {
      EXPECT_LE(15 + seal->width(), title->geometry().left() - 4);
    }
  }
}

TEST_F(WorkspaceWindowsTest, TheOptionsBarShowsOneTabAtATime) {
  CNameOptDlg bar(workspace);
  ASSERT_TRUE(bar.Create(nullptr, false));
  bar.resize(208, 600);
  bar.show();
  EXPECT_TRUE(bar.Filter().isVisible());
  EXPECT_FALSE(bar.Favorites().isVisible());
  EXPECT_FALSE(bar.FilterTab()->isEnabled()) << "the shown tab is the disabled one";
  // Clicking a tab swaps both the pages' visibility and which tab button is disabled.
  QTest::mouseClick(bar.FavoritesTab(), Qt::LeftButton);
  EXPECT_FALSE(bar.Filter().isVisible());
  EXPECT_TRUE(bar.Favorites().isVisible());
  EXPECT_FALSE(bar.FavoritesTab()->isEnabled());
  EXPECT_TRUE(bar.FilterTab()->isEnabled());
  // The filter keeps its geometry while hidden. In the 208 by 600 bar it sits 1 pixel in from each
  // side and runs from y 48 to the bottom (48 + 552 = 600).
  EXPECT_EQ(bar.Filter().geometry(), QRect(1, 48, 206, 552));
}

TEST_F(WorkspaceWindowsTest, TheFilterPanelsControls) {
  CNameSplitDlg panel(workspace);
  ASSERT_TRUE(panel.Create(nullptr, false));
  panel.show();
  // The run gives the model a detail, which the favourable and zodiac checks below read from.
  Run(2);
  TOVIN_FILTER_INFO f;
  panel.GetFilterInfo(f);
  EXPECT_EQ(f, TOVIN_FILTER_INFO()) << "a fresh panel sets no condition";
  EXPECT_FALSE(panel.Control(CNameSplitDlg::kIdFirstStrokes)->isVisible())
      << "the advanced group starts hidden";
  QTest::mouseClick(panel.Check(CNameSplitDlg::kIdAdvanced), Qt::LeftButton);
  EXPECT_TRUE(panel.Control(CNameSplitDlg::kIdFirstStrokes)->isVisible());

  // Combo selections map to filter values. Score index 2 gives iGjScore 80, while index 1 gives 90
  // in the run test. Talent index 2 gives 2, second-stroke index 12 gives 12 and first-element
  // index 5 gives code 9.
  panel.Combo(CNameSplitDlg::kIdScore)->SetCurSel(2);
  panel.Combo(CNameSplitDlg::kIdTalent)->SetCurSel(2);
  panel.Combo(CNameSplitDlg::kIdSecondStrokes)->SetCurSel(12);
  panel.Combo(CNameSplitDlg::kIdFirstElement)->SetCurSel(5);
  panel.GetFilterInfo(f);
  EXPECT_EQ(f.iGjScore, 80);
  EXPECT_EQ(f.iScJx, 2);
  EXPECT_EQ(f.iSecondNameNum, 12);
  EXPECT_EQ(f.iFirstNameWx, 9);

  // The chart's favourable elements stand in for the element lists, the animal's radicals for the
  // radical buttons.
  QTest::mouseClick(panel.Check(CNameSplitDlg::kIdFavourable), Qt::LeftButton);
  EXPECT_FALSE(panel.Control(CNameSplitDlg::kIdFirstElement)->isEnabled());
  panel.GetFilterInfo(f);
  EXPECT_EQ(f.iFirstNameWx, naming::FavourableElementCode(workspace.model.Detail().sXiXin));
  QTest::mouseClick(panel.Check(CNameSplitDlg::kIdZodiac), Qt::LeftButton);
  EXPECT_FALSE(panel.Control(CNameSplitDlg::kIdSecondRadicalButton)->isEnabled());
  panel.GetFilterInfo(f);
  // The expected text is the 龙 row of the lucky-radical table, with each radical followed by "|".
  EXPECT_EQ(f.sFirstNameBs, "氵|白|玉|月|赤|亻|钅|鱼|酉|") << "the radicals that suit the dragon";

  // The label shows each pick's second text in brackets, so 水 shows as [氵]. An empty selection
  // shows the not-selected placeholder.
  panel.ShowRadicalSelection({RADICAL_PICK{"木", "木", 0}, RADICAL_PICK{"水", "氵", 3}}, 2);
  EXPECT_EQ(panel.Control<CZirIreStatic>(CNameSplitDlg::kIdSecondRadicals)->text(), "[木][氵]");
  panel.ShowRadicalSelection({}, 2);
  EXPECT_EQ(panel.Control<CZirIreStatic>(CNameSplitDlg::kIdSecondRadicals)->text(), "[未选择]");

  panel.SetFirstCharFree(true);
  panel.SetSecondCharFree(false);
  // With the combination list disabled, its selection stands at 1.
  panel.EnableCombination(false);
  EXPECT_FALSE(panel.Combo(CNameSplitDlg::kIdCombination)->isEnabled());
  EXPECT_EQ(panel.Combo(CNameSplitDlg::kIdCombination)->GetCurSel(), 1);
  // The reset clears the score and radical conditions and puts the placeholder back in the
  // first-radical label. The disabled second-stroke control stays disabled.
  panel.ResetFilter();
  panel.GetFilterInfo(f);
  EXPECT_EQ(f.iGjScore, 0);
  EXPECT_EQ(f.iZuHeYh, 1) << "the reset keeps the combination mode";
  EXPECT_EQ(f.sFirstNameBs, "");
  EXPECT_EQ(panel.Control<CZirIreStatic>(CNameSplitDlg::kIdFirstRadicals)->text(), "[未选择]");
  EXPECT_FALSE(panel.Control(CNameSplitDlg::kIdSecondStrokes)->isEnabled());

  // The guest is offered the login: declined, nothing runs; logged in, the filter runs.
  workspace.guest = true;
  // A guest whose login fails has the offer counted, and the filter does not run.
  panel.OnFilter();
  EXPECT_EQ(workspace.loginOffers, 1);
  EXPECT_EQ(workspace.filterRuns, 0);
  // Once the login succeeds, the same call counts a second offer and runs the filter. The third
  // call finds the user logged in.
  workspace.loginSucceeds = true;
  panel.OnFilter();
  EXPECT_EQ(workspace.loginOffers, 2);
  EXPECT_EQ(workspace.filterRuns, 1);
  panel.OnFilter();
  EXPECT_EQ(workspace.loginOffers, 2) << "no offer once logged in";
  EXPECT_EQ(workspace.filterRuns, 2);
}

TEST_F(WorkspaceWindowsTest, TheExplanationWindowsTabsAndSteps) {
  // Two groups: 王 with two names, and 欧阳 with three names at 95.0. The request for "2_1" opens the
  // 欧阳 name with two given characters, 欧阳安安.
  engine.groups = {MakeGroup("王", 1010, 2), MakeGroup("欧阳", 1111, 3, 95.0)};
  workspace.model.SetUserInfo(MakeRequest());
  workspace.model.PrepareRun();
  workspace.model.Generate();
  workspace.model.FillGroupNames(2);
  CNameExplainDlg dlg(engine);
  dlg.SetWorkspace(&workspace);
  // The request is set before Create. Later, the same window takes a second request without being
  // created again.
  dlg.SetRequest(*workspace.model.ExplainRequestFor("2_1"), nullptr);
  ASSERT_TRUE(dlg.Create(nullptr, false));
  dlg.show();
  // The newest explanation page. It is loaded once here and reused for the second request.
  FakeHtmlView& page = *pages.Last("explain.html");
  page.FinishLoading();
  EXPECT_EQ(page.Texts(Find::Class("hanzi")).at(0), "欧阳安安");
  auto tab = [&](int id) { return dlg.Button(id); };
  EXPECT_EQ(tab(CNameExplainDlg::kIdSurnameTab)->text(), "欧阳");
  // A two-character given name shows the second given tab and hides the third.
  EXPECT_TRUE(tab(CNameExplainDlg::kIdSecondTab)->isVisible());
  EXPECT_FALSE(tab(CNameExplainDlg::kIdThirdTab)->isVisible());
  EXPECT_FALSE(tab(CNameExplainDlg::kIdWholeTab)->isEnabled()) << "the selected tab";
  EXPECT_EQ(dlg.Button(CNameExplainDlg::kIdRadicalLine)->text(), "宜用部首：木,水");
  // Clicking the first given-name tab selects tab 3 and tells the page to show "div3".
  QTest::mouseClick(tab(CNameExplainDlg::kIdFirstTab), Qt::LeftButton);
  EXPECT_EQ(dlg.SelectedTab(), 3);
  EXPECT_EQ(page.Calls().back().args, std::vector<std::string>{"div3"});

  // Stepping without the result list's names: the window has no other names to show.
  EXPECT_FALSE(dlg.Button(CNameExplainDlg::kIdPrevious)->isEnabled());
  ASSERT_TRUE(dlg.Button(CNameExplainDlg::kIdNext)->isEnabled());
  // Collecting records the shown name's id in the workspace.
  dlg.OnCollect();
  EXPECT_EQ(workspace.collected, std::vector<std::string>{"2_1"});

  // A one-name group of a one-character name: nowhere to step, one given-name tab.
  engine.groups = {MakeGroup("王", 1010, 1)};
  // The one name's text is cut to one character, so the explanation has a single given tab.
  engine.groups[0].fit_name_vcr[0].sNameStr = "安";
  workspace.model.SetUserInfo(MakeRequest("李"));
  workspace.model.PrepareRun();
  workspace.model.Generate();
  workspace.model.FillGroupNames(1);
  // For the only name, both step buttons go off, the surname tab reads 王 and the selection returns
  // to tab 1.
  dlg.SetRequest(*workspace.model.ExplainRequestFor("1_1"), nullptr);
  EXPECT_FALSE(dlg.Button(CNameExplainDlg::kIdPrevious)->isEnabled());
  EXPECT_FALSE(dlg.Button(CNameExplainDlg::kIdNext)->isEnabled());
  EXPECT_EQ(tab(CNameExplainDlg::kIdSurnameTab)->text(), "王");
  EXPECT_FALSE(tab(CNameExplainDlg::kIdSecondTab)->isVisible()) << "one given-name character";
  EXPECT_EQ(dlg.SelectedTab(), 1);
  EXPECT_EQ(page.Texts(Find::Class("hanzi")).at(0), "王安") << "the same window, its page loaded once";
}

// Runs the full workspace window. It is created in SetUp and its pages have finished loading, so
// each test starts from a ready window over the fixture databases.
class WorkspaceRunTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    host.dbs = &dbs;
    host.Install();
    ASSERT_TRUE(workspace.Create(nullptr, false));
    pages.FinishLoading();
  }

  FixtureDbs dbs{true};
  PluginHost host;
  ScopedFakePages pages;
  CTovChinaNameDlg workspace;
};

TEST_F(WorkspaceRunTest, OnlyALoggedInUserRunsAndARepeatedRequestKeepsItsResults) {
  // Every message box is answered with IDOK and recorded in `boxes.asked`.
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  IPlayer* player = host.player;
  // Without a player, StartNaming shows the login box, returns that box's answer and makes no
  // groups.
  host.player = nullptr;
  workspace.SetUserInfo(MakeRequest());
  EXPECT_EQ(workspace.StartNaming(), platform::IDOK);
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "需要登录后才能使用取名功能");
  EXPECT_TRUE(workspace.Model().AllGroups().empty());

  // With the player back, the run starts and returns 0, showing page 1 with five score cells.
  host.player = player;
  EXPECT_EQ(workspace.StartNaming(), 0);
  ASSERT_FALSE(workspace.Model().AllGroups().empty());
  EXPECT_TRUE(workspace.ResultFrame().Label()->text().startsWith("第1/")) << "page 1 shown";
  FakeHtmlView& result = *pages.Last("result.html");
  EXPECT_EQ(result.Count(Find::Class("scorecell")), 5);

  // The user paged on and filtered; the same request again only brings the results back.
  workspace.ResultFrame().OnBtnNext();
  workspace.OptionsBar().Filter().Combo(CNameSplitDlg::kIdScore)->SetCurSel(1);
  // Nothing has been collected, so the compare view is refused with a box, the second box of the
  // test.
  workspace.ShowCompareView();
  EXPECT_EQ(boxes.asked.back().text, "没有收藏比对数据");
  // Starting the same request again keeps page 2 and score selection 1 instead of clearing them.
  EXPECT_EQ(workspace.StartNaming(), 0);
  EXPECT_EQ(workspace.ResultFrame().Page()->pager.GetCurrentPage(), 2);
  EXPECT_EQ(workspace.OptionsBar().Filter().Combo(CNameSplitDlg::kIdScore)->GetCurSel(), 1);

  // Filtering by a score keeps only the groups that reach it.
  workspace.RunNaming();
  // Score index 1 means 90, so every shown group's high score is at least 90. Filtering also
  // resets the pager to page 1.
  for (const TOVIN_GROUP& g : workspace.Model().GetShownGroups()) EXPECT_GE(g.dNameScoreHigh, 90.0);
  EXPECT_EQ(workspace.Model().Filter().iGjScore, 90);
  EXPECT_EQ(workspace.ResultFrame().Page()->pager.GetCurrentPage(), 1);

  // Another combination mode makes the groups again, behind the wait box, from every pair.
  workspace.OptionsBar().Filter().Combo(CNameSplitDlg::kIdCombination)->SetCurSel(1);
  // Combination index 1 switches the request from name levels to stroke counts before the groups
  // are made again.
  workspace.RunNaming();
  EXPECT_FALSE(workspace.Model().Request().bUseNameLevel);
  EXPECT_TRUE(workspace.Model().Request().bUseBhNum);
  EXPECT_EQ(workspace.Model().Filter().iZuHeYh, 1);
  EXPECT_FALSE(workspace.Model().GetShownGroups().empty());
  EXPECT_EQ(boxes.asked.size(), 2u) << "no further hint";
}

// Over a name database that cannot answer a run (the module's own tables, none of the engine's),
// the real engine finds nothing and the result page says the database is missing or damaged,
// not that the filters are too narrow.
TEST(WorkspaceOverAnUnanswerableDb, TheResultPageSaysTheDatabaseCannotAnswer) {
  // The fixture is built by hand in this order: the app object, the databases without the engine's
  // tables (false), the host over them, then the fake pages before the workspace window.
  WithPluginApp app;
  FixtureDbs dbs{false};
  PluginHost host;
  host.dbs = &dbs;
  host.Install();
  ScopedFakePages pages;
  CTovChinaNameDlg workspace;
  ASSERT_TRUE(workspace.Create(nullptr, false));
  pages.FinishLoading();
  workspace.SetUserInfo(MakeRequest());
  // The run still starts and returns 0, but with no groups. The result table carries the module's
  // cannot-answer text.
  EXPECT_EQ(workspace.StartNaming(), 0);
  EXPECT_TRUE(workspace.Model().AllGroups().empty());
  EXPECT_EQ(pages.Last("result.html")->Text("tableUlId"), namerules::kNameDbCannotAnswer);
}

}  // namespace
