// The failed packet logins that make a client's initialisations bring a captcha, on their own clock:
// who counts as one client, when the captcha is asked, and what a full table forgets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "server/PacketFailures.h"

namespace {

using server::PacketFailures;

constexpr int kBeforeCaptcha = 3;

TEST(PacketFailures, AClientMeetsTheCaptchaAfterItsFailuresFromAnyAddressOfItsNetwork) {
  const std::vector<std::string> ownSubnet = {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2:aaaa::3"};
  struct Case {
    const char* what;
    std::vector<std::string> failures;  // the address of each failed login
    bool askCaptcha;                    // the last was refused for an account under attack
    int64_t quietMs;                    // after the last
    const char* next;                   // the address of the next initialisation
    bool captcha;
  };
  const Case cases[] = {
      {"three failures", {"10.0.0.1", "10.0.0.1", "10.0.0.1"}, false, 0, "10.0.0.1", true},
      {"two are not enough", {"10.0.0.1", "10.0.0.1"}, false, 0, "10.0.0.1", false},
      {"another address is another client",
       {"10.0.0.1", "10.0.0.1", "10.0.0.1"},
       false,
       0,
       "10.0.0.2",
       false},
      {"the addresses of one /64 are one client", ownSubnet, false, 0, "2001:db8:1:2:ffff::9", true},
      {"the next /64 is another client", ownSubnet, false, 0, "2001:db8:1:3::1", false},
      {"an IPv4 address written as IPv6 is itself",
       {"::ffff:10.0.0.1", "10.0.0.1", "10.0.0.1"},
       false,
       0,
       "10.0.0.1",
       true},
      {"one refused for an account under attack asks at once", {"10.0.0.1"}, true, 0, "10.0.0.1", true},
      {"failures a quarter of an hour past no longer count",
       {"10.0.0.1", "10.0.0.1", "10.0.0.1"},
       false,
       PacketFailures::kForgetMs + 1,
       "10.0.0.1",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int64_t now = 1000000;
    PacketFailures failures(kBeforeCaptcha, [&] { return now; });
    for (size_t i = 0; i < c.failures.size(); ++i)
      failures.Count(c.failures[i], c.askCaptcha && i + 1 == c.failures.size());
    now += c.quietMs;
    EXPECT_EQ(failures.NeedsCaptcha(c.next), c.captcha);
  }

  // A good login clears the client's count, for all of its addresses.
  PacketFailures failures(kBeforeCaptcha);
  for (const auto& address : ownSubnet) failures.Count(address);
  ASSERT_TRUE(failures.NeedsCaptcha("2001:db8:1:2::1"));
  failures.Clear("2001:db8:1:2::7");
  EXPECT_FALSE(failures.NeedsCaptcha("2001:db8:1:2::1"));
}

TEST(PacketFailures, FailuresFromEverMoreClientsKeepTheTableBounded) {
  // Clients failing one after another, each a new /64, all within the time failures count: the table
  // forgets those that failed longest ago, and still counts the latest.
  constexpr size_t kTable = 100;
  int64_t now = 1000000;
  PacketFailures failures(
      kBeforeCaptcha, [&] { return now; }, kTable);
  std::string last;
  for (int i = 0; i < 5000; ++i, now += 10) {
    last = "2001:db8:" + std::to_string(i / 1000) + ":" + std::to_string(i % 1000) + "::1";
    failures.Count(last);
  }
  EXPECT_LE(failures.Size(), kTable);
  failures.Count(last);
  failures.Count(last);
  EXPECT_TRUE(failures.NeedsCaptcha(last));
}

}  // namespace
