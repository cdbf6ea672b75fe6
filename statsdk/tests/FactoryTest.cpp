// The exports of the real library, and what each interface operation records.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <cstdlib>

#include "cmake/TestPaths.h"
#include "platform/json/JsonText.h"
#include "statsdk/include/statsdk/VHDataSdk.h"
#include "statsdk/tests/SdkTestSupport.h"
#include "testing/TempDir.h"

using namespace VHDataSDK;
using sdktest::CountStored;
using sdktest::WaitFor;

namespace {

size_t CountRows(const std::vector<CachedRow>& rows, const std::string& fragment) {
  size_t n = 0;
  for (const auto& row : rows)
    if (row.second.find(fragment) != std::string::npos) ++n;
  return n;
}

// Notes whether the upload thread's final flush reached the object as it was made.
class StopProbe : public CNewSdkWork {
public:
  using CNewSdkWork::CNewSdkWork;
  std::atomic<bool>* flushedWhole = nullptr;
  void OnStop(unsigned long threadId) override {
    *flushedWhole = true;
    CWork::OnStop(threadId);
  }
};

}  // namespace

TEST(Exports, TheLibraryExportsOnlyTheFourFactories) {
  qtv::testing::TempDir home;
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  void* lib = dlopen(QTV_RUNTIME_DIR "/libVhDataSdk.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto makeMap = reinterpret_cast<decltype(&CreateVHDataMap)>(dlsym(lib, "CreateVHDataMap"));
  auto makeSdk = reinterpret_cast<decltype(&CreateVHDataSdk)>(dlsym(lib, "CreateVHDataSdk"));
  auto makeFull = reinterpret_cast<decltype(&CreateFullDataSdk)>(dlsym(lib, "CreateFullDataSdk"));
  auto makeNew = reinterpret_cast<decltype(&CreateVHDataSdkNew)>(dlsym(lib, "CreateVHDataSdkNew"));
  ASSERT_TRUE(makeMap && makeSdk && makeFull && makeNew);
  EXPECT_EQ(dlsym(lib, "_ZN9VHDataSDK5CWork4InitEv"), nullptr);  // internals stay inside

  EXPECT_EQ(makeSdk(nullptr), nullptr);
  EXPECT_EQ(makeFull(nullptr, 0), nullptr);
  EXPECT_EQ(makeNew(nullptr, 0), nullptr);

  IVHDataMAP* map = makeMap();
  ASSERT_NE(map, nullptr);
  map->Set("k", "v");
  char buffer[32] = {};
  map->ToJson(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "\"k\":\"v\"");
  map->Release();

  // An unknown environment counts as production; the shipped settings name a collector.
  IVHDataSdkNew* sdk = makeNew("0123456789abcdef0123456789abcdef", 7);
  ASSERT_NE(sdk, nullptr);
  EXPECT_TRUE(sdk->SetAppInfo("3.0.0", "Zell算命"));
  EXPECT_TRUE(sdk->Event("0x00001234"));
  // The count starts at 1: AddRef + Release keeps the object, the last Release frees it (the leak
  // checker of the sanitizer build sees to the second half).
  sdk->AddRef();
  sdk->Release();
  EXPECT_TRUE(sdk->Event("0xffffffff"));
  sdk->SetUser(42, "");
  sdk->UserLogout();
  sdk->Release();

  IVHDataSdk* plain = makeSdk("plainkey");
  ASSERT_NE(plain, nullptr);
  plain->Release();
  IFullDataSdk* full = makeFull("fullkey", 1);
  ASSERT_NE(full, nullptr);
  full->Release();
  dlclose(lib);

  const std::string dataLog = sdktest::ReadFile(home.Path() + "/QarnTovin/VhDataSdk/Log/" + [] {
    time_t now = time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char name[64];
    std::snprintf(name, sizeof name, "data %04d-%02d-%02d.LOG", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return std::string(name);
  }());
  EXPECT_NE(dataLog.find("ENV_TYPE_ERROR\r\n"), std::string::npos);
  EXPECT_NE(dataLog.find("ENV_TYPE_INTEGRATION\r\n"), std::string::npos);
  EXPECT_NE(dataLog.find("libVhDataSdk.dll Version:2.0.7.0"), std::string::npos);
}

TEST(SdkObject, DoNothingRecordsNothing) {
  sdktest::SdkFolders folders;
  folders.WriteUploadSettings(
      {{"IP_PRODUCE", "https://127.0.0.1:9/c/?"}, {"DoNothing", "1"}, {"Interval", "100"}});
  CWork* sdk = folders.Make(WorkKind::NewSdk, "KNONE");
  EXPECT_FALSE(sdk->SetAppInfo("1", "c"));
  EXPECT_FALSE(sdk->StartApp("1", "c"));
  EXPECT_FALSE(sdk->ExitApp("1"));
  EXPECT_FALSE(sdk->SetAccountInfo("a", 1, "1", "1.2.3.4"));
  EXPECT_FALSE(sdk->Event("t"));
  EXPECT_FALSE(sdk->EventLabel("t", "l"));
  EXPECT_FALSE(sdk->EventParam("t", nullptr));
  EXPECT_FALSE(sdk->EventValue("t", nullptr, 1));
  EXPECT_FALSE(sdk->ReportException("t", 1, "m"));
  sdk->Login();
  sdk->Logout();
  sdk->SetUser(1, "a");
  sdk->UserLogout();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  sdk->Release();
  EXPECT_TRUE(folders.CachedRows("KNONE", false, true).empty());
}

TEST(SdkObject, RecordsBeforeAndWithoutAUrl) {
  sdktest::SdkFolders folders;
  folders.WriteUploadSettings({{"Interval", "100"}});  // no URL for any environment
  CWork* sdk = folders.Make(WorkKind::NewSdk, "KNOURL");
  EXPECT_TRUE(sdk->Event("early"));
  EXPECT_FALSE(sdk->SetAppInfo("9.9.9", "shop"));
  EXPECT_TRUE(sdk->Event("later"));
  EXPECT_FALSE(sdk->SetAccountInfo("a", 1, "1", nullptr));
  EXPECT_FALSE(sdk->SetAccountInfo(nullptr, 1, "1", nullptr));
  EXPECT_FALSE(sdk->Event(nullptr));
  EXPECT_FALSE(sdk->EventLabel("t", nullptr));
  sdk->Release();
  auto rows = folders.CachedRows("KNOURL", false, true);
  ASSERT_EQ(rows.size(), 2u);  // no session was started
  EXPECT_NE(rows[0].second.find("\"device_id\":\"\",\"user_id\":0,\"event_tag\":\"early\""),
            std::string::npos);
  EXPECT_NE(rows[0].second.find("\"app_ver\":\"\""), std::string::npos);
  EXPECT_NE(rows[1].second.find("\"app_ver\":\"9.9.9\""), std::string::npos);
}

TEST(SdkObject, ChannelLabelAndDeviceRecords) {
  sdktest::SdkFolders folders;
  folders.WriteUploadSettings({{"IP_PRODUCE", "https://127.0.0.1:9/c/?"}, {"Interval", "100"}});
  // A plain object takes "ChannelId" as its channel; a device record follows each new channel.
  CWork* plain = folders.Make(WorkKind::Plain, "KCH");
  EXPECT_FALSE(plain->EventLabel("ChannelId", "20240101"));
  EXPECT_TRUE(plain->EventLabel("ChannelId", "  my shop  "));
  EXPECT_TRUE(plain->EventLabel("ChannelId", "my shop"));
  plain->Release();
  auto rows = folders.CachedRows("KCH", false, false);
  EXPECT_EQ(CountRows(rows, "custom_event_log"), 0u);
  ASSERT_EQ(CountRows(rows, "\"channel_id\":\"my shop\""), 1u);

  // The new SDK weighs the device at SetAppInfo; the same channel again writes and records nothing.
  const std::string profile = folders.UserDir() + "/libVhDataSdk.ini";
  CWork* first = folders.Make(WorkKind::NewSdk, "KNEW");
  EXPECT_TRUE(first->SetAppInfo("3.0.0", "Zell"));
  EXPECT_TRUE(first->EventLabel("ChannelId", "123"));  // an ordinary event here
  first->Release();
  const std::string before = sdktest::ReadFile(profile);
  CWork* second = folders.Make(WorkKind::NewSdk, "KNEW");
  EXPECT_TRUE(second->SetAppInfo("3.0.0", "Zell"));
  second->Release();
  EXPECT_EQ(sdktest::ReadFile(profile), before);
  rows = folders.CachedRows("KNEW", false, true);
  EXPECT_EQ(CountRows(rows, "\"bussiness_type\":\"device\""), 1u);
  EXPECT_EQ(CountRows(rows, "\"event_tag\":\"ChannelId\",\"event_label\":\"123\""), 1u);
  EXPECT_EQ(CountRows(rows, "\"function_id\":21"), 2u);
  EXPECT_NE(before.find("KNEW=Zell"), std::string::npos);
}

// The last Release ends the upload thread before the object is taken apart: a destructor that
// stops it would let the thread call into an object whose derived parts are already gone.
TEST(SdkObject, UploadThreadEndsWhileTheObjectIsWhole) {
  sdktest::SdkFolders folders;
  std::atomic<bool> flushedWhole{false};
  auto* sdk = new StopProbe("KSTOP", 0, folders.Environment());
  sdk->flushedWhole = &flushedWhole;
  sdk->Init();
  sdk->Release();
  EXPECT_TRUE(flushedWhole);
}

TEST(SdkObject, SendAtOnceOperationsPostOnTheCallersThread) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  sdktest::SdkFolders folders;
  folders.PointAt(srv, "Interval=60000");  // no upload pass during the test
  CWork* sdk = folders.Make(WorkKind::NewSdk, "KNOW");
  ASSERT_TRUE(sdk->StartApp("3.0.0", "Zell"));
  EXPECT_EQ(CountStored(srv, "\"function_id\":15"), 1u);
  EXPECT_EQ(CountStored(srv, "\"bussiness_type\":\"device\""), 1u);
  EXPECT_TRUE(sdk->EventValue("now", SendAtOnce(), 5));
  EXPECT_EQ(CountStored(srv, "\"event_tag\":\"now\""), 1u);
  EXPECT_EQ(CountStored(srv, "event_value"), 0u);
  sdk->SetUser(77, "someone");
  ASSERT_TRUE(sdk->ExitApp("3.0.1"));
  auto rows = srv.Store().Rows();
  ASSERT_FALSE(rows.empty());
  Json::Value exit;
  ASSERT_TRUE(platform::json::Read(rows.back().text, exit, {.strict = true}));
  EXPECT_EQ(exit["properties"]["function_id"].asInt(), 16);
  EXPECT_EQ(exit["properties"]["account_id"].asString(), "");
  EXPECT_EQ(exit["properties"]["user_id"].asInt64(), 0);
  EXPECT_EQ(exit["properties"]["app_ver"].asString(), "3.0.1");
  sdk->Release();
  // Nothing sent at once is ever cached; the queued login of SetUser is.
  auto cached = folders.CachedRows("KNOW", false, true);
  EXPECT_EQ(CountRows(cached, "\"function_id\":21"), 1u);
  EXPECT_EQ(CountRows(cached, "\"function_id\":15"), 0u);
}
