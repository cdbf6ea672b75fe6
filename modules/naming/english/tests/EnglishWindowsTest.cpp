// The English section on the shipped database: the input panel's checks and categories, a run from
// "英文取名" to the list, a name's detail, collecting it and comparing, and the top bar's "过滤",
// letters and "重新取名". Pages are fake views here; the picture test shows them in the web view.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "modules/naming/common/NamingVocabulary.h"
#include "modules/naming/common/gui/WaitingDlg.h"
#include "modules/naming/english/gui/EngTovinDlg.h"
#include "modules/naming/english/gui/EngTqInputDlg.h"
#include "modules/naming/english/gui/EnglishControls.h"
#include "modules/naming/frame/TovinGuideDlg.h"
#include "modules/naming/frame/TqPlugIn.h"
#include "modules/naming/frame/TqPlugInWnd.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/testing/DropListWalker.h"

namespace {

using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;
using View = naming::EnglishPanes::View;

class EnglishWindowsTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    host.dbs = &dbs;
    ASSERT_TRUE(plugin.Init(31000, &host));
  }
  void TearDown() override { plugin.Destroy(); }

  // The plug-in window at the English section.
  CEngTqInputDlg& OpenEnglish() {
    QWidget* out = nullptr;
    EXPECT_TRUE(plugin.CreateModuleWnd(&out));
    out->resize(1016, 638);
    out->show();
    plugin.OnCommand(CTqPlugIn::kCmdEnglish);
    return plugin.Window()->Guide()->EnglishPanel();
  }
  static void Choose(CEngTqInputDlg& panel, int id, const char* text) {
    naming::SelectComboText(panel.Combo(id), text);
    if (id == CEngTqInputDlg::kIdCategory) panel.OnCategoryChange();
  }

  FixtureDbs dbs{true};
  PluginHost host;
  CTqPlugIn plugin;
};

TEST_F(EnglishWindowsTest, TheCategoryDecidesTheSecondRow) {
  ScopedFakePages pages;
  CEngTqInputDlg& panel = OpenEnglish();
  ASSERT_TRUE(panel.isVisible());
  const auto visible = [&](int id) { return panel.Control(id)->isVisible(); };
  EXPECT_EQ(naming::ComboText(panel.Combo(CEngTqInputDlg::kIdSex)), "女性");
  EXPECT_EQ(naming::ComboText(panel.Combo(CEngTqInputDlg::kIdCategory)), "所有名字");
  EXPECT_FALSE(visible(CEngTqInputDlg::kIdChoice));
  EXPECT_FALSE(visible(CEngTqInputDlg::kIdLetters));
  Choose(panel, CEngTqInputDlg::kIdCategory, "星座");
  EXPECT_TRUE(visible(CEngTqInputDlg::kIdChoice));
  EXPECT_EQ(panel.Combo(CEngTqInputDlg::kIdChoice)->GetCount(), 12);
  EXPECT_EQ(panel.Control<QLabel>(CEngTqInputDlg::kIdChoiceLabel)->text(), QStringLiteral("星座"));
  Choose(panel, CEngTqInputDlg::kIdCategory, "名字来源");
  EXPECT_EQ(panel.Combo(CEngTqInputDlg::kIdChoice)->GetCount(), 28);
  Choose(panel, CEngTqInputDlg::kIdCategory, "关键字");
  EXPECT_FALSE(visible(CEngTqInputDlg::kIdChoice));
  EXPECT_TRUE(visible(CEngTqInputDlg::kIdLetters));
  EXPECT_TRUE(visible(CEngTqInputDlg::kIdPosition));
  EXPECT_EQ(panel.Combo(CEngTqInputDlg::kIdPosition)->GetCount(), 4);
  Choose(panel, CEngTqInputDlg::kIdCategory, "中文谐音");
  EXPECT_TRUE(visible(CEngTqInputDlg::kIdName));
  EXPECT_TRUE(visible(CEngTqInputDlg::kIdNote));
  EXPECT_FALSE(visible(CEngTqInputDlg::kIdLetters));

  // A refused name: the message, the focus on the edit, no run.
  panel.SetEditText(CEngTqInputDlg::kIdName, "晓a");
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  ShowActive(*plugin.Window());
  panel.OnBtnStart();
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "名字包含非汉字");
  EXPECT_EQ(boxes.asked[0].caption, "提示");
  EXPECT_EQ(plugin.Window()->CurrentPage(), kPageNone);
}

