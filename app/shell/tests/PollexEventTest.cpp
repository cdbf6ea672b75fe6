/*
 * Tests the CPollexEvent singleton with the recording SDK factory installed. SetUp writes an app
 * key into CloudServer.ini and points QTV_APP_DIR at its folder, so that GetInstance finds the key
 * when it makes the SDK. TearDown releases the instance before removing the factory, so each test
 * starts with no instance.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/shell/PollexEvent.h"
#include "app/shell/tests/RecordingSdk.h"
#include "app/shell/tests/ShellTestSupport.h"

namespace {

class PollexEventTest : public ::testing::Test {
protected:
  void SetUp() override {
    shelltest::WriteText(app.File("CloudServer.ini"), "[Server]\nAppKey=0123456789abcdef0123456789abcdef\n");
    setenv("QTV_APP_DIR", app.Path().c_str(), 1);
    CPollexEvent::SetSdkFactory(&shelltest::MakeRecordingSdk);
    shelltest::RecordingSdk::calls.clear();
  }
  void TearDown() override {
    CPollexEvent::ReleaseInstance();
    CPollexEvent::SetSdkFactory(nullptr);
    unsetenv("QTV_APP_DIR");
  }
  shelltest::TempDir app;
};

// The SDK gets the app key followed by "/0". Events are recorded as eight hex digits, so -1
// appears as 0xffffffff, and kNoEvent returns true without being recorded.
TEST_F(PollexEventTest, EventsReachTheSdkAsHexTags) {
  CPollexEvent* events = CPollexEvent::GetInstance();
  EXPECT_EQ(shelltest::RecordingSdk::key, "0123456789abcdef0123456789abcdef/0");
  EXPECT_TRUE(events->OnEvent(0x1234));
  EXPECT_TRUE(events->OnEvent(-1));
  EXPECT_TRUE(events->OnEvent(CPollexEvent::kNoEvent));  // answered, never sent
  EXPECT_TRUE(events->OnEvent(0x4000001));
  EXPECT_EQ(shelltest::RecordingSdk::calls,
            (std::vector<std::string>{"app 3.0.0 Zell算命", "event 0x00001234", "event 0xffffffff",
                                      "event 0x04000001"}));
}

// With no login, release records only "release"; after OnLogin(-7), "user -7 []" and then "logout"
// come before it.
TEST_F(PollexEventTest, ALogoutIsSentOnlyForAUserThatWasSet) {
  CPollexEvent::GetInstance();
  CPollexEvent::ReleaseInstance();
  EXPECT_EQ(shelltest::RecordingSdk::calls, (std::vector<std::string>{"app 3.0.0 Zell算命", "release"}));

  shelltest::RecordingSdk::calls.clear();
  CPollexEvent::GetInstance()->OnLogin(-7);
  CPollexEvent::ReleaseInstance();
  EXPECT_EQ(shelltest::RecordingSdk::calls,
            (std::vector<std::string>{"app 3.0.0 Zell算命", "user -7 []", "logout", "release"}));
}

TEST_F(PollexEventTest, WithoutAnAppKeyNothingIsMade) {
  // The key is removed before GetInstance, which is the first call to read it. With no key no SDK
  // is made, yet OnEvent still answers true.
  shelltest::WriteText(app.File("CloudServer.ini"), "[Server]\n");
  shelltest::RecordingSdk::key.clear();
  EXPECT_TRUE(CPollexEvent::GetInstance()->OnEvent(1));
  EXPECT_TRUE(shelltest::RecordingSdk::key.empty());
  EXPECT_TRUE(shelltest::RecordingSdk::calls.empty());
}

}  // namespace
