#include "statsdk/src/WorkThread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>

namespace VHDataSDK {

CTcpWorkThread::~CTcpWorkThread() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

bool CTcpWorkThread::Start() {
  if (thread_.joinable()) return true;
  stop_ = false;
  finished_ = false;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void CTcpWorkThread::Stop() {
  std::lock_guard lock(mutex_);
  stop_ = true;
  wake_.notify_all();
}

bool CTcpWorkThread::WaitFinished(int milliseconds) {
  std::unique_lock lock(mutex_);
  return wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return finished_; });
}

void CTcpWorkThread::Run() {
  const auto id = static_cast<unsigned long>(syscall(SYS_gettid));
  run_->OnStart(id);
  while (!stop_) {
    run_->OnRun(id);
    std::unique_lock lock(mutex_);
    if (!stop_) wake_.wait_for(lock, std::chrono::milliseconds(1));
  }
  run_->OnStop(id);
  std::lock_guard lock(mutex_);
  finished_ = true;
  wake_.notify_all();
}

}  // namespace VHDataSDK
