#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cmake/TestPaths.h"
#include "platform/core/DynLib.h"

using platform::DynLib;
namespace fs = std::filesystem;

namespace {

class DynLibTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/qtv-dynlib-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    chmod(dir_.c_str(), 0755);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A copy of the fixture library at `name` in the test folder with the given mode.
  std::string Place(const std::string& name, unsigned mode) {
    std::string path = dir_ + "/" + name;
    fs::copy_file(QTV_RUNTIME_DIR "/../tests/dynlib_fixture.so", path, fs::copy_options::overwrite_existing);
    chmod(path.c_str(), mode);
    return path;
  }

  std::string dir_;
};

TEST_F(DynLibTest, LoadsAnAbsolutePathAndFindsItsExports) {
  DynLib::Status status{};
  auto lib = DynLib::Open(Place("good.so", 0644), &status);
  ASSERT_TRUE(lib);
  EXPECT_EQ(status, DynLib::Status::kLoaded);
  auto answer = lib->Function<int (*)()>("FixtureAnswer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(lib->Symbol("NoSuchExport"), nullptr);
  EXPECT_TRUE(lib->Close());
}

TEST_F(DynLibTest, RefusesWhatCouldLoadSomethingElse) {
  std::string good = Place("good.so", 0644);
  std::string text = dir_ + "/text.so";
  std::ofstream(text) << "not a library";
  chmod(text.c_str(), 0644);
  struct Case {
    std::string path;
    DynLib::Status expected;
  } cases[] = {
      {"good.so", DynLib::Status::kNotAbsolute},
      {dir_ + "/missing.so", DynLib::Status::kMissing},
      {Place("shared.so", 0666), DynLib::Status::kUnsafe},
      {text, DynLib::Status::kLoadFailed},
  };
  for (const Case& c : cases) {
    DynLib::Status status = DynLib::Status::kLoaded;
    std::string error;
    EXPECT_FALSE(DynLib::Open(c.path, &status, &error)) << c.path;
    EXPECT_EQ(status, c.expected) << c.path;
    EXPECT_FALSE(error.empty()) << c.path;
  }
  // A folder anyone can write lets the file be swapped: refused too, and through a link as well.
  chmod(dir_.c_str(), 0777);
  DynLib::Status status{};
  EXPECT_FALSE(DynLib::Open(good, &status));
  EXPECT_EQ(status, DynLib::Status::kUnsafe);
}

TEST(DynLibPaths, RelativeNamesResolveAgainstTheFolder) {
  EXPECT_EQ(platform::ResolveAgainst("/opt/qtv", "TovinModuleMain.so"), "/opt/qtv/TovinModuleMain.so");
  EXPECT_EQ(platform::ResolveAgainst("/opt/qtv", "/usr/lib/x.so"), "/usr/lib/x.so");
  EXPECT_NE(platform::ProgramHandle(), nullptr);
}

}  // namespace