TEST_F(EnglishWindowsTest, FromTheInputToTheComparison) {
  ScopedFakePages pages;
  CEngTqInputDlg& panel = OpenEnglish();
  Choose(panel, CEngTqInputDlg::kIdSex, "男性");
  Choose(panel, CEngTqInputDlg::kIdCategory, "名字排行");
  Choose(panel, CEngTqInputDlg::kIdChoice, "top50");
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnStart();
  EXPECT_TRUE(boxes.asked.empty());
  ASSERT_EQ(panel.ShownNames().size(), 50u);
  for (const EngNameInfo& n : panel.ShownNames()) EXPECT_EQ(n.sSex, "男性");
  CEngTovinDlg& workspace = *panel.Workspace();
  EXPECT_EQ(plugin.Window()->CurrentPage(), kPageEnglish);
  EXPECT_TRUE(workspace.isVisible());
  EXPECT_EQ(workspace.CurrentView(), View::List);
  pages.FinishLoading();

  FakeHtmlView* list = pages.Last("eng_list.html");
  FakeHtmlView* detail = pages.Last("eng_detail.html");
  FakeHtmlView* collect = pages.Last("eng_collect.html");
  FakeHtmlView* compare = pages.Last("eng_compare.html");
  ASSERT_TRUE(list && detail && collect && compare);
  EXPECT_EQ(list->Text("PageNum"), "第1/3页");
  EXPECT_EQ(list->Texts(Find::Class("eng")).front(), panel.ShownNames()[0].sEngLishName);

  // The top bar repeats the run's settings.
  CEgNameTopDlg& bar = workspace.TopBar();
  EXPECT_EQ(naming::ComboText(bar.Control<CExComboBox>(CEgNameTopDlg::kIdCategory)), "名字排行");
  EXPECT_EQ(naming::ComboText(bar.Control<CExComboBox>(CEgNameTopDlg::kIdChoice)), "top50");
  EXPECT_EQ(naming::ComboText(bar.Control<CExComboBox>(CEgNameTopDlg::kIdSex)), "男性");

  // Page 2, third row: the 22nd name in detail.
  ASSERT_TRUE(list->Click(Find::Class("item").Text("下一页")));
  ASSERT_TRUE(list->Click(Find::Id("21").Text("更多…")));
  const EngNameInfo& chosen = panel.ShownNames()[21];
  EXPECT_EQ(workspace.CurrentView(), View::Detail);
  EXPECT_TRUE(workspace.DetailPage().isVisible());
  EXPECT_FALSE(workspace.ListPage().isVisible());
  EXPECT_EQ(detail->Text("eng_name"), chosen.sEngLishName);
  EXPECT_EQ(detail->Text("china_call"), chosen.sChineseName);

  // Collected from the detail; the engine's compare list follows.
  ASSERT_TRUE(detail->Click(Find::Class("item").Text("加入对比")));
  EXPECT_EQ(collect->Texts(Find::Class("names")), std::vector<std::string>{chosen.sEngLishName});
  ASSERT_EQ(workspace.Engine().CompareList().size(), 1u);
  EXPECT_EQ(workspace.Engine().CompareList()[0].sEngLishName, chosen.sEngLishName);
  ASSERT_TRUE(detail->Click(Find::Class("item").Text("关闭查看")));
  EXPECT_EQ(list->Text("PageNum"), "第2/3页");
  ASSERT_TRUE(list->Click(Find::Id("0").Text("加入比较")));
  EXPECT_TRUE(boxes.asked.empty());

  ASSERT_TRUE(collect->Click(Find::Class("titleright")));
  EXPECT_EQ(workspace.CurrentView(), View::Compare);
  EXPECT_TRUE(workspace.ComparePage().isVisible());
  EXPECT_FALSE(workspace.CollectedPage().isVisible());
  EXPECT_TRUE(workspace.TopBar().isVisible());
  EXPECT_EQ(compare->Count(Find::Class("delete")), 2);
  ASSERT_TRUE(compare->Click(Find::Id("d0")));
  EXPECT_EQ(compare->Count(Find::Class("delete")), 1);
  EXPECT_EQ(workspace.Engine().CompareList().size(), 1u);
  ASSERT_TRUE(compare->Click(Find::Class("close")));
  EXPECT_EQ(workspace.CurrentView(), View::List);
  EXPECT_TRUE(workspace.ListPage().isVisible());
  // The engine is process-wide: leave its compare list as found.
  ASSERT_TRUE(collect->Click(Find::Id("d0")));
  EXPECT_TRUE(workspace.Engine().CompareList().empty());

  // The letters filter the run's fifty names; "过滤" queries again.
  const std::string letter = panel.ShownNames()[0].sEngLishName.substr(0, 1);
  bar.OnLetter(CEgNameTopDlg::kIdFirstLetter + (letter[0] - 'A'));
  for (const std::string& name : list->Texts(Find::Class("eng"))) EXPECT_EQ(name.substr(0, 1), letter);
  naming::SelectComboText(bar.Control<CExComboBox>(CEgNameTopDlg::kIdChoice), "top10");
  bar.OnBtnFilter();
  EXPECT_EQ(list->Texts(Find::Class("eng")).size(), 10u);
  EXPECT_EQ(workspace.Session().Request().query.sGrade, "top50") << "the run's request stays";

  // "重新取名": back to the panel, its entries as they were.
  bar.OnBtnRename();
  EXPECT_EQ(plugin.Window()->CurrentPage(), kPageNone);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(naming::ComboText(panel.Combo(CEngTqInputDlg::kIdChoice)), "top50");
}

