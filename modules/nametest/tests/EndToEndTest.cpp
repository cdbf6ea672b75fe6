// From the naming window's "测试中文名" panel to a filled report on the shipped database and back:
// the host's module manager loads the naming plug-in and testmod.so side by side, a family types a
// name and presses "测试取名", reads the report (with the name plate), and "重新测试" takes them back
// to the panel. Writes a screenshot and a PDF of the report into the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "app/shell/PlugInModuleMgr.h"
#include "cmake/TestPaths.h"
#include "dialogs/tests/WindowTestApp.h"
#include "interfaces/shell/ICustomModule.h"
#include "modules/nametest/NameTestRun.h"
#include "modules/nametest/RecentPages.h"
#include "modules/nametest/gui/NtPlugInWnd.h"
#include "modules/nametest/tests/GuiTestSupport.h"
#include "platform/html/Html.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"

namespace {

namespace webtest = platform::html::webtest;

class EndToEndTest : public WithNameTestApp, public ::testing::Test {
protected:
  void SetUp() override {
    std::ofstream(dir.File("PlugInPath.ini"))
        << "[AUGUR_MODULE_PATH_BEGIN]\n" QTV_RUNTIME_DIR "/testmod.so\n[AUGUR_MODULE_PATH_END]\n"
        << "[CUSTOM_MODULE_PATH_BEGIN]\n" QTV_RUNTIME_DIR "/TovinModuleMain.so\n[CUSTOM_MODULE_PATH_END]\n"
        << "[TOOL_MODULE_PATH_BEGIN]\n[TOOL_MODULE_PATH_END]\n";
    host.modules = &mgr;
    mgr.SetContext(&host);
    ASSERT_TRUE(mgr.LoadModules());
    int id = 0;
    ASSERT_TRUE(mgr.FindCustomModuleId("Ordelin", id));
    ICustomModule* naming = nullptr;
    ASSERT_TRUE(mgr.GetCustomModule(id, &naming));
    ASSERT_TRUE(naming->CreateModuleWnd(&wnd));
    wnd->resize(1016, 660);
    wnd->show();
  }
  void TearDown() override { mgr.UnloadModules(); }

