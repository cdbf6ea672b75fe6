#include "platform/listener/RequestFraming.h"

#include <httplib.h>

#include <algorithm>

#include "platform/strings/StringHelpers.h"

namespace platform::listener {

namespace {

constexpr size_t kMaxChunkLine = 1024;

// A field's optional white space (space, tab) and, at its end, the CR of the line's CRLF. A CR
// anywhere else is no white space: a value that starts with one stays malformed.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The request line as the router reads it, or false when the router would read it otherwise than
// this: the method, and the path it routes on, decoded by the router's own decoder (which takes %uXXXX
// as well as %XX), so that the limits, the expected answers and the routes go by one path. The router
// splits the line at runs of spaces and trims tabs from each part, cuts the target at '#' and takes
// its path from its first part that is not empty between '?'s: a line with an empty part, a control
// character or '#' in its method or target, or a target that begins with '?', names another path to
// each and is refused. No client sends one (a target is made of visible characters, RFC 9112).
bool ReadRequestLine(std::string_view line, std::string* method, std::string* path) {
  const size_t sp1 = line.find(' ');
  const size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  if (sp2 == std::string_view::npos) return false;
  const std::string_view verb = line.substr(0, sp1), target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  auto plain = [](std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '#'; });
  };
  if (verb.empty() || target.empty() || target.front() == '?' || !plain(verb) || !plain(target)) return false;
  *method = std::string(verb);
  *path = httplib::detail::decode_url(std::string(target.substr(0, target.find('?'))), false);
  return true;
}

bool ParseLength(std::string_view text, uint64_t* value) {
  if (text.empty() || text.size() > 18) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  *value = v;
  return true;
}

// Whether a Content-Encoding value names any coding but identity. The HTTP layer inflates a body it
// labels (whatever the case, after percent-decoding the value, by the first such header), after its
// size was checked and before any route runs: a small compressed body would cost what it inflates
// to. No client of ours compresses a body, so any coding is refused, however it is spelt.
bool NamesACoding(std::string_view value) {
  while (!value.empty()) {
    const size_t comma = value.find(',');
    if (std::string_view coding = Trim(value.substr(0, comma));
        !coding.empty() && !platform::EqualsNoCase(coding, "identity"))
      return true;
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
  }
  return false;
}

}  // namespace

HeadStatus ParseRequestHead(std::string_view bytes, size_t maxHeadBytes, RequestHead* head) {
  // The head ends with an empty CRLF line after any line.
  const size_t end = bytes.find("\n\r\n");
  if (end == std::string_view::npos || end + 3 > maxHeadBytes)
    return bytes.size() >= maxHeadBytes ? HeadStatus::TooLarge : HeadStatus::NeedMore;
  *head = RequestHead{};
  head->headBytes = end + 3;

  const size_t lineEnd = bytes.find('\n');
  if (!ReadRequestLine(Trim(bytes.substr(0, lineEnd)), &head->method, &head->path))
    return HeadStatus::Malformed;

  bool haveLength = false, haveEncoding = false, coded = false;
  for (size_t pos = lineEnd + 1; pos < end + 1;) {
    const size_t next = bytes.find('\n', pos);
    std::string_view raw = bytes.substr(pos, next - pos);
    const size_t lineStart = pos;
    pos = next + 1;
    const size_t colon = raw.find(':');
    if (colon == std::string_view::npos) continue;  // not a header; the server skips it as well
    std::string_view name = raw.substr(0, colon);
    std::string_view value = Trim(raw.substr(colon + 1));
    if (platform::EqualsNoCase(name, "Content-Length")) {
      uint64_t length = 0;
      if (!ParseLength(value, &length) || (haveLength && length != head->contentLength))
        return HeadStatus::Malformed;
      head->contentLength = length;
      haveLength = true;
    } else if (platform::EqualsNoCase(name, "Transfer-Encoding")) {
      if (haveEncoding || !platform::EqualsNoCase(value, "chunked")) return HeadStatus::UnknownEncoding;
      haveEncoding = true;
    } else if (platform::EqualsNoCase(name, "Content-Encoding")) {
      coded = coded || NamesACoding(value);
    } else if (platform::EqualsNoCase(name, "Expect") && value == "100-continue") {
      head->expectOffset = lineStart;
      head->expectBytes = pos - lineStart;
    }
  }
  // Both framings at once is how requests are smuggled past a reader that picks the other one.
  if (haveLength && haveEncoding) return HeadStatus::Malformed;
  if (coded) return HeadStatus::ContentCoded;
  head->chunked = haveEncoding;
  return HeadStatus::Complete;
}

ChunkScanner::Status ChunkScanner::Scan(std::string_view body, uint64_t limit) {
  for (;;) {
    if (pos_ > 2 * limit + 4096) return Status::TooLarge;
    switch (phase_) {
      case Phase::Size: {
        const size_t eol = body.find("\r\n", pos_);
        if (eol == std::string_view::npos) {
          // A CR the bytes end with may begin the line's CRLF: it is not yet part of the line, or a
          // line of the longest length would be refused when the read ends between its CR and LF.
          const std::string_view line = body.substr(pos_);
          return line.size() - (line.ends_with('\r') ? 1 : 0) > kMaxChunkLine ? Status::Malformed
                                                                              : Status::NeedMore;
        }
        if (eol - pos_ > kMaxChunkLine) return Status::Malformed;
        uint64_t size = 0;
        size_t i = pos_, digits = 0;
        for (; i < eol && HexValue(body[i]) >= 0; ++i, ++digits) size = size * 16 + HexValue(body[i]);
        if (digits == 0 || digits > 15 || (i < eol && body[i] != ';')) return Status::Malformed;
        decoded_ += size;
        if (decoded_ > limit) return Status::TooLarge;
        pos_ = eol + 2;
        remaining_ = size;
        phase_ = size == 0 ? Phase::Trailer : Phase::Data;
        break;
      }
      case Phase::Data: {
        const size_t available = body.size() - pos_;
        if (available < remaining_) {
          pos_ += available;
          remaining_ -= available;
          return Status::NeedMore;
        }
        pos_ += remaining_;
        remaining_ = 0;
        phase_ = Phase::DataEnd;
        break;
      }
      case Phase::DataEnd:
      case Phase::Trailer: {
        // Each chunk's data ends with CRLF; the last chunk is followed by one empty line (no
        // trailer fields: the server does not read them).
        if (body.size() - pos_ < 2) return Status::NeedMore;
        if (body.substr(pos_, 2) != "\r\n") return Status::Malformed;
        pos_ += 2;
        if (phase_ == Phase::Trailer) return Status::Complete;
        phase_ = Phase::Size;
        break;
      }
    }
  }
}

}  // namespace platform::listener
