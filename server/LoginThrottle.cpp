/*
 * Keeps three failure tables, each aged by its own policy: account with address, address alone,
 * and account alone. Beside them it keeps, per account, the addresses that signed in and the
 * networks that took captcha turns. Every public call takes mutex_ and reads the clock once.
 * Attempt runs CheckLocked and, when it allows the try, counts a failure in all three tables
 * before any password is checked. Succeeded then takes that count back and remembers the address.
 * Check gives the same verdict and counts nothing. Tables past kMaxEntries lose stale entries
 * first, then their quietest tenth.
 */
#include "server/LoginThrottle.h"

#include <algorithm>
#include <limits>

#include "platform/core/SteadyClock.h"
#include "platform/listener/ClientKeys.h"
#include "server/DropOldestTenth.h"
#include "server/ProviderNetwork.h"

namespace server {

LoginThrottle::LoginThrottle(Clock clock) : clock_(std::move(clock)) {}

void LoginThrottle::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

// With no clock given, the platform's steady milliseconds are used.
int64_t LoginThrottle::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

// A lock that has run out resets the count to zero, so the next failure is the first again rather
// than an eleventh. Under kPairPolicy, a quiet spell of more than 15 minutes since the last
// failure does the same.
void LoginThrottle::Refresh(Entry& entry, const ThrottlePolicy& policy, int64_t now) {
  // A lock that has run out, or failures long past, start the count afresh.
  const bool lockOver = entry.failures >= policy.lockAfter && now >= entry.blockedUntilMs;
  if (lockOver || now - entry.lastMs > policy.forgetMs) entry = Entry{};
}

// Refreshes before judging, so an aged entry answers allowed. A refusal carries `locked` once the
// failures reach lockAfter, and the time left as waitMs.
LoginThrottle::Verdict LoginThrottle::Look(Table& table, const std::string& key, const ThrottlePolicy& policy,
                                           int64_t now) {
  auto it = table.find(key);
  if (it == table.end()) return {};
  Refresh(it->second, policy, now);
  if (now >= it->second.blockedUntilMs) return {};
  return {false, it->second.failures >= policy.lockAfter, it->second.blockedUntilMs - now};
}

// Only entries that are both forgotten and no longer blocked are erased, so no live wait is lost
// while room remains.
void LoginThrottle::MakeRoom(Table& table, const ThrottlePolicy& policy, int64_t now) {
  for (auto it = table.begin(); it != table.end();)
    it = now - it->second.lastMs > policy.forgetMs && now >= it->second.blockedUntilMs ? table.erase(it)
                                                                                       : std::next(it);
  // Still full of recent failures: forget the tenth that has been quiet the longest.
  if (table.size() >= kMaxEntries)
    DropOldestTenth(table, [](const auto& entry) { return entry.second.lastMs; });
}

// Makes room only when a new key would be added; a known key is counted in place.
void LoginThrottle::Count(Table& table, const std::string& key, const ThrottlePolicy& policy, int64_t now) {
  if (table.size() >= kMaxEntries && !table.count(key)) MakeRoom(table, policy, now);
  Entry& entry = table[key];
  Refresh(entry, policy, now);
  ++entry.failures;
  entry.lastMs = now;
  if (entry.failures >= policy.lockAfter) {
    entry.blockedUntilMs = now + policy.lockMs;
  } else if (entry.failures > policy.freeFailures) {
    // Under kPairPolicy (3 free, 1000 ms first) the 4th failure waits 1000 ms, the 5th 2000 and
    // the 6th 4000, capped at 60000. The 10th locks for 15 minutes. The cap of 30 doublings keeps
    // the shift within range.
    const int doublings = std::min(entry.failures - policy.freeFailures - 1, 30);
    entry.blockedUntilMs = now + std::min(policy.maxDelayMs, policy.firstDelayMs << doublings);
  }
}

// Undoes one counted failure. Once the count is back within the free ones, any wait it set is
// lifted.
void LoginThrottle::TakeBack(Table& table, const std::string& key, const ThrottlePolicy& policy) {
  auto it = table.find(key);
  if (it == table.end() || it->second.failures <= 0) return;
  if (--it->second.failures <= policy.freeFailures) it->second.blockedUntilMs = 0;
}

namespace {

std::string PairKey(const std::string& account, const std::string& address) {
  return account + '\n' + address;
}

}  // namespace

// The address's own counts (own) and the account's holds (held) are judged apart. When only the
// account's holds refuse, the verdict is marked underAttack, and a solved captcha may pass it
// instead.
LoginThrottle::Verdict LoginThrottle::CheckLocked(const std::string& account, const std::string& address,
                                                  const std::string& network, int64_t now, bool solvedCaptcha,
                                                  bool* aheadOfTurns) {
  // A refusal beats an allowance, and of two refusals the longer wait wins; on a tie the first is
  // kept.
  auto worse = [](const Verdict& a, const Verdict& b) {
    return !b.allowed && (a.allowed || b.waitMs > a.waitMs) ? b : a;
  };
  const std::string pair = PairKey(account, address);
  const Verdict own =
      worse(Look(pairs_, pair, kPairPolicy, now), Look(addresses_, address, kAddressPolicy, now));
  // The account as a whole holds back only the addresses that have failed on it themselves.
  Verdict held;
  auto mine = pairs_.find(pair);
  if (mine != pairs_.end() && mine->second.failures > 0) held = Look(accounts_, account, kAccountPolicy, now);
  // An account guessed at from many addresses lets the addresses new to it through one at a time.
  auto whole = accounts_.find(account);
  if (whole != accounts_.end() && IsNewAddress(account, address, now)) {
    Refresh(whole->second, kAccountPolicy, now);
    // With 10 or more failures on the account and the next new-address turn 3000 ms away, this try
    // is held for 3000 ms.
    if (whole->second.failures >= kNewAddressAfter && now < whole->second.newAddressAtMs)
      held = worse(held, {false, false, whole->second.newAddressAtMs - now});
  }
  if (held.allowed || !own.allowed) return worse(own, held);
  held.underAttack = true;
  // The captcha route is closed when the turns already reach kCaptchaAheadMs ahead, or when this
  // network has used its kCaptchaTurnsPerNetwork turns within that span.
  if (!solvedCaptcha || whole->second.newAddressAtMs - now >= kCaptchaAheadMs ||
      CaptchaTurnsTaken(account, network, now) >= kCaptchaTurnsPerNetwork)
    return held;
  if (aheadOfTurns) *aheadOfTurns = true;
  return {};
}

// An address with live failures on the account is not new: the account's count already holds it.
// Otherwise it is new unless it signed in within kKnownAddressMs.
bool LoginThrottle::IsNewAddress(const std::string& account, const std::string& address, int64_t now) {
  auto pair = pairs_.find(PairKey(account, address));
  if (pair != pairs_.end()) {
    Refresh(pair->second, kPairPolicy, now);
    if (pair->second.failures > 0) return false;
  }
  auto known = known_.find(account);
  if (known == known_.end()) return true;
  return std::none_of(known->second.begin(), known->second.end(), [&](const auto& entry) {
    return entry.first == address && now - entry.second <= kKnownAddressMs;
  });
}

int LoginThrottle::CaptchaTurnsTaken(const std::string& account, const std::string& network, int64_t now) {
  auto turns = captchaTurns_.find(account);
  if (turns == captchaTurns_.end()) return 0;
  return static_cast<int>(std::count_if(turns->second.begin(), turns->second.end(), [&](const auto& turn) {
    return turn.first == network && now - turn.second < kCaptchaAheadMs;
  }));
}

// Ages are measured against the new entry's time. The keep cap then drops from the front, where
// the oldest sits.
void LoginThrottle::Note(Record& record, const std::string& key, std::pair<std::string, int64_t> entry,
                         size_t keep, int64_t lifeMs) {
  if (record.size() >= kMaxEntries && !record.count(key))
    DropOldestTenth(record, [](const auto& item) { return item.second.back().second; });
  Known& list = record[key];
  std::erase_if(list, [&](const auto& noted) { return entry.second - noted.second > lifeMs; });
  list.push_back(std::move(entry));
  if (list.size() > keep) list.erase(list.begin());
}

// The address's earlier entry is removed first, so it appears once, at the back, with the new
// time.
void LoginThrottle::Remember(const std::string& account, const std::string& address, int64_t now) {
  if (auto known = known_.find(account); known != known_.end())
    std::erase_if(known->second, [&](const auto& entry) { return entry.first == address; });
  Note(known_, account, {address, now}, kKnownAddressesPerAccount, kKnownAddressMs);
}

LoginThrottle::Verdict LoginThrottle::Check(const std::string& account, const std::string& client) {
  const std::string address = platform::listener::ClientAddressKey(client);
  std::lock_guard lock(mutex_);
  return CheckLocked(account, address, ProviderNetworkOf(client), Now(), false);
}

LoginThrottle::Verdict LoginThrottle::Attempt(const std::string& account, const std::string& client,
                                              bool solvedCaptcha) {
  const std::string address = platform::listener::ClientAddressKey(client);
  const std::string network = ProviderNetworkOf(client);
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  bool aheadOfTurns = false;
  const Verdict verdict = CheckLocked(account, address, network, now, solvedCaptcha, &aheadOfTurns);
  // A refused try counts nothing, except that a refusal by the account's holds charges the asking
  // address.
  if (!verdict.allowed) {
    // Polling for the account's turns costs the poller's address as a guess would.
    if (verdict.underAttack) Count(addresses_, address, kAddressPolicy, now);
    return verdict;
  }
  auto whole = accounts_.find(account);
  if (aheadOfTurns) {
    // The turn after this one moves from whichever is later, the due turn or now: a turn due at
    // now+3000 becomes now+8000.
    whole->second.newAddressAtMs = std::max(whole->second.newAddressAtMs, now) + kNewAddressEveryMs;
    // Kept by age alone: the turns in one kCaptchaAheadMs are few, for each pushes the next back and
    // none is taken kCaptchaAheadMs ahead; at most 2 * kCaptchaAheadMs / kNewAddressEveryMs (48).
    Note(captchaTurns_, account, {network, now}, std::numeric_limits<size_t>::max(), kCaptchaAheadMs);
  } else if (whole != accounts_.end() && whole->second.failures >= kNewAddressAfter &&
             IsNewAddress(account, address, now)) {
    // A new address that used the turn when due sets the next one kNewAddressEveryMs later.
    whole->second.newAddressAtMs = now + kNewAddressEveryMs;
  }
  // Counted after the verdict, so the verdict reflects the state before this attempt.
  Count(pairs_, PairKey(account, address), kPairPolicy, now);
  Count(addresses_, address, kAddressPolicy, now);
  Count(accounts_, account, kAccountPolicy, now);
  return verdict;
}

void LoginThrottle::Succeeded(const std::string& account, const std::string& client) {
  const std::string address = platform::listener::ClientAddressKey(client);
  const std::string network = ProviderNetworkOf(client);
  std::lock_guard lock(mutex_);
  Remember(account, address, Now());
  // Gives back the latest captcha turn of the signing-in network, so the owner's success does not
  // use up that network's share.
  if (auto turns = captchaTurns_.find(account); turns != captchaTurns_.end()) {
    auto& list = turns->second;
    auto mine =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& turn) { return turn.first == network; });
    // std::next(mine).base() is the forward iterator to the same element the reverse iterator
    // points at.
    if (mine != list.rend()) list.erase(std::next(mine).base());
    if (list.empty()) captchaTurns_.erase(turns);
  }
  // The pair's count is erased outright, while the address and the account each take back only
  // this attempt's one failure.
  pairs_.erase(PairKey(account, address));
  TakeBack(addresses_, address, kAddressPolicy);
  TakeBack(accounts_, account, kAccountPolicy);
}

std::string LoginThrottle::Message(const Verdict& verdict) {
  // A lock is shown in minutes, rounded up: 61000 ms gives 2.
  if (verdict.locked)
    return "登录失败次数过多，已暂时锁定，请" + std::to_string((verdict.waitMs + 59999) / 60000) +
           "分钟后再试";
  return "登录失败次数过多，请" + std::to_string(RetryAfterSeconds(verdict)) + "秒后再试";
}

int64_t LoginThrottle::RetryAfterSeconds(const Verdict& verdict) {
  // Rounded up: 1001 ms gives 2 seconds, and 0 gives 0.
  return (verdict.waitMs + 999) / 1000;
}

}  // namespace server