  QWidget* Named(QWidget* in, const char* name) { return in->findChild<QWidget*>(name); }
  // Types a name into the naming window's "测试中文名" panel and presses "测试取名".
  void TestName(const char* surname, const char* given, QWidget*& panel) {
    ASSERT_NO_FATAL_FAILURE(TypeName(surname, given, panel));
    PressButton(panel, "测试取名");
  }
  void TypeName(const char* surname, const char* given, QWidget*& panel) {
    PressButton(Named(wnd, "CTovinIndexDlg"), "测试中文名");
    panel = Named(wnd, "CTqTestTqInputDlg");
    ASSERT_TRUE(panel && panel->isVisible());
    std::vector<QLineEdit*> edits;
    for (auto* e : panel->findChildren<QLineEdit*>())
      if (e->isVisible()) edits.push_back(e);
    ASSERT_EQ(edits.size(), 2u);
    edits[0]->setText(QString::fromUtf8(surname));
    edits[1]->setText(QString::fromUtf8(given));
  }
  // What the host's API explains of a name, which the page must show.
  NT_EXPLAIN_INFO Explained(const char* surname, const char* given) {
    PEP_NAME name;
    name.sFamilyName = surname;
    name.sSecondName = given;
    NT_EXPLAIN_INFO explain;
    EXPECT_TRUE(host.realApi.Call(2002, &name, &explain)) << surname << given;
    return explain;
  }
  QString Element(QWebEngineView* view, const char* id) {
    return RunScript(view->page(), ElementTextScript(id)).toString();
  }
  // A part of a picture, in one format, so that pictures compare by their pixels alone.
  static QImage Area(const QImage& picture, const QRect& area) {
    return picture.copy(area).convertToFormat(QImage::Format_RGB32);
  }
  // The name-test pages in the naming window, and the one it shows (null when none).
  QList<QWidget*> Pages() { return wnd->findChildren<QWidget*>("CNtPlugInWnd"); }
  QWidget* ShownPage() {
    for (QWidget* page : Pages())
      if (page->isVisible()) return page;
    return nullptr;
  }
  // The renderer processes that serve the report views.
  size_t Renderers() {
    std::set<qint64> pids;
    for (QWidget* page : Pages())
      if (const qint64 pid = WebViewIn(page)->page()->renderProcessPid()) pids.insert(pid);
    return pids.size();
  }
  // A family reads a report down to its summary: the index open, 五格五行 chosen in it and its help
  // opened with the pointer, then the summary chosen. Answers where the report then stands.
  QString ReadToTheSummary(CNtPlugInWnd& page) {
    QWebEngineView* view = WebViewIn(&page);
    if (!page.Tree()->isVisible()) PressButton(&page, "显示索引");
    const auto choose = [&](int section) {
      const QRect item = page.Tree()->visualItemRect(page.Tree()->topLevelItem(section));
      QTest::mouseClick(page.Tree()->viewport(), Qt::LeftButton, {}, item.center());
    };
    choose(3);
    const QString arrow = WaitForText(
        view->page(),
        QStringLiteral(
            "(function() { const r = document.getElementById('img7').getBoundingClientRect();"
            " return r.top >= 0 && r.bottom <= innerHeight ?"
            " Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2) : ''; })()"));
    const QStringList xy = arrow.split(',');
    if (xy.size() != 2 || !view->focusProxy()) return {};
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(xy[0].toInt(), xy[1].toInt()));
    if (WaitForText(view->page(), HelpShownScript()).isEmpty()) return {};
    choose(4);
    // The summary at the report's top, or as near as the report's foot lets it come.
    return WaitForText(
        view->page(),
        QStringLiteral(
            "(function() { const top = document.getElementById('总评建议').getBoundingClientRect().top;"
            " const foot = scrollY + innerHeight >= document.documentElement.scrollHeight - 1;"
            " return Math.abs(top) < 1 || foot ? String(scrollY) : ''; })()"));
  }
  // The report's place on the screen without the page's scroll bar, whose thumb follows the
  // document's height: the report grows a moment after it shows, as the pictures at its foot come
  // (the peach flowers), so two showings of one report differ there for a frame or two.
  QRect ReportArea(QWebEngineView* view) {
    const int bar =
        RunScript(view->page(), QStringLiteral("innerWidth-document.documentElement.clientWidth")).toInt();
    return QRect(view->mapTo(wnd, QPoint()), view->size() - QSize(bar, 0));
  }
  // The shown report as the screen shows it, once the view shows what was written.
  QImage ReportOnScreen(QWebEngineView* view, const QRect& area) {
    if (!webtest::WaitUntil([&] { return !UnderCover(*view); })) return {};
    auto* web = dynamic_cast<platform::html::WebHtmlView*>(view);
    if (!web) return {};
    auto shown = std::make_shared<bool>(false);       // shared: it may come after the wait
    web->AfterNextShown([shown] { *shown = true; });  // the report, once the view shows it
    if (!webtest::WaitUntil([&] { return *shown; }) || !ScreenShows(*wnd, *view)) return {};
    return Area(ScreenPicture(*wnd), area);
  }
  // Presses "测试取名" for a name typed in the panel, whose page shows `report` in `area` as the family
  // left it. On a real display the screen is watched from the press on: it shows the panel, the
  // page's sheet or that report, and nothing else (a frame of anything else is saved as `otherShot`).
  void PressAndWatchForOnly(QWidget* panel, const QRect& area, const QImage& report, const char* otherShot) {
    const QImage before = Area(Render(*wnd), area);  // the panel with the name typed
    if (OnRealDisplay()) {
      ASSERT_TRUE(WatchScreen(*wnd, [&](const QImage& screen) { return Area(screen, area) == before; }));
    }
    VisibleButton(panel, "测试取名")->click();  // no pressed button drawn: the screen goes from the panel
    if (!OnRealDisplay()) return;
    const QColor paper(0xFE, 0xFB, 0xF0);
    QImage other;
    const bool reached = WatchScreen(*wnd, [&](const QImage& screen) {
      const QImage now = Area(screen, area);
      if (now == report) return true;
      const bool sheet = !ShowsContent(now, now.rect(), 0) && now.pixelColor(0, 0) == paper;
      if (sheet || now == before) return false;
      other = now;
      return true;
    });
    if (!other.isNull()) SaveToBuild(other, otherShot);
    EXPECT_TRUE(other.isNull()) << "a frame that was neither the sheet nor the name's report";
    EXPECT_TRUE(reached) << "the name's report never showed";
  }
  // The pages whose report view holds a document.
  std::set<QWidget*> PagesHoldingADocument() {
    std::set<QWidget*> holding;
    for (QWidget* page : Pages())
      if (WebViewIn(page)->page()->lifecycleState() != QWebEnginePage::LifecycleState::Discarded)
        holding.insert(page);
    return holding;
  }
  // Answers "open" while 五格五行's help is open.
  static QString HelpShownScript() {
    return QStringLiteral(
        "getComputedStyle(document.getElementById('wgwxtitle')).display == 'block' ? 'open' : ''");
  }

