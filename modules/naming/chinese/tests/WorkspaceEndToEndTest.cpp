// The Chinese naming workspace on the shipped databases and the real web view: a family's request
// from the child's data panel to a page of names, one name explained and the next one, a name
// collected and compared. Each window is looked at as the family sees it and must not be blank;
// its picture goes to build/screenshots. CTest runs this offscreen and again on an X display of the
// test's own with a window manager (x11_*.png), where a page's compositor output really shows.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWheelEvent>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/nameapi/AstroApiMgr.h"
#include "dialogs/NameTestMessages.h"
#include "modules/naming/chinese/NameKey.h"
#include "modules/naming/chinese/gui/TovChinaNameDlg.h"
#include "modules/naming/chinese/gui/TovChnHistoryListDlg.h"
#include "modules/naming/chinese/gui/TovChnUserInfoDlg.h"
#include "modules/naming/frame/TovinGuideDlg.h"
#include "modules/naming/frame/TovinIndexDlg.h"
#include "modules/naming/frame/TqPlugIn.h"
#include "modules/naming/frame/TqPlugInWnd.h"
#include "modules/naming/frame/TqTestTqInputDlg.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "platform/gui/Message.h"
#include "platform/html/WebHtmlView.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/pickers/CalendarCtrl.h"

namespace {

QString ShotName(const char* name) {
  return (OnRealDisplay() ? QStringLiteral("x11_") : QString()) + QString::fromUtf8(name);
}

// The first name of a group (from 0) of the shown page, as the list writes it.
std::string FirstName(CTovChinaNameDlg& workspace, size_t groupIndex = 0) {
  const TOVIN_GROUP& group = workspace.GetShownGroups().at(groupIndex);
  return group.sFamilyName + group.fit_name_vcr.at(0).sNameStr;
}

// Looks at a window once its page has painted and the screen shows it: its picture goes to the
// build folder, and the page's area must show something.
void ExpectShown(QWidget& window, CHtmlPageDlg& page, const char* name) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(Painted(page));
  QWidget* view = page.ViewWidget();
  ASSERT_NE(view, nullptr);
  // A page that never shows fails below, on the picture taken after this wait.
  (void)ScreenShows(window, *view);
  const QImage picture = ScreenPicture(window);
  SaveToBuild(picture, ShotName(name));
  EXPECT_TRUE(ShowsContent(picture, QRect(view->mapTo(&window, QPoint()), view->size())))
      << name << ": the page shows nothing";
}

