#pragma once
// A stand-in server a load benchmark attacks in a process of its own, so that the processor time it
// uses is its own, and that time measured over an attack (a server of another build too, by its pid).
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "bench/StandInLoad.h"
#include "testing/CpuTime.h"

namespace bench::load {

// A server of the stand-in's services in a process of its own: the port it listens on, 0 when it did
// not start. It ends with this process.
inline int StartServerProcess(int* pid) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 0;
  *pid = fork();
  if (*pid < 0) return 0;
  if (*pid == 0) {
    close(pipeFds[0]);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    StandIn standIn;
    int port = standIn.Start({kOwner}) ? standIn.Port() : 0;
    [[maybe_unused]] auto written = write(pipeFds[1], &port, sizeof port);
    close(pipeFds[1]);
    for (;;) pause();
  }
  close(pipeFds[1]);
  int port = 0;
  if (read(pipeFds[0], &port, sizeof port) != sizeof port) port = 0;
  close(pipeFds[0]);
  return port;
}

// The server's processor time and the wall time from its start to its Stop (before the attack's
// clients have let go, which may take them a while).
class ServerTime {
public:
  using Clock = std::chrono::steady_clock;

  explicit ServerTime(int pid) : pid_(pid), cpu_(qtv::testing::ProcessCpuTime(pid)), start_(Clock::now()) {}
  void Stop() {
    seconds_ = std::chrono::duration<double>(Clock::now() - start_).count();
    cpuSeconds_ = std::chrono::duration<double>(qtv::testing::ProcessCpuTime(pid_) - cpu_).count();
  }
  double Seconds() const { return seconds_; }
  void Print() const {
    std::printf("  the server used %.1f s of processor time over %.0f s (%.2f of a processor)\n", cpuSeconds_,
                seconds_, cpuSeconds_ / seconds_);
  }

private:
  const int pid_;
  const std::chrono::nanoseconds cpu_;
  const Clock::time_point start_;
  double seconds_ = 0, cpuSeconds_ = 0;
};

}  // namespace bench::load
