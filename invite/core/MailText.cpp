/*
 * Prepares the pieces of an outgoing mail: screening of addresses, RFC 2047 encoding of header
 * text, the Date header and the escaping of the body for SMTP. Each function stands alone and
 * works on bytes; only EncodeHeaderText looks at UTF-8 character boundaries.
 */
#include "invite/core/MailText.h"

#include "account/Digest.h"
#include "platform/strings/StringHelpers.h"

namespace invite {

bool IsSafeAddress(std::string_view address) {
  const size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  for (const unsigned char c : address) {
    // Bytes are compared as unsigned, so UTF-8 bytes above 0x7f pass; only 0x7f and values up to
    // the blank are refused as control.
    if (c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == ',') return false;
  }
  return true;
}

namespace {

bool IsPlainHeaderText(std::string_view text) {
  for (const unsigned char c : text) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  // "=?" could be read as the start of an encoded word.
  return text.find("=?") == std::string_view::npos;
}

}  // namespace

std::string EncodeHeaderText(std::string_view utf8) {
  if (IsPlainHeaderText(utf8)) return std::string(utf8);
  // 45 bytes make 60 Base64 characters; with "=?UTF-8?B?" and "?=" a word stays within 75.
  constexpr size_t kChunk = 45;
  const CBase64 base64;
  std::string out;
  size_t start = 0;
  while (start < utf8.size()) {
    size_t end = start;
    while (end < utf8.size()) {
      const size_t next = end + platform::Utf8CharLength(utf8, end);
      // Whole characters are added until one more would pass 45 bytes. For example, 20 three-byte
      // characters (60 bytes) give a 45-byte word and a 15-byte word.
      if (next - start > kChunk) break;
      end = next;
    }
    // When a single character is longer than the chunk, 45 raw bytes are taken so the loop still
    // moves forward.
    if (end == start) end = std::min(utf8.size(), start + kChunk);
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + base64.Encode(utf8.substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

std::string MailDate(std::time_t moment) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm utc{};
  gmtime_r(&moment, &utc);
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::string SmtpBody(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 4);
  bool lineStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A lone CR, a lone LF and a CR LF pair each become one CR LF.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
      lineStart = true;
      continue;
    }
    if (lineStart && c == '.') out += '.';
    out += c;
    lineStart = false;
  }
  // Adds a final CR LF unless the text already ends with one; empty input becomes a single CR LF.
  if (!lineStart || out.empty()) out += "\r\n";
  return out;
}

}  // namespace invite
