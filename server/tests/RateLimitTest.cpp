// A rate per key on its own clock: what is taken, what must wait and how long, and what never fits.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "server/RateLimit.h"

using server::RateLimit;

TEST(RateLimit, TakesWhatTheBucketHoldsAndNeverMore) {
  struct Take {
    int64_t atMs;
    double cost;
    int64_t wait;  // 0: taken
  };
  struct Case {
    const char* name;
    double burst, perSecond;
    std::vector<Take> takes;
  };
  const Case cases[] = {
      {"a burst, then the rate", 10, 2, {{0, 6, 0}, {0, 4, 0}, {0, 1, 500}, {500, 1, 0}, {500, 2, 1000}}},
      {"a refused take costs nothing", 10, 1, {{0, 8, 0}, {0, 5, 3000}, {0, 2, 0}}},
      {"the burst itself is taken", 100, 1, {{0, 100, 0}, {0, 100, 100000}}},
      // A cost the bucket can never hold is refused, not let through untaken, and the bucket stays.
      {"a cost above the burst",
       100,
       1,
       {{0, 101, RateLimit::kNever}, {0, 28e6, RateLimit::kNever}, {0, 100, 0}}},
      {"a cost above the burst from a spent bucket", 100, 1, {{0, 100, 0}, {0, 101, RateLimit::kNever}}},
      {"no refill", 5, 0, {{0, 5, 0}, {1000000, 1, RateLimit::kNever}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int64_t now = 0;
    RateLimit limit(c.burst, c.perSecond, [&] { return now; });
    for (const Take& take : c.takes) {
      now = take.atMs;
      EXPECT_EQ(limit.Take("127.0.1.1", take.cost), take.wait) << take.cost << " at " << take.atMs;
    }
    EXPECT_EQ(limit.Take("127.0.1.2", c.burst), 0) << "another key has its own bucket";
  }
}

TEST(RateLimit, RetryAfterIsWholeSecondsAndBounded) {
  EXPECT_EQ(RateLimit::RetryAfterSeconds(1), 1);
  EXPECT_EQ(RateLimit::RetryAfterSeconds(1000), 1);
  EXPECT_EQ(RateLimit::RetryAfterSeconds(1001), 2);
  EXPECT_EQ(RateLimit::RetryAfterSeconds(RateLimit::kNever), 86400);
}