// The input panel's lists with the 28 name origins, then with the letter positions, and the result's
// top bar: each list opens under its field on the first click, every entry in sight.
TEST_F(EnglishWindowsTest, EveryDropListOpensWhole) {
  ScopedFakePages pages;
  CEngTqInputDlg& panel = OpenEnglish();
  Choose(panel, CEngTqInputDlg::kIdCategory, "名字来源");
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(plugin.Window(), 3));
  Choose(panel, CEngTqInputDlg::kIdCategory, "关键字");
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(plugin.Window(), 3));
  Choose(panel, CEngTqInputDlg::kIdCategory, "名字排行");
  Choose(panel, CEngTqInputDlg::kIdChoice, "top50");
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnStart();
  ASSERT_TRUE(panel.Workspace() && panel.Workspace()->isVisible());
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(plugin.Window(), 3));
}

TEST_F(EnglishWindowsTest, ASlowSearchWaitsBehindTheBoxAndAQuickOneDoesNot) {
  bool idleDuringWork = true;
  const auto quick = CEngTqInputDlg::kQuickSearch;
  EXPECT_TRUE(naming::RunBehindWaitBox([&] { idleDuringWork = host.IsIdle(); }, nullptr, quick));
  EXPECT_FALSE(idleDuringWork);
  EXPECT_TRUE(host.IsIdle());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // A slow search: the box is up while it runs, and gone when RunSearch returns. The search lasts
  // until the box has been seen rather than a fixed time, so that a busy machine, slow to show the
  // box, cannot end the search first (the bound only keeps a box that never shows from hanging).
  QString modalDuringWork;
  std::atomic<bool> boxSeen = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modalDuringWork = modal->objectName();
      boxSeen = true;
      look.stop();
    }
  });
  look.start(10);
  bool ran = false;
  naming::RunBehindWaitBox(
      [&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!boxSeen && std::chrono::steady_clock::now() < giveUp)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ran = true;
      },
      nullptr, quick);
  look.stop();
  EXPECT_TRUE(ran);
  EXPECT_EQ(modalDuringWork, QStringLiteral("CTovinWaiterBox"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A search that throws still ends the box, gives the host its idle flag back and is told.
  skinctl::ScopedMessageBoxAnswer answer(platform::IDOK);
  EXPECT_FALSE(naming::RunBehindWaitBox([] { throw std::runtime_error("engine"); }, nullptr, quick));
  EXPECT_TRUE(host.IsIdle());
  ASSERT_EQ(answer.asked.size(), 1u);
  EXPECT_EQ(answer.asked[0].text, naming::kSearchFailedText);
}

// What of the shown rows does not show whole in the rendered list: a name cut short or wrapped, its
// speaker pushed out of the cell, fewer stars than its grade or stars running out of their cell, a
// column title out of line with its column. "" when everything shows whole.
std::string CutInTheList(CHtmlPageDlg& list) {
  return PageScript(
      list,
      QStringLiteral(
          "(function(){var cut=[];"
          "function inside(b,c){return b.left>=c.left-0.5&&b.right<=c.right+0.5;}"
          "var head=document.querySelectorAll('#infolist td');"
          "document.querySelectorAll('#EgNameList tr').forEach(function(r,i){"
          " var e=r.querySelector('.eng'),cell=e.closest('td').getBoundingClientRect();"
          " if(e.scrollWidth>e.clientWidth||e.getClientRects().length>1||"
          "  !inside(e.getBoundingClientRect(),cell)||"
          "  !inside(r.querySelector('img.music').getBoundingClientRect(),cell))cut.push(e.textContent);"
          " var s=r.querySelector('.star'),b=s.getBoundingClientRect();"
          " if(b.width+0.5<parseFloat(s.style.width)||!inside(b,s.closest('td').getBoundingClientRect()))"
          "  cut.push(e.textContent+' stars');"
          " if(i==0)r.querySelectorAll('td').forEach(function(c,k){"
          "  var h=head[k].getBoundingClientRect(),b=c.getBoundingClientRect();"
          "  if(Math.abs(h.left-b.left)>1.5||Math.abs(h.right-b.right)>1.5)cut.push('column '+(k+1));});"
          "});return cut.join(', ');})()"));
}

// At the workspace's width the list shows every name whole with its speaker, and every grade's
// stars: on one page the table's longest names with the longest spellings of the birth lists, on
// the next its most popular names with five stars.
TEST_F(EnglishWindowsTest, EveryNameAndItsStarsShowWholeInTheList) {
  CEngTqInputDlg& panel = OpenEnglish();
  std::vector<EngNameInfo> all;
  for (const char* sex : {"女性", "男性"}) {
    if (panel.Workspace()) panel.Workspace()->TopBar().OnBtnRename();
    Choose(panel, CEngTqInputDlg::kIdSex, sex);
    panel.OnBtnStart();
    all.insert(all.end(), panel.ShownNames().begin(), panel.ShownNames().end());
  }
  ASSERT_GT(all.size(), 1000u);
  std::stable_sort(all.begin(), all.end(), [](const EngNameInfo& a, const EngNameInfo& b) {
    return a.sEngLishName.size() > b.sEngLishName.size();
  });
  std::vector<EngNameInfo> rows(all.begin(), all.begin() + naming::EnglishListPage::kPageSize - 2);
  for (const char* spelling : {"Maximillian", "Maximiliano"}) {
    EngNameInfo longer = all.front();
    longer.sEngLishName = spelling;
    rows.push_back(longer);
  }
  for (const EngNameInfo& n : all)
    if (n.sGrade == "5") rows.push_back(n);
  ASSERT_GT(rows.size(), static_cast<size_t>(naming::EnglishListPage::kPageSize) + 10);

  CEgNameComShowDlg& list = panel.Workspace()->ListPage();
  list.Page()->SetNameList(rows);
  for (int page = 1; page <= list.Page()->PageCount(); ++page) {
    list.Page()->ShowPage(page);
    ASSERT_TRUE(Painted(list));
    EXPECT_EQ(CutInTheList(list), "") << "page " << page;
  }
  list.Page()->ShowPage(1);
  Picture(*plugin.Window(), list, "naming_english_longest.png");
}

TEST_F(EnglishWindowsTest, PicturesOfTheEnglishPages) {
  CEngTqInputDlg& panel = OpenEnglish();
  QWidget& window = *plugin.Window();
  Choose(panel, CEngTqInputDlg::kIdCategory, "中文谐音");
  panel.SetEditText(CEngTqInputDlg::kIdName, "安娜");
  SaveToBuild(Render(window), "naming_english_input.png");
  panel.OnBtnStart();
  ASSERT_FALSE(panel.ShownNames().empty());
  CEngTovinDlg& workspace = *panel.Workspace();
  auto* list = dynamic_cast<platform::html::WebHtmlView*>(workspace.ListPage().View());
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(platform::html::webtest::WaitForLoaded(*list));
  ASSERT_TRUE(platform::html::webtest::WaitForPaint(*list));
  auto* left = dynamic_cast<platform::html::WebHtmlView*>(workspace.CollectedPage().View());
  workspace.Session().CollectName(panel.ShownNames()[0]);
  if (panel.ShownNames().size() > 1) workspace.Session().CollectName(panel.ShownNames()[1]);
  ASSERT_TRUE(platform::html::webtest::WaitForPaint(*left));
  QTest::qWait(300);
  ASSERT_TRUE(platform::html::webtest::WaitForPaint(*list));
  SaveToBuild(Render(window), "naming_english_list.png");

  workspace.Session().ShowDetail(panel.ShownNames()[0]);
  auto* detail = dynamic_cast<platform::html::WebHtmlView*>(workspace.DetailPage().View());
  ASSERT_TRUE(platform::html::webtest::WaitForLoaded(*detail));
  QTest::qWait(300);
  ASSERT_TRUE(platform::html::webtest::WaitForPaint(*detail));
  SaveToBuild(Render(window), "naming_english_detail.png");

  workspace.Session().OpenCompareView();
  auto* compare = dynamic_cast<platform::html::WebHtmlView*>(workspace.ComparePage().View());
  ASSERT_TRUE(platform::html::webtest::WaitForLoaded(*compare));
  QTest::qWait(300);
  ASSERT_TRUE(platform::html::webtest::WaitForPaint(*compare));
  SaveToBuild(Render(window), "naming_english_compare.png");
  // Leave the process-wide engine's compare list empty for the tests after this one.
  while (!workspace.Session().CollectedNames().empty()) workspace.Session().RemoveCollected(0);
}

}  // namespace
