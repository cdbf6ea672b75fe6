// The upload worker against the real collector on loopback (HTTPS, certificate made for the run).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "statsdk/tests/SdkTestSupport.h"

using namespace VHDataSDK;
using sdktest::CountStored;
using sdktest::WaitFor;

namespace {

// Watches the uploads reaching the server and can answer in place of the collector. The server's
// threads call it until the server is gone, so a test declares its Gate before its server.
struct Gate {
  std::atomic<int> forcedStatus{0};  // 0: let the collector answer
  std::atomic<bool> hang{false};
  std::atomic<int> posts{0};
  std::atomic<bool> inside{false};
  std::mutex mutex;
  std::vector<std::string> contentTypes;
  std::vector<std::string> bodies;

  void Install(server::testing::LoopbackServer& srv) {
    // Bodies are read after the pre-routing step: record what the collector was given.
    srv.Server().Http().set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(mutex);
      contentTypes.push_back(req.get_header_value("Content-Type"));
      bodies.push_back(req.body);
    });
    srv.Server().Http().set_pre_routing_handler([this](const httplib::Request&, httplib::Response& res) {
      ++posts;
      while (hang) {
        inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      inside = false;
      if (int status = forcedStatus; status != 0) {
        res.status = status;
        return httplib::Server::HandlerResponse::Handled;
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
  }
};

}  // namespace

TEST(Upload, EventsFromSeveralThreadsArriveGzipped) {
  Gate gate;
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  gate.Install(srv);
  sdktest::SdkFolders folders;
  folders.PointAt(srv);
  CWork* sdk = folders.Make(WorkKind::NewSdk, "APPKEY");
  ASSERT_TRUE(sdk->SetAppInfo("3.0.0", "Zell"));

  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([sdk, t] {
      for (int i = 0; i < 25; ++i)
        EXPECT_TRUE(sdk->Event(("0x" + std::to_string(t) + "_" + std::to_string(i) + "\"").c_str()));
    });
  for (auto& th : threads) th.join();

  ASSERT_TRUE(WaitFor([&] { return CountStored(srv, "custom_event_log") == 100; }));
  EXPECT_EQ(CountStored(srv, "\"function_id\":21"), 1u);
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 25; ++i)
      EXPECT_EQ(
          CountStored(srv, "\"event_tag\":\"0x" + std::to_string(t) + "_" + std::to_string(i) + "\\\"\""),
          1u);
  for (const auto& row : srv.Store().Rows()) EXPECT_EQ(row.appKey, "APPKEY");
  EXPECT_EQ(CountStored(srv, "\"app_ver\":\"3.0.0\""), 101u);
  {
    std::lock_guard lock(gate.mutex);
    EXPECT_FALSE(gate.bodies.empty());
    for (size_t i = 0; i < gate.bodies.size(); ++i) {
      EXPECT_EQ(gate.contentTypes[i], "application/gzip");
      ASSERT_GE(gate.bodies[i].size(), 2u);
      EXPECT_EQ(static_cast<unsigned char>(gate.bodies[i][0]), 0x1f);
    }
  }
  ASSERT_TRUE(WaitFor([&] { return folders.CachedRows("APPKEY", false, true).empty(); }));
  sdk->Release();
  EXPECT_TRUE(folders.CachedRows("APPKEY", false, true).empty());
}

TEST(Upload, UnavailableServiceKeepsTheBatchUntilItIsAccepted) {
  Gate gate;
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  gate.forcedStatus = 503;
  gate.Install(srv);
  sdktest::SdkFolders folders;
  folders.PointAt(srv, "nogzip=1");
  CWork* sdk = folders.Make(WorkKind::Plain, "K503");
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(sdk->Event(("e" + std::to_string(i)).c_str()));

  ASSERT_TRUE(WaitFor([&] { return gate.posts >= 3; }));
  ASSERT_EQ(folders.CachedRows("K503", false, false).size(), 5u);
  EXPECT_TRUE(srv.Store().Rows().empty());
  // New events wait behind the kept batch.
  ASSERT_TRUE(sdk->Event("later"));
  ASSERT_TRUE(WaitFor([&] { return folders.CachedRows("K503", false, false).size() == 6; }));

  gate.forcedStatus = 0;
  ASSERT_TRUE(WaitFor([&] { return CountStored(srv, "custom_event_log") == 6; }));
  ASSERT_TRUE(WaitFor([&] { return folders.CachedRows("K503", false, false).empty(); }));
  {
    std::lock_guard lock(gate.mutex);
    ASSERT_FALSE(gate.contentTypes.empty());
    EXPECT_EQ(gate.contentTypes.front(), "application/json");
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CountStored(srv, "\"event_tag\":\"e" + std::to_string(i) + "\""), 1u);
  sdk->Release();
}

TEST(Upload, BadRowIsIsolatedAndOnlyItIsDropped) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  sdktest::SdkFolders folders;
  folders.PointAt(srv);
  {
    // Rows left by an earlier run, one of them damaged.
    CKabrelDB db;
    ASSERT_TRUE(db.Init(folders.UserDir(), "K400", false, false));
    ASSERT_TRUE(db.CreateMessageTable());
    ASSERT_TRUE(db.InsertMessage(1, "{\"bussiness_type\":\"login\",\"n\":1}"));
    ASSERT_TRUE(db.InsertMessage(2, "{\"bussiness_type\":\"login\",\"n\":2"));
    ASSERT_TRUE(db.InsertMessage(3, "{\"bussiness_type\":\"login\",\"n\":3}"));
  }
  CWork* sdk = folders.Make(WorkKind::Plain, "K400");
  ASSERT_TRUE(sdk->Event("fresh"));
  ASSERT_TRUE(WaitFor([&] { return folders.CachedRows("K400", false, false).empty(); }));
  EXPECT_EQ(CountStored(srv, "\"n\":1"), 1u);
  EXPECT_EQ(CountStored(srv, "\"n\":3"), 1u);
  EXPECT_EQ(CountStored(srv, "\"n\":2"), 0u);
  ASSERT_TRUE(WaitFor([&] { return CountStored(srv, "\"event_tag\":\"fresh\"") == 1; }));
  sdk->Release();
  // The refusal is always logged, with the debug flag off.
  const std::string errors = folders.Log("error");
  EXPECT_NE(errors.find("Code:400"), std::string::npos);
  EXPECT_NE(errors.find("ids:2 "), std::string::npos);
}

