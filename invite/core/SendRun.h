#pragma once
// One sending of the invitation off the window's thread. Start runs CInvite::SendInviteMail on a
// worker thread of its own and calls `done` on that thread as the worker's last act; Cancel, from
// any thread, wakes the worker's blocked connect, read or write, so the sending ends at once. Join
// waits for the worker; the destructor cancels and joins, so no worker outlives its run. While a
// run is on, its CInvite (the recipients above all) belongs to the worker: the caller touches it
// again only after Join.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "invite/core/Invite.h"
#include "invite/core/Smtp.h"

namespace invite {

class SendRun {
public:
  // Starts a thread running the body; throws std::system_error when it cannot (tests fail it).
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;

  explicit SendRun(CInvite& invite, ThreadStarter starter = {});
  ~SendRun();
  SendRun(const SendRun&) = delete;
  SendRun& operator=(const SendRun&) = delete;

  // One run per object. False when the worker could not start: `done` is not called and Report()
  // says why.
  bool Start(std::string subject, std::string postscript, std::function<void()> done);
  // Waits at most `ms` for the worker to end; true when it has.
  bool WaitFor(int ms);
  void Cancel() { cancel_.Cancel(); }
  void Join();

  // After Join.
  const SendReport& Report() const { return report_; }

private:
  CInvite& invite_;
  ThreadStarter starter_;
  SmtpCancel cancel_;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool over_ = false;
  SendReport report_;  // the worker's until Join
};

}  // namespace invite
