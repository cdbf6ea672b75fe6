#pragma once
// Test support: the processor time this process has used so far, all its threads together. What a
// piece of work costs, measured so that a busy machine, which stretches the time on the clock, does
// not stretch it.
#include <chrono>

namespace qtv::testing {

std::chrono::nanoseconds ProcessCpuTime();

}  // namespace qtv::testing
