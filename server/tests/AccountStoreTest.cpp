// How long a session lives: an idle hour ends it, use keeps it, on the store's own clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "server/AccountStore.h"

using server::AccountStore;

TEST(AccountStore, ASessionLivesWhileUsedAndEndsAfterAnIdleHour) {
  constexpr int64_t kHour = 3600;
  struct Use {
    int64_t at;  // seconds after the session began
    bool valid;
  };
  struct Case {
    const char* name;
    std::vector<Use> uses;
  };
  // Used `times` times, `step` seconds apart, then left alone for `left` seconds. The last uses
  // below fall between the stamp's refreshes (a minute apart) and far from any half hour, so a
  // stamp that moved on more rarely than every minute would let the session lapse too early.
  const auto usedThenLeft = [](int64_t step, int64_t times, int64_t left, bool valid) {
    std::vector<Use> uses;
    for (int64_t i = 1; i <= times; ++i) uses.push_back({i * step, true});
    uses.push_back({times * step + left, valid});
    return uses;
  };
  const Case cases[] = {
      {"used every fifty minutes it lives on, left for a day it ends",
       {{3000, true}, {6000, true}, {9000, true}, {24 * kHour, false}}},
      {"an hour idle is still its own", {{kHour, true}, {2 * kHour, true}}},
      {"a second past an idle hour ends it", {{kHour + 1, false}, {kHour + 2, false}}},
      // Its stamp moves on only now and then, yet use keeps it living, and its idle hour runs from
      // within a minute of its last use.
      {"used every ten seconds till 2 h 17 min 10 s, then left for 59 minutes",
       usedThenLeft(10, 823, kHour - 60, true)},
      {"used every ten seconds till 2 h 17 min 10 s, then left for an hour and a second",
       usedThenLeft(10, 823, kHour + 1, false)},
      {"used every 45 seconds till 2 h 17 min 15 s, then left for 59 minutes",
       usedThenLeft(45, 183, kHour - 60, true)},
      {"used every 45 seconds till 2 h 17 min 15 s, then left for an hour and a second",
       usedThenLeft(45, 183, kHour + 1, false)},
      // The use at 90 s moves the stamp on, the one at 120 s does not (it is half a minute after),
      // yet 59 min 30 s after that last use the session still lives.
      {"used at 90 s and 120 s, then 59 min 30 s after the last",
       {{90, true}, {120, true}, {120 + kHour - 30, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountStore store(":memory:", 1);
    int64_t now = 1'800'000'000;
    const int64_t start = now;
    store.SetClock([&] { return now; });
    const std::string sid = store.NewSession(7);
    for (const Use& use : c.uses) {
      now = start + use.at;
      EXPECT_EQ(store.SessionUser(sid).has_value(), use.valid) << use.at << " s";
    }
  }
}
