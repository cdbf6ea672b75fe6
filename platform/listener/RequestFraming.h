#pragma once
// Where one request ends in a connection's incoming bytes: the head up to its blank line, then the
// body by Content-Length or by chunks. The connection reader uses it to collect whole requests before
// a worker sees them, and to refuse what is too large before reading it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::listener {

struct RequestHead {
  std::string method;
  std::string path;      // the path the router takes from the target, decoded as it decodes it
  size_t headBytes = 0;  // through the blank line
  bool chunked = false;
  uint64_t contentLength = 0;
  // The "Expect: 100-continue" line (offset and length in the head), 0 when absent.
  size_t expectOffset = 0;
  size_t expectBytes = 0;
};

enum class HeadStatus {
  NeedMore,         // no blank line yet
  Complete,         // head parsed into RequestHead
  Malformed,        // 400
  TooLarge,         // 431: no blank line within the allowed size
  UnknownEncoding,  // 501: a transfer coding other than chunked
  ContentCoded      // 415: a content coding other than identity
};

// Parses the head at the start of `bytes`, which must hold no more than `maxHeadBytes` of it. A request
// line the router would read otherwise (another path) is Malformed.
HeadStatus ParseRequestHead(std::string_view bytes, size_t maxHeadBytes, RequestHead* head);

// Follows a chunked body as its bytes arrive. Scan is called again with the same body start and more
// bytes; it goes on where it stopped.
class ChunkScanner {
public:
  enum class Status { NeedMore, Complete, Malformed, TooLarge };
  // `body` starts at the first byte after the head. `limit` caps the decoded size; the framing may
  // add as much again and 4 KB.
  Status Scan(std::string_view body, uint64_t limit);
  // The length of the whole chunked body (framing and trailer included) once Complete.
  size_t End() const { return pos_; }

private:
  enum class Phase { Size, Data, DataEnd, Trailer };
  Phase phase_ = Phase::Size;
  size_t pos_ = 0;
  uint64_t remaining_ = 0;
  uint64_t decoded_ = 0;
};

}  // namespace platform::listener