// Three notches of the wheel towards the reader, over the view at `fromTop` of its height.
void WheelDown(QWidget& view, qreal fromTop = 0.5) {
  QWidget* target = view.focusProxy() ? view.focusProxy() : &view;
  const QPointF at(target->width() / 2.0, target->height() * fromTop);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

// A busy renderer drops a wheel that comes before it knows what lies under the pointer, so the
// wheel turns again, as a hand would, until the page shows it moved (at most ten seconds).
bool WheelDownUntil(QWidget& view, qreal fromTop, const std::function<bool()>& moved) {
  for (int turn = 0; turn < 20; ++turn) {
    WheelDown(view, fromTop);
    if (QTest::qWaitFor(moved, 500)) return true;
  }
  return false;
}

// The names of a page that do not show whole (wrapped onto two lines, or running out of their
// cell), after the count of names: "27|" when all 27 show whole.
std::string CutNames(CHtmlPageDlg& page) {
  std::string answer;
  bool done = false;
  WebViewOf(page)->page()->runJavaScript(
      QStringLiteral("(function(){var n=document.querySelectorAll('span.name');var cut=[];"
                     "n.forEach(function(s){var r=s.getBoundingClientRect(),"
                     "c=s.parentElement.getBoundingClientRect();"
                     "if(s.getClientRects().length>1||r.right>c.right+0.5||r.left<c.left-0.5)"
                     "cut.push(s.textContent);});return n.length+'|'+cut.join(',');})()"),
      [&](const QVariant& v) {
        answer = v.toString().toStdString();
        done = true;
      });
  if (!QTest::qWaitFor([&] { return done; }, 5000)) return "the page did not answer";
  return answer;
}

// Where the result page's parts stand in its view, in CSS pixels: the chart, the first group of the
// list, the bottom of the box the list scrolls in, how far that box and the whole document are
// scrolled, and the view's height.
struct ResultLayout {
  double chartTop = -1, firstGroupTop = -1, listBottom = -1, listScrolled = -1, pageScrolled = -1,
         viewHeight = -1;
};

ResultLayout LayoutOf(CHtmlPageDlg& page) {
  const std::string answer = PageScript(
      page,
      QStringLiteral("(function(){var list=document.getElementById('tableUlId'),box=list;"
                     "while(box.parentElement&&box!==document.body&&!(box.scrollHeight>box.clientHeight&&"
                     " /auto|scroll/.test(getComputedStyle(box).overflowY)))box=box.parentElement;"
                     "if(box===document.body)box=document.scrollingElement;"
                     "var first=list.querySelector('li');"
                     "return [document.getElementById('baseInfoId').getBoundingClientRect().top,"
                     " first?first.getBoundingClientRect().top:-1,"
                     " box===document.scrollingElement?innerHeight:box.getBoundingClientRect().bottom,"
                     " box.scrollTop,document.scrollingElement.scrollTop,innerHeight].join(' ');})()"));
  ResultLayout l;
  std::sscanf(answer.c_str(), "%lf %lf %lf %lf %lf %lf", &l.chartTop, &l.firstGroupTop, &l.listBottom,
              &l.listScrolled, &l.pageScrolled, &l.viewHeight);
  return l;
}

// A script every page made while it lives runs from its document's creation on (pages made by the
// program's own views, which load their documents themselves).
class ScopedPageScript {
public:
  explicit ScopedPageScript(const QString& source) {
    script_.setName(QStringLiteral("test-watch"));
    script_.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script_.setWorldId(QWebEngineScript::MainWorld);
    script_.setSourceCode(source);
    QWebEngineProfile::defaultProfile()->scripts()->insert(script_);
  }
  ~ScopedPageScript() { QWebEngineProfile::defaultProfile()->scripts()->remove(script_); }

private:
  QWebEngineScript script_;
};

// Looks, before every frame a page file draws, from its document's creation on, at its list: counts
// the frames whose list shows entries and those whose list (its text or a text the style puts
// before it) says it is empty (`emptyText`, "" for a list that says nothing then), and keeps each
// text the list showed, once for the frames it lasted. A list that says "none" for a frame while its
// entries come, or shows a moment of an earlier run, fails a test.
class ListFrameWatch {
public:
  ListFrameWatch(const char* pageFile, const char* listId, const char* entrySelector, const char* emptyText)
      : script_(QString::fromUtf8(
                    "if (location.pathname.endsWith('/%1')) {"
                    "  window.testFrames = {filled: 0, empty: 0, texts: []};"
                    "  const look = () => {"
                    "    const list = document.getElementById('%2');"
                    "    if (list) {"
                    "      const shown = list.innerText + getComputedStyle(list, '::before').content;"
                    "      if ('%4' && shown.includes('%4')) ++testFrames.empty;"
                    "      if (list.querySelector('%3')) ++testFrames.filled;"
                    "      if (testFrames.texts[testFrames.texts.length - 1] !== shown) "
                    "testFrames.texts.push(shown);"
                    "    }"
                    "    requestAnimationFrame(look);"
                    "  };"
                    "  requestAnimationFrame(look);"
                    "}")
                    .arg(QString::fromUtf8(pageFile), QString::fromUtf8(listId),
                         QString::fromUtf8(entrySelector), QString::fromUtf8(emptyText))) {}
  // Waits until a frame showed entries; `filled` and `empty` get the counts seen so far.
  bool WaitUntilFilled(CHtmlPageDlg& page, int& filled, int& empty) const {
    return QTest::qWaitFor(
        [&] {
          const std::string seen = PageScript(
              page, QStringLiteral("window.testFrames ? testFrames.filled + ' ' + testFrames.empty : ''"));
          std::sscanf(seen.c_str(), "%d %d", &filled, &empty);
          return filled > 0;
        },
        10000);
  }
  // Forgets what the frames showed so far.
  void Restart(CHtmlPageDlg& page) const {
    PageScript(page, QStringLiteral("testFrames.filled = testFrames.empty = 0; testFrames.texts = []; ''"));
  }
  // The texts the list showed since the last restart, in order.
  std::vector<std::string> Texts(CHtmlPageDlg& page) const {
    std::vector<std::string> texts;
    const QJsonArray seen =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(PageScript(
                page, QStringLiteral("window.testFrames ? JSON.stringify(testFrames.texts) : ''"))))
            .array();
    for (const QJsonValue& text : seen) texts.push_back(text.toString().toStdString());
    return texts;
  }

private:
  ScopedPageScript script_;
};

class WorkspaceEndToEndTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(api.Init());
    host.dbs = &dbs;
    host.api = &api;
    host.modules = &modules;
    modules.modules["姓名测试"] = &nameTest;
    ASSERT_TRUE(plugin.Init(31000, &host));
  }
  void TearDown() override { plugin.Destroy(); }
  // The plug-in's window at its size in the main window, shown. It stands in for the main window, so
  // it is made ready for web pages as the main window is: one made without is remade when its first
  // page joins, and a picture taken then shows a black or blank window.
  void ShowModuleWindow(QWidget*& out) {
    ASSERT_TRUE(plugin.CreateModuleWnd(&out));
    platform::html::ComposeForWebViews(out);
    out->resize(1016, 660);
    out->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(out));
  }
  // The window shown and a run started from the child's panel for this surname, asking nothing.
  void StartRun(const char* surname, QWidget*& out) {
    ASSERT_NO_FATAL_FAILURE(ShowModuleWindow(out));
    CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
    panel.SetFamilyName(surname);
    skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
    panel.OnBtnStart();
    ASSERT_TRUE(boxes.asked.empty());
  }

  FixtureDbs dbs{true};
  CAstroApiMgr api{&dbs};
  FakeAugurModule nameTest;
  FakeModuleMgr modules;
  PluginHost host;
  CTqPlugIn plugin;
};

TEST_F(WorkspaceEndToEndTest, FromTheChildsDataToComparedNames) {
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowModuleWindow(out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  const QRect panelArea(panel.mapTo(out, QPoint()), panel.size());
  QImage start;
  EXPECT_TRUE(WatchScreen(*out, [&](const QImage& now) {
    start = now;
    return ShowsContent(start, panelArea);
  })) << "the child's data page";
  SaveToBuild(start, ShotName("naming_child.png"));
  panel.SetFamilyName("王");
  panel.BirthPicker()->SetGongliDate(DateInfo(2024, 3, 15, 10, 30));
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnStart();
  EXPECT_TRUE(boxes.asked.empty());

  CTovChinaNameDlg& workspace = *panel.Workspace();
  ASSERT_TRUE(workspace.isVisible()) << "the results replace the guide";
  CNameResultDlg& frame = workspace.ResultFrame();
  ASSERT_NE(frame.Page(), nullptr);
  ASSERT_GT(frame.Page()->pager.GetPageCount(), 1);
  EXPECT_EQ(frame.Label()->text(), QStringLiteral("第1/%1页").arg(frame.Page()->pager.GetPageCount()));
  ASSERT_TRUE(Painted(frame.HtmlPage()));
  const std::vector<TOVIN_GROUP>& shown = workspace.GetShownGroups();
  ASSERT_EQ(shown.size(), 5u);
  const std::string firstName = shown[0].sFamilyName + shown[0].fit_name_vcr.at(0).sNameStr;
  EXPECT_NE(BodyText(frame.HtmlPage()).find(firstName), std::string::npos) << "the first name is on the page";
  EXPECT_NE(BodyText(frame.HtmlPage()).find("王氏"), std::string::npos);
  ExpectShown(*out, frame.HtmlPage(), "naming_results.png");

  // The filter panel with its advanced settings open.
  CNameSplitDlg& filter = workspace.OptionsBar().Filter();
  QTest::mouseClick(filter.Check(CNameSplitDlg::kIdAdvanced), Qt::LeftButton);
  SaveToBuild(ScreenPicture(*out), ShotName("naming_filter.png"));
  QTest::mouseClick(filter.Check(CNameSplitDlg::kIdAdvanced), Qt::LeftButton);

  // Every name of the first group.
  workspace.SetViewMode(naming::ChineseNamingModel::kViewAll);
  ASSERT_TRUE(workspace.ShowGroupNames(1));
  ASSERT_TRUE(workspace.LookAll().isVisible());
  ASSERT_TRUE(Painted(workspace.LookAll()));
  EXPECT_NE(BodyText(workspace.LookAll()).find(firstName), std::string::npos);
  ExpectShown(*out, workspace.LookAll(), "naming_lookall.png");
  workspace.ShowResultPage();
  ASSERT_TRUE(frame.isVisible());

  frame.OnBtnNext();
  ASSERT_TRUE(Painted(frame.HtmlPage()));
  EXPECT_EQ(frame.Page()->pager.GetCurrentPage(), 2);
  const TOVIN_GROUP second = workspace.GetShownGroups().at(1);
  const std::string key = "7_1";

  // The family clicks the name in the page: the explanation window opens (modal) from inside the
  // page's own click event. Look at it and use it while it is open.
  bool explained = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    CNameExplainDlg* dlg = workspace.ExplainWindow();
    if (explained || !dlg || !dlg->isVisible()) return;
    explained = true;
    watch.stop();
    const naming::ExplainSession* session = dlg->Session();
    EXPECT_EQ(session->Name().sFamilyName + session->Name().sSecondName,
              second.sFamilyName + second.fit_name_vcr[0].sNameStr);
    ExpectShown(*dlg, dlg->HtmlPage(), "naming_explain.png");
    // The wheel scrolls the explanation.
    const QImage top = ScreenPicture(*dlg);
    EXPECT_TRUE(WheelDownUntil(*dlg->HtmlPage().ViewWidget(), 0.5, [&] {
      return ScreenPicture(*dlg) != top;
    })) << "the wheel scrolls the page";
    EXPECT_NE(BodyText(dlg->HtmlPage()).find("姓名总分"), std::string::npos);
    EXPECT_NE(BodyText(dlg->HtmlPage()).find("天格"), std::string::npos) << "the verdicts came with the name";
    EXPECT_FALSE(dlg->Button(CNameExplainDlg::kIdPrevious)->isEnabled());
    dlg->OnNext();
    EXPECT_EQ(session->Name().sSecondName, second.fit_name_vcr[1].sNameStr);
    EXPECT_EQ(session->ScoreText(), naming::ScoreText(second.fit_name_vcr[1].dNameScore));
    EXPECT_TRUE(dlg->Button(CNameExplainDlg::kIdPrevious)->isEnabled());
    ExpectShown(*dlg, dlg->HtmlPage(), "naming_explain_next.png");
    dlg->OnCollect();
    dlg->EndDialog(platform::IDOK);
  });
  watch.start(50);
  workspace.SetViewMode(naming::ChineseNamingModel::kViewPage);
  WebViewOf(frame.HtmlPage())
      ->page()
      ->runJavaScript(QStringLiteral("document.querySelector('span.name[value=\"%1\"]').click()")
                          .arg(QString::fromStdString(key)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return explained && !workspace.ExplainWindow()->isVisible(); }, 120000));
  EXPECT_TRUE(boxes.asked.empty());
  ASSERT_EQ(workspace.Model().CollectedGroups().size(), 1u);
  EXPECT_EQ(workspace.Model().CollectedGroups()[0].sFamilyName,
            second.sFamilyName + second.fit_name_vcr[1].sNameStr);
  EXPECT_TRUE(workspace.OptionsBar().Favorites().isVisible()) << "collecting shows the collection";
  ExpectShown(*out, workspace.OptionsBar().Favorites(), "naming_collected.png");

  workspace.ShowCompareView();
  ASSERT_TRUE(workspace.Compare().isVisible());
  ASSERT_TRUE(Painted(workspace.Compare()));
  EXPECT_NE(BodyText(workspace.Compare()).find(workspace.Model().CollectedGroups()[0].sFamilyName),
            std::string::npos);
  EXPECT_NE(BodyText(workspace.Compare()).find("star1.png"), std::string::npos)
      << "the star ratings are drawn";
  ExpectShown(*out, workspace.Compare(), "naming_compare.png");
  workspace.CloseCompareView();
  EXPECT_TRUE(workspace.ResultFrame().isVisible());
}

