#pragma once
// The upload thread of an SDK object: OnStart, then OnRun about every millisecond until stopped,
// then OnStop.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace VHDataSDK {

// The worker's view of the SDK object; each call receives the worker's thread id.
class IRun {
public:
  virtual void OnStart(unsigned long threadId) = 0;
  virtual void OnRun(unsigned long threadId) = 0;
  virtual void OnStop(unsigned long threadId) = 0;

protected:
  ~IRun() = default;
};

class CTcpWorkThread {
public:
  explicit CTcpWorkThread(IRun* run) : run_(run) {}
  ~CTcpWorkThread();
  CTcpWorkThread(const CTcpWorkThread&) = delete;
  CTcpWorkThread& operator=(const CTcpWorkThread&) = delete;

  // Starts the thread unless it runs already; false when it cannot be made.
  bool Start();
  bool IsStarted() const { return thread_.joinable(); }
  void Stop();
  bool IsStop() const { return stop_; }
  // Waits up to the given time for the thread to finish OnStop; true when it has.
  bool WaitFinished(int milliseconds);

private:
  void Run();

  IRun* run_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool finished_ = false;
};

}  // namespace VHDataSDK
