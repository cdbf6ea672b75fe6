#pragma once
// Test support: the processor time this process has used so far, all its threads together. What a
// piece of work costs, measured so that a busy machine, which stretches the time on the clock, does
// not stretch it.
#include <chrono>

namespace qtv::testing {

std::chrono::nanoseconds ProcessCpuTime();
// The same for another process of this machine (a server a benchmark attacks), from /proc; zero when
// it cannot be read.
std::chrono::nanoseconds ProcessCpuTime(int pid);

}  // namespace qtv::testing
