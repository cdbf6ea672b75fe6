#pragma once
// One connection of a ConnectionHub, as the reader and the workers hand it between them: its socket
// and TLS session, where it stands (handshake, head, body, answer, draining after a refusal), the
// request a worker handles and the answer being sent. Held by one thread at a time; the listener's
// own, not for the servers built on it.
#include <openssl/ssl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/listener/RequestFraming.h"
#include "platform/listener/UnreadAnswers.h"

namespace platform::listener {

// Admission: its request whole, waiting for room for a large answer before it runs.
enum class Phase { Handshake, Head, Body, Admission, Answering, Draining };

struct Connection {
  ~Connection() {
    if (ssl) SSL_free(ssl);
    if (fd >= 0) close(fd);
  }

  int fd = -1;
  SSL* ssl = nullptr;
  BIO* sending = nullptr;  // its write side, owned by `ssl`
  std::string peer;
  int peerPort = 0;
  std::string addressKey;
  std::string networkKey;  // what its body memory is shared by
  Phase phase = Phase::Handshake;
  std::string in;       // received and not yet handed to a worker
  std::string request;  // the one whole request a worker handles
  RequestHead head;
  ChunkScanner chunks;
  size_t bodyLimit = 0;
  uint64_t arrival = 0;  // its place among the connections a newcomer may displace; 0: not among them
  int tier = 0;          // which of them, when among them
  int64_t deadline = 0;
  int64_t bodyStartMs = 0;  // when the head was whole, or when the answer began
  int64_t lastByteMs = 0;   // when the body, or the answer, last moved
  uint32_t watching = 0;    // events registered with epoll; 0 when not registered
  bool held = false;        // waiting before its handshake: its address or network left answers unread
  UnreadPlace place;        // what it took of its address's and network's places when it began, until it
                            // reads an answer whole
  int requests = 0;
  size_t expected = 0;    // what its route expects to answer, in bytes (0: not asked)
  bool reserved = false;  // that answer's memory booked before its route runs
  // The answer: made by a worker, written by workers in turns as the socket takes it, gone once its
  // client has acknowledged it whole.
  std::string answer;           // let go once written whole
  size_t answerBytes = 0;       // its size
  size_t answerSent = 0;        // of it, what TLS has taken
  uint64_t onWireAt = 0;        // what the socket had taken when it began
  uint64_t acked = 0;           // of its bytes on the wire, those its client has acknowledged
  uint64_t ackedWhenTaken = 0;  // what had been when its client last took some (lastByteMs)
  int64_t lookedMs = 0;         // when that was last looked at
  uint64_t window = 0;          // what its client's system takes before its program reads a byte
  bool booked = false;          // in the body memory
  bool roomWanted = false;      // the last turn found the socket full
  bool sendFailed = false;
  bool closeNotified = false;  // its close_notify written, when it closes the connection
  bool closeAfterAnswer = false;
  bool refused = false;  // a worker would not run its request (its body ended as it waited, or no
                         // room for its answer): it is told the server is busy

  bool HasBody() const { return head.chunked || head.contentLength > 0; }
};

}  // namespace platform::listener
