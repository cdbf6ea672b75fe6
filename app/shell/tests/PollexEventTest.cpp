#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/shell/PollexEvent.h"
#include "app/shell/tests/ShellTestSupport.h"

namespace {

// An SDK object that records what the program tells it.
class RecordingSdk : public VHDataSDK::IVHDataSdkNew {
public:
  bool SetAccountInfo(const char*, int64_t, const char*, const char*) override { return true; }
  void Login() override {}
  bool EventValue(const char*, VHDataSDK::IVHDataMAP*, int32_t) override { return true; }
  bool EventParam(const char*, VHDataSDK::IVHDataMAP*) override { return true; }
  bool EventLabel(const char*, const char*) override { return true; }
  bool Event(const char* tag) override {
    calls.push_back(std::string("event ") + tag);
    return true;
  }
  bool ReportException(const char*, int32_t, const char*) override { return true; }
  void Logout() override {}
  void SetDebug(int32_t) override {}
  void ClearUser() override {}
  void AddRef() override {}
  void Release() override { calls.push_back("release"); }
  void FullCatch(const VHDataSDK::FullCatchInfo*) override {}
  bool SetAppInfo(const char* version, const char* name) override {
    calls.push_back(std::string("app ") + version + " " + name);
    return true;
  }
  void SetUser(int64_t id, const char* account) override {
    calls.push_back("user " + std::to_string(id) + " [" + account + "]");
  }
  void UserLogout() override { calls.push_back("logout"); }
  bool StartApp(const char*, const char*) override { return true; }
  bool ExitApp(const char*) override { return true; }

  static inline std::vector<std::string> calls;
  static inline std::string key;
};

RecordingSdk g_sdk;

VHDataSDK::IVHDataSdkNew* MakeRecordingSdk(const char* appKey, int32_t environment) {
  RecordingSdk::key = std::string(appKey) + "/" + std::to_string(environment);
  return &g_sdk;
}

class PollexEventTest : public ::testing::Test {
protected:
  void SetUp() override {
    shelltest::WriteText(app.File("CloudServer.ini"), "[Server]\nAppKey=0123456789abcdef0123456789abcdef\n");
    setenv("QTV_APP_DIR", app.Path().c_str(), 1);
    CPollexEvent::SetSdkFactory(&MakeRecordingSdk);
    RecordingSdk::calls.clear();
  }
  void TearDown() override {
    CPollexEvent::ReleaseInstance();
    CPollexEvent::SetSdkFactory(nullptr);
    unsetenv("QTV_APP_DIR");
  }
  shelltest::TempDir app;
};

TEST_F(PollexEventTest, EventsReachTheSdkAsHexTags) {
  CPollexEvent* events = CPollexEvent::GetInstance();
  EXPECT_EQ(RecordingSdk::key, "0123456789abcdef0123456789abcdef/0");
  EXPECT_TRUE(events->OnEvent(0x1234));
  EXPECT_TRUE(events->OnEvent(-1));
  EXPECT_TRUE(events->OnEvent(CPollexEvent::kNoEvent));  // answered, never sent
  EXPECT_TRUE(events->OnEvent(0x4000001));
  EXPECT_EQ(RecordingSdk::calls, (std::vector<std::string>{"app 3.0.0 Zell算命", "event 0x00001234",
                                                           "event 0xffffffff", "event 0x04000001"}));
}

TEST_F(PollexEventTest, ALogoutIsSentOnlyForAUserThatWasSet) {
  CPollexEvent::GetInstance();
  CPollexEvent::ReleaseInstance();
  EXPECT_EQ(RecordingSdk::calls, (std::vector<std::string>{"app 3.0.0 Zell算命", "release"}));

  RecordingSdk::calls.clear();
  CPollexEvent::GetInstance()->OnLogin(-7);
  CPollexEvent::ReleaseInstance();
  EXPECT_EQ(RecordingSdk::calls,
            (std::vector<std::string>{"app 3.0.0 Zell算命", "user -7 []", "logout", "release"}));
}

TEST_F(PollexEventTest, WithoutAnAppKeyNothingIsMade) {
  shelltest::WriteText(app.File("CloudServer.ini"), "[Server]\n");
  RecordingSdk::key.clear();
  EXPECT_TRUE(CPollexEvent::GetInstance()->OnEvent(1));
  EXPECT_TRUE(RecordingSdk::key.empty());
  EXPECT_TRUE(RecordingSdk::calls.empty());
}

}  // namespace
