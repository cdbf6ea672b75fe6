#pragma once
// The sending side of a TLS connection over a non-blocking socket. The records OpenSSL writes are
// gathered and handed to the socket in large writes: a client may ask for records of 512 bytes, and a
// system call for each would make the thread that writes the bottleneck. What the socket has taken
// is counted, so that with what the system still holds (UnacknowledgedBytes) the caller can tell how
// much its client has acknowledged. OpenSSL flushes after a handshake flight and an alert; after
// SSL_write the caller flushes (BIO_flush), which sends what the socket takes and, when it is full,
// asks to be retried (BIO_should_retry; an SSL call then fails with SSL_ERROR_WANT_WRITE). Used by one
// thread at a time, as its connection is.
#include <openssl/bio.h>

#include <cstddef>
#include <cstdint>

namespace platform::listener {

// A BIO for the write side of SSL_set_bio over `fd` (which it does not close) that gathers up to
// `batchBytes` before it sends, and takes no more until the socket has taken them. Null when OpenSSL
// cannot make one.
BIO* NewBatchedSend(int fd, size_t batchBytes);
// The bytes the socket has taken through `bio` since it was made.
uint64_t SocketTook(BIO* bio);
// The memory the batch holds, sent or not. A flush that sends all it holds gives it back, so a
// connection between its writes (a handshake done, an answer written, a head awaited) holds none.
size_t BatchMemory(BIO* bio);
// The bytes `fd` has sent that its peer has not acknowledged yet, and those still waiting to be sent,
// as the system holds them (0 when it cannot tell).
size_t UnacknowledgedBytes(int fd);
// The receive window `fd`'s peer offers now, what its system would take before its program reads
// (0 when the system does not say).
size_t PeerWindow(int fd);

}  // namespace platform::listener
