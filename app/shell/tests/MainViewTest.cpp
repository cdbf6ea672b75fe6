#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <filesystem>

#include "app/shell/AstroContext.h"
#include "app/shell/MainView.h"
#include "app/shell/PollexEvent.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/RecordingSdk.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/StartedView.h"
#include "cmake/TestPaths.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/gui/Message.h"
#include "server/ShareService.h"
#include "server/testing/LoopbackServer.h"
#include "share/ShareConfig.h"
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

// The window's first paint already holds the default module's page, and the window its size.
TEST_F(MainViewTest, FirstPaintHoldsTheFirstPage) {
  CMainView view;
  size_t pagesWhenPainted = 99;
  QSize sizeWhenPainted;
  bool ready = false;
  view.SetStartupHandlers(
      [&] {
        pagesWhenPainted = view.Pages() ? view.Pages()->Pages().size() : 0;
        sizeWhenPainted = view.size();
      },
      [&] { ready = true; });
  view.show();
  for (int i = 0; i < 200 && !ready; ++i) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(ready);
  EXPECT_EQ(pagesWhenPainted, 1u);
  EXPECT_EQ(sizeWhenPainted, CMainView::InitialGeometry(view.screen()->availableGeometry()).size());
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

// Goes through the share's dialogs as a family does, each as it comes up: 新浪微博 in the type
// dialog, 授权并绑定 on the binding page (which then closes by itself), 发布>>, then 确定. The
// dialogs are modal, so it looks at the screen from a timer that runs inside their loops; what it
// met is in `met`, anything else (a message box) it names and closes.
class ShareWalk {
public:
  ShareWalk() {
    QObject::connect(&tick_, &QTimer::timeout, [this] { Step(); });
    tick_.start(50);
    clock_.start();
  }
  std::vector<std::string> met;

private:
  static QAbstractButton* Control(QWidget* dialog, int id) {
    for (auto* button : dialog->findChildren<QAbstractButton*>())
      if (platform::ControlId(button) == id && button->isVisible() && button->isEnabled()) return button;
    return nullptr;
  }
  void Meet(const std::string& name) {
    if (met.empty() || met.back() != name) met.push_back(name);
  }
  void Step() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (clock_.elapsed() > 120000) {  // a share that never ends fails instead of hanging the run
      Meet("stuck");
      dialog->close();
    } else if (QAbstractButton* sina = Control(dialog, 2016)) {
      Meet("type");
      QTest::mouseClick(sina, Qt::LeftButton);
    } else if (auto* page = dialog->findChild<QWebEngineView*>()) {
      Meet("bind");
      page->page()->runJavaScript(
          "(function(){var a=document.getElementById('authorize'); if(a) a.click(); return !!a;})()");
    } else if (QAbstractButton* publish = Control(dialog, 2002)) {
      Meet("publish");
      QTest::mouseClick(publish, Qt::LeftButton);
    } else if (QAbstractButton* ok = Control(dialog, 2005)) {
      Meet("finish");
      QTest::mouseClick(ok, Qt::LeftButton);
    } else if (QAbstractButton* any = dialog->findChild<QAbstractButton*>()) {
      const QLabel* text = dialog->findChild<QLabel*>();
      Meet("unexpected: " + (text ? text->text().toStdString() : std::string()));
      QTest::mouseClick(any, Qt::LeftButton);
    }
  }

  QTimer tick_;
  QElapsedTimer clock_;
};

// The program as installed, with its real modules, and the share service on loopback: the program
// folder is the runtime folder but for config.ini, which names the test's server.
class ShareFromTheMainWindow : public ::testing::Test {
protected:
  void SetUp() override {
    shelltest::GuiApp();
    const share::ShareConfig defaults;
    auto service = std::make_unique<server::ShareService>(defaults.appId, defaults.appSecret, nullptr);
    shares = service.get();
    std::string caFile, origin;
    server = server::testing::StartTestServer(serverDir, std::move(service), caFile, origin);
    ASSERT_TRUE(server);
    for (const auto& entry : fs::directory_iterator(QTV_RUNTIME_DIR))
      if (entry.path().filename() != "config.ini")
        fs::create_symlink(entry.path(), app.File(entry.path().filename().string()));
    shelltest::WriteText(app.File("config.ini"),
                         "[ZukClient]\nserver=127.0.0.1\nport=" + std::to_string(server->Port()) +
                             "\nurl=/\n[Share]\nbase=" + origin + "/share/\nofficial=" + origin +
                             "/weibo/official\ncafile=" + caFile + "\n");
    setenv("XDG_CONFIG_HOME", user.File("config").c_str(), 1);
    setenv("XDG_DATA_HOME", user.File("data").c_str(), 1);
    setenv("XDG_CACHE_HOME", user.File("cache").c_str(), 1);
    setenv("QTV_APP_DIR", app.Path().c_str(), 1);
    CPollexEvent::SetSdkFactory(&shelltest::MakeRecordingSdk);
    context = std::make_unique<CAstroContext>(app.Path(), user.File("users"), "");
    std::string error;
    ASSERT_TRUE(context->Init("guest", "", error)) << error;
  }
  void TearDown() override {
    if (context) context->UnInit();
    context.reset();
    CPollexEvent::SetSdkFactory(nullptr);
    unsetenv("QTV_APP_DIR");
    unsetenv("XDG_CACHE_HOME");
    if (server) server->Stop();
  }

  shelltest::TempDir app, user, serverDir;
  std::unique_ptr<server::TovinServer> server;
  const server::ShareService* shares = nullptr;
  std::unique_ptr<CAstroContext> context;
};

// The menu's 分享到微博 takes the window's own picture and the text through every dialog to the share
// service, which holds exactly the picture's bytes: a JPEG of the whole window, far past the 8 KB a
// server takes as a web form.
TEST_F(ShareFromTheMainWindow, PostsTheWindowsOwnPictureWhole) {
  CMainView view;
  ASSERT_TRUE(shelltest::ShowStarted(view));

  ShareWalk walk;
  view.ShareToWeibo();
  EXPECT_EQ(walk.met, (std::vector<std::string>{"type", "bind", "publish", "finish"}));

  const auto posts = shares->Posts();
  ASSERT_EQ(posts.size(), 1u);
  const auto shot = platform::ReadFileText(platform::UserCacheDir() + "/QarnAstroMv_WEIBO.jpg");
  ASSERT_TRUE(shot);
  EXPECT_GE(shot->size(), 100u * 1024);
  EXPECT_TRUE(posts[0].image == *shot) << posts[0].image.size() << " bytes posted of " << shot->size();
  EXPECT_EQ(posts[0].imageType, "image/jpg");
  EXPECT_EQ(posts[0].text, CMainView::kShareText);
  QImage picture;
  EXPECT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(shot->data()), int(shot->size()), "JPG"));
  EXPECT_EQ(picture.size(), view.size());
  const QImage head(QString::fromStdString(platform::UserCacheDir() + "/sina_head.png"));
  EXPECT_EQ(head.size(), QSize(50, 50));
  view.QuitApp();
}

}  // namespace
