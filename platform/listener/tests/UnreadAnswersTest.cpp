// The answers addresses and networks left unread, on a clock the test drives: how long a new
// connection of theirs waits before its handshake.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/listener/UnreadAnswers.h"

namespace {

using platform::listener::ConnectionLimits;
using platform::listener::UnreadAnswers;

// The defaults: an address waits at 4 unforgiven, one forgiven every 15 s; a network at 16, one every
// 3.75 s.
const ConnectionLimits kLimits;

struct Drop {
  int64_t atMs;
  std::string address, network;
  int count = 1;
};

TEST(UnreadAnswers, AnAddressOrNetworkWaitsOnceItHasAsManyUnforgivenAsItMay) {
  const int64_t address = kLimits.unreadForgiveMsPerAddress, network = kLimits.unreadForgiveMsPerNetwork;
  ASSERT_EQ(kLimits.unreadAnswersPerAddress, 4);
  ASSERT_EQ(kLimits.unreadAnswersPerNetwork, 16);
  // Eight addresses of network n with two each: the network's 16, none of the addresses' 4.
  std::vector<Drop> sixteenInN;
  for (int i = 1; i <= 8; ++i) sixteenInN.push_back({0, "a" + std::to_string(i), "n", 2});
  std::vector<Drop> fifteenInN = sixteenInN;
  fifteenInN.back().count = 1;
  const struct {
    const char* name;
    std::vector<Drop> drops;
    int64_t askedAtMs;
    std::string address, network;
    int64_t waitMs;
  } cases[] = {
      {"none unread", {}, 0, "a", "n", 0},
      {"three at once: the next may begin", {{0, "a", "n", 3}}, 0, "a", "n", 0},
      {"four at once: it waits till one is forgiven", {{0, "a", "n", 4}}, 0, "a", "n", address},
      {"four at once, asked later", {{0, "a", "n", 4}}, address - 1, "a", "n", 1},
      {"four at once, one forgiven", {{0, "a", "n", 4}}, address, "a", "n", 0},
      {"five at once: two to be forgiven", {{0, "a", "n", 5}}, 0, "a", "n", 2 * address},
      {"four within a minute, one each forgiving time",
       {{0, "a", "n"}, {address, "a", "n"}, {2 * address, "a", "n"}, {3 * address, "a", "n"}},
       3 * address,
       "a",
       "n",
       0},
      {"another address in another network", {{0, "a", "n", 4}}, 0, "b", "m", 0},
      {"another address in the same network, which has fewer than its 16",
       {{0, "a", "n", 4}},
       0,
       "b",
       "n",
       0},
      {"a network's 16 from eight addresses hold a ninth", sixteenInN, 0, "a9", "n", network},
      {"and the eight themselves", sixteenInN, 0, "a1", "n", network},
      {"a network's 16, one forgiven", sixteenInN, network, "a9", "n", 0},
      {"a network's 15", fifteenInN, 0, "a9", "n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int64_t now = 0;
    UnreadAnswers unread(kLimits, [&now] { return now; });
    for (const auto& drop : c.drops) {
      now = drop.atMs;
      for (int i = 0; i < drop.count; ++i) unread.Dropped(drop.address, drop.network);
    }
    now = c.askedAtMs;
    EXPECT_EQ(unread.WaitMs(c.address, c.network), c.waitMs);
  }
}

TEST(UnreadAnswers, NoBoundWhenTheLimitsSetNone) {
  ConnectionLimits limits;
  limits.unreadAnswersPerAddress = limits.unreadAnswersPerNetwork = 0;
  UnreadAnswers unread(limits, [] { return int64_t{0}; });
  for (int i = 0; i < 100; ++i) unread.Dropped("a", "n");
  EXPECT_EQ(unread.WaitMs("a", "n"), 0);
  EXPECT_EQ(unread.Remembered(), 0u);
}

// Answers dropped from many addresses, each in a network of its own (every /64 of a /48), are
// forgotten once forgiven: the table does not keep every address it ever held back.
TEST(UnreadAnswers, AddressesAllForgivenAreForgotten) {
  int64_t now = 0;
  UnreadAnswers unread(kLimits, [&now] { return now; });
  constexpr int kAddresses = 10000;
  for (int i = 0; i < kAddresses; ++i) unread.Dropped("a" + std::to_string(i), "n" + std::to_string(i));
  EXPECT_EQ(unread.WaitMs("a1", "n1"), 0);
  now = kLimits.unreadAnswersPerAddress * kLimits.unreadForgiveMsPerAddress;
  unread.Dropped("late", "late");
  EXPECT_LE(unread.Remembered(), 2u);
  EXPECT_EQ(unread.WaitMs("a1", "n1"), 0);
}

}  // namespace
