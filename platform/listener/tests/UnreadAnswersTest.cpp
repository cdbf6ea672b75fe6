// The answers addresses and networks left unread, on a clock the test drives: how long a new
// connection of theirs waits before its handshake, how long a wait can last, what one address costs
// its network, and who goes on while a network waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/listener/UnreadAnswers.h"

namespace {

using platform::listener::UnreadAnswers;

constexpr auto kAddress = UnreadAnswers::kAddressPolicy;
constexpr auto kNetwork = UnreadAnswers::kNetworkPolicy;

// What happens, in order, on the test's clock: answers left unread, connections begun (each expected
// to wait so long, 0: it begins), connections settled (an answer read whole, or closed).
struct Step {
  enum Kind { kDrop, kBegin, kSettle } kind;
  int64_t atMs;
  std::string address, network;
  int count = 1;       // of answers dropped, or of connections begun (each expecting waitMs)
  int64_t waitMs = 0;  // of a connection begun
};
Step Drop(int64_t at, std::string address, std::string network, int count = 1) {
  return {Step::kDrop, at, std::move(address), std::move(network), count};
}
Step Begin(int64_t at, std::string address, std::string network, int64_t waitMs, int count = 1) {
  return {Step::kBegin, at, std::move(address), std::move(network), count, waitMs};
}
Step Settle(int64_t at, std::string address) {
  return {Step::kSettle, at, std::move(address), {}};
}

// `addresses` of network n ("a1", "a2", ...), each leaving `each` answers unread at `at`.
std::vector<Step> Spread(int64_t at, int addresses, int each) {
  std::vector<Step> steps;
  for (int i = 1; i <= addresses; ++i) steps.push_back(Drop(at, "a" + std::to_string(i), "n", each));
  return steps;
}
std::vector<Step> Then(std::vector<Step> steps, std::vector<Step> more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

void Play(const std::vector<Step>& steps) {
  int64_t now = 0;
  UnreadAnswers unread([&now] { return now; });
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    now = step.atMs;
    for (int n = 0; n < step.count; ++n) {
      if (step.kind == Step::kDrop) {
        unread.Dropped(step.address, step.network);
      } else if (step.kind == Step::kSettle) {
        unread.Settled(step.address);
      } else {
        bool owing = false;
        EXPECT_EQ(unread.Begin(step.address, step.network, &owing), step.waitMs) << "connection " << n;
      }
    }
  }
}

TEST(UnreadAnswers, AnAddressWaitsOnceItHasAsManyUnforgivenAsItMayAndNeverLongerThanTheCeiling) {
  ASSERT_EQ(kAddress.unread, 4);
  const int64_t forgive = kAddress.forgiveMs, longest = kAddress.longestWaitMs;
  ASSERT_GT(longest, forgive);
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"none unread", {Begin(0, "a", "n", 0, 32)}},
      {"three at once: the next may begin", {Drop(0, "a", "n", 3), Begin(0, "a", "n", 0)}},
      {"four at once: it waits till one is forgiven", {Drop(0, "a", "n", 4), Begin(0, "a", "n", forgive)}},
      {"four at once, asked later", {Drop(0, "a", "n", 4), Begin(forgive - 1, "a", "n", 1)}},
      {"four at once, one forgiven", {Drop(0, "a", "n", 4), Begin(forgive, "a", "n", 0)}},
      {"five at once: two to be forgiven", {Drop(0, "a", "n", 5), Begin(0, "a", "n", 2 * forgive)}},
      {"a hundred at once wait no longer than the ceiling",
       {Drop(0, "a", "n", 100), Begin(0, "a", "n", longest), Begin(longest, "a", "n", 0)}},
      {"nor do a hundred one after another",
       {Drop(0, "a", "n", 50), Drop(longest - 1, "a", "n", 50), Begin(longest - 1, "a", "n", longest),
        Begin(2 * longest - 1, "a", "n", 0)}},
      {"four within a minute, one each forgiving time",
       {Drop(0, "a", "n"), Drop(forgive, "a", "n"), Drop(2 * forgive, "a", "n"), Drop(3 * forgive, "a", "n"),
        Begin(3 * forgive, "a", "n", 0)}},
      {"another address in another network", {Drop(0, "a", "n", 4), Begin(0, "b", "m", 0)}},
      // Once its wait is over it may leave one more: its connections begin one at a time, each owing
      // an answer read whole (or its close) before the next, not all it holds at once.
      {"after the wait, one connection at a time",
       {Drop(0, "a", "n", 100), Begin(longest, "a", "n", 0), Begin(longest, "a", "n", forgive),
        Settle(longest, "a"), Begin(longest, "a", "n", 0)}},
      {"and another when one more is forgiven",
       {Drop(0, "a", "n", 100), Begin(longest, "a", "n", 0), Begin(longest + forgive, "a", "n", 0),
        Begin(longest + forgive, "a", "n", forgive)}},
      {"one left unread: three may begin at once, the fourth when one settles",
       {Drop(0, "a", "n"), Begin(0, "a", "n", 0, 3), Begin(0, "a", "n", forgive), Settle(0, "a"),
        Begin(0, "a", "n", 0)}},
      {"owing ends with the answers forgiven",
       {Drop(0, "a", "n"), Begin(0, "a", "n", 0, 3), Begin(forgive, "a", "n", 0, 32)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.steps);
  }
}

