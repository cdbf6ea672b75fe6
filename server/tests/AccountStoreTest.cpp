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
  std::vector<Use> everyTenSeconds;  // for two hours, then left alone
  for (int64_t at = 10; at <= 2 * kHour; at += 10) everyTenSeconds.push_back({at, true});
  std::vector<Use> usedThenLeft = everyTenSeconds;
  usedThenLeft.push_back({2 * kHour + kHour - 60, true});
  std::vector<Use> usedThenLeftLonger = everyTenSeconds;
  usedThenLeftLonger.push_back({2 * kHour + kHour + 1, false});
  const Case cases[] = {
      {"used every fifty minutes it lives on, left for a day it ends",
       {{3000, true}, {6000, true}, {9000, true}, {24 * kHour, false}}},
      {"an hour idle is still its own", {{kHour, true}, {2 * kHour, true}}},
      {"a second past an idle hour ends it", {{kHour + 1, false}, {kHour + 2, false}}},
      // Its stamp moves on only now and then, yet use keeps it living, and its idle hour runs from
      // within a minute of its last use.
      {"used every few seconds, then left for almost an hour", usedThenLeft},
      {"used every few seconds, then left for an hour", usedThenLeftLonger},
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
