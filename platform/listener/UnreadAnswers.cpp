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

int CountOf(const std::unordered_map<std::string, int>& counts, const std::string& key) {
  const auto it = counts.find(key);
  return it == counts.end() ? 0 : it->second;
}

void Uncount(std::unordered_map<std::string, int>& counts, const std::string& key) {
  auto it = counts.find(key);
  if (it != counts.end() && --it->second <= 0) counts.erase(it);
}

}  // namespace

bool UnreadAnswers::LeftUnread(const ClosedAnswer& answer) {
  if (answer.bytes <= answer.acknowledged + kTakenBytes) return false;
  if (answer.byClient) return true;
  // Its program read once its client acknowledged past its window, or past where the window was seen
  // shut: a reader's system holds about the window it offers, not twice it as one that reads nothing.
  const bool read = answer.acknowledged > answer.window + kPackedBytes ||
                    (answer.windowShut && answer.acknowledged > answer.acknowledgedWhenShut + kPackedBytes);
  return !read && (answer.owing || answer.ageMs >= kFirstTakeMs);
}

UnreadAnswers::UnreadAnswers(Clock clock) : clock_(std::move(clock)) {
  byAddress_.keptMs = kLeftLatelyMs;
}

void UnreadAnswers::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

int64_t UnreadAnswers::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

int64_t UnreadAnswers::Begin(const std::string& address, const std::string& network, UnreadPlace* place) {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  const bool unforgiven = Unforgiven(byAddress_, address, kAddressPolicy, now) > 0;
  // Its connections that owe count as answers it may yet leave.
  const int owed = CountOf(owing_, address);
  int64_t wait = Wait(byAddress_, address, kAddressPolicy, now, owed);
  const int64_t networkWait = Wait(byNetwork_, network, kNetworkPolicy, now);
  const bool turn = networkWait > 0 && !LeftLately(byAddress_, address, now);
  if (networkWait > 0 && !turn) {
    // An address that left answers unread lately waits with its network.
    wait = std::max(wait, networkWait);
  } else if (turn) {
    // One that left none goes a connection at a time, and takes one of its network's turns: those held
    // by connections under way and those spent lately, six in all.
    if (owed > 0) wait = std::max(wait, kCleanTurnMs);
    const int held = CountOf(turns_, network);
    wait = std::max(wait, Wait(cleanTurns_, network, kCleanTurnPolicy, now, held));
    if (held >= kCleanTurns) wait = std::max(wait, kCleanTurnMs);
  }
  if (wait > 0) return wait;
  place->owing = unforgiven || turn;
  place->turn = turn;
  if (place->owing) ++owing_[address];
  if (place->turn) ++turns_[network];
  return 0;
}

void UnreadAnswers::Settled(const std::string& address, const std::string& network, UnreadPlace* place) {
  std::lock_guard lock(mutex_);
  if (place->owing) Uncount(owing_, address);
  if (place->turn) Uncount(turns_, network);
  *place = {};
}

void UnreadAnswers::Dropped(const std::string& address, const std::string& network) {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  // Its network counts it only up to its share, however many it leaves.
  if (Unforgiven(byAddress_, address, kAddressPolicy, now) < kAddressShareOfNetwork)
    Add(byNetwork_, network, kNetworkPolicy, now);
  // A clean address's first answer left while its network waits spends one of the network's turns for
  // a while, whether or not the connection that left it took one: a fresh address for each answer
  // dropped costs the network its turns, not its neighbours' requests.
  const bool clean = !LeftLately(byAddress_, address, now);
  Add(byAddress_, address, kAddressPolicy, now);
  if (clean && Wait(byNetwork_, network, kNetworkPolicy, now) > 0)
    Add(cleanTurns_, network, kCleanTurnPolicy, now);
}

size_t UnreadAnswers::Remembered() const {
  std::lock_guard lock(mutex_);
  return byAddress_.clearAt.size() + byNetwork_.clearAt.size() + cleanTurns_.clearAt.size() + owing_.size() +
         turns_.size();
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

bool UnreadAnswers::LeftLately(const Table& table, const std::string& key, int64_t now) {
  const auto it = table.clearAt.find(key);
  return it != table.clearAt.end() && it->second + table.keptMs > now;
}

void UnreadAnswers::Prune(Table& table, const UnreadPolicy& policy, int64_t now) {
  if (table.clearAt.size() < std::max(table.pruneAt, kPruneAbove) && now < table.pruneAtMs) return;
  std::erase_if(table.clearAt,
                [&table, now](const auto& entry) { return entry.second + table.keptMs <= now; });
  table.pruneAt = 2 * table.clearAt.size();
  // By then the keys an allowance covers now have been forgiven, however far the ceiling let them go,
  // and remembered as long as they are kept.
  table.pruneAtMs = now + (policy.unread - 1) * policy.forgiveMs + policy.longestWaitMs + table.keptMs;
}

}  // namespace platform::listener
