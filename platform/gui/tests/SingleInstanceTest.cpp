/*
 * Checks that a second SingleInstance with the same folder and name fails to claim and makes the
 * first one's raise handler run, while an instance with another name claims freely.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/gui/SingleInstance.h"
#include "platform/gui/tests/GuiTestApp.h"
#include "testing/TempDir.h"

namespace {

TEST(SingleInstance, ASecondStartRaisesTheFirstAndEnds) {
  GuiTestApp();
  qtv::testing::TempDir dir;
  const QString folder = QString::fromStdString(dir.Path());

  platform::SingleInstance first(folder, "QarnTovin");
  int raised = 0;
  first.SetRaiseHandler([&raised] { ++raised; });
  ASSERT_TRUE(first.Claim());

  platform::SingleInstance second(folder, "QarnTovin");
  EXPECT_FALSE(second.Claim());
  QElapsedTimer wait;
  // The raise reaches the first instance only through the event loop, so events are processed for
  // up to five seconds until it arrives.
  wait.start();
  while (raised == 0 && wait.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(raised, 1);

  // Another program's instance (another name) is not affected.
  platform::SingleInstance other(folder, "Ostrel");
  EXPECT_TRUE(other.Claim());
}

}  // namespace
