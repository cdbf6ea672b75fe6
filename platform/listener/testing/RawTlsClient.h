#pragma once
// Test support: a client that speaks to the server byte by byte, from a chosen loopback address, so
// tests can play slow, large or malformed clients that no HTTP library would be.
#include <openssl/ssl.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::listener::testing {

// How a client's socket is set up before it connects. Loopback carries 64 KB segments and buffers
// generously; a client that reads nothing over a real link is seen by the server as a small window
// of Ethernet-sized segments.
struct SocketShape {
  int receiveBuffer = 0;          // bytes; 0: the system's
  bool ethernetSegments = false;  // segments of 1460 bytes (an Ethernet link's)
};

// Shapes a socket not yet connected as `shape` says (the window and the segment size are agreed on in
// the handshake).
void ShapeSocket(int fd, const SocketShape& shape);

class RawTlsClient {
public:
  RawTlsClient() = default;
  ~RawTlsClient();
  RawTlsClient(const RawTlsClient&) = delete;
  RawTlsClient& operator=(const RawTlsClient&) = delete;

  // Opens a TCP connection from `source` (any 127.x.y.z) to 127.0.0.1:port.
  bool Connect(const std::string& source, int port, const SocketShape& shape = {});
  // The port the connection is made from (0 before it is).
  int LocalPort() const;
  // The TLS handshake (the server's certificate is not checked: only our own server is reached);
  // false when the server closed or did not answer within 20 s.
  bool Handshake();
  // Sends all bytes; false when the server closed or stopped reading for two seconds.
  bool Send(std::string_view bytes);
  // Sends nothing more (shutdown SHUT_WR), as a client that has asked all it will; reading goes on.
  void HalfClose();
  // True when the server has sent part of an answer, or closed, within the time.
  bool Readable(int timeoutMs);
  // Reads one answer (head and Content-Length body); empty when none came within the time.
  std::string ReadAnswer(int timeoutMs);
  // Waits until the server closes the connection; false when it is still open after the time.
  bool WaitClosed(int timeoutMs);
  // Reads and drops what the server sends without decrypting it, as fast as it comes, until `bytes`
  // have come, the connection ends or nothing comes for `timeoutMs`, adding what comes to `counted`
  // as it comes: a reader the server cannot outpace. The connection is of no further use for TLS.
  void Swallow(uint64_t bytes, int timeoutMs, std::atomic<uint64_t>& counted);
  // True when the server has not closed the connection (looked at without waiting). Whatever the
  // server sent is read and dropped, so the connection is of no further use for TLS.
  bool StillOpen();
  // True when the server has closed or reset the connection within the time, looked at without
  // reading anything.
  bool PeerGone(int timeoutMs = 0) const;

private:
  static constexpr int kStallSeconds = 2;  // what Send waits for the server to read on
  static constexpr int kHandshakeSeconds = 20;
  void SetTimeouts(int seconds);
  // Reads what the server sent into pending_: 1 when an answer's bytes came, 0 when nothing did
  // within the time, -1 when the connection ended.
  int Fill(int timeoutMs);

  int fd_ = -1;
  SSL_CTX* context_ = nullptr;
  SSL* ssl_ = nullptr;
  std::string pending_;
};

// Raises the open-file limit to its hard maximum; false when that stays below `needed`.
bool RaiseFileLimit(unsigned long needed);

// What the system holds to send on a server's sockets on `port` (this machine's, IPv4 and IPv6, from
// /proc/net/tcp), those to `clientPort` only when it is given: the sockets the server still has open,
// and those it has closed that the system has not let go (no file holds them any more), with what
// their send queues hold.
struct SendQueues {
  int open = 0, closed = 0;
  uint64_t openBytes = 0, closedBytes = 0;
};
SendQueues ServerSendQueues(int port, int clientPort = 0);

// The status code of an answer's first line, 0 when there is none.
int StatusOf(const std::string& answer);

}  // namespace platform::listener::testing
