/*
 * Small helpers shared by the English pages for element ids, bearer text and star width.
 */
#include "modules/naming/english/EnglishPageParts.h"

#include <algorithm>
#include <cstdlib>

namespace naming {

int IndexAfter(const std::string& id, const std::string& prefix) {
  // "fy12" after "fy" gives 12, while "fy", "fx12", "fy1a" and "fy-3" all give -1.
  if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0) return -1;
  const char* digits = id.c_str() + prefix.size();
  char* end = nullptr;
  const long n = std::strtol(digits, &end, 10);
  if (end == digits || *end != '\0' || n < 0 || n > 1000000) return -1;
  return static_cast<int>(n);
}

std::string BearersText(const std::string& joined) {
  std::string out;
  for (char c : joined) {
    if (c == '|')
      out += "、";
    else
      out += c;
  }
  return out;
}

platform::html::Html StarsHtml(const std::string& grade) {
  char* end = nullptr;
  const long points = std::strtol(grade.c_str(), &end, 10);
  // Grade "3" gives 60 px. A grade that does not start with a number, or is negative, gives 0, and
  // points stop at 100.
  const long width = end == grade.c_str() || points < 0 ? 0 : std::min(points, 100L) * 20;
  return platform::html::Html::Format("<span class=\"star\" style=\"width:{}px\"></span>", width);
}

}  // namespace naming
