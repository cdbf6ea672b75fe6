#pragma once
// Test support: a hostile mail server on loopback, for the SMTP client's limits. It takes one
// connection at a time and, before any TLS, either never ends its greeting (an endless run of
// "220-" lines as fast as the client reads them) or sends its greeting one byte per interval and
// nothing else. It stops on its own after its lifetime or its byte budget, so a client without
// limits still ends, later and after having read a lot: the tests stay bounded either way.
#include <atomic>
#include <chrono>
#include <thread>

#include "invite/core/Smtp.h"

namespace invite::testing {

class HostileSmtpPeer {
public:
  enum class Mode { kEndlessReply, kTrickle };

  explicit HostileSmtpPeer(Mode mode, std::chrono::milliseconds interval = std::chrono::seconds(1),
                           std::chrono::milliseconds lifetime = std::chrono::seconds(10),
                           size_t byteBudget = 64u << 20);
  ~HostileSmtpPeer();
  HostileSmtpPeer(const HostileSmtpPeer&) = delete;
  HostileSmtpPeer& operator=(const HostileSmtpPeer&) = delete;

  bool Started() const { return port_ > 0; }
  // Where a client connects (STARTTLS, which it never gets to).
  SmtpServer Server() const;
  // How many bytes the peer managed to send, over every connection so far.
  size_t BytesSent() const { return sent_.load(); }
  int Connections() const { return connections_.load(); }

private:
  void Serve();
  void Talk(int fd);

  Mode mode_;
  std::chrono::milliseconds interval_, lifetime_;
  size_t byteBudget_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> sent_{0};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

}  // namespace invite::testing