TEST(UnreadAnswers, ANetworkWaitsForManyAddressesAndItsCleanAddressesGoOnInTurns) {
  ASSERT_EQ(kNetwork.unread, 16);
  ASSERT_EQ(UnreadAnswers::kAddressShareOfNetwork, 1);
  const int64_t forgive = kNetwork.forgiveMs, longest = kNetwork.longestWaitMs;
  const int turns = UnreadAnswers::kCleanTurns;
  const int64_t turn = UnreadAnswers::kCleanTurnMs;
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"one address leaving many does not hold its network",
       Then(Spread(0, 1, 100), {Begin(0, "b", "n", 0, 32)})},
      {"nor do fifteen", Then(Spread(0, 15, 100), {Begin(0, "b", "n", 0, 32)})},
      {"sixteen hold its addresses that left one unread",
       Then(Spread(0, 16, 1), {Begin(0, "a1", "n", forgive)})},
      {"until one is forgiven", Then(Spread(0, 16, 1), {Begin(forgive, "a1", "n", 0)})},
      {"however many addresses left them, no longer than the ceiling",
       Then(Spread(0, 16, 1), Then(Spread(forgive, 40, 1), {Begin(forgive, "a1", "n", longest)}))},
      {"a clean address goes on, in turns",
       Then(Spread(0, 16, 1), {Begin(0, "b", "n", 0, turns), Begin(0, "c", "n", turn),
                               Begin(turn, "c", "n", 0), Begin(turn, "d", "n", turn)})},
      {"the turns are the network's, not the address's",
       Then(Spread(0, 16, 1),
            {Begin(0, "b", "n", 0), Begin(0, "c", "n", 0, turns - 1), Begin(0, "d", "n", turn)})},
      {"without turns once the network's wait is over",
       Then(Spread(0, 16, 1), {Begin(forgive, "b", "n", 0, 32)})},
      {"another network is not held", Then(Spread(0, 16, 1), {Drop(0, "b", "m"), Begin(0, "b", "m", 0)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.steps);
  }
}

// Answers dropped from many addresses, each in a network of its own (every /64 of a /48), are
// forgotten once forgiven: the table does not keep every address it ever held back.
TEST(UnreadAnswers, AddressesAllForgivenAreForgotten) {
  int64_t now = 0;
  UnreadAnswers unread([&now] { return now; });
  constexpr int kAddresses = 10000;
  for (int i = 0; i < kAddresses; ++i) unread.Dropped("a" + std::to_string(i), "n" + std::to_string(i));
  bool owing = false;
  EXPECT_EQ(unread.Begin("a1", "n1", &owing), 0);
  EXPECT_TRUE(owing);
  unread.Settled("a1");
  // By when any address or network could have been held the longest.
  now = std::max((kAddress.unread - 1) * kAddress.forgiveMs + kAddress.longestWaitMs,
                 (kNetwork.unread - 1) * kNetwork.forgiveMs + kNetwork.longestWaitMs);
  unread.Dropped("late", "late");
  EXPECT_LE(unread.Remembered(), 2u);
  EXPECT_EQ(unread.Begin("a1", "n1", &owing), 0);
  EXPECT_FALSE(owing);
}

}  // namespace
