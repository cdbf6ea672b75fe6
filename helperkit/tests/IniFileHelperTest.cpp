#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "helperkit/IniFileHelper.h"
#include "helperkit/tests/ScopedAppDir.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A fresh program folder for each test.
class IniFileHelperTest : public ::testing::Test {
protected:
  IniFileHelperTest() : app_(tmp_.Path()) {}

  void Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // An object on <program folder>/<name>, which must exist.
  CIniFileHelper On(const std::string& name, const std::string& content) {
    Write(name, content);
    CIniFileHelper ini;
    EXPECT_NE(ini.SetFilePath(name, 0), 0);
    return ini;
  }

  qtv::testing::TempDir tmp_;
  fs::path dir_ = tmp_.Path();
  ScopedAppDir app_;
};

TEST_F(IniFileHelperTest, MissingKeysGiveTheFixedDefaults) {
  CIniFileHelper ini;  // config.ini in the program folder, which does not exist
  EXPECT_EQ(ini.GetKeyString("key", "section"), "ERROR VALUE");
  EXPECT_EQ(ini.GetKeyInt("key", "section"), -9999);
  EXPECT_EQ(ini.GetKeytime_t("key", "section"), 4294957297LL);
  EXPECT_EQ(ini.GetKeytime_t("key", "section"), CIniFileHelper::kMissingTime);
  EXPECT_EQ(ini.GetDefaultIntValue(), -9999);
  EXPECT_EQ(ini.GetDefaultStrValue(), "ERROR VALUE");

  ini = On("config.ini", "[section]\nother=1\nmarker=ERROR VALUE\nempty=\n");
  EXPECT_EQ(ini.GetKeyString("key", "section"), ini.GetDefaultStrValue());
  EXPECT_EQ(ini.GetKeyString("other", "nosection"), ini.GetDefaultStrValue());
  EXPECT_EQ(ini.GetKeyString("marker", "section"), ini.GetDefaultStrValue());  // reads like a missing key
  EXPECT_EQ(ini.GetKeyString("empty", "section"), "");
  EXPECT_EQ(ini.GetKeyInt("empty", "section"), -9999);
}

TEST_F(IniFileHelperTest, KeyComesFirstAndNamesIgnoreCase) {
  CIniFileHelper ini =
      On("userprofile.ini", "; settings\n[System]\n  AutoCheckVersion = 7 \n[userprofile]\n0=1\n");
  EXPECT_EQ(ini.GetKeyInt("autocheckversion", "system"), 7);
  EXPECT_EQ(ini.GetKeyString("AUTOCHECKVERSION", "SYSTEM"), "7");
  EXPECT_EQ(ini.GetKeyInt("system", "autocheckversion"), -9999);
  EXPECT_EQ(ini.GetKeyInt("0", "userprofile"), 1);
}

TEST_F(IniFileHelperTest, IntegersAreReadLikeIniIntegers) {
  struct Case {
    const char* value;
    int expected;
  } cases[] = {
      {"42", 42},
      {" -17", -17},
      {"+5", 5},
      {"0x1F", 31},
      {"0b101", 5},
      {"12abc", 12},
      {"abc", 0},
      {"", -9999},
      {"-0", 0},
      {"4294967295", -1},
      {"2147483648", INT32_MIN},
  };
  std::string content = "[n]\n";
  for (size_t i = 0; i < std::size(cases); ++i)
    content += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
  CIniFileHelper ini = On("numbers.ini", content + "t1=-1\nt2=1700000000\n");
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ini.GetKeyInt("k" + std::to_string(i), "n"), cases[i].expected) << cases[i].value;
  }
  EXPECT_EQ(ini.GetKeytime_t("t1", "n"), 4294967295LL);
  EXPECT_EQ(ini.GetKeytime_t("t2", "n"), 1700000000LL);
}

TEST_F(IniFileHelperTest, LongValuesAreCutTo254Units) {
  CIniFileHelper ini;
  ASSERT_NE(ini.SetFilePath("long.ini", 1), 0);
  const std::string ascii(300, 'x');
  ASSERT_NE(ini.SetKeyValue("ascii", "s", ascii), 0);
  EXPECT_EQ(ini.GetKeyString("ascii", "s"), ascii.substr(0, 254));

  // Chinese characters count two units each and are never cut in half.
  std::string chinese;
  for (int i = 0; i < 200; ++i) chinese += "名";
  ASSERT_NE(ini.SetKeyValue("chinese", "s", "a" + chinese), 0);
  EXPECT_EQ(ini.GetKeyString("chinese", "s"), "a" + chinese.substr(0, 126 * 3));
}

