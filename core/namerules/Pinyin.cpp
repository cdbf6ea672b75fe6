#include "core/namerules/Pinyin.h"

#include "platform/strings/StringHelpers.h"

namespace namerules {
namespace {

struct Mark {
  const char* letter;
  char base;
  int tone;
};

constexpr Mark kMarks[] = {
    {"ā", 'a', 1}, {"á", 'a', 2}, {"ǎ", 'a', 3}, {"à", 'a', 4}, {"ē", 'e', 1}, {"é", 'e', 2},
    {"ě", 'e', 3}, {"è", 'e', 4}, {"ī", 'i', 1}, {"í", 'i', 2}, {"ǐ", 'i', 3}, {"ì", 'i', 4},
    {"ō", 'o', 1}, {"ó", 'o', 2}, {"ǒ", 'o', 3}, {"ò", 'o', 4}, {"ū", 'u', 1}, {"ú", 'u', 2},
    {"ǔ", 'u', 3}, {"ù", 'u', 4}, {"ǖ", 'v', 1}, {"ǘ", 'v', 2}, {"ǚ", 'v', 3}, {"ǜ", 'v', 4},
    {"ü", 'v', 5}, {"ń", 'n', 2}, {"ň", 'n', 3}, {"ǹ", 'n', 4}, {"ḿ", 'm', 2},
};

}  // namespace

Reading ParseReading(const std::string& marked) {
  Reading r;
  r.marked = marked;
  for (const std::string& letter : SplitCharacters(marked)) {
    if (letter.size() == 1) {
      r.plain += letter;
      continue;
    }
    for (const Mark& m : kMarks) {
      if (letter == m.letter) {
        r.plain += m.base;
        if (m.tone != 5) r.tone = m.tone;
        break;
      }
    }
  }
  return r;
}

}  // namespace namerules
