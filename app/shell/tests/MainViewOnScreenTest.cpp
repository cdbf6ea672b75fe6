// The main window over the program's own folder (the built program with its modules, databases and
// skin) as a family's desktop shows it at start-up. The native window the desktop maps first must
// stay the window until the naming page's web pages have come and painted: a window made again
// vanishes from the screen for a moment and comes back under a new id, blank where its pages go.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AstroContext.h"
#include "app/shell/MainView.h"
#include "app/shell/PollexEvent.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/RecordingSdk.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/StartedView.h"
#include "cmake/TestPaths.h"
#include "core/db/ResultDbKey.h"
#include "core/nameapi/AstroApiMgr.h"
#include "dialogs/HostContext.h"
#include "platform/gui/Fonts.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinPack.h"

namespace {

// The native windows a widget was given, in order.
class NativeWindows : public QObject {
public:
  explicit NativeWindows(QWidget& w) { w.installEventFilter(this); }
  std::vector<WId> ids;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::WinIdChange)
      if (const WId id = static_cast<QWidget*>(watched)->internalWinId()) ids.push_back(id);
    return false;
  }
};

class MainViewOnScreen : public ::testing::Test {
protected:
  void SetUp() override {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "xcb")
      GTEST_SKIP() << "a desktop's own windows: run on an X display";
    platform::InstallFontAliases(QTV_RUNTIME_DIR);
    shelltest::GuiApp();
    setenv("XDG_CONFIG_HOME", user.File("config").c_str(), 1);
    setenv("XDG_DATA_HOME", user.File("data").c_str(), 1);
    setenv("XDG_CACHE_HOME", user.File("cache").c_str(), 1);
    setenv("QTV_APP_DIR", QTV_RUNTIME_DIR, 1);
    skinctl::StartLibrary(QTV_RUNTIME_DIR, "QarnTovin");
    CPollexEvent::SetSdkFactory(&shelltest::MakeRecordingSdk);
    CUserProfileMgr::ReleaseInstance();
    context = std::make_unique<CAstroContext>(QTV_RUNTIME_DIR, user.File("users"), ResultDbKey());
    context->SetApiFactory([](IDbAccessMgr* databases) { return std::make_unique<CAstroApiMgr>(databases); });
    std::string error;
    ASSERT_TRUE(context->Init("guest", "", error)) << error;
    dialogs::SetAstroContext(context.get());
  }
  void TearDown() override {
    if (!context) return;
    dialogs::SetAstroContext(nullptr);
    context->UnInit();
    context.reset();
    CUserProfileMgr::ReleaseInstance();
    CPollexEvent::SetSdkFactory(nullptr);
    unsetenv("QTV_APP_DIR");
  }

  shelltest::TempDir user;
  std::unique_ptr<CAstroContext> context;
};

TEST_F(MainViewOnScreen, KeepsItsFirstNativeWindowWhileTheNamingPagesCome) {
  CMainView view;
  NativeWindows windows(view);
  ASSERT_TRUE(shelltest::ShowStarted(view));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The naming page makes its first web page once it has painted; wait for it to load and paint.
  platform::html::WebHtmlView* page = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto pages = view.findChildren<platform::html::WebHtmlView*>();
        page = pages.isEmpty() ? nullptr : pages.first();
        return page != nullptr;
      },
      60000))
      << "the naming page made no web page";
  ASSERT_TRUE(platform::html::webtest::WaitForLoaded(*page, 60000));
  ASSERT_TRUE(platform::html::webtest::WaitForPaint(*page, 60000));
  EXPECT_EQ(windows.ids, std::vector<WId>{view.winId()}) << "the window was made again";
  view.QuitApp();
}

}  // namespace
