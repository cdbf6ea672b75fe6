/*
 * Implements the string helpers: printf-style formatting, replacing, splitting, joining and
 * de-duplicating, code-page conversions, and, in namespace platform, trimming, ASCII case folding
 * and walking UTF-8 text. Utf8CharLength is the single UTF-8 step that Characters, SplitString,
 * Utf8CharCount, FirstCharacter and CutToGbkWidth all advance by, so a malformed byte counts as
 * one character of its own everywhere. RemoveDuplicates is built from SplitString and JoinStrings.
 * No function keeps state between calls.
 */
#include "platform/strings/StringHelpers.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "platform/core/Codepage.h"

namespace {

// Formats in two passes: first measure, then write into a buffer of exactly that size.
void FormatInto(std::string& out, const char* format, va_list args) {
  out.clear();
  if (!format) return;
  va_list measure;
  // vsnprintf consumes the va_list it is given, so the measuring pass works on a copy and args
  // stays fresh for the writing pass.
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // Zero means empty output and a negative value a formatting error; either way out stays empty.
  if (length <= 0) return;
  // One extra byte for the terminator vsnprintf writes; the resize below drops it again.
  out.resize(static_cast<size_t>(length) + 1);
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(length));
}

// Each view points into text, so text must outlive the returned vector.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> chars;
  for (size_t pos = 0; pos < text.size();) {
    size_t length = platform::Utf8CharLength(text, pos);
    chars.push_back(text.substr(pos, length));
    pos += length;
  }
  return chars;
}

}  // namespace

void FormatString(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatInto(out, format, args);
  va_end(args);
}

std::string FormatStr(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  FormatInto(out, format, args);
  va_end(args);
  return out;
}

std::string& ReplaceAll(std::string& text, const std::string& search, const std::string& replacement) {
  if (search.empty()) return text;
  // Resuming at pos + replacement.size() skips the text just inserted: "aaa" with "a"→"aa"
  // replaces at 0, 2 and 4, giving "aaaaaa" and then stopping.
  for (size_t pos = text.find(search); pos != std::string::npos;
       pos = text.find(search, pos + replacement.size())) {
    text.replace(pos, search.size(), replacement);
  }
  return text;
}

void SplitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiters,
                 bool skipEmpty, const std::string& emptyPiece) {
  // Returns before touching out, so an empty text adds not even an emptyPiece.
  if (text.empty() || delimiters.empty()) return;
  // Delimiters are whole characters, so a multi-byte delimiter matches only the complete
  // character, never one of its bytes.
  const std::vector<std::string_view> delimiterChars = Characters(delimiters);
  auto isDelimiter = [&](std::string_view ch) {
    return std::find(delimiterChars.begin(), delimiterChars.end(), ch) != delimiterChars.end();
  };
  size_t start = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t length = platform::Utf8CharLength(text, pos);
    if (isDelimiter(std::string_view(text).substr(pos, length))) {
      // pos == start means two delimiters in a row, or a delimiter at the very start: an empty
      // piece.
      if (pos > start) {
        out.push_back(text.substr(start, pos - start));
      } else if (!skipEmpty) {
        out.push_back(emptyPiece);
      }
      // The next piece begins after the whole delimiter character, not after one byte of it.
      start = pos + length;
    }
    pos += length;
  }
  // The text after the last delimiter; it is empty when the text ends in a delimiter, which counts
  // as an empty last piece: "|a|" with emptyPiece "-" gives "-", "a", "-".
  std::string rest = text.substr(start);
  if (!rest.empty()) {
    out.push_back(std::move(rest));
  } else if (!skipEmpty) {
    out.push_back(emptyPiece);
  }
}

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> chars;
  for (std::string_view c : Characters(text)) chars.emplace_back(c);
  return chars;
}

