/*
 * Converts text between encodings by running glibc iconv, and adds a few UTF-8 helpers that work
 * byte by byte. Each public conversion names its source and target and its input unit size, then
 * calls RunIconv. RunIconv gets a converter for that pair from a per-thread cache, converts
 * through a fixed buffer, and handles each failed character by adding a replacement and skipping
 * past it. The validity, width and CJK checks work straight on UTF-8, and AllChinese joins the
 * validity check with ToWide.
 */
#include "platform/core/Codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Utf8, and any value not listed, map to "UTF-8".
const char* IconvName(Codepage cp) {
  switch (cp) {
    case Codepage::Gbk:
      return "GBK";
    case Codepage::Gb18030:
      return "GB18030";
    case Codepage::Utf8:
      break;
  }
  return "UTF-8";
}

// Opening a converter costs far more than a short conversion, so each thread keeps the
// converters it has opened; they are reset to the initial state before every use.
class ConverterCache {
public:
  ~ConverterCache() {
    for (auto& [key, cd] : open_) iconv_close(cd);
  }
  iconv_t Get(const char* to, const char* from) {
    // The key names the target and then the source, e.g. "UTF-16LE<GBK", so each direction gets
    // its own converter.
    std::string key = std::string(to) + '<' + from;
    auto it = open_.find(key);
    if (it == open_.end()) {
      iconv_t cd = iconv_open(to, from);
      // A pair that fails to open is not cached, so every later call tries iconv_open again.
      if (cd == reinterpret_cast<iconv_t>(-1)) return cd;
      it = open_.emplace(std::move(key), cd).first;
    }
    // Resets the shift state so that nothing is carried over from an earlier conversion that
    // stopped midway.
    iconv(it->second, nullptr, nullptr, nullptr, nullptr);
    return it->second;
  }

private:
  std::map<std::string, iconv_t> open_;
};

iconv_t Converter(const char* to, const char* from) {
  thread_local ConverterCache cache;
  return cache.Get(to, from);
}

// One conversion with glibc iconv. Unconvertible input characters are replaced by `replacement`
// (already in the target encoding); invalid input bytes are skipped one at a time.
std::string RunIconv(const char* to, const char* from, const char* in, size_t inLen,
                     std::string_view replacement, size_t inUnit) {
  iconv_t cd = Converter(to, from);
  // An encoding iconv cannot open gives an empty result.
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string out;
  out.reserve(inLen * 2 + 8);
  char buf[4096];
  char* inPtr = const_cast<char*>(in);
  size_t inLeft = inLen;
  while (inLeft > 0) {
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    // Output is added after every call, errors included, because iconv has already written
    // whatever it converted before it stopped.
    size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buf, outPtr - buf);
    if (rc != static_cast<size_t>(-1)) continue;
    // E2BIG only means the buffer filled up; the loop goes on with an empty buffer.
    if (errno == E2BIG) continue;
    if (errno == EILSEQ) {
      // Valid input that the target lacks, or an invalid input sequence: find out which by
      // trying the input unit alone into UTF-32; either way replace one unit and go on.
      out.append(replacement);
      // By default one input unit is skipped: 1 byte, 2 for UTF-16 or 4 for UTF-32.
      size_t skip = std::min(inUnit, inLeft);
      if (inUnit == 2 && inLeft >= 4) {
        // A surrogate pair is one character: replace it once.
        auto unit = [&](size_t at) {
          // Reads a little-endian 16-bit unit.
          return static_cast<unsigned>(static_cast<unsigned char>(inPtr[at]) |
                                       static_cast<unsigned char>(inPtr[at + 1]) << 8);
        };
        // A high surrogate (D800..DBFF) followed by a low one (DC00..DFFF), e.g. D83D DE00, is
        // skipped as 4 bytes.
        if (unit(0) >= 0xD800 && unit(0) < 0xDC00 && unit(2) >= 0xDC00 && unit(2) < 0xE000) skip = 4;
      }
      if (inUnit == 1) {
        // Multi-byte source: skip the whole character when it is well formed.
        iconv_t probe = Converter("UTF-32LE", from);
        if (probe != reinterpret_cast<iconv_t>(-1) && probe != cd) {
          // The shortest prefix of 1 to 4 bytes that converts completely is taken as the
          // character's length; a GBK character of two bytes gives 2. When no prefix converts,
          // skip stays at 1 and a single invalid byte is dropped.
          for (size_t n = 1; n <= std::min<size_t>(4, inLeft); ++n) {
            char tmp[8];
            char* pIn = inPtr;
            size_t pLeft = n;
            char* pOut = tmp;
            size_t oLeft = sizeof tmp;
            if (iconv(probe, &pIn, &pLeft, &pOut, &oLeft) != static_cast<size_t>(-1) && pLeft == 0) {
              skip = n;
              break;
            }
            // Clears what the failed attempt left behind before the next, longer attempt.
            iconv(probe, nullptr, nullptr, nullptr, nullptr);
          }
        }
      }
      inPtr += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      continue;
    }
    // EINVAL: truncated sequence at the end of the input; drop it.
    break;
  }
  char* outPtr = buf;
  size_t outLeft = sizeof buf;
  // Input of null tells iconv to write any closing shift sequence.
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buf, outPtr - buf);
  return out;
}

