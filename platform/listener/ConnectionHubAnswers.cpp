// The answer path of a ConnectionHub: a worker runs a request's route and writes what the socket
// takes of its answer as the route writes it; the rest goes in turns as the socket has room; the
// reader books it, and reads the connection's next request once its client has acknowledged it all.
#include <httplib.h>
#include <openssl/err.h>
#include <sys/epoll.h>
#include <sys/socket.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/listener/BatchedSend.h"
#include "platform/listener/ClientKeys.h"
#include "platform/listener/Connection.h"
#include "platform/listener/ConnectionHub.h"

namespace platform::listener {

namespace {

// A client's system takes the first bytes of an answer before its program reads any, as many as the
// client chooses (a few KB, or hundreds): the window it offers when the answer begins, which its
// system lets grow to about twice that as the bytes come (on Linux, a 2 KB window takes 2 to 4 KB, a
// 256 KB one 460 to 520 KB). What it acknowledges beyond that its program read.
constexpr uint64_t kWindowGrowth = 2;

// Writes `size` bytes as TLS records, a record at a time, as far as the socket takes them: how many
// went, with the last SSL_write's result in `result` (for SSL_get_error when it is not positive). A
// record the socket could not take is written again later from the same bytes, or more, wherever they
// are then kept.
size_t WriteRecords(SSL* ssl, const char* data, size_t size, int* result) {
  size_t done = 0;
  *result = 1;
  ERR_clear_error();
  while (done < size) {
    *result = SSL_write(ssl, data + done, static_cast<int>(std::min<size_t>(size - done, INT_MAX)));
    if (*result <= 0) break;
    done += static_cast<size_t>(*result);
  }
  return done;
}

// What a route reads its request from: the request's bytes, all received already, and the connection.
class RequestReader : public httplib::Stream {
public:
  explicit RequestReader(Connection& conn) : conn_(conn) {}

  bool is_readable() const override { return offset_ < conn_.request.size(); }
  bool is_writable() const override { return true; }

  ssize_t read(char* ptr, size_t size) override {
    const size_t n = std::min(size, conn_.request.size() - offset_);
    std::memcpy(ptr, conn_.request.data() + offset_, n);
    offset_ += n;
    return static_cast<ssize_t>(n);
  }

  // What a route's answer is worth before it runs: nothing is written.
  ssize_t write(const char*, size_t size) override { return static_cast<ssize_t>(size); }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = conn_.peer;
    port = conn_.peerPort;
  }

  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    ip.clear();
    port = 0;
    if (getsockname(conn_.fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
      SocketAddressText(addr, &ip, &port);
  }

  socket_t socket() const override { return conn_.fd; }

protected:
  Connection& conn_;

private:
  size_t offset_ = 0;
};

// What the server reads a request from and writes its answer to. The answer's first turn is written as
// the route writes it, straight from the route's own buffers as far as the socket takes it (copying a
// 900 KB list only to send it at once cost more than the sending); what remains is kept with the
// connection, in order, for the turns after.
class RequestStream : public RequestReader {
public:
  RequestStream(Connection& conn, size_t turn) : RequestReader(conn), turnLeft_(turn) {}

  ssize_t write(const char* ptr, size_t size) override {
    conn_.answerBytes += size;
    size_t sent = 0;
    if (conn_.answer.empty() && turnLeft_ > 0 && result_ > 0) {
      sent = WriteRecords(conn_.ssl, ptr, std::min(size, turnLeft_), &result_);
      turnLeft_ -= sent;
    }
    conn_.answer.append(ptr + sent, size - sent);
    return static_cast<ssize_t>(size);
  }

