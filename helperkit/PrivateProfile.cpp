#include "helperkit/PrivateProfile.h"

#include <cstdint>
#include <vector>

#include "platform/core/FileText.h"
#include "platform/core/Ini.h"

namespace helperkit {
namespace {

namespace ini = platform::ini;

constexpr char kBom[] = "\xEF\xBB\xBF";

const ini::Rules& Rules() {
  return ini::Rules::PrivateProfile();
}

std::string_view Trim(std::string_view s) {
  return ini::Trim(s, Rules());
}

// The file split into lines as they stand (a "\r" before "\n" stays with its line).
struct Lines {
  std::vector<std::string> lines;
  bool crlf = false;
  bool bom = false;
};

Lines Load(const std::string& path) {
  Lines file;
  std::string text = platform::ReadFileText(path).value_or("");
  file.bom = text.compare(0, 3, kBom) == 0;
  if (file.bom) text.erase(0, 3);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    file.lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  file.crlf = !file.lines.empty() && !file.lines[0].empty() && file.lines[0].back() == '\r';
  return file;
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key) {
  auto text = platform::ReadFileText(path);
  if (!text) return std::nullopt;
  // Names are trimmed as the writer trims them, so what was written under a name reads back under it.
  return ini::Find(*text, Trim(section), Trim(key), Rules());
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
  std::string_view cleanSection = Trim(section), cleanKey = Trim(key);
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (cleanSection.find(']') != std::string_view::npos) return false;
  if (cleanKey.empty() || cleanKey.find('=') != std::string_view::npos) return false;
  if (cleanKey[0] == '[' || cleanKey[0] == ';' || cleanKey[0] == '#') return false;

  Lines file = Load(path);
  const std::string eol = file.crlf ? "\r" : "";
  const std::string entry = std::string(cleanKey) + "=" + std::string(Trim(value)) + eol;

  // Find the section, the key in it, and the last non-blank line of the section.
  long sectionAt = -1, keyAt = -1, lastAt = -1;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    ini::Line line = ini::ReadLine(file.lines[i], Rules());
    if (line.kind == ini::Line::kSection) {
      if (sectionAt >= 0) break;
      if (ini::SameName(line.name, cleanSection, Rules())) sectionAt = lastAt = static_cast<long>(i);
    } else if (sectionAt >= 0) {
      if (!Trim(file.lines[i]).empty()) lastAt = static_cast<long>(i);
      if (line.kind == ini::Line::kKey && keyAt < 0 && ini::SameName(line.name, cleanKey, Rules())) {
        keyAt = static_cast<long>(i);
      }
    }
  }
  if (keyAt >= 0) {
    std::string_view old = Trim(file.lines[keyAt]);
    file.lines[keyAt] =
        std::string(Trim(old.substr(0, old.find('=')))) + "=" + std::string(Trim(value)) + eol;
  } else if (sectionAt >= 0) {
    file.lines.insert(file.lines.begin() + lastAt + 1, entry);
  } else {
    if (!file.lines.empty() && !Trim(file.lines.back()).empty()) file.lines.push_back(eol);
    file.lines.push_back("[" + std::string(cleanSection) + "]" + eol);
    file.lines.push_back(entry);
  }
  std::string text = file.bom ? kBom : "";
  for (const auto& line : file.lines) text += line + "\n";
  return platform::WriteFileAtomically(path, text);
}

int ParseProfileInt(std::string_view value, int fallback) {
  if (value.empty()) return fallback;
  size_t i = 0;
  while (i < value.size() && static_cast<unsigned char>(value[i]) <= ' ') ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  unsigned base = 10;
  if (i + 1 < value.size() && value[i] == '0') {
    switch (value[i + 1]) {
      case 'x':
        base = 16;
        break;
      case 'o':
        base = 8;
        break;
      case 'b':
        base = 2;
        break;
      default:
        break;
    }
    if (base != 10) i += 2;
  }
  uint32_t result = 0;
  for (; i < value.size(); ++i) {
    char c = value[i];
    unsigned digit = c >= '0' && c <= '9'   ? unsigned(c - '0')
                     : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
                     : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                            : 99u;
    if (digit >= base) break;
    result = result * base + digit;
  }
  if (negative) result = 0u - result;
  return static_cast<int>(result);
}

}  // namespace helperkit
