// The failed-login counting on its own clock: waits that double, the lock and its end, what a good
// login clears, who a lock holds back, and how the turns of an account under attack are shared.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

TEST_F(Throttle, GuessesFromManyAddressesTakeTurnsAndTheOwnerGetsIn) {
  using server::LoginThrottle;
  // The owner signed in from home before the strangers began.
  ASSERT_TRUE(throttle.Attempt("王芳", "10.9.9.9").allowed);
  throttle.Succeeded("王芳", "10.9.9.9");

  // Strangers at a thousand addresses, five rounds at once: the account's free failures go through,
  // then one address new to it; every address that has failed is held by the account's count.
  int allowed = 0;
  for (int round = 0; round < 5; ++round)
    for (int i = 0; i < 1000; ++i)
      allowed +=
          throttle.Attempt("王芳", "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250)).allowed;
  EXPECT_EQ(allowed, LoginThrottle::kNewAddressAfter + 1);

  // A new address waits for its turn, which is a wait and not a lock.
  auto waiting = throttle.Attempt("王芳", "10.2.0.1");
  EXPECT_FALSE(waiting.allowed);
  EXPECT_FALSE(waiting.locked);
  EXPECT_EQ(waiting.waitMs, LoginThrottle::kNewAddressEveryMs);
  now += LoginThrottle::kNewAddressEveryMs;
  EXPECT_TRUE(throttle.Attempt("王芳", "10.2.0.1").allowed) << "its turn";
  EXPECT_FALSE(throttle.Attempt("王芳", "10.2.0.2").allowed) << "and the next new address waits again";
  EXPECT_TRUE(throttle.Check("李雷", "10.2.0.2").allowed) << "other accounts are not held";

  // The owner at home gets in at once, and only there.
  EXPECT_FALSE(throttle.Check("王芳", "10.9.9.8").allowed);
  ASSERT_TRUE(throttle.Attempt("王芳", "10.9.9.9").allowed);
  throttle.Succeeded("王芳", "10.9.9.9");
  EXPECT_TRUE(throttle.Check("王芳", "10.9.9.9").allowed);
}

TEST_F(Throttle, ASolvedCaptchaGoesAheadOfTheTurnsAndPollingCostsTheAddress) {
  using server::LoginThrottle;
  // Strangers have used up the free failures of an account that has never been signed in to, and
  // one of them has taken the turn of new addresses.
  for (int i = 0; i <= LoginThrottle::kNewAddressAfter; ++i)
    ASSERT_TRUE(throttle.Attempt("王芳", "10.1.0." + std::to_string(i)).allowed) << i;

  // The owner, away from home: refused without a captcha, let through with one at once.
  auto asked = throttle.Attempt("王芳", "10.2.0.1");
  EXPECT_FALSE(asked.allowed);
  EXPECT_TRUE(asked.underAttack);
  EXPECT_TRUE(throttle.Attempt("王芳", "10.2.0.1", true).allowed);
  // A typo, then the right password with a new captcha, although the account's count now holds the
  // address back like any that failed on it.
  EXPECT_FALSE(throttle.Attempt("王芳", "10.2.0.1").allowed);
  ASSERT_TRUE(throttle.Attempt("王芳", "10.2.0.1", true).allowed);
  throttle.Succeeded("王芳", "10.2.0.1");
  EXPECT_TRUE(throttle.Check("王芳", "10.2.0.1").allowed) << "now an address the account signs in from";

  // Each captcha took a turn: the strangers' next one is that much later.
  EXPECT_EQ(throttle.Check("王芳", "10.1.1.1").waitMs, 3 * LoginThrottle::kNewAddressEveryMs);
  // Captchas read by a machine, from as many networks as it likes, get no further than two minutes
  // of turns ahead.
  int ahead = 0;
  for (int i = 0; i < 100; ++i)
    ahead += throttle.Attempt("王芳", "172." + std::to_string(16 + i) + ".0.1", true).allowed;
  EXPECT_EQ(ahead, LoginThrottle::kCaptchaAheadMs / LoginThrottle::kNewAddressEveryMs - 3);

  // An address polling for turns pays for each refusal: past its free failures it waits for itself,
  // whatever account it asks for.
  for (int i = 0; i < LoginThrottle::kAddressPolicy.freeFailures; ++i)
    ASSERT_FALSE(throttle.Attempt("王芳", "10.3.0.1").allowed);
  EXPECT_TRUE(throttle.Check("李雷", "10.3.0.1").allowed);
  EXPECT_FALSE(throttle.Attempt("王芳", "10.3.0.1").allowed);
  EXPECT_FALSE(throttle.Check("李雷", "10.3.0.1").allowed);
  EXPECT_FALSE(throttle.Check("李雷", "10.3.0.1").underAttack) << "its own count, no captcha helps";
}

TEST_F(Throttle, CaptchaTurnsAreSharedOutByNetwork) {
  using server::LoginThrottle;
  // A machine that reads every captcha asks for the turns of an account under attack, again and
  // again from the addresses it has, the clock standing still: the owner, away from home, still
  // finds one.
  constexpr int kNetworksLeavingOne = LoginThrottle::kCaptchaAheadMs / LoginThrottle::kNewAddressEveryMs /
                                          LoginThrottle::kCaptchaTurnsPerNetwork -
                                      1;
  struct Case {
    const char* what;
    std::function<std::string(int)> address;  // of the machine's i-th try
  };
  const Case cases[] = {
      {"one address", [](int) { return std::string("10.4.0.1"); }},
      {"every address of a /16",
       [](int i) { return "10.4." + std::to_string(i / 250) + "." + std::to_string(i % 250); }},
      {"every /48 of an IPv6 /32", [](int i) { return "2001:db8:" + std::to_string(i) + "::1"; }},
      {"as many /16s as leave a turn",
       [](int i) {
         return "172." + std::to_string(16 + i % kNetworksLeavingOne) + ".0." + std::to_string(i);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginThrottle attacked{[this] { return now; }};
    for (int i = 0; i <= LoginThrottle::kNewAddressAfter; ++i)
      ASSERT_TRUE(attacked.Attempt("王芳", "10.1.0." + std::to_string(i)).allowed) << i;
    for (int i = 0; i < 200; ++i) attacked.Attempt("王芳", c.address(i), true);
    EXPECT_TRUE(attacked.Attempt("王芳", "10.9.0.1", true).allowed);
  }

  // The owner's typo and his right password took his network's share; signing in gave one back, so
  // another of his devices there gets a turn.
  for (int i = 0; i <= LoginThrottle::kNewAddressAfter; ++i)
    throttle.Attempt("王芳", "10.1.0." + std::to_string(i));
  ASSERT_TRUE(throttle.Attempt("王芳", "10.9.0.1", true).allowed);
  ASSERT_TRUE(throttle.Attempt("王芳", "10.9.0.1", true).allowed);
  EXPECT_FALSE(throttle.Attempt("王芳", "10.9.0.2", true).allowed);
  throttle.Succeeded("王芳", "10.9.0.1");
  EXPECT_TRUE(throttle.Attempt("王芳", "10.9.0.2", true).allowed);
}

TEST_F(Throttle, ANetworksCaptchaTurnsCountForTheWholeWhile) {
  using server::LoginThrottle;
  for (int i = 0; i <= LoginThrottle::kNewAddressAfter; ++i)
    ASSERT_TRUE(throttle.Attempt("王芳", "10.1.0." + std::to_string(i)).allowed) << i;
  // One network takes its share; then for a minute others take a turn every two seconds, each from a
  // network of its own, more turns in all than the share's while has room for at once.
  ASSERT_TRUE(throttle.Attempt("王芳", "10.9.0.1", true).allowed);
  ASSERT_TRUE(throttle.Attempt("王芳", "10.9.0.2", true).allowed);
  for (int i = 0; i < 30; ++i, now += 2000)
    ASSERT_TRUE(throttle.Attempt("王芳", "172." + std::to_string(16 + i) + ".0.1", true).allowed) << i;
  ASSERT_LT(now - 1000000, LoginThrottle::kCaptchaAheadMs);
  EXPECT_FALSE(throttle.Attempt("王芳", "10.9.0.3", true).allowed) << "its share is still taken";
  EXPECT_TRUE(throttle.Attempt("王芳", "172.99.0.1", true).allowed) << "while turns are left for others";
}

TEST_F(Throttle, AnIpv6AddressCountsByItsNetwork) {
  // Every address of one /64 is one client: its failures add up, and a new one is not new.
  for (int i = 1; i <= 4; ++i)
    ASSERT_TRUE(throttle.Attempt("王芳", "2001:db8:1:2::" + std::to_string(i)).allowed) << i;
  EXPECT_FALSE(throttle.Check("王芳", "2001:db8:1:2:aaaa::1").allowed);
  EXPECT_TRUE(throttle.Check("王芳", "2001:db8:1:3::1").allowed) << "the next network is another client";
  // An address the owner signed in from is known by its network too.
  throttle.Succeeded("李雷", "2001:db8:9:9::1");
  for (int i = 0; i < server::LoginThrottle::kNewAddressAfter; ++i)
    throttle.Attempt("李雷", "10.3.0." + std::to_string(i));
  ASSERT_TRUE(throttle.Attempt("李雷", "10.3.1.0").allowed) << "a new address's turn";
  EXPECT_FALSE(throttle.Check("李雷", "10.3.1.1").allowed);
  EXPECT_TRUE(throttle.Check("李雷", "2001:db8:9:9:1234::5").allowed);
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
