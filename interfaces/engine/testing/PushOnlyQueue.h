#pragma once
// Base of test queues for the company search, which only ever pushes: every other operation of
// the queue answers as an inactive, never-cancelled queue with nothing to take.
#include "interfaces/engine/ISynchQuery.h"

namespace engine::testing {

class PushOnlyQueue : public ISynchQuery {
public:
  bool Pop(std::string&, std::uint32_t) override { return false; }
  void SetActive(int) override {}
  void Cancel() override {}
  bool IsActive() override { return false; }
  bool WaitSignal() override { return false; }
  bool Signal() override { return false; }
};

}  // namespace engine::testing
