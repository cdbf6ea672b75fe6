#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <filesystem>

#include "app/shell/AstroContext.h"
#include "app/shell/MainView.h"
#include "app/shell/PollexEvent.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/RecordingSdk.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/StartedView.h"
#include "cmake/TestPaths.h"
#include "skinctl/MenuEx.h"

namespace fs = std::filesystem;

namespace {

class MainViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    shelltest::GuiApp();
    setenv("XDG_CONFIG_HOME", user.File("config").c_str(), 1);
    setenv("XDG_DATA_HOME", user.File("data").c_str(), 1);
    setenv("QTV_APP_DIR", app.Path().c_str(), 1);
    fs::copy_file(QTV_RUNTIME_DIR "/mb.db", app.File("mb.db"));
    fs::copy_file(QTV_RUNTIME_DIR "/ImageTovin.vh", app.File("Image.vh"));
    shelltest::WriteText(app.File("CloudServer.ini"), "[Server]\nAppKey=0123456789abcdef0123456789abcdef\n");
    shelltest::PlaceFixture(app.Path(), "fixture_custom_ordelin", "TovinModuleMain.so");
    shelltest::WriteText(app.File("PlugInPath.ini"), shelltest::PathIni({}, {"TovinModuleMain.so"}, {}));
    CPollexEvent::SetSdkFactory(&shelltest::MakeRecordingSdk);
    shelltest::RecordingSdk::calls.clear();
    context = std::make_unique<CAstroContext>(app.Path(), user.File("users"), "");
    std::string error;
    ASSERT_TRUE(context->Init("guest", "", error)) << error;
  }
  void TearDown() override {
    context->UnInit();
    context.reset();
    CPollexEvent::SetSdkFactory(nullptr);
    unsetenv("QTV_APP_DIR");
  }

  shelltest::TempDir app, user;
  std::unique_ptr<CAstroContext> context;
};

TEST(MainViewLayout, RectanglesFollowTheWindow) {
  const CMainView::Layout l = CMainView::ComputeLayout(QRect(0, 0, 1024, 768));
  EXPECT_EQ(l.toolbar, QRect(0, 0, 1024, 90));
  EXPECT_EQ(l.status, QRect(0, 738, 1024, 30));
  EXPECT_EQ(l.page, QRect(8, 98, 1008, 638));
  EXPECT_EQ(l.widePage, QRect(0, 98, 1016, 638));
}

// The window opens inside the work area, so a task bar on a 768-pixel screen leaves it whole.
TEST(MainViewLayout, OpensInsideTheWorkArea) {
  struct Case {
    QRect workArea, expected;
  } cases[] = {
      {QRect(0, 0, 1366, 768), QRect(171, 0, 1024, 768)},
      {QRect(0, 0, 1366, 728), QRect(171, 0, 1024, 728)},      // a task bar below
      {QRect(0, 32, 1920, 1048), QRect(448, 172, 1024, 768)},  // a panel above, a large screen
      {QRect(0, 0, 1024, 560), QRect(0, 0, 1024, 600)},        // lower than the smallest window
  };
  for (const Case& c : cases)
    EXPECT_EQ(CMainView::InitialGeometry(c.workArea), c.expected) << c.workArea.height();
}

// The window is painted before any module's page (and the web engine its pages start) is made.
TEST_F(MainViewTest, PaintsBeforeMakingTheFirstPage) {
  CMainView view;
  size_t pagesWhenPainted = 99;
  bool readyWithPage = false;
  view.SetStartupHandlers([&] { pagesWhenPainted = view.Pages() ? view.Pages()->Pages().size() : 0; },
                          [&] { readyWithPage = view.Pages() && view.Pages()->Pages().size() == 1; });
  view.show();
  for (int i = 0; i < 200 && !readyWithPage; ++i)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(pagesWhenPainted, 0u);
  EXPECT_TRUE(readyWithPage);
  view.SetStartupHandlers({}, {});
}

TEST_F(MainViewTest, ShowsTheNamingPageReportsEventsAndQuitsWithoutTakingTheModulesWindow) {
  QPointer<QWidget> page;
  {
    CMainView view;
    ASSERT_TRUE(shelltest::ShowStarted(view));
    EXPECT_EQ(context->GetMainWnd(), &view);
    ASSERT_EQ(view.Pages()->Pages().size(), 1u);
    page = view.Pages()->Pages()[0].window;
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parentWidget(), &view);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), view.CurrentLayout().widePage);  // the naming page asks for the wide area
    EXPECT_TRUE(view.TimerRunning(CMainView::kTrimTimer));
    EXPECT_FALSE(view.TimerRunning(CMainView::kReloginTimer));  // the guest renews no session
    view.grab().save(QTV_RUNTIME_DIR "/../mainview-fixture.png");

    // Usage events: the page's own on showing it, then what modules report.
    context->ReportEvent(0x1234);
    context->ReportEvent(CPollexEvent::kNoEvent);
    EXPECT_EQ(platform::SendMessage(&view, CMainView::kMsgReportEvent, 0x1, 5), 0);  // wrong tag
    std::vector<std::string> events;
    for (const std::string& call : shelltest::RecordingSdk::calls)
      if (call.rfind("event ", 0) == 0) events.push_back(call.substr(6));
    EXPECT_EQ(events, (std::vector<std::string>{"0x04000001", "0x00001234"}));

    // The tray menu's "退出" takes the quit path.
    skinctl::SetPopupMenuHook([](CMenuEx& menu) -> QAction* {
      for (QAction* action : menu.actions())
        if (action->data().toUInt() == CMainView::kCmdQuit) return action;
      return nullptr;
    });
    EXPECT_EQ(view.OnTrayNotify(CMainView::kRightButtonDown), 1);
    skinctl::SetPopupMenuHook(nullptr);
    QApplication::processEvents();  // the chosen command arrives as a posted WM_COMMAND
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(view.TimerRunning(CMainView::kTrimTimer));
  }
  // The window went with the view, the module's page did not: the module destroys it itself.
  ASSERT_TRUE(page);
  EXPECT_EQ(page->parentWidget(), nullptr);
  EXPECT_TRUE(context->UnInit());
  EXPECT_FALSE(page);
}

TEST_F(MainViewTest, EscapeAndReturnDoNotCloseTheWindow) {
  CMainView view;
  ASSERT_TRUE(shelltest::ShowStarted(view));
  for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
  }
  EXPECT_TRUE(view.isVisible());
  view.QuitApp();
}

}  // namespace
