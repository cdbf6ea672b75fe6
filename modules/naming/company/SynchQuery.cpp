/*
 * Implements the search queue with one mutex and one condition variable shared by items and
 * signals, plus a cancel flag checked before and after each wait. A false answer records a
 * per-thread error code that LastError returns. GetSynchQuery hands out a process-wide instance
 * made on first use, and ReleaseSynchQuery drops it.
 */
#include "modules/naming/company/SynchQuery.h"

namespace {

// Kept per thread, so the producer's and consumer's failures do not overwrite each other.
thread_local int t_lastError = 0;

bool Fail(int error) {
  t_lastError = error;
  return false;
}

std::mutex g_instanceMutex;
std::shared_ptr<CSynchQuery> g_instance;

}  // namespace

CSynchQuery::~CSynchQuery() = default;

int CSynchQuery::LastError() {
  return t_lastError;
}

template <class Ready>
bool CSynchQuery::WaitFor(std::unique_lock<std::mutex>& lock, std::uint32_t timeoutMs, Ready ready) {
  // The wait predicate is also true on cancel, which is how Cancel wakes every waiter.
  const auto done = [&] { return cancelled_.load() || ready(); };
  if (timeoutMs == kInfinite) {
    changed_.wait(lock, done);
  } else if (!changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), done)) {
    return Fail(kErrorTimeout);
  }
  // Cancel wins over a ready item, so a cancelled Pop returns false even if items remain.
  return cancelled_.load() ? Fail(kErrorCancelled) : true;
}

bool CSynchQuery::Push(const std::string& item, std::uint32_t) {
  if (cancelled_.load()) return Fail(kErrorCancelled);
  std::unique_lock lock(mutex_);
  // Items and pending signals share the capacity, so 19999 items plus 1 signal count as full. The
  // time-out is ignored and Push never waits.
  if (static_cast<int>(items_.size()) + signals_ >= kCapacity) return Fail(kErrorDatabaseFull);
  items_.push_back(item);
  lock.unlock();
  changed_.notify_all();
  return true;
}

bool CSynchQuery::PushFinal(const std::string& item) {
  if (cancelled_.load()) return Fail(kErrorCancelled);
  std::unique_lock lock(mutex_);
  items_.push_back(item);
  lock.unlock();
  changed_.notify_all();
  return true;
}

bool CSynchQuery::Pop(std::string& out, std::uint32_t timeoutMs) {
  if (cancelled_.load()) return Fail(kErrorCancelled);
  std::unique_lock lock(mutex_);
  if (!WaitFor(lock, timeoutMs, [this] { return !items_.empty(); })) return false;
  out = std::move(items_.front());
  items_.pop_front();
  return true;
}

void CSynchQuery::Cancel() {
  // The flag is only ever set here and never cleared, so a cancelled queue stays cancelled.
  cancelled_.exchange(1);
  // Taking the lock orders the flag before any waiter's next look at it, so none sleeps through.
  { std::lock_guard lock(mutex_); }
  changed_.notify_all();
}

void CSynchQuery::SetActive(int active) {
  active_.store(active);
}

bool CSynchQuery::IsActive() {
  return active_.load() != 0;
}

bool CSynchQuery::WaitSignal() {
  if (!IsActive()) return false;
  std::unique_lock lock(mutex_);
  if (!WaitFor(lock, kSignalWaitMs, [this] { return signals_ > 0; })) return false;
  --signals_;
  return true;
}

bool CSynchQuery::Signal() {
  if (!IsActive()) return false;
  std::unique_lock lock(mutex_);
  if (static_cast<int>(items_.size()) + signals_ >= kCapacity) return Fail(kErrorDatabaseFull);
  ++signals_;
  lock.unlock();
  changed_.notify_all();
  return true;
}

size_t CSynchQuery::Size() {
  std::lock_guard lock(mutex_);
  return items_.size();
}

std::shared_ptr<CSynchQuery> GetSynchQuery() {
  std::lock_guard lock(g_instanceMutex);
  if (!g_instance) g_instance = std::make_shared<CSynchQuery>();
  return g_instance;
}

void ReleaseSynchQuery() {
  std::shared_ptr<CSynchQuery> last;
  {
    std::lock_guard lock(g_instanceMutex);
    // The old instance, if this was its last holder, is destroyed when last leaves scope, after
    // the global lock is released.
    last.swap(g_instance);
  }
}
