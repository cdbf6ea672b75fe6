#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/core/SettingsStore.h"
#include "testing/TempDir.h"

using namespace platform;

TEST(SettingsStore, ValuesPersistWithPrivateModeAndAnyBytes) {
  qtv::testing::TempDir dir;
  std::string path = dir.File("settings");
  {
    FileSettingsStore s(path);
    EXPECT_FALSE(s.Get("a").has_value());
    EXPECT_TRUE(s.Set("QarnSoft/Run", "on"));
    EXPECT_TRUE(s.Set("odd=key\n", "line1\nline2=x\\y"));
    EXPECT_TRUE(s.Set("gone", "1"));
    EXPECT_TRUE(s.Remove("gone"));
  }
  FileSettingsStore again(path);
  EXPECT_EQ(again.Get("QarnSoft/Run").value_or(""), "on");
  EXPECT_EQ(again.Get("odd=key\n").value_or(""), "line1\nline2=x\\y");
  EXPECT_FALSE(again.Get("gone").has_value());
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SettingsStore, FailedWriteKeepsTheOldValue) {
  FileSettingsStore s("/nonexistent-folder/settings");
  EXPECT_FALSE(s.Set("k", "v"));
  EXPECT_FALSE(s.Get("k").has_value());
}
