/*
 * Scans /proc/self/status for the VmHWM line and converts its kilobytes to bytes; it returns 0
 * when the line is absent.
 */
#include "testing/PeakMemory.h"

#include <fstream>
#include <string>

namespace qtv::testing {

size_t PeakMemoryBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  return 0;
}

}  // namespace qtv::testing
