#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "helperkit/PrivateProfile.h"

using shelltest::ReadText;
using shelltest::WriteText;

namespace {

class UserProfileTest : public ::testing::Test {
protected:
  std::string Profile() const { return ReadText(dir.File("config/userprofile.ini")); }
  std::string Key(const char* key) const {
    return helperkit::ReadProfileString(dir.File("config/userprofile.ini"), "userprofile", key).value_or("-");
  }

  shelltest::TempDir dir;
  const std::string launcher = "/opt/qarn tovin/qarntovin";
  const std::string program = "/opt/qarn tovin/QarnTovin";
  AutoStart autoStart{dir.File("autostart"), launcher, program};
  CUserProfileMgr profile{dir.File("config"), autoStart};
};

TEST_F(UserProfileTest, MissingItemsAnswerTheirDefaultAndWriteItBack) {
  ASSERT_TRUE(profile.Init());
  EXPECT_EQ(Profile(), "");
  int value = 0;
  ASSERT_TRUE(profile.GetInt(kProfileAutoUpdate, value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Key("auto_update"), "1");
  std::string skin;
  ASSERT_TRUE(profile.GetString(kProfileSkinPath, skin));
  EXPECT_EQ(skin, "Image.vh");
  EXPECT_EQ(Key("skin_path"), "Image.vh");

  // The missing-key marker stored as a value counts as missing.
  WriteText(dir.File("config/userprofile.ini"), "[userprofile]\nupdate_cycle=-9999\ncurrent_version=30001\n");
  ASSERT_TRUE(profile.GetInt(kProfileUpdateCycle, value));
  EXPECT_EQ(value, 502);
  EXPECT_EQ(Key("update_cycle"), "502");
  ASSERT_TRUE(profile.GetInt(kProfileCurrentVersion, value));
  EXPECT_EQ(value, 30001);
}

TEST_F(UserProfileTest, ItemNumbersAndKindsAreChecked) {
  ASSERT_TRUE(profile.Init());
  int value = 0;
  bool flag = false;
  std::string text;
  EXPECT_FALSE(profile.GetInt(-1, value));
  EXPECT_FALSE(profile.GetInt(15, value));
  EXPECT_FALSE(profile.SetInt(15, 1));
  EXPECT_FALSE(profile.GetInt(kProfileSkinPath, value));  // the text item
  EXPECT_FALSE(profile.GetString(kProfileDivDefaultPage, text));
  EXPECT_FALSE(profile.SetString(kProfileAutoUpdate, "x"));
  EXPECT_TRUE(profile.SetInt(kProfileSkinPath, 5));  // accepted, written as a number
  EXPECT_EQ(Key("skin_path"), "5");
  // A flag is on only when it holds exactly 1.
  EXPECT_TRUE(profile.SetInt(kProfileRemindKwview, 2));
  ASSERT_TRUE(profile.GetBool(kProfileRemindKwview, flag));
  EXPECT_FALSE(flag);
}

TEST_F(UserProfileTest, StartWithTheSessionFollowsTheAutostartEntry) {
  ASSERT_TRUE(profile.Init());
  ASSERT_TRUE(profile.SetInt(kProfileAutoRun, 1));
  ASSERT_TRUE(autoStart.IsSet());
  const std::string entry = ReadText(autoStart.EntryPath());
  EXPECT_NE(entry.find("[Desktop Entry]"), std::string::npos);
  // The launcher, as the menu entry runs it: it starts the local server the program logs in to.
  EXPECT_NE(entry.find("Exec=\"/opt/qarn tovin/qarntovin\""), std::string::npos);

  // With the key gone, the item answers what the entry says and stores that same value.
  WriteText(dir.File("config/userprofile.ini"), "");
  int value = 0;
  ASSERT_TRUE(profile.GetInt(kProfileAutoRun, value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Key("boost_autorun"), "1");

  ASSERT_TRUE(profile.SetInt(kProfileAutoRun, 0));
  EXPECT_FALSE(std::filesystem::exists(autoStart.EntryPath()));

  // Another program's entry of the same name is left alone.
  WriteText(autoStart.EntryPath(), "[Desktop Entry]\nExec=/usr/bin/other\n");
  EXPECT_TRUE(profile.SetInt(kProfileAutoRun, 0));
  EXPECT_TRUE(std::filesystem::exists(autoStart.EntryPath()));
}

// An entry an earlier build wrote ran the program itself, which started without its local server:
// it still reads as set, unticking removes it, ticking rewrites it, and the profile's start points its
// Exec at the launcher, where the launcher is there, leaving the rest as the desktop left it.
TEST(AutoStartOfAnEarlierBuild, IsPointedAtTheLauncherAndOtherwiseKept) {
  const auto entry = [](const std::string& exec, const std::string& enabled) {
    return "[Desktop Entry]\nType=Application\nX-GNOME-Autostart-enabled=" + enabled +
           "\nExec=" + AutoStart::QuoteExec(exec) + "\n";
  };
  const struct {
    const char* case_;
    bool launcherThere;
    std::string runs, enabled;  // the entry found: what it runs ("program", "launcher" or another file)
    std::string runsAfter;      // what it runs once the profile has started
  } cases[] = {
      {"an earlier build's entry", true, "program", "true", "launcher"},
      {"switched off on the desktop, and stays so", true, "program", "false", "launcher"},
      {"no launcher to run", false, "program", "true", "program"},
      {"the launcher's own", true, "launcher", "true", "launcher"},
      {"another program's", true, "/usr/bin/other", "true", "/usr/bin/other"},
  };
  for (const auto& c : cases) {
    shelltest::TempDir dir;
    const std::string launcher = dir.File("q t/qarntovin"), program = dir.File("q t/QarnTovin");
    const auto path = [&](const std::string& runs) {
      return runs == "program" ? program : runs == "launcher" ? launcher : runs;
    };
    std::filesystem::create_directories(dir.File("q t"));
    if (c.launcherThere) {
      WriteText(launcher, "#!/bin/sh\n");
      std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    }
    std::filesystem::create_directories(dir.File("autostart"));
    AutoStart autoStart{dir.File("autostart"), launcher, program};
    WriteText(autoStart.EntryPath(), entry(path(c.runs), c.enabled));
    CUserProfileMgr profile{dir.File("config"), autoStart};
    ASSERT_TRUE(profile.Init()) << c.case_;
    EXPECT_EQ(ReadText(autoStart.EntryPath()), entry(path(c.runsAfter), c.enabled)) << c.case_;
  }

  shelltest::TempDir dir;
  AutoStart autoStart{dir.File("autostart"), dir.File("qarntovin"), dir.File("QarnTovin")};
  CUserProfileMgr profile{dir.File("config"), autoStart};
  ASSERT_TRUE(profile.Init());
  std::filesystem::create_directories(dir.File("autostart"));
  WriteText(autoStart.EntryPath(), entry(dir.File("QarnTovin"), "true"));
  EXPECT_TRUE(autoStart.IsSet());
  int value = 0;
  ASSERT_TRUE(profile.GetInt(kProfileAutoRun, value));
  EXPECT_EQ(value, 1);
  ASSERT_TRUE(profile.SetInt(kProfileAutoRun, 0));
  EXPECT_FALSE(std::filesystem::exists(autoStart.EntryPath()));
  WriteText(autoStart.EntryPath(), entry(dir.File("QarnTovin"), "true"));
  ASSERT_TRUE(profile.SetInt(kProfileAutoRun, 1));
  EXPECT_NE(ReadText(autoStart.EntryPath()).find("Exec=" + AutoStart::QuoteExec(dir.File("qarntovin"))),
            std::string::npos);
}

TEST_F(UserProfileTest, AnAutostartEntryThatCannotBeWrittenIsReported) {
  WriteText(dir.File("autostart"), "a file where the folder should be");
  ASSERT_TRUE(profile.Init());
  EXPECT_FALSE(profile.SetInt(kProfileAutoRun, 1));
  // The profile keeps what is true, so the settings page does not show a start that never happens.
  EXPECT_EQ(Key("boost_autorun"), "0");
  int value = -1;
  ASSERT_TRUE(profile.GetInt(kProfileAutoRun, value));
  EXPECT_EQ(value, 0);
}

TEST_F(UserProfileTest, TheUpdateReminderIsMirroredForTheUpdater) {
  ASSERT_TRUE(profile.Init());
  ASSERT_TRUE(profile.SetInt(kProfileUpdateRemind, 0));
  EXPECT_EQ(helperkit::ReadProfileString(dir.File("config/update/Ostrel.ini"), "system", "autocheckversion"),
            "0");
  EXPECT_EQ(Key("update_remind"), "0");
}

TEST(AutoStartExec, QuotedPathsReadBack) {
  for (const std::string path : {"/usr/bin/QarnTovin", "/home/a b/$x\"y`z\\w/QarnTovin"}) {
    EXPECT_EQ(AutoStart::FirstExecArgument(AutoStart::QuoteExec(path)), path);
  }
  EXPECT_EQ(AutoStart::FirstExecArgument("/usr/bin/x --flag"), "/usr/bin/x");
}

}  // namespace
