#include "engine/TextUtil.h"

#include <charconv>

namespace tovin {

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

}  // namespace tovin
