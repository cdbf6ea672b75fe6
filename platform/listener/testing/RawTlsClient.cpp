/*
 * Drives a TLS client over a raw loopback socket for tests. Connect binds a chosen source address
 * and connects, and Handshake wraps the socket in an OpenSSL session; Send and Fill use that
 * session once it exists, while Swallow, StillOpen and PeerGone read or poll the descriptor
 * beneath it. Fill keeps decrypted bytes in pending_, which Readable and ReadAnswer share, so an
 * answer split across reads, or followed by the next one, stays whole. The socket's timeouts
 * switch between the handshake's long wait and the stall time that Send relies on. The free
 * functions read the process's file limit, the system's TCP tables and an answer's status line.
 */
#include "platform/listener/testing/RawTlsClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "platform/core/FileText.h"
#include "platform/core/SteadyClock.h"

namespace platform::listener::testing {

// Frees the SSL object before its context, then the descriptor; each is skipped when Connect or
// Handshake stopped before making it.
RawTlsClient::~RawTlsClient() {
  if (ssl_) SSL_free(ssl_);
  if (context_) SSL_CTX_free(context_);
  if (fd_ >= 0) close(fd_);
}

void ShapeSocket(int fd, const SocketShape& shape) {
  if (shape.receiveBuffer > 0)
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &shape.receiveBuffer, sizeof shape.receiveBuffer);
  if (shape.ethernetSegments) {
    // An Ethernet frame of 1500 bytes less 20 bytes of IP header and 20 of TCP header.
    const int segment = 1460;
    setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
  }
}

bool RawTlsClient::Connect(const std::string& source, int port, const SocketShape& shape) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  ShapeSocket(fd_, shape);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  // The port in `from` is zero, so the system picks the local port; LocalPort reports it and
  // ServerSendQueues matches it against the server's sockets.
  if (bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return false;
  // A blocking send or SSL_write that the server does not drain now fails after kStallSeconds
  // instead of hanging.
  SetTimeouts(kStallSeconds);
  return true;
}

int RawTlsClient::LocalPort() const {
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
  return ntohs(local.sin_port);
}

bool RawTlsClient::Handshake() {
  context_ = SSL_CTX_new(TLS_client_method());
  // When either object could not be made ssl_ stays null, and Send and Fill then work on the raw
  // socket.
  ssl_ = context_ ? SSL_new(context_) : nullptr;
  if (!ssl_) return false;
  SSL_set_fd(ssl_, fd_);
  // The listener's one reader does every handshake: on a machine busy with other test programs it may
  // come to this one only after seconds. A refusal closes the connection at once, so waiting long
  // costs nothing there.
  SetTimeouts(kHandshakeSeconds);
  const bool done = SSL_connect(ssl_) == 1;
  // Restored to the stall time whether the handshake succeeded or not.
  SetTimeouts(kStallSeconds);
  return done;
}

