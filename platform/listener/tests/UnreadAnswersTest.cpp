// The answers addresses and networks left unread, on a clock the test drives: how long a new
// connection of theirs waits before its handshake, how long a wait can last, what one address costs
// its network, and who goes on while a network waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/listener/UnreadAnswers.h"

namespace {

using platform::listener::UnreadAnswers;
using platform::listener::UnreadPlace;

constexpr auto kAddress = UnreadAnswers::kAddressPolicy;
constexpr auto kNetwork = UnreadAnswers::kNetworkPolicy;

// What happens, in order, on the test's clock: answers left unread, connections begun (each expected
// to wait so long, 0: it begins), connections settled (an answer read whole, or closed: the oldest
// under way of the address).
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
Step Settle(int64_t at, std::string address, std::string network = "n") {
  return {Step::kSettle, at, std::move(address), std::move(network)};
}

// `addresses` of network n ("a1", "a2", ... or another prefix), each leaving `each` answers unread at
// `at`.
std::vector<Step> Spread(int64_t at, int addresses, int each, const std::string& prefix = "a") {
  std::vector<Step> steps;
  for (int i = 1; i <= addresses; ++i) steps.push_back(Drop(at, prefix + std::to_string(i), "n", each));
  return steps;
}
std::vector<Step> Then(std::vector<Step> steps, std::vector<Step> more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

void Play(const std::vector<Step>& steps) {
  int64_t now = 0;
  UnreadAnswers unread([&now] { return now; });
  std::map<std::string, std::deque<UnreadPlace>> underWay;  // by address
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    now = step.atMs;
    for (int n = 0; n < step.count; ++n) {
      if (step.kind == Step::kDrop) {
        unread.Dropped(step.address, step.network);
      } else if (step.kind == Step::kSettle) {
        auto& places = underWay[step.address];
        ASSERT_FALSE(places.empty()) << "no connection of " << step.address << " under way";
        unread.Settled(step.address, step.network, &places.front());
        places.pop_front();
      } else {
        UnreadPlace place;
        EXPECT_EQ(unread.Begin(step.address, step.network, &place), step.waitMs) << "connection " << n;
        if (step.waitMs == 0) underWay[step.address].push_back(place);
      }
    }
  }
}

// The policy in the figures the listener's README promises, so that changing one fails here.
TEST(UnreadAnswers, AnAddressWaitsOnceItHasAsManyUnforgivenAsItMayAndNeverLongerThanTheCeiling) {
  ASSERT_EQ(kAddress.unread, 4);
  ASSERT_EQ(kAddress.forgiveMs, 15000);
  ASSERT_EQ(kAddress.longestWaitMs, 30000);
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"none unread", {Begin(0, "a", "n", 0, 32)}},
      {"three at once: the next may begin", {Drop(0, "a", "n", 3), Begin(0, "a", "n", 0)}},
      {"four at once: it waits till one is forgiven", {Drop(0, "a", "n", 4), Begin(0, "a", "n", 15000)}},
      {"four at once, asked later", {Drop(0, "a", "n", 4), Begin(14999, "a", "n", 1)}},
      {"four at once, one forgiven", {Drop(0, "a", "n", 4), Begin(15000, "a", "n", 0)}},
      {"five at once: two to be forgiven", {Drop(0, "a", "n", 5), Begin(0, "a", "n", 30000)}},
      {"a hundred at once wait no longer than the ceiling, 30 s",
       {Drop(0, "a", "n", 100), Begin(0, "a", "n", 30000), Begin(30000, "a", "n", 0)}},
      {"nor do a hundred one after another, 30 s past the last",
       {Drop(0, "a", "n", 50), Drop(29999, "a", "n", 50), Begin(29999, "a", "n", 30000),
        Begin(59999, "a", "n", 0)}},
      {"four within a minute, one each forgiving time",
       {Drop(0, "a", "n"), Drop(15000, "a", "n"), Drop(30000, "a", "n"), Drop(45000, "a", "n"),
        Begin(45000, "a", "n", 0)}},
      {"another address in another network", {Drop(0, "a", "n", 4), Begin(0, "b", "m", 0)}},
      // Once its wait is over it may leave one more: its connections begin one at a time, each owing
      // an answer read whole (or its close) before the next, not all it holds at once.
      {"after the wait, one connection at a time",
       {Drop(0, "a", "n", 100), Begin(30000, "a", "n", 0), Begin(30000, "a", "n", 15000), Settle(30000, "a"),
        Begin(30000, "a", "n", 0)}},
      {"and another when one more is forgiven",
       {Drop(0, "a", "n", 100), Begin(30000, "a", "n", 0), Begin(45000, "a", "n", 0),
        Begin(45000, "a", "n", 15000)}},
      {"one left unread: three may begin at once, the fourth when one settles",
       {Drop(0, "a", "n"), Begin(0, "a", "n", 0, 3), Begin(0, "a", "n", 15000), Settle(0, "a"),
        Begin(0, "a", "n", 0)}},
      {"owing ends with the answers forgiven",
       {Drop(0, "a", "n"), Begin(0, "a", "n", 0, 3), Begin(15000, "a", "n", 0, 32)}},
      // What bounds a wait while connections owe: each holds it a forgiving time longer, so three that
      // never settle hold it until every answer is forgiven, 75 s past the last, never longer; each
      // that settles (reads its answer, or closes within its deadlines) gives back its 15 s.
      {"three owing hold a hundred's wait to 75 s past the last",
       {Drop(0, "a", "n"), Begin(0, "a", "n", 0, 3), Drop(0, "a", "n", 99), Begin(0, "a", "n", 75000),
        Begin(74999, "a", "n", 1), Begin(75000, "a", "n", 0)}},
      {"each that settles gives back its part",
       {Drop(0, "a", "n"), Begin(0, "a", "n", 0, 3), Drop(0, "a", "n", 99), Settle(10000, "a"),
        Begin(10000, "a", "n", 50000), Settle(10000, "a"), Settle(10000, "a"), Begin(10000, "a", "n", 20000),
        Begin(30000, "a", "n", 0)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.steps);
  }
}

