#include "platform/listener/BatchedSend.h"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace platform::listener {

namespace {

// Room for a batch and the record that fills it (a record carries at most 16 KB and its overhead).
constexpr size_t kRecordRoom = 17 * 1024;

struct Batch {
  int fd = -1;
  size_t limit = 0;
  std::string bytes;  // gathered; those before `sent` have gone
  size_t sent = 0;
  uint64_t took = 0;
  bool failed = false;

  size_t Waiting() const { return bytes.size() - sent; }

  // Sends what the socket takes of `size` bytes at `at`; how many it took (`failed` set when it
  // failed rather than filled).
  size_t SendSome(const char* at, size_t size) {
    size_t done = 0;
    while (done < size) {
      const ssize_t n = send(fd, at + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        done += static_cast<size_t>(n);
      } else if (!(n < 0 && errno == EINTR)) {
        failed = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        break;
      }
    }
    took += done;
    return done;
  }

  // Sends what the socket takes of the batch; true when nothing is left.
  bool Push() {
    sent += SendSome(bytes.data() + sent, bytes.size() - sent);
    if (sent < bytes.size()) return false;
    bytes.clear();
    sent = 0;
    return true;
  }
};

Batch& Of(BIO* bio) {
  return *static_cast<Batch*>(BIO_get_data(bio));
}

int Write(BIO* bio, const char* data, int length) {
  BIO_clear_retry_flags(bio);
  Batch& batch = Of(bio);
  if (batch.failed || length < 0) return -1;
  if (batch.Waiting() >= batch.limit && !batch.Push()) {
    if (batch.failed) return -1;
    if (batch.Waiting() >= batch.limit) {
      BIO_set_retry_write(bio);
      return -1;
    }
  }
  const size_t size = static_cast<size_t>(length);
  if (batch.Waiting() == 0 && size >= batch.limit / 4) {
    // A record as large as a quarter of a batch goes as it is when nothing waits before it: copying it
    // would cost more than the system calls it saves. What the socket does not take waits.
    const size_t taken = batch.SendSome(data, size);
    if (batch.failed) return -1;
    batch.bytes.assign(data + taken, size - taken);
    batch.sent = 0;
    return length;
  }
  if (batch.sent > 0) {
    batch.bytes.erase(0, batch.sent);
    batch.sent = 0;
  }
  // Made once for the whole answer, not at every batch.
  if (batch.bytes.capacity() < batch.limit + kRecordRoom) batch.bytes.reserve(batch.limit + kRecordRoom);
  batch.bytes.append(data, size);
  // A full batch goes at once; what the socket does not take waits for the next write or the flush.
  if (batch.Waiting() >= batch.limit && !batch.Push() && batch.failed) return -1;
  return length;
}

long Control(BIO* bio, int command, long, void*) {
  Batch& batch = Of(bio);
  switch (command) {
    case BIO_CTRL_FLUSH:
      BIO_clear_retry_flags(bio);
      if (batch.failed || (!batch.Push() && batch.failed)) return -1;
      if (batch.Waiting() == 0) {
        // Kept, a batch's room would stay with every connection that has only shaken hands (4,096 of
        // them at the cap) or waits for its client; a flush ends a flight or a turn, and making the
        // room again costs one allocation a turn.
        std::string().swap(batch.bytes);
        return 1;
      }
      BIO_set_retry_write(bio);
      return 0;
    case BIO_CTRL_WPENDING:
      return static_cast<long>(batch.Waiting());
    default:
      return 0;
  }
}

int Create(BIO* bio) {
  BIO_set_data(bio, new Batch);
  BIO_set_init(bio, 1);
  return 1;
}

int Destroy(BIO* bio) {
  delete static_cast<Batch*>(BIO_get_data(bio));
  BIO_set_data(bio, nullptr);
  return 1;
}

const BIO_METHOD* Method() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "batched send");
    if (m) {
      BIO_meth_set_write(m, Write);
      BIO_meth_set_ctrl(m, Control);
      BIO_meth_set_create(m, Create);
      BIO_meth_set_destroy(m, Destroy);
    }
    return m;
  }();
  return method;
}

}  // namespace

BIO* NewBatchedSend(int fd, size_t batchBytes) {
  const BIO_METHOD* method = Method();
  BIO* bio = method ? BIO_new(method) : nullptr;
  if (!bio) return nullptr;
  Of(bio).fd = fd;
  Of(bio).limit = batchBytes;
  return bio;
}

uint64_t SocketTook(BIO* bio) {
  return Of(bio).took;
}

size_t BatchMemory(BIO* bio) {
  const std::string& bytes = Of(bio).bytes;
  return bytes.capacity() > std::string().capacity() ? bytes.capacity() : 0;
}

size_t UnacknowledgedBytes(int fd) {
  int bytes = 0;
  return ioctl(fd, SIOCOUTQ, &bytes) == 0 && bytes > 0 ? static_cast<size_t>(bytes) : 0;
}

size_t PeerWindow(int fd) {
  tcp_info info{};
  socklen_t length = sizeof info;
  // A system before Linux 5.4 gives a shorter record, without the peer's window.
  if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
      length < offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd)
    return 0;
  return info.tcpi_snd_wnd;
}

}  // namespace platform::listener
