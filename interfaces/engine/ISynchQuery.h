#pragma once
// The cross-thread text queue into which the company-name search hands its candidates. The naming
// module implements and owns it (CSynchQuery); the engine only pushes. Both libraries call it by
// its table of operations, so the order below is part of the contract.
#include <cstdint>
#include <string>

struct ISynchQuery {
  // Takes the oldest item into `out`; false (out unchanged) when the queue was cancelled or no
  // item arrived within the time-out.
  virtual bool Pop(std::string& out, std::uint32_t timeoutMs) = 0;
  // Queues the item; false when the queue was cancelled, its lock was not obtained within the
  // time-out, or it is full (the item is dropped then).
  virtual bool Push(const std::string& item, std::uint32_t timeoutMs) = 0;
  virtual void SetActive(int active) = 0;
  // Every later Push and Pop fails at once.
  virtual void Cancel() = 0;
  virtual bool IsActive() = 0;
  // A bare signal without an item, only while active.
  virtual bool WaitSignal() = 0;
  virtual bool Signal() = 0;

protected:
  ~ISynchQuery() = default;  // never deleted through this interface
};
