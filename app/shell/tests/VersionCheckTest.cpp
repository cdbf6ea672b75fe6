/*
 * Runs VersionCheck against a fake service client and a real profile in a fresh folder, one table
 * row at a time. Each row sets the user, the published and server versions, whether version info
 * answers, the update flag, the auto-update item and the last seen version. It then checks what
 * Run returns, whether the start callback ran, and what the profile's current-version item holds
 * afterwards. A second test checks the version sent to the service and the text handed to the show
 * callback.
 */
#include <gtest/gtest.h>

#include "account/tests/FakeServiceClient.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/VersionCheck.h"
#include "app/shell/tests/ShellTestSupport.h"

namespace {

// result is Run's return value, started means the start callback ran exactly once, and seenAfter
// is profile item 14 read after the run.
struct Row {
  const char* what;
  // The situation
  const char* user;
  bool manual;
  int published;
  bool verInfo;
  int update, serverVersion;
  int autoUpdate;  // profile item 4; kNoProfile: the context keeps no profile manager
  int lastSeen;    // profile item 14
  // The outcome
  int result;
  bool started;
  int seenAfter;
};

// Marks rows where VersionCheck gets no profile; the profile is still made so lastSeen can be
// stored and read back.
constexpr int kNoProfile = -1;

// In these rows 30000 is this program's own version. Guests get 2 and users 1, or 3 when up to
// date, and 0 comes back when nothing answers. Only guest rows with a newer version move item 14,
// to the published number; in every other row seenAfter equals lastSeen.
const Row kRows[] = {
    {"no answer", "guest", false, 0, true, 0, 0, 1, 0, 0, false, 0},
    {"guest, floor not passed", "guest", false, 1011, true, 0, 0, 1, 0, 2, false, 0},
    {"guest, this program's own version", "guest", false, 30000, true, 0, 0, 1, 0, 2, false, 0},
    {"guest, newer than this program", "guest", false, 30001, true, 0, 0, 1, 0, 2, true, 30001},
    {"guest, auto update off: seen, not started", "guest", false, 30001, true, 0, 0, 0, 0, 2, false, 30001},
    {"guest, offered before: offered again", "guest", false, 30001, true, 0, 0, 1, 30001, 2, true, 30001},
    {"guest, manual", "guest", true, 5000, true, 0, 0, 1, 0, 2, false, 0},
    {"user, service silent", "wang", false, 30001, false, 0, 0, 1, 0, 0, false, 0},
    {"user, up to date", "wang", true, 30000, true, 0, 30000, 1, 0, 3, false, 0},
    {"user, update asked for", "wang", false, 30002, true, 1, 30002, 0, 30002, 1, true, 30002},
    {"user, manual, no flag", "wang", true, 30001, true, 0, 30001, 0, 30001, 1, true, 30001},
    {"user, automatic, new version", "wang", false, 30001, true, 0, 30001, 1, 0, 1, true, 0},
    {"user, automatic, offered before: offered again", "wang", false, 30001, true, 0, 30001, 1, 30001, 1,
     true, 30001},
    {"user, automatic, auto update off", "wang", false, 30001, true, 0, 30001, 0, 0, 1, false, 0},
    // Without a profile manager the family's choice cannot be read: nothing starts on its own, and
    // nothing is stored.
    {"no profile, guest, newer", "guest", false, 30001, true, 0, 0, kNoProfile, 0, 2, false, 0},
    {"no profile, user, automatic", "wang", false, 30001, true, 0, 30001, kNoProfile, 0, 1, false, 0},
    {"no profile, user, manual", "wang", true, 30001, true, 0, 30001, kNoProfile, 0, 1, true, 0},
    {"no profile, update asked for", "wang", false, 30002, true, 1, 30002, kNoProfile, 0, 1, true, 0},
};

TEST(VersionCheckTest, Matrix) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.what);
    shelltest::TempDir dir;
    CUserProfileMgr profile(dir.Path(), AutoStart(dir.File("autostart"), "/x/qarntovin", "/x/QarnTovin"));
    ASSERT_TRUE(profile.Init());
    // In kNoProfile rows the auto-update item is left at its default, but lastSeen is still
    // written so seenAfter has something to compare.
    if (r.autoUpdate != kNoProfile) profile.SetInt(kProfileAutoUpdate, r.autoUpdate);
    profile.SetInt(kProfileCurrentVersion, r.lastSeen);
    account::testing::FakeServiceClient client;
    client.userName = r.user;
    client.published = r.published;
    client.verInfoAnswers = r.verInfo;
    client.updateFlag = r.update;
    client.serverVersion = r.serverVersion;
    int starts = 0;
    // The start callback only counts its calls; no show callback is given.
    VersionCheck check{&client, &client, r.autoUpdate == kNoProfile ? nullptr : &profile,
                       [&starts] { ++starts; }, nullptr};
    EXPECT_EQ(check.Run(r.manual), r.result);
    EXPECT_EQ(starts, r.started ? 1 : 0);
    int seen = -1;
    // The item is read from the profile even in rows where VersionCheck had none, which shows that
    // nothing was stored.
    profile.GetInt(kProfileCurrentVersion, seen);
    EXPECT_EQ(seen, r.seenAfter);
  }
}

TEST(VersionCheckTest, ReportsTheClientVersionAndShowsTheServiceText) {
  account::testing::FakeServiceClient client;
  client.userName = "wang";
  client.published = 30001;
  client.serverVersion = 30001;
  // With showFlag at 1, the service's info text reaches the show callback.
  client.showFlag = 1;
  client.infoText = "新版本修正了农历闰月";
  std::string shown;
  VersionCheck check{&client, &client, nullptr, nullptr, [&shown](const std::string& t) { shown = t; }};
  EXPECT_EQ(check.Run(true), 1);
  // The fake records the version the check sent, which is 30000, this program's own.
  EXPECT_EQ(client.askedVersion, 30000);
  EXPECT_EQ(shown, "新版本修正了农历闰月");
  // Without a service client there is nothing to ask.
  EXPECT_EQ((VersionCheck{nullptr, nullptr, nullptr, nullptr, nullptr}.Run(true)), 0);
}

}  // namespace
