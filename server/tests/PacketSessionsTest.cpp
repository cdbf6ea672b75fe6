// The packet login's sessions under way, on their own clock: what one address may hold, whose
// sessions a full table drops for a newcomer (the newcomer counted with its address, a session opened
// at a person's pace after the others, whatever its captcha), and how long a session lasts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "server/PacketSessions.h"

namespace {

using server::PacketSessions;

std::vector<std::string> Times(size_t count, const std::string& address) {
  return std::vector<std::string>(count, address);
}

// `count` addresses, the i-th `address(i)`.
std::vector<std::string> Each(size_t count, const std::function<std::string(size_t)>& address) {
  std::vector<std::string> addresses;
  for (size_t i = 0; i < count; ++i) addresses.push_back(address(i));
  return addresses;
}

std::set<size_t> FromTo(size_t first, size_t last) {
  std::set<size_t> indices;
  for (size_t i = first; i <= last; ++i) indices.insert(i);
  return indices;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every session is opened at one instant, so each address opens its first few at a person's pace and
// the rest faster. A newcomer gets a session unless it is the first to go itself.
TEST(PacketSessions, TheFloodersLoseTheirOwnSessionsFirst) {
  constexpr size_t kOwn = PacketSessions::kMaxPerAddress;
  constexpr size_t kPaced = PacketSessions::kPaceBurst;
  struct Case {
    const char* what;
    size_t capacity;
    std::vector<std::string> opens;  // the address of each session, in the order they are opened
    std::set<size_t> dropped;        // which of them are gone after the last
    std::set<size_t> waiting = {};   // which of them wait for their captcha
  };
  const Case cases[] = {
      {"one address holds only its share: its oldest go, those opened at a person's pace last", 1000,
       Times(kOwn + 3, "10.0.0.1") + Times(1, "10.0.0.2"), FromTo(kPaced, kPaced + 2)},
      {"the addresses of one /64 are one client", 1000,
       Each(kOwn + 2, [](size_t i) { return "2001:db8:1:2::" + std::to_string(i + 1); }),
       FromTo(kPaced, kPaced + 1)},
      {"a full table drops the oldest of the address holding most",
       6,
       Times(1, "10.0.0.1") + Times(3, "10.0.0.2") + Times(2, "10.0.0.3") + Times(1, "10.0.0.4"),
       {1}},
      {"of addresses holding as many, the one with the oldest session gives it up",
       6,
       std::vector<std::string>{"10.0.0.3", "10.0.0.1", "10.0.0.1", "10.0.0.3", "10.0.0.2", "10.0.0.2",
                                "10.0.0.9"},
       {0}},
      {"the newcomer counts with its address: one holding as many as the others gives up its own",
       4,
       std::vector<std::string>{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.4"},
       {3}},
      {"sessions opened faster than a person go before those opened at a person's pace, the newcomer too",
       4,
       Times(kPaced + 1, "10.0.0.1"),
       {kPaced}},
      {"many addresses with one each: the oldest goes",
       4,
       std::vector<std::string>{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6"},
       {0, 1}},
      {"a flood from many addresses at their share: the newcomer gets in",
       3 * kOwn,
       Times(kOwn, "10.0.0.1") + Times(kOwn, "10.0.0.2") + Times(kOwn, "10.0.0.3") + Times(1, "10.9.9.9"),
       {kPaced}},
      {"one each from many addresses of one /16, after another network's: the other's is kept", 8,
       Times(1, "198.51.100.7") + Each(20, [](size_t i) { return "10.0." + std::to_string(i) + ".1"; }),
       FromTo(1, 13)},
      {"one each from many /64s of one /48, after another network's: the other's is kept", 8,
       Times(1, "203.0.113.7") + Each(20, [](size_t i) { return "2001:db8:1:" + std::to_string(i) + "::1"; }),
       FromTo(1, 13)},
      {"one each from many /48s of one /32, after another network's: the other's is kept", 8,
       Times(1, "3fff:1:2:3::7") + Each(20, [](size_t i) { return "2001:db8:" + std::to_string(i) + "::1"; }),
       FromTo(1, 13)},
      {"the network holding most gives up first, there the address holding most, though another's holds more",
       7,
       Times(3, "10.9.0.1") + Times(1, "10.0.0.1") + Times(2, "10.0.0.2") + Times(1, "10.0.0.3") +
           Times(1, "192.0.2.1"),
       {4}},
      {"one each from many addresses of the owner's /16, the owner reading a captcha: a picture buys no "
       "place, the oldest go",
       8,
       Times(1, "10.0.200.1") + Each(20, [](size_t i) { return "10.0." + std::to_string(i) + ".1"; }),
       FromTo(0, 12),
       {0}},
      {"one address past its share: one reading a captcha there goes like the others",
       1000,
       Times(kOwn + 1, "10.0.0.1"),
       {kPaced},
       {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PacketSessions sessions([] { return int64_t{0}; }, c.capacity);
    for (size_t i = 0; i < c.opens.size(); ++i)
      sessions.Open("t" + std::to_string(i), c.opens[i],
                    {"key" + std::to_string(i), c.waiting.count(i) ? "1234" : ""});
    for (size_t i = 0; i < c.opens.size(); ++i) {
      const auto* session = sessions.Find("t" + std::to_string(i));
      EXPECT_EQ(session == nullptr, c.dropped.count(i) == 1) << i;
      if (session) {
        EXPECT_EQ(session->desKey, "key" + std::to_string(i));
      }
    }
    EXPECT_LE(sessions.Size(), c.capacity);
  }
}

// Ten networks fill the table, then thirty addresses of the owner's /16 (more than its share of the
// table holds) open sessions as fast as they can, before and after the owner opens one; their pictures,
// earned by failing logins, buy them nothing. The owner signs in at once, or reads a picture its own
// typos earned (three sessions opened and ended before it): either way its session is kept, and the
// flood's addresses lose their own.
TEST(PacketSessions, TheOwnerKeepsItsSessionThroughAFloodOfItsNetwork) {
  constexpr size_t kCapacity = 200;
  constexpr int kFillNetworks = 10, kFlooders = 30, kRounds = 10;
  const struct {
    const char* what;
    bool floodWaits;  // the flood's addresses failed logins first: their sessions bring pictures
    int ownerTypos;
  } cases[] = {
      {"a flood without pictures, the owner at once", false, 0},
      {"a flood with pictures, the owner at once", true, 0},
      {"a flood with pictures, the owner reading one its typos earned", true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int64_t now = 0;
    PacketSessions sessions([&] { return now; }, kCapacity);
    int next = 0;
    auto open = [&](const std::string& address, bool waits) {
      const std::string token = "t" + std::to_string(next++);
      sessions.Open(token, address, {"key", waits ? "1234" : ""});
      return token;
    };
    for (int n = 0; n < kFillNetworks; ++n)
      for (size_t k = 0; k < kCapacity / kFillNetworks; ++k)
        open("10." + std::to_string(100 + n) + ".0.1", false);
    auto flood = [&](int rounds) {
      for (int round = 0; round < rounds; ++round)
        for (int a = 0; a < kFlooders; ++a) open("10.20.1." + std::to_string(1 + a), c.floodWaits);
    };
    flood(kRounds);
    now += 1000;
    for (int typo = 0; typo < c.ownerTypos; ++typo) sessions.End(open("10.20.200.1", false));
    now += 1000;
    const std::string owner = open("10.20.200.1", c.ownerTypos > 0);
    flood(kRounds);
    EXPECT_NE(sessions.Find(owner), nullptr);
    EXPECT_EQ(sessions.Size(), kCapacity);
  }
}

TEST(PacketSessions, ASessionLastsItsLifeAndEndsWithItsLogin) {
  int64_t now = 1000000;
  PacketSessions sessions([&] { return now; });
  sessions.Open("t1", "10.0.0.1", {"k1", "1234"});
  sessions.Open("t2", "10.0.0.1", {"k2", ""});
  ASSERT_NE(sessions.Find("t1"), nullptr);
  EXPECT_EQ(sessions.Find("t1")->captcha, "1234");
  sessions.End("t1");
  EXPECT_EQ(sessions.Find("t1"), nullptr) << "one login per initialisation";
  EXPECT_EQ(sessions.Held("10.0.0.1"), 1u);

  now += PacketSessions::kLifeMs;
  EXPECT_NE(sessions.Find("t2"), nullptr);
  now += 1;
  EXPECT_EQ(sessions.Find("t2"), nullptr);
  sessions.Open("t3", "10.0.0.2", {"k3", ""});
  EXPECT_EQ(sessions.Size(), 1u) << "sessions past their life are let go";
  EXPECT_EQ(sessions.Held("10.0.0.1"), 0u);
}

}  // namespace
