#include "testing/CpuTime.h"

#include <unistd.h>

#include <ctime>
#include <sstream>
#include <string>

#include "platform/core/FileText.h"

namespace qtv::testing {

std::chrono::nanoseconds ProcessCpuTime() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

std::chrono::nanoseconds ProcessCpuTime(int pid) {
  const std::string stat = platform::ReadFileText("/proc/" + std::to_string(pid) + "/stat").value_or("");
  // pid (name) state ...: the name may hold spaces and parentheses, so fields count from its end;
  // utime and stime are the 14th and 15th fields, in clock ticks.
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return {};
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string field;
  for (int i = 3; i < 14 && fields >> field; ++i) {
  }
  long long user = 0, system = 0;
  if (!(fields >> user >> system)) return {};
  const long ticks = sysconf(_SC_CLK_TCK);
  return std::chrono::nanoseconds((user + system) * 1000000000LL / (ticks > 0 ? ticks : 100));
}

}  // namespace qtv::testing
