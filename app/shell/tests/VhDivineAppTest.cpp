/*
 * Checks when CVhDivineApp's InitInstance refuses to start: the screen-size bound, the message a
 * too-small screen gets, and a second start that raises the first instance instead. Each test runs
 * with XDG_RUNTIME_DIR set to a temporary folder of its own. In both refusals no astro context is
 * left set.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "app/shell/AstroContext.h"
#include "app/shell/VhDivineApp.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "platform/gui/SingleInstance.h"
#include "skinctl/ExMessageBox.h"

namespace {

class VhDivineAppTest : public ::testing::Test {
protected:
  void SetUp() override {
    shelltest::GuiApp();
    // The third argument 1 replaces any value inherited from the caller's environment.
    setenv("XDG_RUNTIME_DIR", run.Path().c_str(), 1);
  }
  void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }
  shelltest::TempDir run;
};

TEST(ScreenSize, TheSmallestScreenIs1024By600) {
  // Both bounds are inclusive: exactly 1024 by 600 passes, while one pixel less in either
  // dimension fails.
  EXPECT_TRUE(CVhDivineApp::ScreenIsLargeEnough({1024, 600}));
  EXPECT_TRUE(CVhDivineApp::ScreenIsLargeEnough({1920, 1080}));
  EXPECT_FALSE(CVhDivineApp::ScreenIsLargeEnough({1023, 600}));
  EXPECT_FALSE(CVhDivineApp::ScreenIsLargeEnough({1024, 599}));
}

TEST_F(VhDivineAppTest, ASmallScreenIsToldAndNothingStarts) {
  // The test program's offscreen screen is 800 by 600.
  skinctl::ScopedMessageBoxAnswer answer(1);
  CVhDivineApp app(CVhDivineApp::Options{});
  EXPECT_FALSE(app.InitInstance());
  ASSERT_EQ(answer.asked.size(), 1u);
  EXPECT_EQ(answer.asked[0].text, CVhDivineApp::kScreenTooSmall);
  EXPECT_EQ(answer.asked[0].caption, "提示");
  EXPECT_EQ(GetAstroContext(), nullptr);
  EXPECT_EQ(app.ExitInstance(), 0);
}

TEST_F(VhDivineAppTest, ASecondStartShowsTheFirstAndEndsQuietly) {
  platform::SingleInstance first(platform::SingleInstance::DefaultFolder(), "QarnTovin");
  int raised = 0;
  first.SetRaiseHandler([&raised] { ++raised; });
  // The first instance must hold the claim before the second one starts.
  ASSERT_TRUE(first.Claim());

  skinctl::ScopedMessageBoxAnswer answer(1);
  CVhDivineApp second(CVhDivineApp::Options{});
  EXPECT_FALSE(second.InitInstance());
  QElapsedTimer wait;
  wait.start();
  while (raised == 0 && wait.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(answer.asked.empty());  // no message, no screen check
  EXPECT_EQ(GetAstroContext(), nullptr);
  second.ExitInstance();
}

}  // namespace