  qtv::testing::TempDir dir;
  TestHost host;
  PlugInModuleMgr mgr{dir.Path()};
  QWidget* wnd = nullptr;
};

TEST_F(EndToEndTest, FromTheNamingPanelToAFilledReportAndBack) {
  QWidget* panel = nullptr;
  ASSERT_NO_FATAL_FAILURE(TestName("张", "明轩", panel));

  QWidget* page = Named(wnd, "CNtPlugInWnd");
  ASSERT_NE(page, nullptr) << "the name-test page shows in the naming window";
  EXPECT_TRUE(page->isVisible());
  EXPECT_FALSE(panel->isVisible());
  QWebEngineView* view = WebViewIn(page);
  ASSERT_NE(view, nullptr);

  // What the host's API says of the name, element by element.
  const NT_EXPLAIN_INFO expected = Explained("张", "明轩");
  ASSERT_EQ(expected.vecFivePatternExp.size(), 5u);
  ASSERT_FALSE(WaitForText(view->page(), ElementTextScript("zgslt")).isEmpty());
  const char* numberIds[] = {"tgslt", "rgslt", "dgslt", "wgslt", "zgslt"};
  const char* textIds[] = {"tgslr", "rgslr", "dgslr", "wgslr", "zgslr"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Element(view, numberIds[i]).toStdString(), expected.vecFivePatternExp[i].sTitle);
    EXPECT_EQ(Element(view, textIds[i]).toStdString(), expected.vecFivePatternExp[i].sExplain);
  }
  EXPECT_EQ(Element(view, "scslr").toStdString(),
            expected.vecThreeTalentExp[0].sTitle + expected.vecThreeTalentExp[0].sExplain);
  EXPECT_EQ(Element(view, "xmpf").toStdString(), platform::html::Html::Fixed(expected.dNameScore, 1).str());
  EXPECT_EQ(Element(view, "xmzp").toStdString(), expected.strNameComments);
  EXPECT_EQ(RunScript(view->page(), "document.querySelectorAll('#thzs img').length").toInt(),
            std::max(0, expected.iThScore));

  // The plate on, as a parent would look at it, then the screenshot and the PDF.
  PressButton(page, "显示命盘");
  QTest::qWait(300);
  const QImage shot = wnd->grab().toImage();
  SaveToBuild(shot, "nametest_report.png");
  bool printed = false;
  const std::string pdf = BuildFolderFile("nametest_report.pdf");
  QObject::connect(view->page(), &QWebEnginePage::pdfPrintingFinished,
                   [&](const QString&, bool ok) { printed = ok; });
  view->page()->printToPdf(QString::fromStdString(pdf));
  for (int waited = 0; !printed && waited < 30000; waited += 20) QTest::qWait(20);
  EXPECT_TRUE(printed);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  PressButton(page, "显示索引");
  QTest::qWait(300);
  SaveToBuild(wnd->grab().toImage(), "nametest_report_index.png");
  PressButton(page, "显示索引");

  // "重新测试" goes back to the panel; testing the same name again shows the same page.
  PressButton(page, "重新测试");
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(panel->isVisible());
  PressButton(panel, "测试取名");
  EXPECT_EQ(wnd->findChildren<QWidget*>("CNtPlugInWnd").size(), 1);
  EXPECT_TRUE(page->isVisible());
}

