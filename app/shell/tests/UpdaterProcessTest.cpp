#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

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

// Whether the process is a zombie child of this one: ended, and nobody took its exit status.
bool ZombieOfOurs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // pid (name) state ppid ...: the name may hold spaces and brackets, the state follows its last one.
  char state = 0;
  pid_t parent = 0;
  return std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %d", &state, &parent) == 2 && state == 'Z' &&
         parent == getpid();
}

// The updater tells the user and ends when its box closes; nobody asks after it then. It is reaped
// at once all the same, and the next check starts a new one.
TEST(UpdaterProcessTest, AnUpdaterThatEndsByItselfIsReapedAtOnce) {
  shelltest::TempDir dir;
  UpdaterProcess updater;
  ASSERT_TRUE(updater.Start(Script(dir, "brief", "exit 0")));
  const pid_t pid = updater.Pid();
  ASSERT_GT(pid, 0);
  // Read from /proc only: asking the updater whether it runs would reap it on the way.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((ZombieOfOurs(pid) || access(("/proc/" + std::to_string(pid)).c_str(), F_OK) == 0) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(ZombieOfOurs(pid)) << "the ended updater stays a zombie";
  EXPECT_FALSE(updater.Running());
  EXPECT_EQ(updater.Pid(), 0);

  ASSERT_TRUE(updater.Start(Script(dir, "again", "exec sleep 30")));
  EXPECT_NE(updater.Pid(), pid);
  EXPECT_TRUE(updater.Running());
  EXPECT_TRUE(updater.CloseStarted(5000));
  EXPECT_FALSE(updater.Running());
}

}  // namespace