TEST(Upload, OverlongRowsNeverBlockLaterUploads) {
  Gate gate;
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  gate.Install(srv);
  sdktest::SdkFolders folders;
  folders.PointAt(srv, "nogzip=1");
  CWork* sdk = folders.Make(WorkKind::Plain, "KLONG");
  // An exception text whose quotes double in the row: about 4,090 characters, too long to share
  // a batch; and one whose row would pass the cache's 4,095 limit.
  std::string fits(1940, '"'), tooLong(2047, '"');
  ASSERT_TRUE(sdk->Event("before"));
  ASSERT_TRUE(sdk->ReportException("big", 1, fits.c_str()));
  ASSERT_TRUE(sdk->ReportException("huge", 1, tooLong.c_str()));
  ASSERT_TRUE(sdk->Event("after"));
  ASSERT_TRUE(WaitFor([&] { return CountStored(srv, "\"event_tag\":\"after\"") == 1; }));
  EXPECT_EQ(CountStored(srv, "\"event_tag\":\"before\""), 1u);
  EXPECT_EQ(CountStored(srv, "\"ex_type\":\"big\""), 1u);
  EXPECT_EQ(CountStored(srv, "\"ex_type\":\"huge\""), 0u);
  {
    std::lock_guard lock(gate.mutex);
    for (const auto& body : gate.bodies) {
      if (body.find("\"big\"") != std::string::npos) {
        EXPECT_EQ(body.find("custom_event_log"), std::string::npos);  // it travelled alone
      }
    }
  }
  sdk->Release();
  EXPECT_NE(folders.Log("error").find("Record too long, dropped"), std::string::npos);
}