// A family tests name after name. Each name keeps its page, and one tested again shows that page
// with the report it showed, where the family left it (read down to its summary from the index, a
// help box opened), without asking the host again; but only the pages shown last hold a web
// document, so the web engine keeps a bounded number of renderers however many names were tested. A
// page shown longer ago draws its report again. On a real display, from the press of "测试取名" on,
// the report's place shows the panel, the page's sheet or that name's report as the family left it,
// and nothing else: never a moment of another name's report, of an unfilled one, or of its top.
TEST_F(EndToEndTest, EveryNameKeepsItsPageButOnlyThePagesShownLastHoldAWebDocument) {
  const std::pair<const char*, const char*> names[] = {{"张", "明轩"}, {"王", "思远"}, {"李", "梓涵"},
                                                       {"陈", "一诺"}, {"刘", "浩然"}, {"杨", "帆"}};
  static_assert(std::size(names) > nametest::kPagesKeepingDocuments, "the first page lets its document go");
  QRect reportArea;
  QImage firstReport;  // the first name's report as the screen showed it, at its summary
  QString firstPlace;  // where the family left it
  QWidget* panel = nullptr;
  std::vector<QWidget*> shown;  // the pages in the order shown
  for (const auto& [surname, given] : names) {
    ASSERT_NO_FATAL_FAILURE(TestName(surname, given, panel));
    QWidget* page = ShownPage();
    ASSERT_NE(page, nullptr) << surname << given;
    shown.push_back(page);
    QWebEngineView* view = WebViewIn(page);
    EXPECT_EQ(WaitForText(view->page(), ElementTextScript("xmname")), QString::fromUtf8(surname) + given);
    const size_t keeping = std::min(shown.size(), nametest::kPagesKeepingDocuments);
    const std::set<QWidget*> last(shown.end() - static_cast<std::ptrdiff_t>(keeping), shown.end());
    EXPECT_TRUE(webtest::WaitUntil([&] { return PagesHoldingADocument() == last; }))
        << "only the pages shown last hold a document";
    if (shown.size() == 1) {
      firstPlace = ReadToTheSummary(*dynamic_cast<CNtPlugInWnd*>(page));
      ASSERT_FALSE(firstPlace.isEmpty()) << "the first report read down to its summary";
      ASSERT_NE(firstPlace, QStringLiteral("0"));
      if (OnRealDisplay()) {
        reportArea = ReportArea(view);
        firstReport = ReportOnScreen(view, reportArea);
        ASSERT_FALSE(firstReport.isNull());
      }
    }
    PressButton(page, "重新测试");
  }
  ASSERT_EQ(Pages().size(), std::size(names));
  EXPECT_EQ(PagesHoldingADocument().size(), nametest::kPagesKeepingDocuments) << "no page is shown";
  EXPECT_EQ(Renderers(), nametest::kPagesKeepingDocuments);

  // The first name again: its own page, its own report drawn again, and no new test run.
  const long runs = std::count(host.events.begin(), host.events.end(), nametest::kTestEvent);
  ASSERT_NO_FATAL_FAILURE(TypeName("张", "明轩", panel));
  ASSERT_NO_FATAL_FAILURE(
      PressAndWatchForOnly(panel, reportArea, firstReport, "x11_nametest_name_again_other_frame.png"));
  QWidget* page = ShownPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page, shown.front()) << "the page the name opened first";
  EXPECT_EQ(Pages().size(), std::size(names));
  EXPECT_EQ(std::count(host.events.begin(), host.events.end(), nametest::kTestEvent), runs);
  QWebEngineView* view = WebViewIn(page);
  const NT_EXPLAIN_INFO expected = Explained("张", "明轩");
  ASSERT_EQ(WaitForText(view->page(), ElementTextScript("zgslt")).toStdString(),
            expected.vecFivePatternExp[4].sTitle);
  EXPECT_EQ(Element(view, "xmname"), QStringLiteral("张明轩"));
  EXPECT_EQ(Element(view, "zgslr").toStdString(), expected.vecFivePatternExp[4].sExplain);
  EXPECT_EQ(Element(view, "xmpf").toStdString(), platform::html::Html::Fixed(expected.dNameScore, 1).str());
  EXPECT_EQ(RunScript(view->page(), QStringLiteral("String(scrollY)")).toString().toStdString(),
            firstPlace.toStdString())
      << "where the family left it";
  EXPECT_EQ(RunScript(view->page(), HelpShownScript()).toString().toStdString(), "open");
  QTreeWidgetItem* marked = dynamic_cast<CNtPlugInWnd*>(page)->Tree()->currentItem();
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->text(0), QStringLiteral("总评建议")) << "the index marks what shows";
  // It keeps its document now, and the page shown longest ago of those that kept theirs lets its go.
  const std::set<QWidget*> keeping{page, shown[4], shown[5]};
  EXPECT_TRUE(webtest::WaitUntil([&] { return PagesHoldingADocument() == keeping; }));
  EXPECT_EQ(Renderers(), nametest::kPagesKeepingDocuments);
  SaveToBuild(AsOnScreen(*wnd), OnRealDisplay() ? "x11_nametest_name_again.png" : "nametest_name_again.png");
}

