#pragma once
// The command line of the window benchmarks: a painted run takes a few frames, so unless told
// otherwise each measure runs for 2 s, some fifty runs, and one late frame does not decide it.
#include <cstring>
#include <vector>

namespace bench {

inline std::vector<char*> WithMinTime(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char minTime[] = "--benchmark_min_time=2";
  bool timed = false;
  for (char* a : args) timed = timed || std::strncmp(a, "--benchmark_min_time", 20) == 0;
  if (!timed) args.push_back(minTime);
  return args;
}

}  // namespace bench
