#pragma once
// Milliseconds on the steady clock: for waits, deadlines and counts over time, which must not jump
// when someone sets the system's time. Its zero is arbitrary; only differences mean anything.
#include <cstdint>

namespace platform {

int64_t SteadyMs();

}  // namespace platform