// A name tested again among the last few comes back with the document it kept: the same document
// (no load), where the family left it, with the help box they opened and the section marked. On a real
// display, from the press of "测试取名" on, the screen shows the panel or that report (or at most the
// page's sheet), never a moment of the other name's report.
TEST_F(EndToEndTest, ARecentPageComesBackWithItsDocumentAsItWasLeft) {
  QWidget* panel = nullptr;
  ASSERT_NO_FATAL_FAILURE(TestName("张", "明轩", panel));
  QWidget* first = ShownPage();
  ASSERT_NE(first, nullptr);
  QWebEngineView* view = WebViewIn(first);
  ASSERT_EQ(WaitForText(view->page(), ElementTextScript("xmname")), QStringLiteral("张明轩"));
  const QString place = ReadToTheSummary(*dynamic_cast<CNtPlugInWnd*>(first));
  ASSERT_FALSE(place.isEmpty());
  RunScript(view->page(), QStringLiteral("window.keptDocument = 'yes'"));  // gone with a new load
  const QRect area = ReportArea(view);
  QImage report;
  if (OnRealDisplay()) {
    report = ReportOnScreen(view, area);
    ASSERT_FALSE(report.isNull());
  }
  PressButton(first, "重新测试");
  ASSERT_NO_FATAL_FAILURE(TestName("王", "思远", panel));
  ASSERT_NE(ShownPage(), first);
  ASSERT_EQ(WaitForText(WebViewIn(ShownPage())->page(), ElementTextScript("xmname")),
            QStringLiteral("王思远"));
  PressButton(ShownPage(), "重新测试");

  ASSERT_NO_FATAL_FAILURE(TypeName("张", "明轩", panel));
  ASSERT_NO_FATAL_FAILURE(
      PressAndWatchForOnly(panel, area, report, "x11_nametest_recent_page_other_frame.png"));
  ASSERT_EQ(ShownPage(), first);
  EXPECT_EQ(RunScript(view->page(), QStringLiteral("String(window.keptDocument)")).toString(),
            QStringLiteral("yes"))
      << "the document it kept";
  EXPECT_EQ(RunScript(view->page(), QStringLiteral("String(scrollY)")).toString(), place);
  EXPECT_EQ(RunScript(view->page(), HelpShownScript()).toString().toStdString(), "open");
  QTreeWidgetItem* marked = dynamic_cast<CNtPlugInWnd*>(first)->Tree()->currentItem();
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->text(0), QStringLiteral("总评建议"));
  EXPECT_EQ(PagesHoldingADocument().size(), 2u);
  SaveToBuild(AsOnScreen(*wnd),
              OnRealDisplay() ? "x11_nametest_recent_page_again.png" : "nametest_recent_page_again.png");
}

