#include "server/LoginThrottle.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/listener/ConnectionHub.h"

namespace server {

LoginThrottle::LoginThrottle(Clock clock) : clock_(std::move(clock)) {}

void LoginThrottle::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

int64_t LoginThrottle::Now() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void LoginThrottle::Refresh(Entry& entry, const ThrottlePolicy& policy, int64_t now) {
  // A lock that has run out, or failures long past, start the count afresh.
  const bool lockOver = entry.failures >= policy.lockAfter && now >= entry.blockedUntilMs;
  if (lockOver || now - entry.lastMs > policy.forgetMs) entry = Entry{};
}

LoginThrottle::Verdict LoginThrottle::Look(Table& table, const std::string& key, const ThrottlePolicy& policy,
                                           int64_t now) {
  auto it = table.find(key);
  if (it == table.end()) return {};
  Refresh(it->second, policy, now);
  if (now >= it->second.blockedUntilMs) return {};
  return {false, it->second.failures >= policy.lockAfter, it->second.blockedUntilMs - now};
}

void LoginThrottle::MakeRoom(Table& table, const ThrottlePolicy& policy, int64_t now) {
  for (auto it = table.begin(); it != table.end();)
    it = now - it->second.lastMs > policy.forgetMs && now >= it->second.blockedUntilMs ? table.erase(it)
                                                                                       : std::next(it);
  if (table.size() < kMaxEntries) return;
  // Still full of recent failures: forget the tenth that has been quiet the longest.
  std::vector<int64_t> times;
  times.reserve(table.size());
  for (const auto& [key, entry] : table) times.push_back(entry.lastMs);
  auto cut = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 10);
  std::nth_element(times.begin(), cut, times.end());
  for (auto it = table.begin(); it != table.end();)
    it = it->second.lastMs <= *cut ? table.erase(it) : std::next(it);
}

void LoginThrottle::Count(Table& table, const std::string& key, const ThrottlePolicy& policy, int64_t now) {
  if (table.size() >= kMaxEntries && !table.count(key)) MakeRoom(table, policy, now);
  Entry& entry = table[key];
  Refresh(entry, policy, now);
  ++entry.failures;
  entry.lastMs = now;
  if (entry.failures >= policy.lockAfter) {
    entry.blockedUntilMs = now + policy.lockMs;
  } else if (entry.failures > policy.freeFailures) {
    const int doublings = std::min(entry.failures - policy.freeFailures - 1, 30);
    entry.blockedUntilMs = now + std::min(policy.maxDelayMs, policy.firstDelayMs << doublings);
  }
}

void LoginThrottle::TakeBack(Table& table, const std::string& key, const ThrottlePolicy& policy) {
  auto it = table.find(key);
  if (it == table.end() || it->second.failures <= 0) return;
  if (--it->second.failures <= policy.freeFailures) it->second.blockedUntilMs = 0;
}

namespace {

std::string PairKey(const std::string& account, const std::string& address) {
  return account + '\n' + address;
}

// The network a client address belongs to, as a provider hands them out in one place: an IPv4 /16
// (also of an IPv4 address written as IPv6), an IPv6 /32. `client` may be an address key ("…/64").
std::string NetworkKey(const std::string& client) {
  const std::string address = client.substr(0, client.find('/'));
  unsigned char v4[4] = {};
  char text[INET6_ADDRSTRLEN] = {};
  if (inet_pton(AF_INET, address.c_str(), v4) != 1) {
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return client;
    if (!IN6_IS_ADDR_V4MAPPED(&v6)) {
      std::memset(v6.s6_addr + 4, 0, 12);
      return std::string(inet_ntop(AF_INET6, &v6, text, sizeof text)) + "/32";
    }
    std::memcpy(v4, v6.s6_addr + 12, 4);
  }
  v4[2] = v4[3] = 0;
  return std::string(inet_ntop(AF_INET, v4, text, sizeof text)) + "/16";
}

}  // namespace

