#pragma once
// Clients of the stand-in server's load benchmarks that take their answers at a pace of their own: a
// blocking TLS client that may ask for small records, keep-alive connections that ask for a large
// answer again and again and take each at a pace, and what they took.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/StandInLoad.h"

namespace bench::load {

constexpr int kReadTimeoutSeconds = 10;

// How a client takes an answer: all it can as soon as it comes, or `bytes` at a time with a pause of
// `everyMs` after each; how long it waits to ask again once refused or reset; and what its system
// takes before it reads (its receive buffer, 0: the system's), which over loopback's large segments is
// what it acknowledges at once; and how long it waits for its answer's next bytes before it gives up
// and connects again.
struct Pace {
  size_t bytes = 64 * 1024;
  int everyMs = 0;
  int retryMs = 0;
  int window = 0;
  int waitSeconds = kReadTimeoutSeconds;
};
constexpr Pace kAtOnce{};

// A TLS client of its own, blocking, that asks for records of `record` bytes and reads ahead: the
// attack must cost the client less than the server.
class FastClient {
public:
  FastClient() = default;
  ~FastClient() {
    if (ssl_) SSL_free(ssl_);
    if (fd_ >= 0) close(fd_);
  }
  FastClient(const FastClient&) = delete;
  FastClient& operator=(const FastClient&) = delete;

  // One context a record size, shared by every client that asks for it.
  static SSL_CTX* Context(int record) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_read_ahead(context, 1);
    const int mode = record == 512    ? TLSEXT_max_fragment_length_512
                     : record == 1024 ? TLSEXT_max_fragment_length_1024
                     : record == 2048 ? TLSEXT_max_fragment_length_2048
                     : record == 4096 ? TLSEXT_max_fragment_length_4096
                                      : TLSEXT_max_fragment_length_DISABLED;
    SSL_CTX_set_tlsext_max_fragment_length(context, static_cast<uint8_t>(mode));
    return context;
  }

  bool Open(SSL_CTX* context, const std::string& source, int port, int window = 0,
            int waitSeconds = kReadTimeoutSeconds) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    if (window) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    const timeval timeout{waitSeconds, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
      return false;
    ssl_ = SSL_new(context);
    return ssl_ && SSL_set_fd(ssl_, fd_) == 1 && SSL_connect(ssl_) == 1;
  }
  // The record size the server agreed to, 0 when it agreed to none.
  int AgreedRecord() const {
    const int mode = SSL_SESSION_get_max_fragment_length(SSL_get0_session(ssl_));
    return mode == TLSEXT_max_fragment_length_DISABLED ? 0 : 256 << mode;
  }

  bool Send(const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
      const int n = SSL_write(ssl_, bytes.data() + at, static_cast<int>(bytes.size() - at));
      if (n <= 0) return false;
      at += static_cast<size_t>(n);
    }
    return true;
  }
  void HalfClose() { shutdown(fd_, SHUT_WR); }

  // Reads one answer whole at `pace`, adding what came to `bytes`: its status, 0 when the connection
  // ended first, -1 when `stop` was set first. `closes` is set when the answer ends the connection,
  // `length` to its body's, `began` once any of it came.
  int ReadAnswer(std::atomic<uint64_t>& bytes, bool* closes, size_t* length, bool* began, const Pace& pace,
                 const std::atomic<bool>& stop) {
    std::string head;
    size_t end = std::string::npos, got = 0;
    *length = 0;
    *began = false;
    char buffer[64 * 1024];
    const int most = static_cast<int>(std::min(sizeof buffer, pace.bytes));
    for (;;) {
      if (got && pace.everyMs) std::this_thread::sleep_for(std::chrono::milliseconds(pace.everyMs));
      if (stop) return -1;
      const int n = SSL_read(ssl_, buffer, most);
      if (n <= 0) return 0;
      *began = true;
      bytes += static_cast<uint64_t>(n);
      got += static_cast<size_t>(n);
      if (end == std::string::npos) {
        head.append(buffer, static_cast<size_t>(n));
        end = head.find("\r\n\r\n");
        if (end == std::string::npos) continue;
        const size_t at = head.find("Content-Length: ");
        if (at != std::string::npos && at < end) *length = std::strtoul(head.c_str() + at + 16, nullptr, 10);
        *closes = head.find("Connection: close") < end;
      }
      if (got >= end + 4 + *length) return StatusOf(head);
    }
  }

private:
  int fd_ = -1;
  SSL* ssl_ = nullptr;
};