// A real but rare character the program's dictionary lacks (王龘): the page names it, rather than
// asking the family to check that they typed Chinese characters.
TEST_F(EndToEndTest, ACharacterTheDictionaryLacksIsNamedOnThePage) {
  QWidget* panel = nullptr;
  ASSERT_NO_FATAL_FAILURE(TestName("王", "龘", panel));
  QWidget* page = Named(wnd, "CNtPlugInWnd");
  ASSERT_NE(page, nullptr);
  QWebEngineView* view = WebViewIn(page);
  ASSERT_NE(view, nullptr);
  QString reason;
  const bool named = QTest::qWaitFor(
      [&] {
        reason = RunScript(view->page(), ElementTextScript("reason")).toString();
        return reason.contains(QStringLiteral("龘"));
      },
      20000);
  ASSERT_TRUE(named) << reason.toStdString();
  EXPECT_TRUE(reason.contains(QStringLiteral("字典里没有“龘”"))) << reason.toStdString();
  EXPECT_FALSE(reason.contains(QStringLiteral("汉字"))) << reason.toStdString();
  QTest::qWait(300);
  SaveToBuild(AsOnScreen(*wnd),
              OnRealDisplay() ? "x11_nametest_unknown_character.png" : "nametest_unknown_character.png");
}

// A name the naming engine would never propose (范统, heard as 饭桶): the summary a family reaches
// from the index names the word and that it invites teasing, beside the score the numerology gives.
TEST_F(EndToEndTest, ANameThatReadsAsARefusedWordIsToldSoInTheSummary) {
  QWidget* panel = nullptr;
  ASSERT_NO_FATAL_FAILURE(TestName("范", "统", panel));
  auto* page = dynamic_cast<CNtPlugInWnd*>(Named(wnd, "CNtPlugInWnd"));
  ASSERT_NE(page, nullptr);
  QWebEngineView* view = WebViewIn(page);
  ASSERT_NE(view, nullptr);
  const NT_EXPLAIN_INFO expected = Explained("范", "统");
  ASSERT_NE(expected.strNameComments.find("“饭桶”"), std::string::npos) << expected.strNameComments;
  EXPECT_EQ(WaitForText(view->page(), ElementTextScript("xmzp")).toStdString(), expected.strNameComments);

  if (!page->Tree()->isVisible()) PressButton(page, "显示索引");
  QTreeWidgetItem* summary = page->Tree()->topLevelItem(4);
  ASSERT_EQ(summary->text(0), QStringLiteral("总评建议"));
  QTest::mouseClick(page->Tree()->viewport(), Qt::LeftButton, {},
                    page->Tree()->visualItemRect(summary).center());
  const QString inView = QStringLiteral(
      "(function() { const r = document.getElementById('xmzp').getBoundingClientRect();"
      " return r.top >= 0 && r.bottom <= window.innerHeight; })()");
  EXPECT_TRUE(QTest::qWaitFor([&] { return RunScript(view->page(), inView).toBool(); }, 10000));
  QTest::qWait(300);
  SaveToBuild(AsOnScreen(*wnd),
              OnRealDisplay() ? "x11_nametest_teased_summary.png" : "nametest_teased_summary.png");
}

}  // namespace