// A fixed first character that makes an ill word with the surname (吴 with 赖 reads as 无赖) would
// carry it into every name: the family sees no page of such names, and the list tells them the word
// the engine heard, so they know to fix another character.
TEST_F(WorkspaceEndToEndTest, AFixedCharacterThatClashesWithTheSurnameShowsNoNames) {
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowModuleWindow(out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  using Panel = CTovChnUserInfoDlg;
  panel.SetFamilyName("吴");
  if (!panel.Expanded()) panel.OnBtnMore();
  QTest::mouseClick(panel.Control(Panel::kIdFixedChar), Qt::LeftButton);
  QTest::mouseClick(panel.Control(Panel::kIdFixedFirst), Qt::LeftButton);
  panel.Control<CZirIreEdit>(Panel::kIdFirstChar)->setText(QStringLiteral("赖"));
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnStart();
  ASSERT_TRUE(boxes.asked.empty());
  CTovChinaNameDlg& workspace = *panel.Workspace();
  EXPECT_TRUE(workspace.GetShownGroups().empty());
  CHtmlPageDlg& page = workspace.ResultFrame().HtmlPage();
  ASSERT_TRUE(Painted(page));
  EXPECT_EQ(
      PageScript(page, QStringLiteral("String(document.querySelectorAll('ul.infolist li table').length)")),
      "0");
  EXPECT_EQ(PageScript(page, QStringLiteral("document.querySelector('ul.infolist').innerText")),
            "没有找到符合条件的名字：指定的“赖”字与姓“吴”连读像“无赖”，请换一个指定的字再试。");
  EXPECT_EQ(BodyText(page).find("杨伟"), std::string::npos);
  ExpectShown(*out, page, "naming_results_no_names.png");
}

// A two-character surname makes four-character names: each shows whole in the result list and
// among all of a group's names.
TEST_F(WorkspaceEndToEndTest, FourCharacterNamesShowWhole) {
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartRun("欧阳", out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  CTovChinaNameDlg& workspace = *panel.Workspace();
  CNameResultDlg& frame = workspace.ResultFrame();
  ASSERT_TRUE(Painted(frame.HtmlPage()));
  const std::string listed = CutNames(frame.HtmlPage());
  EXPECT_GT(std::atoi(listed.c_str()), 0);
  EXPECT_EQ(listed.substr(listed.find('|')), "|") << "cut in the result list: " << listed;
  ExpectShown(*out, frame.HtmlPage(), "naming_results_ouyang.png");

  workspace.SetViewMode(naming::ChineseNamingModel::kViewAll);
  ASSERT_TRUE(workspace.ShowGroupNames(1));
  ASSERT_TRUE(Painted(workspace.LookAll()));
  const std::string all = CutNames(workspace.LookAll());
  EXPECT_GT(std::atoi(all.c_str()), 0);
  EXPECT_EQ(all.substr(all.find('|')), "|") << "cut among all names: " << all;
  ExpectShown(*out, workspace.LookAll(), "naming_lookall_ouyang.png");
}

// The chart stays pinned above the list of name groups: the wheel over the list scrolls the list
// alone and the chart stays where it was; folding the chart gives its room to the list, which
// always ends inside the view (the paging bar below it stays in sight); a new page starts at its
// first group with the chart still folded.
TEST_F(WorkspaceEndToEndTest, TheChartStaysAboveTheScrollingList) {
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartRun("王", out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  CNameResultDlg& frame = panel.Workspace()->ResultFrame();
  CHtmlPageDlg& page = frame.HtmlPage();
  ASSERT_TRUE(Painted(page));
  const ResultLayout top = LayoutOf(page);
  ASSERT_GT(top.firstGroupTop, top.chartTop);
  EXPECT_LE(top.listBottom, top.viewHeight + 0.5) << "the list ends inside the view";

  ASSERT_TRUE(WheelDownUntil(*page.ViewWidget(), 0.85, [&] {
    return LayoutOf(page).firstGroupTop < top.firstGroupTop - 20;
  })) << "the wheel over the list scrolls it";
  const ResultLayout scrolled = LayoutOf(page);
  EXPECT_EQ(scrolled.chartTop, top.chartTop) << "the chart stays where it was";
  EXPECT_EQ(scrolled.pageScrolled, 0) << "the list scrolls, not the page";
  EXPECT_GT(scrolled.listScrolled, 0);
  ExpectShown(*out, page, "naming_results_scrolled.png");

  PageScript(page, QStringLiteral("document.getElementById('ShowBazi').click()"));
  ASSERT_FALSE(frame.Page()->BaziShown());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return LayoutOf(page).firstGroupTop < scrolled.firstGroupTop - 100; }, 5000))
      << "the folded chart gives its room to the list";
  const ResultLayout folded = LayoutOf(page);
  EXPECT_EQ(folded.chartTop, top.chartTop);
  EXPECT_NEAR(folded.listBottom, scrolled.listBottom, 0.5) << "the list still ends at the view's bottom";
  ExpectShown(*out, page, "naming_results_folded.png");

  frame.OnBtnNext();
  ASSERT_TRUE(Painted(page));
  const ResultLayout next = LayoutOf(page);
  EXPECT_EQ(next.listScrolled, 0) << "a new page starts at its first group";
  EXPECT_FALSE(frame.Page()->BaziShown());
  EXPECT_NE(BodyText(page).find("↓显示八字信息"), std::string::npos);
}

