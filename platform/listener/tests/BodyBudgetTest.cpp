// The memory for request bodies on its own clock: which bodies are judged to hold it idle, and which
// of them a body that cannot book its memory ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/listener/BodyBudget.h"

namespace {

using platform::listener::BodyBudget;
constexpr size_t kKiB = 1024;

// The defaults' pace (16 KB/s, banked over 4 s) on a budget small enough to count by hand: 1,000 KiB,
// of which the last 100 KiB only for bodies of 16 KiB at most; 600 KiB an address, 800 a network.
platform::listener::ConnectionLimits Limits() {
  platform::listener::ConnectionLimits limits;
  limits.bodyMemoryBudget = 1000 * kKiB;
  limits.bodyMemoryPerAddress = 600 * kKiB;
  limits.bodyMemoryPerNetwork = 800 * kKiB;
  limits.smallBodyBytes = 16 * kKiB;
  limits.smallBodyRoom = 100 * kKiB;
  return limits;
}

class Budget : public ::testing::Test {
protected:
  int64_t now = 0;
  BodyBudget budget{Limits(), [this] { return now; }};
  std::vector<int> ended;

  // A body of `id` from address "a<id>" in network `network`, begun now.
  void Begin(int id, const std::string& network, size_t declared, const std::string& address = {}) {
    budget.Begin(id, address.empty() ? "a" + std::to_string(id) : address, network, declared);
  }
  bool Hold(int id, size_t bytes) {
    ended.clear();
    return budget.Hold(id, bytes, &ended);
  }
};

// A body of 600 KiB whose bytes came as given, then a second body from its address that the address's
// share cannot take beside it: the first gives way only if it holds its memory idle or behind (a
// body of the newcomer's own address that keeps pace never does).
TEST_F(Budget, JudgesAHoldByItsPaceLately) {
  struct Arrival {
    int64_t atMs;
    size_t bytes;  // all of the body so far
  };
  const struct {
    const char* name;
    std::vector<Arrival> arrivals;
    int64_t askedAtMs;
    bool ended;
  } cases[] = {
      {"sent at once, quiet for 3 s", {{0, 600 * kKiB}}, 3000, false},
      {"sent at once, quiet for 5 s", {{0, 600 * kKiB}}, 5000, true},
      {"sent at once, then a byte every 0.5 s",
       {{0, 600 * kKiB - 20},
        {500, 600 * kKiB - 19},
        {1000, 600 * kKiB - 18},
        {1500, 600 * kKiB - 17},
        {2000, 600 * kKiB - 16},
        {2500, 600 * kKiB - 15},
        {3000, 600 * kKiB - 14},
        {3500, 600 * kKiB - 13},
        {4000, 600 * kKiB - 12},
        {4500, 600 * kKiB - 11}},
       4700,
       true},
      {"64 KiB every 1.5 s",
       {{0, 64 * kKiB}, {1500, 128 * kKiB}, {3000, 192 * kKiB}, {4500, 256 * kKiB}, {6000, 320 * kKiB}},
       7400,
       false},
      {"16 KiB a second",
       {{0, 16 * kKiB}, {1000, 32 * kKiB}, {2000, 48 * kKiB}, {3000, 64 * kKiB}},
       3900,
       false},
      {"behind since its head, a burst just now", {{0, 8 * kKiB}, {9000, 140 * kKiB}}, 9000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    now = 0;
    Begin(1, "A", 600 * kKiB, "a1");
    for (const auto& arrival : c.arrivals) {
      now = arrival.atMs;
      ASSERT_TRUE(Hold(1, arrival.bytes));
    }
    now = c.askedAtMs;
    Begin(2, "A", 600 * kKiB, "a1");
    EXPECT_EQ(Hold(2, 600 * kKiB - c.arrivals.back().bytes + kKiB), c.ended);  // 1 KiB past the share
    EXPECT_EQ(ended, c.ended ? std::vector<int>{1} : std::vector<int>{});
    for (int id : {1, 2}) budget.Release(id);
    EXPECT_EQ(budget.Held(), 0u);
  }
}

// Bodies held since 0 (idle by 5 s) or sent at 5 s (keeping pace), some already whole, and answers
// booked at 0 whose clients took nothing (idle) or all at 5 s; and a body that asks for memory at 5 s:
// whether it gets it and which end for it. Bodies that keep pace used to keep their memory whatever
// they held, so a few networks sending 16 KB/s held it against all; whole ones waiting for a worker
// kept it however long they waited; then those of the network holding most gave way first, so that
// the network of many addresses lost what each of them held.
TEST_F(Budget, EndsIdleBodiesThenFairSharesWithinTheShareThatIsShort) {
  enum Stage { kRead, kWaiting, kHandled, kAnswer };
  struct Held {
    const char* address;
    const char* network;
    size_t kib;
    bool idle;
    Stage stage = kRead;
  };
  struct Asker {
    const char* address;
    const char* network;
    size_t declaredKib, priorKib, kib;  // priorKib: held since 0 when idle
    bool idle;
  };
  const struct {
    const char* name;
    std::vector<Held> held;
    Asker asker;
    bool booked;
    std::vector<int> ended;  // indexes into held
  } cases[] = {
      {"the largest of the network holding most",
       {{"a1", "A", 250, true}, {"a2", "A", 300, true}, {"b1", "B", 350, true}},
       {"c1", "C", 100, 0, 100, false},
       true,
       {1}},
      {"then the next network's",
       {{"a1", "A", 250, true}, {"a2", "A", 300, true}, {"b1", "B", 350, true}},
       {"c1", "C", 400, 0, 400, false},
       true,
       {1, 2}},
      {"one keeping pace, of the address holding most, whatever its network holds",
       {{"a1", "A", 250, false}, {"a2", "A", 300, false}, {"b1", "B", 350, false}},
       {"c1", "C", 100, 0, 100, false},
       true,
       {2}},
      {"none keeping pace of addresses holding no more than the newcomer's would",
       {{"a1", "A", 200, false}, {"b1", "B", 350, false}, {"c1", "C", 350, false}},
       {"d1", "D", 400, 0, 400, false},
       false,
       {}},
      {"those idle first, then one keeping pace",
       {{"a1", "A", 500, false}, {"b1", "B", 350, false}, {"c1", "C", 50, true}},
       {"d1", "D", 100, 0, 100, false},
       true,
       {2, 0}},
      {"whole ones waiting for a worker like any other",
       {{"a1", "A", 250, true, kWaiting}, {"a2", "A", 300, true, kWaiting}, {"b1", "B", 350, true, kWaiting}},
       {"c1", "C", 100, 0, 100, false},
       true,
       {1}},
      {"none a worker is handling",
       {{"a1", "A", 250, true, kHandled}, {"a2", "A", 300, true, kHandled}, {"b1", "B", 350, true, kHandled}},
       {"c1", "C", 100, 0, 100, false},
       false,
       {}},
      {"an answer its client takes nothing of like an idle body",
       {{"a1", "A", 250, true, kAnswer}, {"a2", "A", 300, true, kAnswer}, {"b1", "B", 350, false}},
       {"c1", "C", 100, 0, 100, false},
       true,
       {1}},
      {"none taken at pace of addresses holding no more than the newcomer's would",
       {{"a1", "A", 200, false, kAnswer}, {"b1", "B", 350, false, kAnswer}, {"c1", "C", 350, false}},
       {"d1", "D", 400, 0, 400, false},
       false,
       {}},
      {"none when all that may go would not make room",
       {{"a1", "A", 350, false}, {"b1", "B", 350, false}, {"c1", "C", 200, true}},
       {"d1", "D", 400, 0, 400, false},
       false,
       {}},
      {"none for a body that is idle itself",
       {{"a1", "A", 250, true}, {"a2", "A", 300, true}, {"b1", "B", 300, true}},
       {"c1", "C", 200, 50, 100, true},
       false,
       {}},
      {"a small body takes the room kept for small ones",
       {{"a1", "A", 250, false}, {"a2", "A", 300, false}, {"b1", "B", 350, false}},
       {"c1", "C", 10, 0, 10, false},
       true,
       {}},
      {"at its address's share, its own idle body",
       {{"a1", "A", 100, true}, {"a1", "A", 450, false}, {"b1", "B", 300, true}},
       {"a1", "A", 60, 0, 60, false},
       true,
       {0}},
      {"at its address's share, none of another's",
       {{"a1", "A", 550, false}, {"b1", "B", 300, true}},
       {"a1", "A", 60, 0, 60, false},
       false,
       {}},
      {"at its network's share, an idle body of its network",
       {{"a1", "A", 400, false}, {"a2", "A", 300, true}, {"b1", "B", 150, true}},
       {"a3", "A", 150, 0, 150, false},
       true,
       {1}},
      {"at its network's share, one keeping pace of the address holding most there",
       {{"a1", "A", 500, false}, {"a2", "A", 250, false}, {"b1", "B", 100, false}},
       {"a3", "A", 100, 0, 100, false},
       true,
       {0}},
      {"at its network's share, none keeping pace of addresses holding no more than its own would",
       {{"a1", "A", 300, false}, {"a2", "A", 300, false}, {"b1", "B", 200, true}},
       {"a3", "A", 300, 0, 300, false},
       false,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    now = 0;
    size_t kept = 0;
    for (size_t i = 0; i < c.held.size(); ++i) {
      const int id = static_cast<int>(i);
      const size_t bytes = c.held[i].kib * kKiB;
      if (c.held[i].stage == kAnswer) {
        budget.Answer(id, c.held[i].address, c.held[i].network, bytes, &ended);
      } else {
        Begin(id, c.held[i].network, bytes, c.held[i].address);
        if (c.held[i].idle) {
          ASSERT_TRUE(Hold(id, bytes));
        }
      }
      if (std::find(c.ended.begin(), c.ended.end(), id) == c.ended.end()) kept += c.held[i].kib;
    }
    constexpr int kAsker = 99;
    if (c.asker.idle) {
      Begin(kAsker, c.asker.network, c.asker.declaredKib * kKiB, c.asker.address);
      ASSERT_TRUE(Hold(kAsker, c.asker.priorKib * kKiB));
    }
    now = 5000;
    for (size_t i = 0; i < c.held.size(); ++i) {
      const int id = static_cast<int>(i);
      const size_t bytes = c.held[i].kib * kKiB;
      if (!c.held[i].idle) {
        if (c.held[i].stage == kAnswer)
          budget.Sent(id, bytes);
        else
          ASSERT_TRUE(Hold(id, bytes));
      }
      if (c.held[i].stage == kWaiting || c.held[i].stage == kHandled) budget.Whole(id);
      if (c.held[i].stage == kHandled) {
        ASSERT_TRUE(budget.Handle(id));
      }
    }
    if (!c.asker.idle) Begin(kAsker, c.asker.network, c.asker.declaredKib * kKiB, c.asker.address);
    EXPECT_EQ(Hold(kAsker, c.asker.kib * kKiB), c.booked);
    EXPECT_EQ(ended, c.ended);
    if (c.booked) {
      EXPECT_EQ(budget.Held(), (kept + c.asker.kib) * kKiB);
    }
    for (int id = 0; id < static_cast<int>(c.held.size()); ++id) budget.Release(id);
    budget.Release(kAsker);
    EXPECT_EQ(budget.Held(), 0u);
  }
}

// Answers booked at 0 and taken since at a steady pace past the window their clients' systems took at
// once (idle: nothing at all), then a newcomer that the memory cannot take beside them: which answers
// end for it. An answer taken at pace gives way only when it is taken slowly (below twice the minimum
// rate past its window, judged once the pace window has passed), to a large newcomer of an address that
// takes its own answers promptly and holds less than the answer's; those taken at pace used to go by
// fair shares, so a flood of answers taken just above the minimum ended one another for every newcomer,
// and by their network's holding before that, so sixteen readers of one office network each taking
// 80 KB/s lost theirs to a flood from many networks.
TEST_F(Budget, AnswersTakenAtPaceGiveWayOnlyWhenTakenSlowly) {
  enum Pace { kIdle = 0, kBehind = 8, kSlower = 18, kSlow = 20, kPrompt = 40, kFast = 80 };  // KiB a second
  struct Held {
    const char* address;
    const char* network;
    size_t kib;
    Pace pace;
    size_t windowKib = 0;  // taken at once, before the pace
  };
  enum Kind { kAnswer, kReservation, kSmallBody, kSmallBodyBooked };
  struct Newcomer {
    const char* address;
    const char* network;
    size_t kib;
    Kind kind = kAnswer;
    int64_t atMs = 5000;
  };
  auto office = [](size_t readers) {
    std::vector<Held> held;
    static const char* const kReaders[] = {"o1", "o2", "o3", "o4", "o5", "o6"};
    for (size_t r = 0; r < readers; ++r) held.push_back({kReaders[r], "O", 150, kFast});
    return held;
  };
  auto join = [](std::vector<Held> held, const std::vector<Held>& more) {
    held.insert(held.end(), more.begin(), more.end());
    return held;
  };
  const struct {
    const char* name;
    std::vector<Held> held;
    Newcomer newcomer;
    std::vector<int> ended;  // indexes into held
  } cases[] = {
      {"one taken idle before one taken slowly, whoever holds most",
       join(office(4), {{"x1", "X", 200, kSlow}, {"y1", "Y", 100, kIdle}}),
       {"z1", "Z", 100},
       {5}},
      {"one taken behind likewise",
       join(office(4), {{"x1", "X", 200, kSlow}, {"y1", "Y", 100, kBehind}}),
       {"z1", "Z", 100},
       {5}},
      {"then one taken slowly, of an address holding more than the newcomer's",
       join(office(4), {{"x1", "X", 200, kSlow}, {"y1", "Y", 100, kFast}}),
       {"z1", "Z", 100},
       {4}},
      {"likewise for a request's room booked before its route runs",
       join(office(4), {{"x1", "X", 200, kSlow}, {"y1", "Y", 100, kFast}}),
       {"z1", "Z", 100, kReservation},
       {4}},
      {"none taken at twice the minimum or faster, whatever they hold",
       join(office(4), {{"x1", "X", 200, kFast}, {"x1", "X", 100, kFast}}),
       {"z1", "Z", 100},
       {}},
      {"none for a newcomer of an address that takes its own slowly",
       join(office(4), {{"x1", "X", 190, kSlow}, {"s1", "S", 10, kSlow}, {"y1", "Y", 100, kFast}}),
       {"s1", "S", 100},
       {}},
      {"none of an address holding no more than the newcomer's",
       join(office(3), {{"x1", "X", 150, kSlow}, {"z1", "Z", 150, kFast}, {"y1", "Y", 150, kFast}}),
       {"z1", "Z", 100},
       {}},
      {"none for a small body, which has the room kept for small ones or none",
       join(office(4), {{"x1", "X", 200, kSlow}, {"y1", "Y", 200, kFast}}),
       {"z1", "Z", 10, kSmallBody},
       {}},
      // The office's network holds 900 KiB of its 800; its neighbour's login is small.
      {"a small body of a network whose share answers taken at pace hold goes past the share",
       office(6),
       {"o7", "O", 10, kSmallBodyBooked},
       {}},
      {"of the address holding most, the one taken slowest",
       join(office(3), {{"x1", "X", 150, kSlow}, {"x1", "X", 100, kSlower}, {"y1", "Y", 200, kSlower}}),
       {"z1", "Z", 100},
       {4}},
      // 120 KiB at once and 20 KiB/s since: 44 KiB/s in all, faster than the other's 40.
      {"the window its client's system took at once is not read",
       join(office(3), {{"x1", "X", 200, kSlow, 120}, {"y1", "Y", 200, kPrompt}, {"w1", "W", 50, kFast}}),
       {"z1", "Z", 100},
       {3}},
      {"none taken slowly before its pace can be told",
       join(office(4), {{"x1", "X", 200, kSlow}, {"y1", "Y", 100, kFast}}),
       {"z1", "Z", 100, kAnswer, 3500},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    now = 0;
    ended.clear();
    for (size_t i = 0; i < c.held.size(); ++i) {
      const int id = static_cast<int>(i);
      budget.Answer(id, c.held[i].address, c.held[i].network, c.held[i].kib * kKiB, &ended);
      budget.Window(id, c.held[i].windowKib * kKiB);
      budget.Sent(id, c.held[i].windowKib * kKiB);
    }
    ASSERT_TRUE(ended.empty());
    for (now = 500; now <= c.newcomer.atMs; now += 500)
      for (size_t i = 0; i < c.held.size(); ++i) budget.Sent(static_cast<int>(i), c.held[i].pace * kKiB / 2);
    now = c.newcomer.atMs;
    ended.clear();
    constexpr int kNewcomer = 99;
    const size_t bytes = c.newcomer.kib * kKiB;
    switch (c.newcomer.kind) {
      case kAnswer:
        budget.Answer(kNewcomer, c.newcomer.address, c.newcomer.network, bytes, &ended);
        break;
      case kReservation:
        EXPECT_EQ(budget.Reserve(kNewcomer, c.newcomer.address, c.newcomer.network, bytes, &ended),
                  BodyBudget::Reserved::Booked);
        break;
      case kSmallBody:
      case kSmallBodyBooked:
        Begin(kNewcomer, c.newcomer.network, bytes, c.newcomer.address);
        EXPECT_EQ(Hold(kNewcomer, bytes), c.newcomer.kind == kSmallBodyBooked);
        break;
    }
    EXPECT_EQ(ended, c.ended);
    for (int id = 0; id < static_cast<int>(c.held.size()); ++id) budget.Release(id);
    budget.Release(kNewcomer);
    EXPECT_EQ(budget.Held(), 0u);
  }
}

// An answer takes the place of its request's body and gives it back once gone. A request runs only
// when its answer would find room beside what its body holds, counting what could be ended for it
// (nothing is ended until the answer is booked); the answer of one that has run is kept, past the
// shares if need be, where it used to be dropped and its client told the server was busy. A body
// ended while it waited for a worker is not handled.
TEST_F(Budget, AnswersAreBookedInPlaceOfTheirBodies) {
  Begin(1, "A", 100 * kKiB);
  ASSERT_TRUE(Hold(1, 100 * kKiB));
  budget.Whole(1);
  ASSERT_TRUE(budget.Handle(1));
  EXPECT_TRUE(budget.Admit(1, "a1", "A", 64 * kKiB)) << "its body's memory is room enough";
  budget.Answer(1, "a1", "A", 300 * kKiB, &ended);
  EXPECT_EQ(budget.Held(), 300 * kKiB) << "the body's memory goes to its answer";
  ASSERT_TRUE(budget.Admit(2, "a1", "A", 64 * kKiB));
  budget.Answer(2, "a1", "A", 400 * kKiB, &ended);
  EXPECT_EQ(budget.Held(), 700 * kKiB) << "past its address's share: the route has run";
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(budget.Admit(3, "a1", "A", 64 * kKiB))
      << "its address's share is spent on answers taken at pace";
  EXPECT_TRUE(budget.Admit(3, "b1", "B", 64 * kKiB)) << "another network's is not";
  now = 5000;  // neither answer has been acknowledged since: both idle
  EXPECT_TRUE(budget.Admit(3, "a1", "A", 64 * kKiB)) << "room made of its own idle answers";
  EXPECT_EQ(budget.Held(), 700 * kKiB) << "and none ended for it yet";
  budget.Release(1);
  budget.Release(2);
  EXPECT_EQ(budget.Held(), 0u);

  now = 0;

  Begin(3, "A", 50 * kKiB);
  ASSERT_TRUE(Hold(3, 50 * kKiB));
  budget.Whole(3);
  now = 5000;  // idle as it waits
  Begin(4, "B", 500 * kKiB);
  ASSERT_TRUE(Hold(4, 500 * kKiB));
  Begin(5, "C", 400 * kKiB);
  ASSERT_TRUE(Hold(5, 400 * kKiB));
  EXPECT_EQ(ended, std::vector<int>{3});
  EXPECT_FALSE(budget.Handle(3)) << "ended while it waited";
}

// A request expected to answer much books that room before its route runs: in place of its body,
// never ended for another while it is handled, making room as its answer would (idle bodies end for
// it), and telling which share had none when there is none, booking nothing then. Its answer takes the
// booking's place.
TEST_F(Budget, ARequestBooksRoomForALargeAnswerBeforeItRuns) {
  using Reserved = BodyBudget::Reserved;
  Begin(1, "A", 100 * kKiB, "a1");
  ASSERT_TRUE(Hold(1, 100 * kKiB));
  budget.Whole(1);
  EXPECT_EQ(budget.Reserve(1, "a1", "A", 300 * kKiB, &ended), Reserved::Booked);
  EXPECT_EQ(budget.Held(), 300 * kKiB) << "its body's memory is part of the room";
  EXPECT_EQ(budget.Reserve(2, "a1", "A", 400 * kKiB, &ended), Reserved::AddressFull);
  EXPECT_EQ(budget.Reserve(2, "a2", "A", 600 * kKiB, &ended), Reserved::NetworkFull);
  EXPECT_EQ(budget.Reserve(2, "b1", "B", 500 * kKiB, &ended), Reserved::Booked);
  EXPECT_EQ(budget.Reserve(3, "c1", "C", 200 * kKiB, &ended), Reserved::Full) << "900 KiB for large ones";
  EXPECT_EQ(budget.Held(), 800 * kKiB) << "none booked";
  EXPECT_TRUE(ended.empty());

  now = 5000;  // booked long ago and never moving: handled, not idle
  EXPECT_EQ(budget.Reserve(3, "c1", "C", 200 * kKiB, &ended), Reserved::Full);
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(budget.Admit(3, "c1", "C", 200 * kKiB));

  budget.Answer(1, "a1", "A", 250 * kKiB, &ended);
  EXPECT_EQ(budget.Held(), 750 * kKiB) << "the answer in the booking's place";
  budget.Release(1);
  budget.Release(2);

  // Idle bodies end for a booking as they would for an answer: the largest of the network holding most.
  Begin(4, "D", 500 * kKiB, "d1");
  ASSERT_TRUE(Hold(4, 500 * kKiB));
  Begin(6, "F", 350 * kKiB, "f1");
  ASSERT_TRUE(Hold(6, 350 * kKiB));
  now = 10000;
  ended.clear();
  EXPECT_EQ(budget.Reserve(5, "e1", "E", 300 * kKiB, &ended), Reserved::Booked);
  EXPECT_EQ(ended, std::vector<int>{4});
  for (int id : {5, 6}) budget.Release(id);
  EXPECT_EQ(budget.Held(), 0u);
}

// An address is remembered as slow once an answer of its is taken slowly (as soon as its pace can be
// told, not only when it goes), or is left idle, for a minute after; an answer it takes promptly and
// whole makes it prompt, for a minute too. An address with no past is neither: a flood from a fresh
// address on every connection used to count as prompt and went before readers that had shown their
// pace. A small answer its system took whole shows nothing of its reader, and one taken whole at a
// slow pace is slow.
TEST_F(Budget, AnAddressStandsByHowItTookItsAnswersLately) {
  using Standing = BodyBudget::Standing;
  // An answer of `kib` KiB to `address` booked now over a window of `windowKib`, taken at
  // `kibPerSecond` past it until `untilMs`.
  auto take = [&](int id, const char* address, size_t kibPerSecond, int64_t untilMs, size_t kib = 900,
                  size_t windowKib = 0) {
    budget.Answer(id, address, "N", kib * kKiB, &ended);
    budget.Window(id, windowKib * kKiB);
    budget.Sent(id, windowKib * kKiB);
    for (now += 500; now <= untilMs; now += 500) budget.Sent(id, kibPerSecond * kKiB / 2);
    now = untilMs;
  };
  EXPECT_EQ(budget.StandingOf("a1"), Standing::Unproven) << "no past";
  take(1, "a1", 20, 3500);
  EXPECT_EQ(budget.StandingOf("a1"), Standing::Unproven) << "its pace cannot be told yet";
  now = 4000;
  budget.Sent(1, 10 * kKiB);
  EXPECT_EQ(budget.StandingOf("a1"), Standing::Slow) << "taken slowly, still going";
  EXPECT_EQ(budget.StandingOf("a2"), Standing::Unproven);
  budget.Release(1);
  now = 4000 + 59999;
  EXPECT_EQ(budget.StandingOf("a1"), Standing::Slow);
  now = 4000 + 60000;
  EXPECT_EQ(budget.StandingOf("a1"), Standing::Unproven) << "remembered a minute";

  take(2, "b1", 0, now + 5000);
  budget.Release(2);
  EXPECT_EQ(budget.StandingOf("b1"), Standing::Slow) << "an answer left idle";
  take(3, "b1", 400, now + 2500);
  EXPECT_EQ(budget.StandingOf("b1"), Standing::Slow) << "still remembered while the next goes";
  budget.Release(3);
  EXPECT_EQ(budget.StandingOf("b1"), Standing::Prompt) << "one taken promptly and whole";
  const int64_t promptAt = now;
  now = promptAt + 59999;
  EXPECT_EQ(budget.StandingOf("b1"), Standing::Prompt);
  now = promptAt + 60000;
  EXPECT_EQ(budget.StandingOf("b1"), Standing::Unproven) << "remembered a minute";

  // The office's reader: 80 KiB/s, prompt once its list is whole.
  take(4, "o1", 80, now + 11500);
  EXPECT_EQ(budget.StandingOf("o1"), Standing::Unproven) << "prompt only once taken whole";
  budget.Release(4);
  EXPECT_EQ(budget.StandingOf("o1"), Standing::Prompt);

  // Taken whole within its window, or soon past it: a page, a login's answer. Nothing shown.
  take(5, "p1", 0, now, 30, 64);
  budget.Release(5);
  EXPECT_EQ(budget.StandingOf("p1"), Standing::Unproven) << "a small answer its system took whole";
  take(6, "p2", 100, now + 1000, 100, 2);
  budget.Release(6);
  EXPECT_EQ(budget.StandingOf("p2"), Standing::Unproven) << "less read than the prompt rate asks of 4 s";
  // Taken whole, but slowly: 17 KiB/s for 53 s.
  take(7, "s1", 17, now + 53000);
  budget.Release(7);
  EXPECT_EQ(budget.StandingOf("s1"), Standing::Slow) << "whole, at a slow reader's pace";
  // A small answer soon read clears a slow standing.
  take(8, "s1", 0, now, 30, 64);
  budget.Release(8);
  EXPECT_EQ(budget.StandingOf("s1"), Standing::Unproven);
}

}  // namespace
