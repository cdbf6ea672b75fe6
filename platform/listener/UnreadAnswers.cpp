#include "platform/listener/UnreadAnswers.h"

#include <algorithm>

#include "platform/core/SteadyClock.h"

namespace platform::listener {

namespace {

// Below this many keys a table is never looked through for keys to forget.
constexpr size_t kPruneAbove = 4096;

// The clean addresses' turns of a network that waits: this many at once, one more every so often.
constexpr UnreadPolicy kCleanTurnPolicy{UnreadAnswers::kCleanTurns, UnreadAnswers::kCleanTurnMs,
                                        UnreadAnswers::kCleanTurnMs};

}  // namespace

UnreadAnswers::UnreadAnswers(Clock clock) : clock_(std::move(clock)) {}

void UnreadAnswers::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

int64_t UnreadAnswers::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

int64_t UnreadAnswers::Begin(const std::string& address, const std::string& network, bool* owing) {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  const bool unforgiven = Unforgiven(byAddress_, address, kAddressPolicy, now) > 0;
  // Its connections that owe count as answers it may yet leave.
  const auto owed = owing_.find(address);
  int64_t wait = Wait(byAddress_, address, kAddressPolicy, now, owed == owing_.end() ? 0 : owed->second);
  const int64_t networkWait = Wait(byNetwork_, network, kNetworkPolicy, now);
  if (networkWait > 0) {
    // An address that left answers unread waits with its network; one that left none takes a turn.
    wait = std::max(wait, unforgiven ? networkWait : Wait(cleanTurns_, network, kCleanTurnPolicy, now));
    if (wait == 0) Add(cleanTurns_, network, kCleanTurnPolicy, now);
  }
  if (wait > 0) return wait;
  *owing = unforgiven;
  if (unforgiven) ++owing_[address];
  return 0;
}

void UnreadAnswers::Settled(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto it = owing_.find(address);
  if (it != owing_.end() && --it->second <= 0) owing_.erase(it);
}

void UnreadAnswers::Dropped(const std::string& address, const std::string& network) {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  // Its network counts it only up to its share, however many it leaves.
  if (Unforgiven(byAddress_, address, kAddressPolicy, now) < kAddressShareOfNetwork)
    Add(byNetwork_, network, kNetworkPolicy, now);
  Add(byAddress_, address, kAddressPolicy, now);
}

size_t UnreadAnswers::Remembered() const {
  std::lock_guard lock(mutex_);
  return byAddress_.clearAt.size() + byNetwork_.clearAt.size() + cleanTurns_.clearAt.size() + owing_.size();
}

void UnreadAnswers::Add(Table& table, const std::string& key, const UnreadPolicy& policy, int64_t now) {
  Prune(table, policy, now);
  int64_t& clearAt = table.clearAt[key];
  clearAt = std::min(std::max(clearAt, now) + policy.forgiveMs,
                     now + (policy.unread - 1) * policy.forgiveMs + policy.longestWaitMs);
}

int64_t UnreadAnswers::Wait(const Table& table, const std::string& key, const UnreadPolicy& policy,
                            int64_t now, int owed) {
  const auto it = table.clearAt.find(key);
  if (it == table.clearAt.end()) return 0;
  const int free = std::max(0, policy.unread - 1 - owed);
  return std::max<int64_t>(0, it->second - now - free * policy.forgiveMs);
}

int UnreadAnswers::Unforgiven(const Table& table, const std::string& key, const UnreadPolicy& policy,
                              int64_t now) {
  const auto it = table.clearAt.find(key);
  if (it == table.clearAt.end() || it->second <= now) return 0;
  return static_cast<int>((it->second - now + policy.forgiveMs - 1) / policy.forgiveMs);
}

void UnreadAnswers::Prune(Table& table, const UnreadPolicy& policy, int64_t now) {
  if (table.clearAt.size() < std::max(table.pruneAt, kPruneAbove) && now < table.pruneAtMs) return;
  std::erase_if(table.clearAt, [now](const auto& entry) { return entry.second <= now; });
  table.pruneAt = 2 * table.clearAt.size();
  // By then the keys an allowance covers now have been forgiven, however far the ceiling let them go.
  table.pruneAtMs = now + (policy.unread - 1) * policy.forgiveMs + policy.longestWaitMs;
}

}  // namespace platform::listener