// ">>返回" reaches the plug-in window through the workspace's page host: the page goes, the child's
// data comes back with the Chinese section chosen.
TEST_F(WorkspaceEndToEndTest, TheResultFramesBackButtonReturnsToTheChildsData) {
  QWidget* out = nullptr;
  ASSERT_TRUE(plugin.CreateModuleWnd(&out));
  out->show();
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  panel.SetFamilyName("王");
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnStart();
  ASSERT_EQ(plugin.Window()->CurrentPage(), kPageChinese);
  QTest::mouseClick(panel.Workspace()->ResultFrame().Button(CNameResultDlg::kIdBack), Qt::LeftButton);
  EXPECT_EQ(plugin.Window()->CurrentPage(), kPageNone);
  EXPECT_FALSE(panel.Workspace()->isVisible());
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(plugin.Window()->Guide()->ShownSection(), 0);
}

// With rows stored, the history list beside the child's data never says "还没有取名记录", not even in
// the frames the web engine draws before the rows have come: the page looks at its list before every
// frame it draws.
TEST_F(WorkspaceEndToEndTest, TheHistoryListNeverSaysItIsEmptyWhileItsRowsCome) {
  ASSERT_TRUE(dbs.People().RunSql(
      "insert into TovinHistory(sFamilyName,sSex,sBirthProvince,sBirthCity,iYear,iMonth,iDay,iHour,iMinute,"
      "bTimeGL,iNameNumber,bSetName,iSetWicthName,sSetNameWord,sDisLikeWords) values"
      "('王','男','北京市','朝阳区',2024,3,9,8,30,1,2,0,2,'','')",
      {}));
  const ListFrameWatch watch("history.html", "collect_list", "li.row", "还没有取名记录");
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowModuleWindow(out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel.HistoryPage()->View() != nullptr; }, 30000));
  CTovChnHistoryListDlg& history = *panel.HistoryPage();
  ASSERT_TRUE(Painted(history));
  int rows = 0, empty = -1;
  EXPECT_TRUE(watch.WaitUntilFilled(history, rows, empty)) << "no frame showed the row";
  EXPECT_EQ(empty, 0) << "frames that said the history was empty";
}