LoginThrottle::Verdict LoginThrottle::CheckLocked(const std::string& account, const std::string& address,
                                                  const std::string& network, int64_t now, bool solvedCaptcha,
                                                  bool* aheadOfTurns) {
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
    if (whole->second.failures >= kNewAddressAfter && now < whole->second.newAddressAtMs)
      held = worse(held, {false, false, whole->second.newAddressAtMs - now});
  }
  if (held.allowed || !own.allowed) return worse(own, held);
  held.underAttack = true;
  if (!solvedCaptcha || whole->second.newAddressAtMs - now >= kCaptchaAheadMs ||
      CaptchaTurnsTaken(account, network, now) >= kCaptchaTurnsPerNetwork)
    return held;
  if (aheadOfTurns) *aheadOfTurns = true;
  return {};
}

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

void LoginThrottle::Note(Record& record, const std::string& key, std::pair<std::string, int64_t> entry,
                         size_t keep) {
  if (record.size() >= kMaxEntries && !record.count(key)) {
    std::vector<int64_t> times;
    times.reserve(record.size());
    for (const auto& [name, list] : record) times.push_back(list.back().second);
    auto cut = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 10);
    std::nth_element(times.begin(), cut, times.end());
    for (auto it = record.begin(); it != record.end();)
      it = it->second.back().second <= *cut ? record.erase(it) : std::next(it);
  }
  Known& list = record[key];
  list.push_back(std::move(entry));
  if (list.size() > keep) list.erase(list.begin());
}

void LoginThrottle::Remember(const std::string& account, const std::string& address, int64_t now) {
  if (auto known = known_.find(account); known != known_.end())
    std::erase_if(known->second, [&](const auto& entry) { return entry.first == address; });
  Note(known_, account, {address, now}, kKnownAddressesPerAccount);
}

LoginThrottle::Verdict LoginThrottle::Check(const std::string& account, const std::string& client) {
  const std::string address = platform::listener::ClientAddressKey(client);
  std::lock_guard lock(mutex_);
  return CheckLocked(account, address, NetworkKey(client), Now(), false);
}

LoginThrottle::Verdict LoginThrottle::Attempt(const std::string& account, const std::string& client,
                                              bool solvedCaptcha) {
  const std::string address = platform::listener::ClientAddressKey(client);
  const std::string network = NetworkKey(client);
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  bool aheadOfTurns = false;
  const Verdict verdict = CheckLocked(account, address, network, now, solvedCaptcha, &aheadOfTurns);
  if (!verdict.allowed) {
    // Polling for the account's turns costs the poller's address as a guess would.
    if (verdict.underAttack) Count(addresses_, address, kAddressPolicy, now);
    return verdict;
  }
  auto whole = accounts_.find(account);
  if (aheadOfTurns) {
    whole->second.newAddressAtMs = std::max(whole->second.newAddressAtMs, now) + kNewAddressEveryMs;
    Note(captchaTurns_, account, {network, now}, kCaptchaAheadMs / kNewAddressEveryMs + 1);
  } else if (whole != accounts_.end() && whole->second.failures >= kNewAddressAfter &&
             IsNewAddress(account, address, now)) {
    whole->second.newAddressAtMs = now + kNewAddressEveryMs;
  }
  Count(pairs_, PairKey(account, address), kPairPolicy, now);
  Count(addresses_, address, kAddressPolicy, now);
  Count(accounts_, account, kAccountPolicy, now);
  return verdict;
}

void LoginThrottle::Succeeded(const std::string& account, const std::string& client) {
  const std::string address = platform::listener::ClientAddressKey(client);
  const std::string network = NetworkKey(client);
  std::lock_guard lock(mutex_);
  Remember(account, address, Now());
  if (auto turns = captchaTurns_.find(account); turns != captchaTurns_.end()) {
    auto& list = turns->second;
    auto mine =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& turn) { return turn.first == network; });
    if (mine != list.rend()) list.erase(std::next(mine).base());
    if (list.empty()) captchaTurns_.erase(turns);
  }
  pairs_.erase(PairKey(account, address));
  TakeBack(addresses_, address, kAddressPolicy);
  TakeBack(accounts_, account, kAccountPolicy);
}

std::string LoginThrottle::Message(const Verdict& verdict) {
  if (verdict.locked)
    return "登录失败次数过多，已暂时锁定，请" + std::to_string((verdict.waitMs + 59999) / 60000) +
           "分钟后再试";
  return "登录失败次数过多，请" + std::to_string(RetryAfterSeconds(verdict)) + "秒后再试";
}

int64_t LoginThrottle::RetryAfterSeconds(const Verdict& verdict) {
  return (verdict.waitMs + 999) / 1000;
}

}  // namespace server
