#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/shell/UpdaterProcess.h"
#include "app/shell/tests/ShellTestSupport.h"

namespace {

std::string Script(const shelltest::TempDir& dir, const std::string& name, const std::string& body) {
  std::string path = dir.File(name);
  shelltest::WriteText(path, "#!/bin/sh\n" + body + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

TEST(UpdaterProcessTest, OnlyTheStartedUpdaterIsClosedAndOneThatIgnoresTheRequestIsEnded) {
  shelltest::TempDir dir;
  UpdaterProcess updater;
  EXPECT_TRUE(updater.CloseStarted(5000));  // nothing started: returns at once

  ASSERT_TRUE(updater.Start(Script(dir, "polite", "exec sleep 30")));
  const pid_t first = updater.Pid();
  EXPECT_TRUE(updater.Running());
  EXPECT_TRUE(updater.Start(Script(dir, "again", "exec sleep 30")));  // still running: not doubled
  EXPECT_EQ(updater.Pid(), first);
  EXPECT_TRUE(updater.CloseStarted(5000));
  EXPECT_FALSE(updater.Running());

  ASSERT_TRUE(updater.Start(Script(dir, "stubborn", "trap '' TERM\nexec sleep 30")));
  EXPECT_TRUE(updater.CloseStarted(300));
  EXPECT_FALSE(updater.Running());

  EXPECT_FALSE(updater.Start(dir.File("missing")));
}

}  // namespace
