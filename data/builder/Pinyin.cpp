#include "data/builder/Pinyin.h"

namespace databuild {

std::string InitialOf(const std::string& plain) {
  if (plain.size() >= 2 && plain[1] == 'h' && (plain[0] == 'z' || plain[0] == 'c' || plain[0] == 's'))
    return plain.substr(0, 2);
  if (plain.empty()) return {};
  const char c = plain[0];
  if (c == 'a' || c == 'e' || c == 'o' || c == 'y' || c == 'w') return {};
  return std::string(1, c);
}

}  // namespace databuild
