#include "engine/TextUtil.h"

#include <charconv>

namespace tovin {

namespace {
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}
}  // namespace

std::vector<std::string> SplitChars(std::string_view text) {
  std::vector<std::string> chars;
  size_t i = 0;
  while (i < text.size()) {
    size_t len = SequenceLength(static_cast<unsigned char>(text[i]));
    if (i + len > text.size()) len = 1;
    for (size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        len = 1;
        break;
      }
    }
    chars.emplace_back(text.substr(i, len));
    i += len;
  }
  return chars;
}

int ToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  long long value = 0;
  const char* begin = text.data() + i;
  auto [ptr, ec] = std::from_chars(begin, text.data() + text.size(), value);
  if (ec != std::errc() || ptr == begin) return 0;
  if (value > INT32_MAX || value < INT32_MIN) return 0;
  return static_cast<int>(value);
}

bool InCodeList(const std::string& list, const std::string& code) {
  return list.find("," + code + ",") != std::string::npos;
}

bool InCodeList(const std::string& list, int code) {
  return InCodeList(list, std::to_string(code));
}

std::string FirstReading(const std::string& text) {
  return text.substr(0, text.find('|'));
}

}  // namespace tovin
