#include "platform/core/Ini.h"

namespace platform::ini {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsComment(std::string_view line, std::string_view starts) {
  if (starts == "//") return line.substr(0, 2) == "//";
  return starts.find(line[0]) != std::string_view::npos;
}

// Calls `take(Line)` for every header and key of `text`, in file order.
template <typename Take>
void Scan(std::string_view text, const Rules& rules, Take take) {
  if (rules.skipBom && text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    for (;;) {
      Line read = ReadLine(line, rules);
      if (read.kind != Line::kOther) take(read);
      if (read.rest.empty()) break;
      line = read.rest;
    }
  }
}

}  // namespace

const Rules& Rules::PrivateProfile() {
  static const Rules rules{true, " \t\r\v\f", ";#", true, true, false, false};
  return rules;
}

const Rules& Rules::Sdk() {
  static const Rules rules{false, " \t\r\n", "//", false, false, true, true};
  return rules;
}

Line ReadLine(std::string_view raw, const Rules& rules) {
  std::string_view line = Trim(raw, rules);
  if (line.empty() || IsComment(line, rules.commentStarts)) return {};
  if (line[0] == '[') {
    size_t close = line.find(']');
    if (close == std::string_view::npos) {
      if (!rules.unclosedHeaderIsSection) return {};
      return {Line::kSection, Trim(line.substr(1), rules), {}, {}};
    }
    Line header{Line::kSection, Trim(line.substr(1, close - 1), rules), {}, {}};
    if (rules.readAfterHeader) header.rest = line.substr(close + 1);
    return header;
  }
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) {
    if (rules.keyNeedsEquals) return {};
    return {Line::kKey, line, {}, {}};
  }
  return {Line::kKey, Trim(line.substr(0, eq), rules), Trim(line.substr(eq + 1), rules), {}};
}

std::string_view Trim(std::string_view s, const Rules& rules) {
  size_t begin = s.find_first_not_of(rules.blanks);
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(rules.blanks) - begin + 1);
}

bool SameName(std::string_view a, std::string_view b, const Rules& rules) {
  if (a.size() != b.size()) return false;
  if (!rules.ignoreCase) return a == b;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::vector<Section> ReadSections(std::string_view text, const Rules& rules) {
  std::vector<Section> sections;
  Scan(text, rules, [&](const Line& line) {
    if (line.kind == Line::kSection)
      sections.push_back({std::string(line.name), {}});
    else if (!sections.empty())
      sections.back().keys.emplace_back(line.name, line.value);
  });
  return sections;
}

std::optional<std::string> Find(std::string_view text, std::string_view section, std::string_view key,
                                const Rules& rules) {
  std::optional<std::string> found;
  bool inSection = false;
  Scan(text, rules, [&](const Line& line) {
    if (found) return;
    if (line.kind == Line::kSection)
      inSection = SameName(line.name, section, rules);
    else if (inSection && SameName(line.name, key, rules))
      found = std::string(line.value);
  });
  return found;
}

}  // namespace platform::ini