// A network waits once sixteen of its addresses left answers unread lately, no longer than 30 s past
// the last; meanwhile its addresses that left none go on, each a connection at a time and six of the
// network's at once, a turn held while its connection is under way; a clean address's first answer
// left unread spends a turn for half a second; an address forgiven within the last minute waits with
// its network.
TEST(UnreadAnswers, ANetworkWaitsForManyAddressesAndItsCleanAddressesGoOnInTurns) {
  ASSERT_EQ(kNetwork.unread, 16);
  ASSERT_EQ(kNetwork.forgiveMs, 3750);
  ASSERT_EQ(kNetwork.longestWaitMs, 30000);
  ASSERT_EQ(UnreadAnswers::kAddressShareOfNetwork, 1);
  ASSERT_EQ(UnreadAnswers::kCleanTurns, 6);
  ASSERT_EQ(UnreadAnswers::kCleanTurnMs, 500);
  ASSERT_EQ(UnreadAnswers::kLeftLatelyMs, 60000);
  // Twenty-four addresses that left one each hold the network for its whole ceiling, 30 s.
  const std::vector<Step> held = Spread(0, 24, 1);
  auto clean = [](int64_t at, const char* first, int count) {
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) steps.push_back(Begin(at, first + std::to_string(i), "n", 0));
    return steps;
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"one address leaving many does not hold its network",
       Then(Spread(0, 1, 100), {Begin(0, "b", "n", 0, 32)})},
      {"nor do fifteen", Then(Spread(0, 15, 100), {Begin(0, "b", "n", 0, 32)})},
      {"sixteen hold its addresses that left one unread",
       Then(Spread(0, 16, 1), {Begin(0, "a1", "n", 3750)})},
      {"until one is forgiven", Then(Spread(0, 16, 1), {Begin(3750, "a1", "n", 0)})},
      {"however many addresses left them, no longer than the ceiling, 30 s",
       Then(Spread(0, 16, 1), Then(Spread(3750, 40, 1), {Begin(3750, "a1", "n", 30000)}))},
      {"twenty-four hold it for 30 s", Then(held, {Begin(29999, "a1", "n", 1), Begin(30000, "a1", "n", 0)})},
      // The first answers left by the addresses that made it wait spent its turns, given back one each
      // half second: all are back 3 s on.
      {"its turns spent by the addresses that made it wait",
       Then(held, {Begin(0, "b", "n", 500), Begin(500, "b", "n", 0)})},
      {"a clean address goes on a connection at a time",
       Then(held, {Begin(3000, "b", "n", 0), Begin(3000, "b", "n", 500), Settle(3000, "b"),
                   Begin(3000, "b", "n", 0)})},
      {"six of the network's at once, the seventh when one settles",
       Then(held, Then(clean(3000, "c", 6),
                       {Begin(3000, "x", "n", 500), Settle(3000, "c0"), Begin(3000, "x", "n", 0)}))},
      {"a turn is held while its connection is under way, however long",
       Then(held, Then(clean(3000, "c", 6), {Begin(20000, "x", "n", 500)}))},
      {"a clean address's first answer left spends a turn for half a second",
       Then(held, Then({Drop(3000, "y", "n", 3)},
                       Then(clean(3000, "c", 5), {Begin(3000, "x", "n", 500), Begin(3500, "x", "n", 0)})))},
      {"an address that left one waits with its network, though forgiven",
       Then(held, {Begin(20000, "a1", "n", 10000)})},
      {"for a minute after it was forgiven, then takes turns",
       Then(held,
            Then(Spread(74000, 24, 1, "z"), {Begin(74999, "a1", "n", 29001), Begin(75000, "a1", "n", 0)}))},
      {"without turns once the network's wait is over",
       Then(Spread(0, 16, 1), {Begin(3750, "b", "n", 0, 32)})},
      {"another network is not held", Then(Spread(0, 16, 1), {Drop(0, "b", "m"), Begin(0, "b", "m", 0)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.steps);
  }
}

