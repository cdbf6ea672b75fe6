#include "platform/listener/UnreadAnswers.h"

#include <algorithm>

#include "platform/core/SteadyClock.h"

namespace platform::listener {

namespace {

// Below this many keys a table is never looked through for keys to forget.
constexpr size_t kPruneAbove = 4096;

}  // namespace

UnreadAnswers::UnreadAnswers(const ConnectionLimits& limits, Clock clock)
    : address_{limits.unreadAnswersPerAddress, limits.unreadForgiveMsPerAddress},
      network_{limits.unreadAnswersPerNetwork, limits.unreadForgiveMsPerNetwork},
      clock_(std::move(clock)) {}

void UnreadAnswers::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

int64_t UnreadAnswers::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

void UnreadAnswers::Dropped(const std::string& address, const std::string& network) {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  Add(byAddress_, address, address_, now);
  Add(byNetwork_, network, network_, now);
}

int64_t UnreadAnswers::WaitMs(const std::string& address, const std::string& network) const {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  return std::max(Wait(byAddress_, address, address_, now), Wait(byNetwork_, network, network_, now));
}

size_t UnreadAnswers::Remembered() const {
  std::lock_guard lock(mutex_);
  return byAddress_.clearAt.size() + byNetwork_.clearAt.size();
}

void UnreadAnswers::Add(Table& table, const std::string& key, const Policy& policy, int64_t now) {
  if (policy.unread <= 0) return;  // no bound
  Prune(table, policy, now);
  int64_t& clearAt = table.clearAt[key];
  clearAt = std::max(clearAt, now) + policy.forgiveMs;
}

int64_t UnreadAnswers::Wait(const Table& table, const std::string& key, const Policy& policy, int64_t now) {
  if (policy.unread <= 0) return 0;
  const auto it = table.clearAt.find(key);
  if (it == table.clearAt.end()) return 0;
  return std::max<int64_t>(0, it->second - now - (policy.unread - 1) * policy.forgiveMs);
}

void UnreadAnswers::Prune(Table& table, const Policy& policy, int64_t now) {
  if (table.clearAt.size() < std::max(table.pruneAt, kPruneAbove) && now < table.pruneAtMs) return;
  std::erase_if(table.clearAt, [now](const auto& entry) { return entry.second <= now; });
  table.pruneAt = 2 * table.clearAt.size();
  // By then the keys an address's allowance covers now have been forgiven.
  table.pruneAtMs = now + policy.unread * policy.forgiveMs;
}

}  // namespace platform::listener
