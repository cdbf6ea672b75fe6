#pragma once
// The cross-thread text queue into which the company-name search hands its candidates. The naming
// module implements and owns it; the engine only pushes.
#include <cstdint>
#include <string>

struct ISynchQuery {
  virtual ~ISynchQuery() = default;
  // Queues the item; false when the queue was cancelled, its lock was not obtained within the
  // time-out, or it is full (the item is dropped then).
  virtual bool Push(const std::string& item, std::uint32_t timeoutMs) = 0;
};