void RawTlsClient::SetTimeouts(int seconds) {
  timeval timeout{seconds, 0};
  setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

bool RawTlsClient::Send(std::string_view bytes) {
  // TLS writes go through OpenSSL's own write(): one to a connection the server has closed raises
  // SIGPIPE, which must make it fail, not end the test program. The signal is held back meanwhile
  // and taken if it came.
  sigset_t pipe, before, pending;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  sigpending(&pending);
  // A SIGPIPE already pending before this call is left alone: only one raised by these writes is
  // taken below.
  const bool alreadyPending = sigismember(&pending, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &before);
  bool sent = true;
  // Partial writes are resumed from where they stopped; a result of zero or less (closed, reset or
  // timed out) ends the loop with false.
  while (sent && !bytes.empty()) {
    const int n = ssl_ ? SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()))
                       : static_cast<int>(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    if (n > 0)
      bytes.remove_prefix(static_cast<size_t>(n));
    else
      sent = false;
  }
  sigpending(&pending);
  if (!alreadyPending && sigismember(&pending, SIGPIPE)) {
    const timespec none{};
    // A zero timeout takes the pending signal without waiting, so restoring the mask does not
    // deliver it.
    sigtimedwait(&pipe, nullptr, &none);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return sent;
}

void RawTlsClient::HalfClose() {
  shutdown(fd_, SHUT_WR);
}

int RawTlsClient::Fill(int timeoutMs) {
  const int64_t end = platform::SteadyMs() + timeoutMs;
  for (;;) {
    // Bytes already decrypted inside OpenSSL leave nothing for poll to see on the socket, so the
    // wait is skipped.
    if (!ssl_ || SSL_pending(ssl_) == 0) {
      pollfd p{fd_, POLLIN, 0};
      // The remaining time is clamped at zero, because a negative poll timeout would wait without
      // end.
      if (poll(&p, 1, static_cast<int>(std::max<int64_t>(end - platform::SteadyMs(), 0))) <= 0) return 0;
    }
    // Without TLS it reports readability only; nothing is read into pending_.
    if (!ssl_) return 1;
    // Without waiting: what arrives may be only TLS housekeeping (session tickets), no answer.
    const int flags = fcntl(fd_, F_GETFL);
    fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    char buffer[16384];
    const int n = SSL_read(ssl_, buffer, sizeof buffer);
    const int error = SSL_get_error(ssl_, n);
    // Blocking mode is restored so that later calls keep the socket timeouts.
    fcntl(fd_, F_SETFL, flags);
    if (n > 0) {
      pending_.append(buffer, static_cast<size_t>(n));
      return 1;
    }
    // WANT_READ means only a partial record or housekeeping came; a close or any other error ends
    // the connection.
    if (error != SSL_ERROR_WANT_READ) return -1;
    if (platform::SteadyMs() >= end) return 0;
  }
}

bool RawTlsClient::Readable(int timeoutMs) {
  return !pending_.empty() || Fill(timeoutMs) != 0;
}

std::string RawTlsClient::ReadAnswer(int timeoutMs) {
  const int64_t end = platform::SteadyMs() + timeoutMs;
  std::string& in = pending_;
  for (;;) {
    // Only the first head in pending_ counts; the bytes of any later answer stay for the next
    // call.
    const size_t headEnd = in.find("\r\n\r\n");
    if (headEnd != std::string::npos) {
      size_t length = 0;
      const size_t at = in.find("Content-Length: ");
      // 16 is the length of "Content-Length: ". The header is looked for only before the blank
      // line, so body text is never taken for it. Example: 38 head bytes and a length of 5 need 43
      // bytes buffered.
      if (at != std::string::npos && at < headEnd) length = std::strtoul(in.c_str() + at + 16, nullptr, 10);
      // An interim answer (100 Continue) has no body.
      if (in.compare(0, 12, "HTTP/1.1 100") == 0) length = 0;
      if (in.size() >= headEnd + 4 + length) {
        std::string answer = in.substr(0, headEnd + 4 + length);
        in.erase(0, answer.size());
        return answer;
      }
    }
    // On a timeout or a close it returns empty, and a partial answer stays in pending_.
    if (Fill(static_cast<int>(std::max<int64_t>(end - platform::SteadyMs(), 0))) <= 0) return {};
  }
}

bool RawTlsClient::WaitClosed(int timeoutMs) {
  const int64_t end = platform::SteadyMs() + timeoutMs;
  while (platform::SteadyMs() < end) {
    if (!StillOpen()) return true;
    pollfd p{fd_, POLLIN, 0};
    // Waits at most 50 ms and wakes early when data or a close arrives; StillOpen then decides.
    poll(&p, 1, 50);
  }
  return false;
}

void RawTlsClient::Swallow(uint64_t bytes, int timeoutMs, std::atomic<uint64_t>& counted) {
  // Reads ciphertext past ssl_, so `counted` includes TLS record overhead.
  std::string buffer(1 << 20, '\0');
  for (uint64_t got = 0; got < bytes;) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return;
    const ssize_t n = recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    // Zero is an orderly close; a would-block after poll woke just tries again.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return;
    if (n < 0) continue;
    got += static_cast<uint64_t>(n);
    // Updated on each read so another thread sees the progress as it happens.
    counted += static_cast<uint64_t>(n);
  }
}

bool RawTlsClient::StillOpen() {
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) continue;  // session tickets and the like; not looked at
    // True only when everything has been drained and the next read would block; a close (0) or an
    // error gives false.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

bool RawTlsClient::PeerGone(int timeoutMs) const {
  // POLLRDHUP reports the peer's shutdown without reading any data; POLLHUP and POLLERR are
  // reported even though they are not asked for.
  pollfd p{fd_, POLLRDHUP, 0};
  return poll(&p, 1, timeoutMs) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool RaiseFileLimit(unsigned long needed) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  // The soft limit is raised to the hard one; the result compares that maximum with `needed`.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur >= needed;
}

SendQueues ServerSendQueues(int port, int clientPort) {
  SendQueues queues;
  // A table that cannot be read counts as empty.
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::istringstream lines(platform::ReadFileText(table).value_or(""));
    std::string line;
    std::getline(lines, line);  // the column names
    while (std::getline(lines, line)) {
      // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
      std::istringstream fields(line);
      std::string slot, local, remote, state, queued, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queued >> timer >> retransmits >> uid >> timeout >> inode;
      const size_t colon = local.rfind(':'), remoteColon = remote.rfind(':');
      // Ports in the table are hexadecimal: port 8443 appears as 20FB.
      if (colon == std::string::npos || std::strtol(local.c_str() + colon + 1, nullptr, 16) != port) continue;
      // A clientPort of zero matches every remote end.
      if (clientPort && (remoteColon == std::string::npos ||
                         std::strtol(remote.c_str() + remoteColon + 1, nullptr, 16) != clientPort))
        continue;
      if (state == "0A" || state == "06") continue;  // the listening socket; TIME_WAIT holds nothing
      const uint64_t bytes = std::strtoull(queued.c_str(), nullptr, 16);  // tx_queue, before the ':'
      if (inode == "0") {
        ++queues.closed;
        queues.closedBytes += bytes;
      } else {
        ++queues.open;
        queues.openBytes += bytes;
      }
    }
  }
  return queues;
}

int StatusOf(const std::string& answer) {
  // "HTTP/1.1 200 OK" gives 200: atoi starts at offset 9 and stops at the space, and the 12-byte
  // minimum makes sure the three digits are there.
  return answer.size() >= 12 && answer.compare(0, 5, "HTTP/") == 0 ? std::atoi(answer.c_str() + 9) : 0;
}

}  // namespace platform::listener::testing