// What the attackers took and how their answers went: `begun` the answers of which anything came but
// refusals (whole, or ended after their first bytes).
struct Taken {
  std::atomic<uint64_t> bytes{0};
  std::atomic<int> answers{0}, refused{0}, ended{0}, opened{0}, begun{0};
  std::atomic<size_t> answerBytes{0};  // the body of the last answer
};

// An address and the request of the large answer it asks for.
struct Asker {
  std::string source, ask;
};

// `request` with its path spelt the `n`th way the router reads as the same path: each of its
// characters after the first '/' plainly, as %XX or as %u00XX, by the base-3 digits of n (a path of 12
// characters has 531,441 spellings).
inline std::string Respelt(const std::string& request, uint64_t n) {
  const size_t from = request.find(" /") + 2, to = request.find_first_of(" ?", from);
  std::string path;
  for (size_t i = from; i < to; ++i, n /= 3) {
    char escaped[8];
    const int spelling = static_cast<int>(n % 3);
    std::snprintf(escaped, sizeof escaped, spelling == 1 ? "%%%02X" : "%%u00%02x",
                  static_cast<unsigned char>(request[i]));
    path += spelling == 0 ? std::string(1, request[i]) : std::string(escaped);
  }
  return request.substr(0, from) + path + request.substr(to);
}

// Keep-alive connections, `connections` from each asker, that each ask for their large answer and take
// it at `pace`, again and again; `respell`: each request spells its path anew (Respelt).
class FastReaders {
public:
  FastReaders(int port, SSL_CTX* context, const std::vector<Asker>& askers, int connections, Pace pace,
              Taken& taken, bool respell = false)
      : port_(port), context_(context), pace_(pace), taken_(taken), respell_(respell) {
    for (const Asker& asker : askers)
      for (int c = 0; c < connections; ++c)
        threads_.emplace_back([this, asker] { Run(asker.source, asker.ask); });
  }
  ~FastReaders() {
    done_ = true;
    for (auto& thread : threads_) thread.join();
  }
  int Agreed() const { return agreed_; }

private:
  void Run(const std::string& source, const std::string& ask) {
    while (!done_) {
      FastClient client;
      if (!client.Open(context_, source, port_, pace_.window, pace_.waitSeconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      ++taken_.opened;
      agreed_ = client.AgreedRecord();
      for (bool closes = false; !done_ && !closes;) {
        if (!client.Send(respell_ ? Respelt(ask, ++spelt_) : ask)) break;
        size_t length = 0;
        bool began = false;
        const int status = client.ReadAnswer(taken_.bytes, &closes, &length, &began, pace_, done_);
        if (began && status != 503) ++taken_.begun;
        if (status < 0) break;  // the run is over: neither whole nor ended
        if (status == 0) {
          ++taken_.ended;
          std::this_thread::sleep_for(std::chrono::milliseconds(pace_.retryMs));
          break;
        }
        if (status == 503) {
          ++taken_.refused;
          std::this_thread::sleep_for(std::chrono::milliseconds(pace_.retryMs));
        } else {
          ++taken_.answers;
          taken_.answerBytes = length;
        }
      }
    }
  }

  const int port_;
  SSL_CTX* const context_;
  const Pace pace_;
  Taken& taken_;
  const bool respell_;
  std::atomic<uint64_t> spelt_{0};
  std::atomic<bool> done_{false};
  std::atomic<int> agreed_{0};
  std::vector<std::thread> threads_;
};

// The people list's request of an account of each of `sources`, registered from the first of them.
inline bool ListAskers(int port, const std::vector<std::string>& sources, int firstAccount,
                       std::vector<Asker>* askers) {
  const std::string sid = ListAccount(port, sources[0], firstAccount);
  if (sid.empty()) {
    std::fprintf(stderr, "no account for %s\n", sources[0].c_str());
    return false;
  }
  for (const auto& source : sources) askers->push_back({source, ListDownload(port, sid)});
  return true;
}

// How `who`'s answers went; with `seconds`, how many a second the server began for them.
inline void PrintTaken(const char* who, const Taken& taken, double seconds = 0) {
  const int tried = taken.answers + taken.refused + taken.ended;
  std::printf("  %s: %d of %d answers whole, %d refused 503, %d ended before they were whole", who,
              taken.answers.load(), tried, taken.refused.load(), taken.ended.load());
  if (seconds > 0)
    std::printf("; %d answers begun (%.1f a second)", taken.begun.load(), taken.begun / seconds);
  std::printf("\n");
}

}  // namespace bench::load
