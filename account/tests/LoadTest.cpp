// 200 clients log in at once over loopback (packet login, ticket exchange) and make one service
// call each. Bounded in count and in time: every client has its own 30 s time-outs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "account/ZukClient.h"
#include "server/testing/AccountLoopback.h"

namespace {

TEST(Load, TwoHundredConcurrentClientsLogIn) {
  constexpr int kClients = 200;
  // One account each: the login throttle counts an attempt before its password is checked, so
  // several logins of one account at the same moment from one address are held back as guessing
  // would be. In the field these clients come from many addresses; here they share one, and each
  // opens a connection per call.
  constexpr int kUsers = kClients;
  platform::listener::ConnectionLimits limits;
  limits.maxPerAddress = 4 * kClients;
  limits.workersPerAddress = kClients;  // every worker, as many addresses would have them
  server::testing::AccountLoopback loopback({}, 1000, limits);
  ASSERT_TRUE(loopback.Started());
  // The listener's deadlines by a clock that stands still: on a busy machine 200 clients' handshakes
  // can keep one from sending its request within the head's ten seconds, which is no fault of the
  // logins.
  loopback.Server().SetClock([] { return int64_t{0}; });
  for (int i = 0; i < kUsers; ++i) ASSERT_TRUE(loopback.RegisterUser("user" + std::to_string(i), "pw"));
  account::AccountConfig config = *account::AccountConfig::Load(loopback.AppPath());

  std::atomic<int> ready{0}, succeeded{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  threads.reserve(kClients);
  for (int i = 0; i < kClients; ++i) {
    threads.emplace_back([&, i] {
      zukclient::CZukClient client(config);
      ++ready;
      while (!go) std::this_thread::yield();
      int status = 0;
      std::string reply;
      if (client.Login("user" + std::to_string(i % kUsers), "pw", "", false, "", status) &&
          client.DoHttpMethod(reply, zukclient::CZukClient::HTTP_POST, "getverinfo", "{}", true, 30000))
        ++succeeded;
    });
  }
  while (ready < kClients) std::this_thread::yield();
  go = true;
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(succeeded.load(), kClients);
}

}  // namespace
