// What happens to an acknowledged record: it reaches the cache within moments whatever the upload
// interval, stays pending while the cache refuses it, and the queue in front of the cache is bounded
// with its refusals told. The uploads themselves go nowhere here (a closed port), so every row stays.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "platform/sqlite/SqliteDb.h"
#include "statsdk/tests/SdkTestSupport.h"

using namespace VHDataSDK;
using Clock = std::chrono::steady_clock;

namespace {

constexpr char kNowhere[] = "https://127.0.0.1:9/c/?";

// The event numbers ("e<number>" tags) among the cached rows.
std::multiset<int> CachedEvents(const sdktest::SdkFolders& folders, const std::string& appKey) {
  std::multiset<int> numbers;
  for (const auto& row : folders.CachedRows(appKey, false, false)) {
    const size_t at = row.second.find("\"event_tag\":\"e");
    if (at != std::string::npos) numbers.insert(std::atoi(row.second.c_str() + at + 14));
  }
  return numbers;
}

struct Ack {
  int32_t event;
  int32_t queued;
};

}  // namespace

// The upload interval is 5 s, as shipped; the child records 100 events a second and is killed
// without warning. Every event acknowledged more than a second before the kill must be in the
// cache. QTV_SOAK_SECONDS makes the run longer (30 for the full check; the default keeps CI short).
TEST(Queue, AcknowledgedEventsSurviveAKill) {
  const char* soak = std::getenv("QTV_SOAK_SECONDS");
  const auto runFor = std::chrono::milliseconds(static_cast<int>(1000 * (soak ? std::atof(soak) : 2.0)));
  sdktest::SdkFolders folders;
  folders.WriteUploadSettings({{"IP_PRODUCE", kNowhere}, {"Interval", "5000"}});
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    CWork* sdk = folders.Make(WorkKind::Plain, "SOAK");
    auto next = Clock::now();
    for (int32_t i = 0;; ++i) {
      Ack ack{sdk->Event(("e" + std::to_string(i)).c_str()) ? i : -1 - i,
              static_cast<int32_t>(sdk->QueuedRecords())};
      if (write(acks[1], &ack, sizeof ack) != sizeof ack) _exit(1);
      next += std::chrono::milliseconds(10);
      std::this_thread::sleep_until(next);
    }
  }
  close(acks[1]);

  std::map<int, Clock::time_point> acknowledged;
  int refused = 0, mostQueued = 0;
  auto read = [&](int timeoutMs) {
    pollfd p{acks[0], POLLIN, 0};
    Ack ack{};
    if (poll(&p, 1, timeoutMs) <= 0 || ::read(acks[0], &ack, sizeof ack) != sizeof ack) return false;
    if (ack.event >= 0)
      acknowledged[ack.event] = Clock::now();
    else
      ++refused;
    mostQueued = std::max(mostQueued, ack.queued);
    return true;
  };
  const auto start = Clock::now();
  while (Clock::now() - start < runFor) read(100);
  kill(child, SIGKILL);
  const auto killed = Clock::now();
  while (read(0)) {
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(acks[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(refused, 0);
  EXPECT_GT(acknowledged.size(), 50 * runFor.count() / 1000) << "the child recorded too slowly to judge";
  EXPECT_LE(mostQueued, 100) << "the queue grew instead of draining";
  const auto cached = CachedEvents(folders, "SOAK");
  int missing = 0, missingOlder = 0;
  for (const auto& [event, when] : acknowledged) {
    if (cached.count(event) == 1) continue;
    ++missing;
    if (killed - when > std::chrono::seconds(1)) ++missingOlder;
  }
  EXPECT_EQ(missingOlder, 0) << missing << " of " << acknowledged.size()
                             << " acknowledged events missing, some older than a second";
  for (int event : cached)
    EXPECT_EQ(acknowledged.count(event), 1u) << "e" << event << " was never acknowledged";
}

TEST(Queue, RowsStayPendingWhileTheCacheRefusesThemAndTheQueueIsBounded) {
  sdktest::SdkFolders folders;
  folders.WriteUploadSettings({{"IP_PRODUCE", kNowhere}, {"Interval", "5000"}});
  SdkEnvironment env = folders.Environment();
  env.queueLimit = 50;
  CWork* sdk = MakeWork(WorkKind::Plain, "HOLD", 0, env);
  ASSERT_TRUE(sdk->Event("e0"));
  ASSERT_TRUE(sdktest::WaitFor([&] { return CachedEvents(folders, "HOLD").size() == 1; }));

  // From now on every insert into the cache fails, as it would on a full disk.
  platform::SqliteDb cache;
  cache.Open(folders.UserDir() + "/HOLD.db");
  cache.Exec(
      "CREATE TABLE block(x); INSERT INTO block VALUES(1);"
      "CREATE TRIGGER refuse BEFORE INSERT ON message WHEN EXISTS(SELECT 1 FROM block)"
      " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  std::set<int> accepted{0};
  int refused = 0;
  for (int i = 1; i <= 120; ++i) {
    if (sdk->Event(("e" + std::to_string(i)).c_str()))
      accepted.insert(i);
    else
      ++refused;
    if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));  // let flushes fail
  }
  EXPECT_GT(refused, 0);
  EXPECT_LE(sdk->QueuedRecords(), 50u);
  EXPECT_EQ(CachedEvents(folders, "HOLD").size(), 1u);
  EXPECT_NE(folders.Log("error").find("Record queue full"), std::string::npos);

  // The disk has room again: every accepted event arrives, once, none of the refused ones.
  cache.Exec("DELETE FROM block");
  ASSERT_TRUE(sdktest::WaitFor([&] { return CachedEvents(folders, "HOLD").size() == accepted.size(); }));
  const auto cached = CachedEvents(folders, "HOLD");
  EXPECT_EQ(std::set<int>(cached.begin(), cached.end()), accepted);
  EXPECT_EQ(cached.size(), accepted.size());
  // Every refusal is counted in the log, spell by spell.
  const std::string log = folders.Log("error");
  int logged = 0;
  for (size_t at = log.find("Record queue full: "); at != std::string::npos;
       at = log.find("Record queue full: ", at + 1))
    logged += std::atoi(log.c_str() + at + 19);
  EXPECT_EQ(logged, refused);
  sdk->Release();
}
