#include "testing/CpuTime.h"

#include <ctime>

namespace qtv::testing {

std::chrono::nanoseconds ProcessCpuTime() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

}  // namespace qtv::testing
