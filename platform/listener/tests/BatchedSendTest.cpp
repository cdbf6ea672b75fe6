// The sending side of a connection over a socket that fills: what is written goes out whole and in
// order, in batches, a full socket asks to be retried, what the socket took is counted, and a batch
// all sent gives its memory back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/listener/BatchedSend.h"

namespace {

using platform::listener::BatchMemory;
using platform::listener::NewBatchedSend;
using platform::listener::SocketTook;

class Pair {
public:
  Pair() {
    socketpair(AF_UNIX, SOCK_STREAM, 0, fds_);
    fcntl(fds_[0], F_SETFL, fcntl(fds_[0], F_GETFL) | O_NONBLOCK);
    const int small = 16 * 1024;
    setsockopt(fds_[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  }
  ~Pair() {
    close(fds_[0]);
    close(fds_[1]);
  }
  int Sender() const { return fds_[0]; }
  // Everything the other end has been sent so far.
  std::string Drain() const {
    std::string got;
    char buffer[65536];
    for (ssize_t n; (n = recv(fds_[1], buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
      got.append(buffer, static_cast<size_t>(n));
    return got;
  }

private:
  int fds_[2] = {-1, -1};
};

// Records of 541 bytes (a 512-byte one and its overhead), gathered, and of 16,406 bytes (a 16 KB one),
// which go as they are when nothing waits before them.
TEST(BatchedSend, SendsEverythingInOrderAsTheSocketTakesIt) {
  for (const size_t recordBytes : {541, 16406}) {
    SCOPED_TRACE(recordBytes);
    Pair pair;
    BIO* bio = NewBatchedSend(pair.Sender(), 32 * 1024);
    ASSERT_NE(bio, nullptr);
    std::string sent, received;
    int retries = 0;
    for (int i = 0; sent.size() < 2000 * 1024; ++i) {
      const std::string record(recordBytes, static_cast<char>('a' + i % 26));
      while (BIO_write(bio, record.data(), static_cast<int>(record.size())) !=
             static_cast<int>(record.size())) {
        ASSERT_TRUE(BIO_should_retry(bio)) << "a full socket is no failure";
        ++retries;
        received += pair.Drain();
      }
      sent += record;
    }
    EXPECT_GT(retries, 0) << "the socket never filled: the test proves nothing";
    while (BIO_flush(bio) != 1) {
      ASSERT_TRUE(BIO_should_retry(bio));
      received += pair.Drain();
    }
    EXPECT_EQ(BIO_wpending(bio), 0);
    EXPECT_EQ(BatchMemory(bio), 0u) << "a batch all sent keeps its room";
    received += pair.Drain();
    EXPECT_EQ(SocketTook(bio), sent.size());
    EXPECT_TRUE(received == sent) << "bytes lost or out of order";
    BIO_free(bio);
  }
}

// A handshake's flight: small records gathered, then flushed. A connection that has only shaken hands
// holds no batch (it used to keep 81 KB of room, for every connection at the cap).
TEST(BatchedSend, AFlightFlushedHoldsNoMemory) {
  Pair pair;
  BIO* bio = NewBatchedSend(pair.Sender(), 64 * 1024);
  ASSERT_NE(bio, nullptr);
  const std::string record(1200, 'h');
  for (int i = 0; i < 3; ++i) ASSERT_EQ(BIO_write(bio, record.data(), static_cast<int>(record.size())), 1200);
  EXPECT_GT(BatchMemory(bio), 0u);
  EXPECT_EQ(BIO_flush(bio), 1);
  EXPECT_EQ(BatchMemory(bio), 0u);
  EXPECT_EQ(pair.Drain().size(), 3 * record.size());
  BIO_free(bio);
}

TEST(BatchedSend, AClosedPeerIsAFailureNotARetry) {
  Pair pair;
  BIO* bio = NewBatchedSend(pair.Sender(), 1024);
  ASSERT_NE(bio, nullptr);
  shutdown(pair.Sender(), SHUT_WR);
  const std::string record(2048, 'x');
  EXPECT_EQ(BIO_write(bio, record.data(), static_cast<int>(record.size())), -1);
  EXPECT_FALSE(BIO_should_retry(bio));
  EXPECT_EQ(BIO_flush(bio), -1);
  BIO_free(bio);
}

}  // namespace
