#include "data/builder/Text.h"

#include <cstdlib>

#include "platform/core/Codepage.h"

namespace databuild {

std::string Utf8(char32_t cp) {
  std::string out;
  platform::AppendUtf8(out, cp);
  return out;
}

std::u32string Codepoints(std::string_view text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out += ok ? cp : U'\uFFFD';
    i += ok ? len : 1;
  }
  return out;
}

std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t pos = text.find(sep, start);
    if (pos == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

char32_t ParseCodepoint(std::string_view text) {
  if (text.size() < 3 || text.substr(0, 2) != "U+") return 0;
  const std::string hex(text.substr(2));
  char* end = nullptr;
  const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
  return (end && *end == '\0') ? static_cast<char32_t>(v) : 0;
}

}  // namespace databuild
