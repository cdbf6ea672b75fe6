#include "data/builder/Pinyin.h"

#include "data/builder/Text.h"

namespace databuild {
namespace {

struct Mark {
  char32_t cp;
  char base;
  int tone;
};

constexpr Mark kMarks[] = {
    {U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1}, {U'é', 'e', 2},
    {U'ě', 'e', 3}, {U'è', 'e', 4}, {U'ī', 'i', 1}, {U'í', 'i', 2}, {U'ǐ', 'i', 3}, {U'ì', 'i', 4},
    {U'ō', 'o', 1}, {U'ó', 'o', 2}, {U'ǒ', 'o', 3}, {U'ò', 'o', 4}, {U'ū', 'u', 1}, {U'ú', 'u', 2},
    {U'ǔ', 'u', 3}, {U'ù', 'u', 4}, {U'ǖ', 'v', 1}, {U'ǘ', 'v', 2}, {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4},
    {U'ü', 'v', 5}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4}, {U'ḿ', 'm', 2},
};

}  // namespace

Reading ParseReading(const std::string& marked) {
  Reading r;
  r.marked = marked;
  for (char32_t cp : Codepoints(marked)) {
    if (cp < 0x80) {
      r.plain += static_cast<char>(cp);
      continue;
    }
    for (const Mark& m : kMarks) {
      if (m.cp == cp) {
        r.plain += m.base;
        if (m.tone != 5) r.tone = m.tone;
        break;
      }
    }
  }
  return r;
}

std::string InitialOf(const std::string& plain) {
  if (plain.size() >= 2 && plain[1] == 'h' && (plain[0] == 'z' || plain[0] == 'c' || plain[0] == 's'))
    return plain.substr(0, 2);
  if (plain.empty()) return {};
  const char c = plain[0];
  if (c == 'a' || c == 'e' || c == 'o' || c == 'y' || c == 'w') return {};
  return std::string(1, c);
}

}  // namespace databuild