std::string JoinStrings(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

std::string& RemoveDuplicates(std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  // Every character of separator acts as a delimiter and empty pieces are kept, so "a||a|" splits
  // into "a", "", "a", "".
  SplitString(pieces, text, separator);
  std::vector<std::string> kept;
  for (auto& piece : pieces) {
    // Each piece is compared against those already kept; only a first occurrence is moved, so the
    // later comparisons never see a moved-from string.
    if (std::find(kept.begin(), kept.end(), piece) == kept.end()) kept.push_back(std::move(piece));
  }
  // Only an empty text gives no pieces; it is left as it is.
  if (!pieces.empty()) text = JoinStrings(kept, separator);
  return text;
}

using platform::Codepage;

void WideToAnsi(const std::wstring& in, std::string& out) {
  out = platform::FromWide(in, platform::kActiveCodepage);
}
void WideToUtf8(const std::wstring& in, std::string& out) {
  out = platform::FromWide(in, Codepage::Utf8);
}
void AnsiToWide(const std::string& in, std::wstring& out) {
  out = platform::ToWide(in, platform::kActiveCodepage);
}
void Utf8ToWide(const std::string& in, std::wstring& out) {
  out = platform::ToWide(in, Codepage::Utf8);
}
std::string WideToAnsiStr(const std::wstring& in) {
  return platform::FromWide(in, platform::kActiveCodepage);
}
std::wstring AnsiToWideStr(const std::string& in) {
  return platform::ToWide(in, platform::kActiveCodepage);
}

void Utf8ToAnsi(const std::string& in, std::string& out) {
  // There is no direct path between the two code pages; the text goes through the wide form.
  out = platform::FromWide(platform::ToWide(in, Codepage::Utf8), platform::kActiveCodepage);
}

void AnsiToUtf8(const std::string& in, std::string& out) {
  out = platform::FromWide(platform::ToWide(in, platform::kActiveCodepage), Codepage::Utf8);
}

namespace platform {

std::string_view TrimView(std::string_view text, std::string_view chars) {
  const size_t begin = text.find_first_not_of(chars);
  // Every byte is one to trim, so nothing is left.
  if (begin == std::string_view::npos) return {};
  // begin was found, so find_last_not_of cannot return npos here: "  a b  " gives begin 2, last 4,
  // length 3.
  return text.substr(begin, text.find_last_not_of(chars) - begin + 1);
}

std::string Trim(std::string_view text, std::string_view chars) {
  return std::string(TrimView(text, chars));
}

std::string TrimLeft(std::string_view text, std::string_view chars) {
  const size_t begin = text.find_first_not_of(chars);
  return begin == std::string_view::npos ? std::string() : std::string(text.substr(begin));
}

std::string TrimRight(std::string_view text, std::string_view chars) {
  const size_t end = text.find_last_not_of(chars);
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

namespace {
char LowerAscii(char c) {
  // Only 'A' to 'Z' change; a byte outside that range, including one at 0x80 or above (negative
  // where char is signed), is returned as it is.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Lengths differ in bytes means unequal; the loop then compares byte by byte.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

size_t Utf8CharLength(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  // The lead byte's high bits give the sequence length by the UTF-8 pattern; a continuation byte
  // (10xxxxxx) or a byte that leads no sequence falls to 1.
  const size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
  // A sequence running past the end of the text is cut off; its lead byte stands alone.
  if (pos + length > text.size()) return 1;
  for (size_t i = 1; i < length; ++i) {
    // Every following byte must be a continuation byte (10xxxxxx), or the lead stands alone.
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

size_t Utf8CharCount(std::string_view text) {
  size_t count = 0;
  // Each step is at least 1, so the loop always ends.
  for (size_t pos = 0; pos < text.size(); pos += Utf8CharLength(text, pos)) ++count;
  return count;
}

std::string FirstCharacter(std::string_view text) {
  return text.empty() ? std::string() : std::string(text.substr(0, Utf8CharLength(text, 0)));
}

std::string CutToGbkWidth(std::string_view text, size_t width) {
  size_t used = 0, end = 0;
  while (end < text.size()) {
    // Width is judged from the lead byte alone, so a stray byte at 0x80 or above counts as 2.
    const size_t charWidth = static_cast<unsigned char>(text[end]) < 0x80 ? 1 : 2;
    // Stops before a character that would pass width: "a北京" at width 4 takes "a" (1) and "北" (3),
    // then "京" would make 5.
    if (used + charWidth > width) break;
    used += charWidth;
    end += Utf8CharLength(text, end);
  }
  return std::string(text.substr(0, end));
}

}  // namespace platform