TEST_F(IniFileHelperTest, SetFilePathCreatesOnlyWhenAsked) {
  CIniFileHelper ini;
  EXPECT_EQ(ini.SetFilePath("userprofile.ini", 0), 0);
  EXPECT_FALSE(fs::exists(dir_ / "userprofile.ini"));

  EXPECT_NE(ini.SetFilePath("userprofile.ini", 1), 0);
  ASSERT_TRUE(fs::exists(dir_ / "userprofile.ini"));
  EXPECT_EQ(fs::file_size(dir_ / "userprofile.ini"), 0u);

  Write("userprofile.ini", "[userprofile]\n7=skin.zip\n");
  EXPECT_NE(ini.SetFilePath("/userprofile.ini", 1), 0);  // found, not touched
  EXPECT_EQ(ini.GetKeyString("7", "userprofile"), "skin.zip");

  // A missing file in a missing folder: 0, and the path is kept for later reads and writes.
  EXPECT_EQ(ini.SetFilePath("update/Ostrel.ini", 1), 0);
  EXPECT_EQ(ini.GetKeyString("ver", "update"), "ERROR VALUE");
  EXPECT_EQ(ini.SetKeyValue("ver", "update", "1"), 0);
  fs::create_directory(dir_ / "update");
  EXPECT_EQ(ini.SetFilePath("update/Ostrel.ini", 0), 0);
  EXPECT_NE(ini.SetKeyValue("ver", "update", 3), 0);
  EXPECT_EQ(ini.GetKeyInt("ver", "update"), 3);
  EXPECT_EQ(Read("update/Ostrel.ini"), "[update]\nver=3\n");

  // With a base folder, names resolve there instead of the program folder.
  fs::create_directory(dir_ / "user");
  CIniFileHelper user;
  user.SetBaseFolder((dir_ / "user").string());
  EXPECT_NE(user.SetFilePath("userprofile.ini", 1), 0);
  EXPECT_TRUE(fs::exists(dir_ / "user" / "userprofile.ini"));
  EXPECT_EQ(user.GetKeyString("7", "userprofile"), "ERROR VALUE");
}

TEST_F(IniFileHelperTest, WritesChangeOnlyTheirOwnLine) {
  CIniFileHelper ini = On("config.ini",
                          "; server settings\n"
                          "[Server]\n"
                          "Host = example.test\n"
                          "Port=80\n"
                          "\n"
                          "[Other]\n"
                          "a=1\n");
  EXPECT_NE(ini.SetKeyValue("port", "server", 8443), 0);
  EXPECT_NE(ini.SetKeyValue("path", "server", "/api"), 0);
  EXPECT_NE(ini.SetKeyValue("名字", "新段", "张三"), 0);
  EXPECT_EQ(Read("config.ini"),
            "; server settings\n"
            "[Server]\n"
            "Host = example.test\n"
            "Port=8443\n"
            "path=/api\n"
            "\n"
            "[Other]\n"
            "a=1\n"
            "\n"
            "[新段]\n"
            "名字=张三\n");
  EXPECT_EQ(ini.GetKeyString("名字", "新段"), "张三");

  // Names with blanks around them are written trimmed, and read back under the same names.
  EXPECT_NE(ini.SetKeyValue(" user ", " Account", "王芳"), 0);
  EXPECT_NE(Read("config.ini").find("[Account]\nuser=王芳\n"), std::string::npos);
  EXPECT_EQ(ini.GetKeyString(" user ", " Account"), "王芳");
  EXPECT_EQ(ini.GetKeyString("user", "Account"), "王芳");

  // Windows line endings and a byte-order mark are kept.
  ini = On("crlf.ini", "\xEF\xBB\xBF[a]\r\nx=1\r\n");
  EXPECT_EQ(ini.GetKeyInt("x", "a"), 1);
  EXPECT_NE(ini.SetKeyValue("y", "a", 2), 0);
  EXPECT_EQ(Read("crlf.ini"), "\xEF\xBB\xBF[a]\r\nx=1\r\ny=2\r\n");
}

TEST_F(IniFileHelperTest, ValuesThatWouldBreakTheFileAreRefused) {
  const std::string original = "[userprofile]\n7=skin.zip\n";
  CIniFileHelper ini = On("userprofile.ini", original);
  EXPECT_EQ(ini.SetKeyValue("7", "userprofile", "x\n[evil]\nkey=1"), 0);
  EXPECT_EQ(ini.SetKeyValue("a=b", "userprofile", "1"), 0);
  EXPECT_EQ(ini.SetKeyValue("", "userprofile", "1"), 0);
  EXPECT_EQ(ini.SetKeyValue("k", "a]b", "1"), 0);
  EXPECT_EQ(ini.SetKeyValue("k\r", "userprofile", "1"), 0);
  EXPECT_EQ(Read("userprofile.ini"), original);
}

TEST_F(IniFileHelperTest, RewritesAreAtomicAndKeepTheFileMode) {
  CIniFileHelper ini = On("secret.ini", "[a]\nx=1\n");
  ASSERT_EQ(chmod((dir_ / "secret.ini").c_str(), 0600), 0);
  for (int i = 0; i < 20; ++i) ASSERT_NE(ini.SetKeyValue("x", "a", i), 0);
  EXPECT_EQ(ini.GetKeyInt("x", "a"), 19);
  struct stat st {};
  ASSERT_EQ(stat((dir_ / "secret.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // Two objects on one file see each other's writes at once.
  CIniFileHelper other;
  other.SetFilePath("secret.ini", 0);
  EXPECT_NE(other.SetKeyValue("y", "a", "2"), 0);
  EXPECT_EQ(ini.GetKeyString("y", "a"), "2");
}

}  // namespace
