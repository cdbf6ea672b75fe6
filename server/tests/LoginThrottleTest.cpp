// The failed-login counting on its own clock: waits that double, the lock and its end, and what a
// good login clears.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "server/LoginThrottle.h"

namespace {

class Throttle : public ::testing::Test {
protected:
  server::LoginThrottle throttle{[this] { return now; }};
  int64_t now = 1000000;
};

TEST_F(Throttle, WaitsGrowUntilTheAccountLocksThenTheLockEnds) {
  // The wait each failure of one account leaves before the next attempt, in seconds (0: none).
  const int64_t expectedWait[] = {0, 0, 0, 1, 2, 4, 8, 16, 32};
  for (int64_t wait : expectedWait) {
    ASSERT_TRUE(throttle.Check("王芳", "10.0.0.1").allowed);
    throttle.Failed("王芳", "10.0.0.1");
    auto verdict = throttle.Check("王芳", "10.0.0.1");
    EXPECT_EQ(verdict.waitMs, wait * 1000);
    EXPECT_EQ(verdict.allowed, wait == 0);
    EXPECT_FALSE(verdict.locked);
    if (wait) {
      EXPECT_EQ(server::LoginThrottle::Message(verdict),
                "登录失败次数过多，请" + std::to_string(wait) + "秒后再试");
    }
    now += wait * 1000;
  }
  // The tenth failure locks the account, from every address.
  throttle.Failed("王芳", "10.0.0.1");
  auto locked = throttle.Check("王芳", "10.0.0.2");
  EXPECT_FALSE(locked.allowed);
  EXPECT_TRUE(locked.locked);
  EXPECT_EQ(server::LoginThrottle::Message(locked), "登录失败次数过多，已暂时锁定，请15分钟后再试");
  EXPECT_EQ(server::LoginThrottle::RetryAfterSeconds(locked), 900);
  EXPECT_TRUE(throttle.Check("李雷", "10.0.0.2").allowed) << "other accounts are not locked";

  now += 15 * 60000 - 1;
  EXPECT_FALSE(throttle.Check("王芳", "10.0.0.2").allowed);
  now += 1;
  EXPECT_TRUE(throttle.Check("王芳", "10.0.0.2").allowed);
  // The count starts again: one more failure does not lock at once.
  throttle.Failed("王芳", "10.0.0.2");
  EXPECT_TRUE(throttle.Check("王芳", "10.0.0.2").allowed);
}

TEST_F(Throttle, AGoodLoginClearsTheAccountButNotTheAddress) {
  for (int i = 0; i < 3; ++i) throttle.Failed("王芳", "10.0.0.1");
  throttle.Succeeded("王芳");
  for (int i = 0; i < 3; ++i) throttle.Failed("王芳", "10.0.0.1");
  EXPECT_TRUE(throttle.Check("王芳", "10.0.0.1").allowed) << "the count began again after the good login";

  // Guessing at many accounts from one address: each account stays under its own limit, the
  // address does not, and a good login of the guesser's own account does not wipe that.
  for (int i = 0; i < 24; ++i) throttle.Failed("user" + std::to_string(i), "10.0.0.9");
  throttle.Succeeded("own");
  auto verdict = throttle.Check("own", "10.0.0.9");
  EXPECT_FALSE(verdict.allowed);
  EXPECT_TRUE(throttle.Check("own", "10.0.0.10").allowed);
  now += 60000;
  for (int i = 0; i < 6; ++i) throttle.Failed("more" + std::to_string(i), "10.0.0.9");
  EXPECT_TRUE(throttle.Check("someone", "10.0.0.9").locked);
}

TEST_F(Throttle, OldFailuresAreForgotten) {
  for (int i = 0; i < 3; ++i) throttle.Failed("王芳", "10.0.0.1");
  now += 15 * 60000 + 1;
  throttle.Failed("王芳", "10.0.0.1");
  EXPECT_TRUE(throttle.Check("王芳", "10.0.0.1").allowed)
      << "a fourth failure a quarter of an hour later is a first";
}

}  // namespace