// The same for the result list: a run that finds names never says, even for a frame, that it found
// none while its groups come.
TEST_F(WorkspaceEndToEndTest, TheResultListNeverSaysItFoundNothingWhileItsNamesCome) {
  const ListFrameWatch watch("result.html", "tableUlId", "li table", "没有找到符合条件的名字");
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartRun("王", out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  CHtmlPageDlg& page = panel.Workspace()->ResultFrame().HtmlPage();
  ASSERT_TRUE(Painted(page));
  int names = 0, none = -1;
  EXPECT_TRUE(watch.WaitUntilFilled(page, names, none)) << "no frame showed the names";
  EXPECT_EQ(none, 0) << "frames that said no names were found";
}

// What the screen showed from a change on, until it showed what the page's view holds (asked once the
// page's sheet is off it, UnderCover), with `first` in the page's list `listId`: whether that came,
// how many pictures were looked at, and how many showed `lastPicture` in the view's place. The first
// picture goes to the build folder as `shot`.
struct ScreenPictures {
  bool came = false;
  int pictures = 0, stale = 0;
};

ScreenPictures WatchUntilShown(QWidget& window, CHtmlPageDlg& page, const char* listId,
                               const std::string& first, const QImage& lastPicture, const QString& shot) {
  QWidget& view = *page.ViewWidget();
  const QRect viewArea(view.mapTo(&window, QPoint()), view.size());
  ScreenPictures seen;
  auto listShowsFirst = std::make_shared<std::optional<bool>>(false);
  seen.came = WatchScreen(window, [&](const QImage& now) {
    if (seen.pictures++ == 0) SaveToBuild(now, shot);
    const QImage shown = now.copy(viewArea);
    if (shown == lastPicture) ++seen.stale;
    if (UnderCover(view) || shown.convertToFormat(QImage::Format_RGB32) !=
                                view.grab().toImage().convertToFormat(QImage::Format_RGB32))
      return false;
    if (*listShowsFirst == std::optional<bool>(true)) return true;
    if (listShowsFirst->has_value()) {
      listShowsFirst->reset();  // asked; the answer comes in a later turn
      WebViewOf(page)->page()->runJavaScript(
          QStringLiteral("document.getElementById('%1').innerText").arg(QString::fromUtf8(listId)),
          [listShowsFirst, first](const QVariant& text) {
            *listShowsFirst = text.toString().toStdString().find(first) != std::string::npos;
          });
    }
    return false;
  });
  return seen;
}

// From a change on, until the screen shows the page's view with `first` in its list `listId`: no
// picture showed `lastPicture` in the view's place, no frame of the list (the watch restarted at the
// change) held `last`, and the latest holds `first`. The first picture goes to the build folder as
// `shot`.
void ExpectNoMomentOfTheLast(QWidget& window, CHtmlPageDlg& page, const ListFrameWatch& watch,
                             const char* listId, const std::string& last, const std::string& first,
                             const QImage& lastPicture, const QString& shot) {
  const ScreenPictures seen = WatchUntilShown(window, page, listId, first, lastPicture, shot);
  EXPECT_TRUE(seen.came) << "the new content never showed";
  EXPECT_EQ(seen.stale, 0) << "pictures of the last content, of " << seen.pictures;
  const std::vector<std::string> texts = watch.Texts(page);
  ASSERT_FALSE(texts.empty());
  for (const std::string& text : texts)
    EXPECT_EQ(text.find(last), std::string::npos) << "a frame showed: " << text;
  EXPECT_NE(texts.back().find(first), std::string::npos);
}

// A new run comes into the result page that still holds the last run's page: from the start on,
// neither a frame of the page nor the screen shows a moment of the last run before the new run's
// first page (the old "found nothing" over the new run's "第1/n页", or the old names). The screen is
// looked at after every picture the window sends to it (WatchScreen); the page's frames are every
// one it draws.
TEST_F(WorkspaceEndToEndTest, ANewRunNeverShowsAMomentOfTheLastOne) {
  const ListFrameWatch watch("result.html", "tableUlId", "li table", "没有找到符合条件的名字");
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowModuleWindow(out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  using Panel = CTovChnUserInfoDlg;
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  // 费 with the fixed first character 物 finds nothing (费物 reads as 废物).
  panel.SetFamilyName("费");
  if (!panel.Expanded()) panel.OnBtnMore();
  QTest::mouseClick(panel.Control(Panel::kIdFixedChar), Qt::LeftButton);
  QTest::mouseClick(panel.Control(Panel::kIdFixedFirst), Qt::LeftButton);
  panel.Control<CZirIreEdit>(Panel::kIdFirstChar)->setText(QStringLiteral("物"));
  panel.OnBtnStart();
  CTovChinaNameDlg& workspace = *panel.Workspace();
  CNameResultDlg& frame = workspace.ResultFrame();
  CHtmlPageDlg& page = frame.HtmlPage();
  QWidget& view = *page.ViewWidget();
  ASSERT_TRUE(Painted(page));

  struct Road {
    const char* what;
    std::function<void()> change;  // the family's new request on the child's data
  };
  const Road roads[] = {
      {"after a run that found nothing",
       [&] {
         QTest::mouseClick(panel.Control(Panel::kIdFixedChar), Qt::LeftButton);
         panel.SetFamilyName("王");
       }},
      {"after a run of names", [&] { panel.SetFamilyName("李"); }},
  };
  int number = 0;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    ASSERT_TRUE(ScreenShows(*out, view));
    const QRect viewArea(view.mapTo(out, QPoint()), view.size());
    const std::string last =
        workspace.GetShownGroups().empty() ? "没有找到符合条件的名字" : FirstName(workspace);
    const QImage lastPicture = ScreenPicture(*out).copy(viewArea);
    QTest::mouseClick(frame.Button(CNameResultDlg::kIdBack), Qt::LeftButton);
    road.change();
    watch.Restart(page);
    panel.OnBtnStart();
    ASSERT_FALSE(workspace.GetShownGroups().empty());
    const std::string first = FirstName(workspace);

    ExpectNoMomentOfTheLast(*out, page, watch, "tableUlId", last, first, lastPicture,
                            ShotName("naming_new_run_") + QString::number(++number) + ".png");
    EXPECT_EQ(frame.Label()->text(), QStringLiteral("第1/%1页").arg(frame.Page()->pager.GetPageCount()));
  }
  ExpectShown(*out, page, "naming_new_run_shown.png");
}

// "查看所有" shows every name of a group in a page of its own, which still holds the group it showed
// last: from the click on, neither a frame of the page nor the screen shows a moment of that group
// before the new group's names, whether the family opens another group of the run or a group of a
// new run.
TEST_F(WorkspaceEndToEndTest, ALookAllPageNeverShowsAMomentOfTheLastGroup) {
  const ListFrameWatch watch("lookall.html", "tableLookAll", "span.name", "");
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartRun("王", out));
  CTovChnUserInfoDlg& panel = plugin.Window()->Guide()->ChinesePanel();
  CTovChinaNameDlg& workspace = *panel.Workspace();
  CNameResultDlg& frame = workspace.ResultFrame();
  CHtmlPageDlg& page = workspace.LookAll();
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  ASSERT_TRUE(Painted(frame.HtmlPage()));
  ASSERT_TRUE(workspace.ShowGroupNames(1));
  QWidget& view = *page.ViewWidget();
  ASSERT_TRUE(Painted(page));
  std::string last = FirstName(workspace, 0);

  struct Road {
    const char* what;
    std::function<void()> leave;  // the family goes back from the page and on to another group
    int group;                    // that group's number
  };
  const Road roads[] = {
      {"another group of the run", [&] { workspace.ShowResultPage(); }, 2},
      {"a group of a new run",
       [&] {
         workspace.ShowResultPage();
         QTest::mouseClick(frame.Button(CNameResultDlg::kIdBack), Qt::LeftButton);
         panel.SetFamilyName("李");
         panel.OnBtnStart();
       },
       1},
  };
  int number = 0;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    ASSERT_TRUE(ScreenShows(*out, view));
    const QRect viewArea(view.mapTo(out, QPoint()), view.size());
    const QImage lastPicture = ScreenPicture(*out).copy(viewArea);
    road.leave();
    ASSERT_TRUE(frame.isVisible());
    ASSERT_TRUE(Painted(frame.HtmlPage()));
    watch.Restart(page);
    ASSERT_TRUE(workspace.ShowGroupNames(road.group));
    const std::string first = FirstName(workspace, road.group - 1);
    ASSERT_NE(first, last);

    ExpectNoMomentOfTheLast(*out, page, watch, "tableLookAll", last, first, lastPicture,
                            ShotName("naming_lookall_again_") + QString::number(++number) + ".png");
    last = first;
  }
  EXPECT_TRUE(boxes.asked.empty());
  ExpectShown(*out, page, "naming_lookall_again_shown.png");
}

