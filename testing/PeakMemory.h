#pragma once
// Test support: how much memory this process has held at most so far (the kernel's high-water mark
// of its resident set, VmHWM), in bytes; 0 where the kernel does not say.
#include <cstddef>

namespace qtv::testing {

size_t PeakMemoryBytes();

}  // namespace qtv::testing
