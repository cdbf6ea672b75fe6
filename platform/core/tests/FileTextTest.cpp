#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/FileText.h"
#include "testing/TempDir.h"

using namespace platform;

namespace {
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

size_t FilesIn(const std::string& dir) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}
}  // namespace

TEST(FileText, RewriteKeepsTheModeUnlessToldAndWritesThroughALink) {
  qtv::testing::TempDir dir;
  const std::string file = dir.File("a.ini"), link = dir.File("link.ini");
  ASSERT_TRUE(WriteFileAtomically(file, "one"));
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(file, std::string(100000, 'x')));
  EXPECT_EQ(ReadFileText(file).value_or(""), std::string(100000, 'x'));
  EXPECT_EQ(ModeOf(file), 0640u);

  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(link, "through", 0600));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileText(file).value_or(""), "through");
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(FilesIn(dir.Path()), 2u);  // no temporary file left behind
}

TEST(FileText, FailedRewriteLeavesNoTraceAndMissingFilesReadAsNothing) {
  qtv::testing::TempDir dir;
  EXPECT_FALSE(WriteFileAtomically(dir.File("no-folder/a.ini"), "x"));
  EXPECT_FALSE(ReadFileText(dir.File("missing")).has_value());
  std::filesystem::create_directory(dir.File("sub"));  // the last step, the rename, fails
  EXPECT_FALSE(WriteFileAtomically(dir.File("sub"), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("sub")));
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

// Files that belong together change together: one that cannot be written leaves the others as they
// were, and no new file behind.
TEST(FileText, FilesWrittenTogetherAreRenamedOnlyOnceAllAreWritten) {
  qtv::testing::TempDir dir;
  const std::string a = dir.File("a"), b = dir.File("b");
  ASSERT_TRUE(WriteFileAtomically(a, "old a"));
  size_t failed = 9;
  EXPECT_FALSE(WriteFilesAtomically({{a, "new a", 0600}, {dir.File("no-folder/b"), "new b", {}}}, &failed));
  EXPECT_EQ(failed, 1u);
  EXPECT_EQ(ReadFileText(a).value_or(""), "old a");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);

  ASSERT_TRUE(WriteFilesAtomically({{a, "new a", 0600}, {b, "new b", {}}}));
  EXPECT_EQ(ReadFileText(a).value_or(""), "new a");
  EXPECT_EQ(ReadFileText(b).value_or(""), "new b");
  EXPECT_EQ(ModeOf(a), 0600u);
  EXPECT_EQ(FilesIn(dir.Path()), 2u);
}