// The family leaves the results and comes back to the same run, on every road away: ">>返回" and
// "中文取名" with nothing changed, another module's page over the naming window, the name test and its
// "重新测试", a name's explanation. Each time the page they left comes back with its paging bar, and
// the screen shows it drawn: a page left blank shows its paper's faint pattern alone, some 97% of
// it one colour, a drawn one well under half. All of a group's names stay too.
TEST_F(WorkspaceEndToEndTest, TheSameRunComesBackOnEveryRoadAway) {
  QWidget* out = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartRun("王", out));
  CTqPlugInWnd& window = *plugin.Window();
  CTovChnUserInfoDlg& panel = window.Guide()->ChinesePanel();
  CTovChinaNameDlg& workspace = *panel.Workspace();
  CNameResultDlg& frame = workspace.ResultFrame();
  CHtmlPageDlg& page = frame.HtmlPage();
  QWidget& view = *page.ViewWidget();
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  auto back = [&] { QTest::mouseClick(frame.Button(CNameResultDlg::kIdBack), Qt::LeftButton); };
  auto pressIndex = [&](int section) {
    QTest::mouseClick(window.Guide()->Index().Button(section), Qt::LeftButton);
  };
  auto pageText = [&] {
    return PageScript(page, QStringLiteral("document.getElementById('baseInfoId').innerText + '|' + "
                                           "document.getElementById('tableUlId').innerText"));
  };
  struct Road {
    const char* what;
    int page;                     // the page of the results the family leaves from
    std::function<void()> round;  // away and back
  };
  const Road roads[] = {
      {">>返回 and 中文取名 with nothing changed", 1,
       [&] {
         back();
         EXPECT_TRUE(frame.RunLeft()) << "left for the child's data, the page stands blank";
         panel.OnBtnStart();
       }},
      {"another module's page and back", 2,
       [&] {
         out->hide();
         EXPECT_FALSE(frame.RunLeft()) << "hidden with the window around it, the page stays";
         out->show();
       }},
      {"the name test and 重新测试", 2,
       [&] {
         back();
         pressIndex(3);
         CTqTestTqInputDlg& test = window.Guide()->TestPanel();
         test.SurnameEdit()->setText(QStringLiteral("王"));
         test.GivenEdit()->setText(QStringLiteral("安"));
         test.OnBtnTest();
         EXPECT_EQ(window.CurrentPage(), kPageNameTest);
         platform::SendMessage(&window, dialogs::WM_NT_RETEST);
         pressIndex(0);
         panel.OnBtnStart();
       }},
      {"a name's explanation", 2,
       [&] {
         QTimer closer;
         QObject::connect(&closer, &QTimer::timeout, [&] {
           CNameExplainDlg* explain = workspace.ExplainWindow();
           if (explain && explain->isVisible()) explain->EndDialog(platform::IDOK);
         });
         closer.start(50);
         workspace.SetViewMode(naming::ChineseNamingModel::kViewPage);
         workspace.ShowNameDetail(naming::FormatNameKey(6, 1));
       }},
  };
  int number = 0;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    if (frame.Page()->pager.GetCurrentPage() != road.page) {
      frame.Picker()->SetCurSel(road.page - 1);
      frame.OnSelchangePage();
    }
    ASSERT_TRUE(Painted(page));
    const std::string left = pageText();
    const QString label = frame.Label()->text();
    ASSERT_NE(left.find(FirstName(workspace)), std::string::npos);

    road.round();
    ASSERT_TRUE(workspace.isVisible());
    EXPECT_EQ(frame.Label()->text(), label);
    EXPECT_EQ(frame.Picker()->GetCurSel(), road.page - 1);
    ASSERT_TRUE(Painted(page));
    const std::string back = pageText();
    EXPECT_TRUE(back == left) << "not the chart and the names of the page the family left: "
                              << back.substr(0, 120);
    const QRect viewArea(view.mapTo(out, QPoint()), view.size());
    QImage shown;
    EXPECT_TRUE(WatchScreen(*out, [&](const QImage& now) {
      shown = now;
      return ShowsContent(now, viewArea, 10);
    })) << "the screen shows the page drawn";
    SaveToBuild(shown, ShotName("naming_same_run_") + QString::number(++number) + ".png");
  }

  // Every name of a group, with another module's page over the naming window and back: the same.
  workspace.SetViewMode(naming::ChineseNamingModel::kViewAll);
  ASSERT_TRUE(workspace.ShowGroupNames(1));
  CHtmlPageDlg& all = workspace.LookAll();
  ASSERT_TRUE(Painted(all));
  const QString names = QStringLiteral("document.getElementById('tableLookAll').innerText");
  const std::string left = PageScript(all, names);
  ASSERT_NE(left.find(FirstName(workspace)), std::string::npos);
  out->hide();
  out->show();
  ASSERT_TRUE(Painted(all));
  EXPECT_EQ(PageScript(all, names), left);
  EXPECT_TRUE(ScreenShows(*out, *all.ViewWidget()));
  EXPECT_TRUE(boxes.asked.empty());
}

}  // namespace