TEST(Upload, ReleaseDuringAHangingPostReturnsPromptlyAndLosesNothing) {
  Gate gate;
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  gate.hang = true;
  gate.Install(srv);
  sdktest::SdkFolders folders;
  folders.PointAt(srv);
  CWork* sdk = folders.Make(WorkKind::Plain, "KHANG");
  ASSERT_TRUE(sdk->Event("first"));
  ASSERT_TRUE(WaitFor([&] { return gate.inside.load(); }));
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(sdk->Event("queued"));

  const auto start = std::chrono::steady_clock::now();
  sdk->Release();
  const auto took = std::chrono::steady_clock::now() - start;
  gate.hang = false;
  // Well under the post's own timeout: Release aborted the post rather than waiting it out.
  EXPECT_LT(took, std::chrono::seconds(10));
  // The hanging batch and every queued record are in the cache for the next run.
  EXPECT_EQ(folders.CachedRows("KHANG", false, false).size(), 31u);
}

TEST(Upload, OfflineRecordsWaitInTheCacheForTheNextRun) {
  sdktest::SdkFolders folders;
  // Nothing listens on this port.
  folders.WriteUploadSettings(
      {{"IP_PRODUCE", "https://127.0.0.1:9/statistics/v1/collect/?"}, {"Interval", "100"}});
  CWork* offline = folders.Make(WorkKind::NewSdk, "KOFF");
  ASSERT_TRUE(offline->SetAppInfo("3.0.0", "Zell"));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(offline->Event("offline"));
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  offline->Release();
  ASSERT_EQ(folders.CachedRows("KOFF", false, true).size(), 12u);  // login, device, ten events

  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  folders.PointAt(srv);
  CWork* online = folders.Make(WorkKind::NewSdk, "KOFF");
  ASSERT_TRUE(WaitFor([&] { return folders.CachedRows("KOFF", false, true).empty(); }));
  EXPECT_EQ(CountStored(srv, "\"event_tag\":\"offline\""), 10u);
  EXPECT_EQ(CountStored(srv, "\"bussiness_type\":\"device\""), 1u);
  online->Release();
}

TEST(Upload, FullCatchRowsTravelAsJsonStrings) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  sdktest::SdkFolders folders;
  folders.PointAt(srv);
  CWork* sdk = folders.Make(WorkKind::FullData, "KFULL");
  FullCatchInfo info{"page", "button", "click", nullptr, 10, 20, "said \"ok\" {now}"};
  sdk->FullCatch(&info);
  ASSERT_TRUE(sdk->Event("plain\"tag"));
  ASSERT_TRUE(WaitFor([&] { return srv.Store().Rows().size() == 2; }));
  auto rows = srv.Store().Rows();
  EXPECT_NE(
      rows[0].text.find(",\"page\",\"click\",\"button\",\"{\\\"x\\\":10,\\\"y\\\":20,said \\\"ok\\\" now}\""),
      std::string::npos)
      << rows[0].text;
  EXPECT_EQ(rows[0].text.rfind("\"\",\"0\",\"", 0), 0u);  // no device id yet, user 0
  EXPECT_NE(rows[1].text.find("\"event_tag\":\"plain\\\"tag\""), std::string::npos);
  sdk->Release();
}

TEST(Upload, HourlySplitQueuesOnePairPerElapsedHour) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  sdktest::SdkFolders folders;
  folders.PointAt(srv);
  std::atomic<int64_t> tick{100 * CWork::kHourMs};
  CWork* sdk = folders.Make(WorkKind::Plain, "KHOUR", 0, [&tick] { return tick.load(); });
  ASSERT_TRUE(sdk->SetAccountInfo("acct", 7, "3.0.0", nullptr));
  sdk->Login();
  const int64_t start = tick - CWork::kHourMs * 5 / 2;
  sdk->SetHourReference(start);
  // 2.5 hours behind: two passes move the reference by one hour each, and then it stays.
  ASSERT_TRUE(WaitFor([&] {
    tick += 200;
    return sdk->HourReference() == start + 2 * CWork::kHourMs;
  }));
  for (int i = 0; i < 5; ++i) {
    tick += 200;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(sdk->HourReference(), start + 2 * CWork::kHourMs);
  // Keep the clock moving so that the passes cache and upload the records.
  ASSERT_TRUE(WaitFor([&] {
    tick += 200;
    return CountStored(srv, "\"function_id\":22") == 2;
  }));
  EXPECT_EQ(CountStored(srv, "\"function_id\":21"), 3u);  // the login and two split logins
  const std::string session = sdk->SessionId();
  EXPECT_EQ(CountStored(srv, "\"session_id\":\"" + session + "\""), 5u);
  sdk->Release();
}
