#include "app/shell/UpdaterProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

UpdaterProcess& UpdaterProcess::Instance() {
  static UpdaterProcess instance;
  return instance;
}

bool UpdaterProcess::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  pid_ = 0;  // ended (and reaped) or not ours any more
  return false;
}

bool UpdaterProcess::Start(const std::string& program) {
  if (Running()) return true;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  pid_ = pid;
  return true;
}

bool UpdaterProcess::CloseStarted(int timeoutMs) {
  if (!Running()) return true;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!Running()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  bool killed = kill(pid_, SIGKILL) == 0;
  waitpid(pid_, nullptr, 0);
  pid_ = 0;
  return killed;
}