// Which answers closed before their clients took them whole count as left unread. A client that ended
// its answer with more than a record's worth unacknowledged left it; one whose answer the server ended
// for another's memory or place left it only when it had read nothing past its window, nor past where
// its window was seen shut, but for what its system packs (past its first half second, or at once when
// its connection began owing). Readers at 4 and 8 KB/s whose answers a full memory ended after two
// seconds used to count: over small windows they had read less than a record past them, and over the
// system's 64 KB their systems held about the window, not the twice it of one that reads nothing; their
// own address was held.
TEST(UnreadAnswers, OnlyAClientThatTookNothingPastItsWindowLeftAnAnswerTheServerEnded) {
  using platform::listener::ClosedAnswer;
  constexpr uint64_t kKiB = 1024, kList = 900 * kKiB;
  ASSERT_EQ(UnreadAnswers::kTakenBytes, 16 * kKiB);
  ASSERT_EQ(UnreadAnswers::kFirstTakeMs, 500);
  ASSERT_EQ(UnreadAnswers::kPackedBytes, 4 * kKiB);
  const struct {
    const char* name;
    ClosedAnswer answer;
    bool left;
  } cases[] = {
      {"its client stalled or reset it, a record past its window taken",
       {.bytes = kList, .acknowledged = 24 * kKiB, .window = 8 * kKiB, .ageMs = 5000, .byClient = true},
       true},
      {"its client closed it, all but the close_notify taken",
       {.bytes = kList, .acknowledged = kList - 100, .window = 8 * kKiB, .ageMs = 5000, .byClient = true},
       false},
      {"ended for memory, its reader at 8 KB/s two seconds in",
       {.bytes = kList, .acknowledged = 20 * kKiB, .window = 8 * kKiB, .ageMs = 2000},
       false},
      {"ended for memory, its reader at 4 KB/s two seconds in",
       {.bytes = kList, .acknowledged = 13 * kKiB, .window = 8 * kKiB, .ageMs = 2000},
       false},
      {"ended for memory, its reader at 8 KB/s over a 64 KB window, 16 KB read since its window shut",
       {.bytes = kList,
        .acknowledged = 80 * kKiB,
        .window = 128 * kKiB,
        .windowShut = true,
        .acknowledgedWhenShut = 64 * kKiB,
        .ageMs = 2000},
       false},
      {"ended for memory, nothing read, a little packed since its window shut",
       {.bytes = kList,
        .acknowledged = 123 * kKiB,
        .window = 128 * kKiB,
        .windowShut = true,
        .acknowledgedWhenShut = 122 * kKiB,
        .ageMs = 2000},
       true},
      {"ended for memory, a byte past its window and its margin",
       {.bytes = kList, .acknowledged = 12 * kKiB + 1, .window = 8 * kKiB, .ageMs = 2000},
       false},
      {"ended for memory, its window and its margin taken and nothing read",
       {.bytes = kList, .acknowledged = 12 * kKiB, .window = 8 * kKiB, .ageMs = 2000},
       true},
      {"ended for memory, a large window taken and nothing read",
       {.bytes = kList, .acknowledged = 500 * kKiB, .window = 512 * kKiB, .ageMs = 2000},
       true},
      {"ended for memory, a large window and a little more taken as its system packed it, nothing read",
       {.bytes = kList, .acknowledged = 128 * kKiB + 1257, .window = 128 * kKiB, .ageMs = 2000},
       true},
      {"ended for memory in its first half second",
       {.bytes = kList, .acknowledged = 4 * kKiB, .window = 8 * kKiB, .ageMs = 499},
       false},
      {"ended for memory in its first half second, its connection begun owing",
       {.bytes = kList, .acknowledged = 4 * kKiB, .window = 8 * kKiB, .ageMs = 100, .owing = true},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnreadAnswers::LeftUnread(c.answer), c.left);
  }
}

// Answers dropped from many addresses, each in a network of its own (every /64 of a /48), are
// forgotten once forgiven and no longer remembered as left lately: the table does not keep every
// address it ever held back.
TEST(UnreadAnswers, AddressesAllForgivenAreForgotten) {
  int64_t now = 0;
  UnreadAnswers unread([&now] { return now; });
  constexpr int kAddresses = 10000;
  for (int i = 0; i < kAddresses; ++i) unread.Dropped("a" + std::to_string(i), "n" + std::to_string(i));
  UnreadPlace place;
  EXPECT_EQ(unread.Begin("a1", "n1", &place), 0);
  EXPECT_TRUE(place.owing);
  unread.Settled("a1", "n1", &place);
  // By when any address or network could have been held the longest, and remembered after.
  now = std::max(
      (kAddress.unread - 1) * kAddress.forgiveMs + kAddress.longestWaitMs + UnreadAnswers::kLeftLatelyMs,
      (kNetwork.unread - 1) * kNetwork.forgiveMs + kNetwork.longestWaitMs);
  unread.Dropped("late", "late");
  EXPECT_LE(unread.Remembered(), 2u);
  EXPECT_EQ(unread.Begin("a1", "n1", &place), 0);
  EXPECT_FALSE(place.owing);
}

}  // namespace
