// The main window over the program's own folder (the built program with its modules, databases and
// skin) as a family's desktop shows it at start-up. The native window the desktop maps first must
// stay the window until the naming page's web pages have come and painted: a window made again
// vanishes from the screen for a moment and comes back under a new id, blank where its pages go.
// The desktop shows it once: at its size, with its first page, and no web page flashes white.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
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

// The size the X server gives a window (not the size Qt asked for).
QSize XServerSize(WId id) {
  QProcess info;
  info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
  if (!info.waitForFinished(10000)) return {};
  const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
  const auto number = [&out](const char* label) {
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromLatin1(label) + R"(:\s+(\d+))").match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  };
  return {number("Width"), number("Height")};
}

// What the main window held when the desktop first exposed it.
class FirstExpose : public QObject {
public:
  explicit FirstExpose(CMainView& view) : view_(view) { view.installEventFilter(this); }
  bool seen = false;
  QSize size;
  bool pageShown = false;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &view_ && e->type() == QEvent::WinIdChange && view_.windowHandle())
      view_.windowHandle()->installEventFilter(this);
    if (watched == view_.windowHandle() && e->type() == QEvent::Expose && !seen) {
      seen = true;
      size = XServerSize(view_.winId());
      CModulePages* pages = view_.Pages();
      pageShown = pages && pages->Pages().size() == 1 && pages->Pages()[0].window &&
                  pages->Pages()[0].window->isVisible();
    }
    return false;
  }

private:
  CMainView& view_;
};

// Whether the screen shows pure white in the middle of a widget.
bool WhiteOnScreen(QWidget& w) {
  const QPoint centre = w.mapToGlobal(w.rect().center());
  const QImage shot =
      QGuiApplication::primaryScreen()->grabWindow(0, centre.x() - 2, centre.y() - 2, 4, 4).toImage();
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y) == QColor(Qt::white)) return true;
  return false;
}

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

TEST_F(MainViewOnScreen, ShowsOnceAtItsSizeWithItsPageAndNoWhitePanel) {
  CMainView view;
  FirstExpose first(view);
  ASSERT_TRUE(shelltest::ShowStarted(view));
  ASSERT_TRUE(first.seen);
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(first.size, CMainView::InitialGeometry(screen->availableGeometry()).size());
  EXPECT_TRUE(first.pageShown) << "the first frame had no page";

  // The history list's web page comes after the first paint, while the web engine starts: from the
  // moment its view is on the screen until it has painted, the panel never shows white.
  platform::html::WebHtmlView* history = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (auto* page : view.findChildren<platform::html::WebHtmlView*>())
          if (page->isVisible() && page->parentWidget()->objectName() == "CTovChnHistoryListDlg")
            history = page;
        return history != nullptr;
      },
      60000));
  bool painted = false, asked = false;
  int frames = 0, white = 0;
  QElapsedTimer clock;
  clock.start();
  while (!painted && clock.elapsed() < 60000) {
    ++frames;
    if (WhiteOnScreen(*history)) ++white;
    if (history->IsLoaded() && !asked) {
      asked = true;
      history->AfterNextPaint([&painted] { painted = true; });
    }
    QTest::qWait(20);
  }
  EXPECT_TRUE(painted);
  if (WhiteOnScreen(*history)) ++white;
  EXPECT_EQ(white, 0) << "white in " << white << " of " << frames << " looks";
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !history->parentWidget()->findChild<QWidget*>("PageCover"); }, 5000))
      << "the page stays covered";
  view.QuitApp();
}

}  // namespace