std::string_view DefaultCharIn(const char* encoding) {
  // The replacement must be in the target's encoding; every target other than these two, GBK and
  // UTF-8 included, gets kDefaultChar as a single byte.
  if (std::strcmp(encoding, "UTF-16LE") == 0) return std::string_view("\xFD\xFF", 2);  // U+FFFD
  if (std::strcmp(encoding, "UTF-32LE") == 0) return std::string_view("\xFD\xFF\0\0", 4);
  return std::string_view(&kDefaultChar, 1);
}

}  // namespace

std::u16string ToUtf16(std::string_view bytes, Codepage from) {
  if (bytes.empty()) return {};
  std::string raw =
      RunIconv("UTF-16LE", IconvName(from), bytes.data(), bytes.size(), DefaultCharIn("UTF-16LE"), 1);
  // The size is in whole 16-bit units, so an odd trailing byte is dropped.
  std::u16string out(raw.size() / 2, u'\0');
  std::memcpy(out.data(), raw.data(), out.size() * 2);
  return out;
}

std::string FromUtf16(std::u16string_view text, Codepage to) {
  if (text.empty()) return {};
  const char* target = IconvName(to);
  return RunIconv(target, "UTF-16LE", reinterpret_cast<const char*>(text.data()), text.size() * 2,
                  DefaultCharIn(target), 2);
}

std::wstring ToWide(std::string_view bytes, Codepage from) {
  static_assert(sizeof(wchar_t) == 4, "wide strings hold UTF-32 on this platform");
  if (bytes.empty()) return {};
  std::string raw =
      RunIconv("UTF-32LE", IconvName(from), bytes.data(), bytes.size(), DefaultCharIn("UTF-32LE"), 1);
  std::wstring out(raw.size() / 4, L'\0');
  std::memcpy(out.data(), raw.data(), out.size() * 4);
  return out;
}

std::string FromWide(std::wstring_view text, Codepage to) {
  if (text.empty()) return {};
  const char* target = IconvName(to);
  return RunIconv(target, "UTF-32LE", reinterpret_cast<const char*>(text.data()), text.size() * 4,
                  DefaultCharIn(target), 4);
}

std::string Convert(std::string_view bytes, Codepage from, Codepage to) {
  if (bytes.empty()) return {};
  const char* target = IconvName(to);
  return RunIconv(target, IconvName(from), bytes.data(), bytes.size(), DefaultCharIn(target), 1);
}

// Counts 1 per ASCII byte and 2 per lead byte, and nothing for continuation bytes: "a中" gives 3,
// and a four-byte character also counts 2.
size_t GbkWidth(std::string_view utf8) {
  size_t width = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80)
      width += 1;
    else if ((c & 0xC0) != 0x80)
      width += 2;  // lead byte of a multi-byte character
  }
  return width;
}

bool FitsGbk(std::string_view utf8) {
  // A character GBK lacks comes back as '?', and an invalid byte is dropped, so in either case the
  // round trip differs from the input. Empty text passes.
  return GbkToUtf8(Utf8ToGbk(utf8)) == utf8;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length;
    char32_t cp, least;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      // least is the smallest code point allowed for this length, which rules out overlong forms:
      // C0 80 decodes to 0, which is below 0x80, so it fails.
      length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // A sequence cut off at the end of the text fails.
    if (bytes.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

bool AllChinese(std::string_view utf8) {
  // Validity is checked first because ToWide would silently skip bad bytes. Empty text gives an
  // empty loop and returns true.
  if (!IsValidUtf8(utf8)) return false;
  for (wchar_t cp : ToWide(utf8, Codepage::Utf8))
    if (!IsCjkCodePoint(static_cast<char32_t>(cp))) return false;
  return true;
}

bool IsCjkCodePoint(char32_t cp) {
  // The blocks covered are the main ideographs, Extension A, the compatibility ideographs, and
  // planes 2 and 3 up to 0x3134F.
  return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0x20000 && cp <= 0x3134F);
}

// The code point is not validated. For example, 0x4E2D becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace platform
