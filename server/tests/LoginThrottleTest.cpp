// The failed-login counting on its own clock: waits that double, the lock and its end, what a good
// login clears, and who a lock holds back.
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
    ASSERT_TRUE(throttle.Attempt("王芳", "10.0.0.1").allowed);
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
  // The tenth failure locks the account from that address.
  ASSERT_TRUE(throttle.Attempt("王芳", "10.0.0.1").allowed);
  auto locked = throttle.Attempt("王芳", "10.0.0.1");
  EXPECT_FALSE(locked.allowed);
  EXPECT_TRUE(locked.locked);
  EXPECT_EQ(server::LoginThrottle::Message(locked), "登录失败次数过多，已暂时锁定，请15分钟后再试");
  EXPECT_EQ(server::LoginThrottle::RetryAfterSeconds(locked), 900);
  EXPECT_TRUE(throttle.Check("李雷", "10.0.0.1").allowed) << "other accounts are not locked";
  EXPECT_TRUE(throttle.Check("王芳", "10.0.0.2").allowed) << "nor is the owner at another address";

  now += 15 * 60000 - 1;
  EXPECT_FALSE(throttle.Check("王芳", "10.0.0.1").allowed);
  now += 1;
  EXPECT_TRUE(throttle.Attempt("王芳", "10.0.0.1").allowed);
  // The count starts again: one more failure does not lock at once.
  EXPECT_LE(throttle.Check("王芳", "10.0.0.1").waitMs, 1000);
  EXPECT_FALSE(throttle.Check("王芳", "10.0.0.1").locked);
}

TEST_F(Throttle, GuessesFromManyAddressesHoldBackOnlyThoseAddresses) {
  // Strangers at forty addresses, five rounds: each address's first guess goes through, and then
  // the account's own count holds back every address that has failed on it.
  int allowed = 0;
  for (int round = 0; round < 5; ++round)
    for (int i = 0; i < 40; ++i) allowed += throttle.Attempt("王芳", "10.1.0." + std::to_string(i)).allowed;
  EXPECT_EQ(allowed, 40);
  EXPECT_TRUE(throttle.Attempt("王芳", "10.1.0.41").allowed) << "a new address gets one try";
  EXPECT_FALSE(throttle.Attempt("王芳", "10.1.0.41").allowed) << "and no second while the account is held";
  // The owner, from an address that has not failed, is let in, and the good login is taken back.
  auto owner = throttle.Attempt("王芳", "10.9.9.9");
  EXPECT_TRUE(owner.allowed);
  throttle.Succeeded("王芳", "10.9.9.9");
  EXPECT_TRUE(throttle.Check("王芳", "10.9.9.9").allowed);
}

TEST_F(Throttle, CheckingAndCountingAreOneStep) {
  // A burst of guesses: only the free ones and the first that sets a wait get through.
  int allowed = 0;
  for (int i = 0; i < 20; ++i) allowed += throttle.Attempt("王芳", "10.0.0.1").allowed;
  EXPECT_EQ(allowed, 4);
}

TEST_F(Throttle, AGoodLoginClearsTheAccountButNotTheAddress) {
  for (int i = 0; i < 3; ++i) throttle.Attempt("王芳", "10.0.0.1");
  throttle.Attempt("王芳", "10.0.0.1");
  throttle.Succeeded("王芳", "10.0.0.1");
  for (int i = 0; i < 3; ++i) throttle.Attempt("王芳", "10.0.0.1");
  EXPECT_TRUE(throttle.Check("王芳", "10.0.0.1").allowed) << "the count began again after the good login";

  // Guessing at many accounts from one address, each as soon as allowed: each account stays under
  // its own limit, the address does not, and a good login of the guesser's own account takes back
  // only its own attempt.
  for (int i = 0; i < 24; ++i) {
    auto verdict = throttle.Attempt("user" + std::to_string(i), "10.0.0.9");
    if (!verdict.allowed) now += verdict.waitMs, --i;
  }
  ASSERT_FALSE(throttle.Attempt("own", "10.0.0.9").allowed);
  now += throttle.Check("own", "10.0.0.9").waitMs;
  ASSERT_TRUE(throttle.Attempt("own", "10.0.0.9").allowed);
  throttle.Succeeded("own", "10.0.0.9");
  EXPECT_FALSE(throttle.Check("own", "10.0.0.9").allowed);
  EXPECT_TRUE(throttle.Check("own", "10.0.0.10").allowed);
  for (int i = 0; i < 6; ++i) {
    auto verdict = throttle.Attempt("more" + std::to_string(i), "10.0.0.9");
    if (!verdict.allowed) now += verdict.waitMs, --i;
  }
  EXPECT_TRUE(throttle.Check("someone", "10.0.0.9").locked);
}

TEST_F(Throttle, OldFailuresAreForgotten) {
  for (int i = 0; i < 3; ++i) throttle.Attempt("王芳", "10.0.0.1");
  now += 15 * 60000 + 1;
  throttle.Attempt("王芳", "10.0.0.1");
  EXPECT_TRUE(throttle.Check("王芳", "10.0.0.1").allowed)
      << "a fourth failure a quarter of an hour later is a first";
}

}  // namespace