  // What its first turn may still write.
  size_t TurnLeft() const { return turnLeft_; }

private:
  size_t turnLeft_;
  int result_ = 1;  // the last write's; once the socket is full the rest is kept
};

}  // namespace

void ConnectionHub::Serve(std::unique_ptr<Connection> conn) {
  if (conn->phase == Phase::Answering) {
    // A turn at sending an answer whose socket has room.
    Send(*conn, limits_.answerTurnBytes);
    if (!conn->roomWanted && !conn->sendFailed && !Written(*conn)) {
      // Its share used and the socket takes more: its next turn waits with the others' requests. The
      // reader has it back once the socket is full or the answer written.
      {
        std::lock_guard lock(mutex_);
        plainJobs_.Push(std::move(conn));
      }
      plainJobs_.ready.notify_one();
    } else {
      Return(std::move(conn));
    }
    return;
  }
  // A body ended for a newcomer while it waited, or an answer that would find no room, is refused by
  // the reader, unrun. One booked for an answer expected to be large has its room.
  conn->refused = conn->HasBody() && !budget_.Handle(conn->fd);
  if (!conn->refused && !conn->reserved && estimated_.count(conn->head.method + " " + conn->head.path)) {
    // Its route says what it will answer before it runs: a large answer waits for its room with the
    // reader, holding no worker.
    conn->expected = EstimateAnswer(*conn);
    if (conn->expected > limits_.answerRoom) {
      conn->phase = Phase::Admission;
      Return(std::move(conn));
      return;
    }
  }
  conn->refused = conn->refused || (!conn->reserved && !budget_.Admit(conn->fd, conn->addressKey,
                                                                      conn->networkKey, limits_.answerRoom));
  conn->reserved = false;
  if (!conn->refused) {
    const bool last = ++conn->requests >= limits_.maxRequestsPerConnection || stopping_;
    bool keep = false;
    conn->answerBytes = conn->answerSent = 0;
    conn->onWireAt = SocketTook(conn->sending);
    conn->window = kWindowGrowth * PeerWindow(conn->fd);
    RequestStream stream(*conn, limits_.answerTurnBytes);
    try {
      keep = handler_(stream, last) && !last;
    } catch (const std::exception&) {
      keep = false;  // routes answer their own errors; what escapes them ends the connection
    }
    conn->closeAfterAnswer = !keep;
    conn->phase = Phase::Answering;
    conn->acked = conn->ackedWhenTaken = conn->ackedWhenShut = 0;
    conn->windowShut = false;
    conn->bodyStartMs = conn->lastByteMs = conn->lookedMs = Now();
    // The rest of its first turn, from the thread that made it: what the socket takes of what the
    // route's writes left, the close_notify when it closes the connection, the flush.
    Send(*conn, stream.TurnLeft());
  }
  conn->request.clear();
  conn->request.shrink_to_fit();
  heapTrim_.AfterRequest();
  Return(std::move(conn));
}

size_t ConnectionHub::EstimateAnswer(Connection& conn) {
  RequestReader stream(conn);
  try {
    return estimator_(stream);
  } catch (const std::exception&) {
    return 0;  // its route will answer what escaped the estimate as it answers its own errors
  }
}

// ---- answers

void ConnectionHub::Send(Connection& conn, size_t share) {
  conn.roomWanted = false;
  int result = 1;
  conn.answerSent += WriteRecords(conn.ssl, conn.answer.data() + conn.answerSent,
                                  std::min(conn.answer.size() - conn.answerSent, share), &result);
  if (result > 0 && conn.answerSent == conn.answer.size() && conn.closeAfterAnswer && !conn.closeNotified) {
    ERR_clear_error();
    result = SSL_shutdown(conn.ssl);
    if (result >= 0) {
      conn.closeNotified = true;
      result = 1;
    }
  }
  if (result <= 0) {
    const int error = SSL_get_error(conn.ssl, result);
    conn.roomWanted = error == SSL_ERROR_WANT_WRITE;
    conn.sendFailed = !conn.roomWanted;
  } else if (BIO_flush(conn.sending) != 1) {
    conn.roomWanted = BIO_should_retry(conn.sending);
    conn.sendFailed = !conn.roomWanted;
  }
  if (Written(conn)) {
    // The system has it all: its memory goes back at once, not when the client has acknowledged it
    // (its booking stays until then), so the next answer made may use it again.
    conn.answer.clear();
    conn.answer.shrink_to_fit();
    conn.answerSent = 0;
  }
  NoteAcknowledged(conn, Now());
}

bool ConnectionHub::Written(const Connection& conn) {
  return conn.answerSent == conn.answer.size() && (conn.closeNotified || !conn.closeAfterAnswer) &&
         !conn.roomWanted && BIO_wpending(conn.sending) == 0;
}

uint64_t ConnectionHub::AcknowledgedBytes(const Connection& conn) {
  const uint64_t onWire = SocketTook(conn.sending) - conn.onWireAt;
  const uint64_t waiting = UnacknowledgedBytes(conn.fd);
  return onWire > waiting ? onWire - waiting : 0;
}

bool ConnectionHub::LeftUnread(const Connection& conn, EndedBy by) const {
  if (conn.phase != Phase::Answering) return false;
  return UnreadAnswers::LeftUnread({.bytes = conn.answerBytes,
                                    .acknowledged = AcknowledgedBytes(conn),
                                    .window = conn.window,
                                    .windowShut = conn.windowShut,
                                    .acknowledgedWhenShut = conn.ackedWhenShut,
                                    .ageMs = Now() - conn.bodyStartMs,
                                    .owing = conn.place.owing,
                                    .byClient = by == EndedBy::Client});
}

void ConnectionHub::Settled(Connection& conn) {
  if (conn.place.owing || conn.place.turn) unread_.Settled(conn.addressKey, conn.networkKey, &conn.place);
}

void ConnectionHub::NoteAcknowledged(Connection& conn, int64_t now) {
  const uint64_t acked = AcknowledgedBytes(conn);
  // A window seen shut tells what its client's system held without its program: the window first,
  // then what was acknowledged by then.
  if (!conn.windowShut && PeerWindow(conn.fd) == 0) {
    conn.windowShut = true;
    conn.ackedWhenShut = acked;
  }
  // The system tells nobody when an acknowledgement comes: it may have come at any time since the last
  // look, and is taken to have come then, the soonest it could have.
  const int64_t since = conn.lookedMs;
  conn.lookedMs = now;
  if (acked <= conn.acked) return;
  // Booked by the reader after the first turn, which then counts what was acknowledged before.
  if (conn.booked) budget_.Sent(conn.fd, acked - conn.acked);
  conn.acked = acked;
  if (acked - conn.ackedWhenTaken < UnreadAnswers::kTakenBytes) return;
  conn.ackedWhenTaken = acked;
  conn.lastByteMs = since;
}

ConnectionHub::Step ConnectionHub::Answered(Connection* conn) {
  if (conn->sendFailed) return Step::Closed;  // its client gone
  if (!conn->booked) {
    // The route has run: its answer is kept whatever room it finds.
    std::vector<int> ended;
    budget_.Answer(conn->fd, conn->addressKey, conn->networkKey, conn->answerBytes, &ended);
    budget_.Window(conn->fd, conn->window);
    budget_.Sent(conn->fd, conn->acked);
    conn->booked = true;
    End(ended);
    // No deadline for the whole: it goes as fast as its client takes it, as long as it moves.
    conn->deadline = INT64_MAX;
  }
  if (Written(*conn)) return Acknowledged(conn, 0);
  if (conn->roomWanted)
    Watch(conn, EPOLLOUT);
  else
    Queue(plainJobs_, conn);  // its turn is over; the socket takes more
  return Step::Wait;
}

ConnectionHub::Step ConnectionHub::Acknowledged(Connection* conn, uint32_t woken) {
  if (UnacknowledgedBytes(conn->fd) > 0) {
    // Reset by its client: what it has not acknowledged it never will.
    if (woken & (EPOLLERR | EPOLLHUP)) return Step::Closed;
    // Its next request is read once its client has all of this answer, so that what the system holds
    // of it counts with it. That request usually carries the last acknowledgement and is waited for;
    // when something else came first (a request sent ahead, the client's end of the connection), the
    // sweep looks again, and meanwhile only a reset wakes the reader.
    Watch(conn, conn->closeAfterAnswer || woken ? kResetOnly : static_cast<uint32_t>(EPOLLIN));
    return Step::Wait;
  }
  // All it acknowledged counts in how its client took it.
  NoteAcknowledged(*conn, Now());
  if (budget_.Release(conn->fd)) admitDue_ = true;
  conn->booked = false;
  conn->closeNotified = false;
  // It reads its answers: its places among those its address and network may begin are free again.
  Settled(*conn);
  conn->phase = Phase::Head;
  if (conn->closeAfterAnswer) return Step::Closed;
  // Kept alive: its next request is read now, and until its head is whole it holds a place as an
  // unfinished head does.
  MayNotDisplace(conn);
  conn->deadline = Now() + limits_.headDeadlineMs;
  MayDisplace(conn, kWaiting);
  return Pump(conn);
}

void ConnectionHub::SendWhatFits(Connection& conn) {
  if (conn.phase != Phase::Answering) return;
  conn.closeAfterAnswer = true;
  Send(conn, SIZE_MAX);
}

}  // namespace platform::listener
