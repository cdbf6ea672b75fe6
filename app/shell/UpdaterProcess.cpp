#include "app/shell/UpdaterProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

extern char** environ;

// A thread of its own waits for the process to end without reaping it (WNOWAIT), then reaps it
// under the lock the signals are sent under: a signal never reaches a process that took the
// reaped one's number.
struct UpdaterProcess::Child {
  explicit Child(pid_t p) : pid(p) {}

  bool Ended() const {
    std::lock_guard<std::mutex> lock(mutex);
    return ended;
  }
  void Signal(int signal) const {
    std::lock_guard<std::mutex> lock(mutex);
    if (!ended) kill(pid, signal);
  }
  // True when it ended within the time.
  bool WaitForEnd(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex);
    return endedChanged.wait_for(lock, timeout, [this] { return ended; });
  }
  void WaitForEnd() const {
    std::unique_lock<std::mutex> lock(mutex);
    endedChanged.wait(lock, [this] { return ended; });
  }
  void Reap() {
    siginfo_t info{};
    // Fails only when the process is not this one's child any more (reaped elsewhere): ended too.
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) == -1 && errno == EINTR) {
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      waitpid(pid, nullptr, WNOHANG);
      ended = true;
    }
    endedChanged.notify_all();
  }

  const pid_t pid;
  mutable std::mutex mutex;
  mutable std::condition_variable endedChanged;
  bool ended = false;
};

UpdaterProcess& UpdaterProcess::Instance() {
  static UpdaterProcess instance;
  return instance;
}

bool UpdaterProcess::Running() const {
  return child_ && !child_->Ended();
}

pid_t UpdaterProcess::Pid() const {
  return Running() ? child_->pid : 0;
}

bool UpdaterProcess::Start(const std::string& program) {
  if (Running()) return true;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  child_ = std::make_shared<Child>(pid);
  // The thread holds the process's record, so it may outlive this object.
  std::thread([child = child_] { child->Reap(); }).detach();
  return true;
}

bool UpdaterProcess::CloseStarted(int timeoutMs) {
  if (!Running()) return true;
  child_->Signal(SIGTERM);
  if (child_->WaitForEnd(std::chrono::milliseconds(timeoutMs))) return true;
  child_->Signal(SIGKILL);
  child_->WaitForEnd();
  return true;
}
