/*
 * Listens on a loopback port the kernel picks, and serves from one background thread that accepts
 * a connection, talks to it, closes it, then waits for the next. Each talk ends when the client
 * leaves, a send fails, the lifetime passes or the byte budget runs out. The destructor sets the
 * shared stop flag, then joins the thread before closing the listener. The mode chooses between
 * bulk nonblocking sends of the endless chunk and single bytes of the greeting line, one per
 * interval.
 */
#include "invite/tests/HostileSmtpPeer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace invite::testing {

namespace {
constexpr char kLine[] = "220 hostile.test ESMTP\r\n";
// One endless reply: every line a continuation, 1,000 lines at a time.
std::string EndlessChunk() {
  std::string chunk;
  for (int i = 0; i < 1000; ++i) chunk += "220-hostile.test says more and more and more\r\n";
  return chunk;
}
}  // namespace

HostileSmtpPeer::HostileSmtpPeer(Mode mode, std::chrono::milliseconds interval,
                                 std::chrono::milliseconds lifetime, size_t byteBudget)
    : mode_(mode), interval_(interval), lifetime_(lifetime), byteBudget_(byteBudget) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  // Port 0 lets the kernel choose; getsockname then reads the chosen port back. On any failure
  // port_ stays 0, so Started() is false and no thread runs.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

// Joining before close keeps the serving thread from polling a descriptor that is already closed.
HostileSmtpPeer::~HostileSmtpPeer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

SmtpServer HostileSmtpPeer::Server() const {
  SmtpServer server;
  server.host = "127.0.0.1";
  server.port = port_;
  server.security = SmtpSecurity::kStartTls;
  return server;
}

void HostileSmtpPeer::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // The 50 ms timeout lets the loop see stop_ even when no client ever connects.
    if (poll(&p, 1, 50) <= 0) continue;
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    Talk(fd);
    close(fd);
  }
}

void HostileSmtpPeer::Talk(int fd) {
  const auto end = std::chrono::steady_clock::now() + lifetime_;
  const std::string endless = EndlessChunk();
  size_t next = 0;  // the trickle's place in its line
  size_t budget = byteBudget_;
  while (!stop_ && budget > 0 && std::chrono::steady_clock::now() < end) {
    // Whatever the client says is read and ignored; a client that has gone ends the talk.
    char in[512];
    while (recv(fd, in, sizeof in, MSG_DONTWAIT) > 0) {
    }
    pollfd p{fd, static_cast<short>(mode_ == Mode::kEndlessReply ? POLLOUT : 0), 0};
    if (mode_ == Mode::kEndlessReply) {
      if (poll(&p, 1, 50) <= 0) continue;
      if (p.revents & (POLLERR | POLLHUP)) return;
      // Capped by the remaining budget, so the total sent never exceeds byteBudget_; only bytes
      // the kernel accepted are counted.
      const long n = send(fd, endless.data(), std::min(endless.size(), budget), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno != EAGAIN) return;
      if (n > 0) {
        sent_ += static_cast<size_t>(n);
        budget -= static_cast<size_t>(n);
      }
      continue;
    }
    if (send(fd, kLine + next, 1, MSG_NOSIGNAL) != 1) return;
    ++sent_;
    --budget;
    // kLine holds 24 characters without its terminator, so next runs 0 to 23 and then wraps to 0,
    // repeating the greeting.
    next = (next + 1) % (sizeof kLine - 1);
    // Sleeps in short steps so that the peer stops promptly.
    for (auto wake = std::chrono::steady_clock::now() + interval_;
         !stop_ && std::chrono::steady_clock::now() < wake;)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace invite::testing
