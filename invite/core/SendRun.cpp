/*
 * Runs one sending of the invitation on a worker thread and lets the caller wait for it, cancel it
 * and join it.
 */
#include "invite/core/SendRun.h"

#include <chrono>
#include <system_error>

namespace invite {

namespace {

constexpr char kThreadFailed[] = "发送线程无法启动，请关闭其他程序后再试";

std::thread StartThread(std::function<void()> body) {
  return std::thread(std::move(body));
}

}  // namespace

SendRun::SendRun(CInvite& invite, ThreadStarter starter)
    : invite_(invite), starter_(starter ? std::move(starter) : ThreadStarter(StartThread)) {}

SendRun::~SendRun() {
  Cancel();
  Join();
}

bool SendRun::Start(std::string subject, std::string postscript, std::function<void()> done) {
  try {
    worker_ = starter_(
        [this, subject = std::move(subject), postscript = std::move(postscript), done = std::move(done)] {
          // The worker gets the shared cancel object, so Cancel can interrupt the SMTP session.
          report_ = invite_.SendInviteMail(subject, postscript, &cancel_);
          {
            std::lock_guard lock(mutex_);
            over_ = true;
          }
          ended_.notify_all();
          if (done) done();
        });
  } catch (const std::system_error&) {
    report_ = {};
    report_.error = kThreadFailed;
    std::lock_guard lock(mutex_);
    over_ = true;
    return false;
  }
  return true;
}

bool SendRun::WaitFor(int ms) {
  std::unique_lock lock(mutex_);
  return ended_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return over_; });
}

void SendRun::Join() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace invite
