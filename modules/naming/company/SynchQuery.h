#pragma once
// The bounded blocking queue of the company-name search: the engine's search pushes candidates on a
// producer thread, the company page's builder pops them on a consumer thread, and the wait box's
// stop button cancels. One queue per run; every user of a run holds a share of it, so the queue
// outlives whichever of them ends last.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "interfaces/engine/ISynchQuery.h"

class CSynchQuery final : public ISynchQuery {
public:
  static constexpr int kCapacity = 20000;
  static constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;  // a time-out that never expires
  static constexpr std::uint32_t kSignalWaitMs = 10000;
  // The thread's last error after a false answer.
  static constexpr int kErrorTimeout = 1460;
  static constexpr int kErrorCancelled = 1223;
  static constexpr int kErrorDatabaseFull = 4314;

  CSynchQuery() = default;
  CSynchQuery(const CSynchQuery&) = delete;
  CSynchQuery& operator=(const CSynchQuery&) = delete;

  bool Pop(std::string& out, std::uint32_t timeoutMs) override;
  bool Push(const std::string& item, std::uint32_t timeoutMs) override;
  void SetActive(int active) override;
  // Also wakes every thread waiting in Pop or WaitSignal; they answer false.
  void Cancel() override;
  bool IsActive() override;
  bool WaitSignal() override;
  bool Signal() override;
  virtual ~CSynchQuery();

  // Appends the run's last item even when the queue is full, so an end mark is never lost; false
  // only once cancelled.
  bool PushFinal(const std::string& item);

  bool IsCancelled() const { return cancelled_.load(); }
  size_t Size();
  // The calling thread's error code of its last false answer (0 when none yet).
  static int LastError();

private:
  // Waits with the lock held until `ready` or cancel; false on time-out or cancel.
  template <class Ready>
  bool WaitFor(std::unique_lock<std::mutex>& lock, std::uint32_t timeoutMs, Ready ready);

  std::atomic<int> cancelled_{0};
  std::atomic<int> active_{0};
  // Held only to look at or change the list, never while waiting, so taking it never waits long:
  // a time-out bounds only the wait for an item or a signal.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> items_;
  int signals_ = 0;  // counts raised by Signal, not yet taken by WaitSignal
};

// The process-wide queue of the current company run, made on first use (safe from any thread).
std::shared_ptr<CSynchQuery> GetSynchQuery();
// Forgets the process-wide queue; threads still holding it keep it until they let go.
void ReleaseSynchQuery();
