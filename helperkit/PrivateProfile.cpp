#include "helperkit/PrivateProfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace helperkit {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The file split into lines as they stand (a "\r" before "\n" stays with its line).
struct Lines {
  std::vector<std::string> lines;
  bool crlf = false;
  bool bom = false;
};

Lines Load(const std::string& path) {
  Lines file;
  std::ifstream in(path, std::ios::binary);
  if (!in) return file;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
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

// A parsed line: a section header, an entry, or nothing of interest.
struct Parsed {
  enum Kind { kOther, kSection, kEntry } kind = kOther;
  std::string_view name;
  std::string_view value;
};

Parsed Parse(std::string_view raw) {
  std::string_view line = Trim(raw);
  if (line.empty() || line[0] == ';' || line[0] == '#') return {};
  if (line[0] == '[') {
    size_t close = line.find(']');
    std::string_view name = line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1);
    return {Parsed::kSection, Trim(name), {}};
  }
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {Parsed::kEntry, line, {}};
  return {Parsed::kEntry, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// Writes `text` to a new file beside `path` and renames it over `path`.
bool ReplaceAtomically(const std::string& path, const std::string& text) {
  std::string target = path;
  if (char* real = realpath(path.c_str(), nullptr)) {  // write through a link, not over it
    target = real;
    std::free(real);
  }
  struct stat st {};
  const bool existed = stat(target.c_str(), &st) == 0;
  static std::atomic<unsigned> counter{0};
  std::string temp = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = !existed || fchmod(fd, st.st_mode & 07777) == 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key) {
  Lines file = Load(path);
  bool inSection = false;
  for (const auto& raw : file.lines) {
    Parsed line = Parse(raw);
    if (line.kind == Parsed::kSection) {
      inSection = SameName(line.name, section);
    } else if (line.kind == Parsed::kEntry && inSection && SameName(line.name, key)) {
      return std::string(line.value);
    }
  }
  return std::nullopt;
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
    Parsed line = Parse(file.lines[i]);
    if (line.kind == Parsed::kSection) {
      if (sectionAt >= 0) break;
      if (SameName(line.name, cleanSection)) sectionAt = lastAt = static_cast<long>(i);
    } else if (sectionAt >= 0) {
      if (!Trim(file.lines[i]).empty()) lastAt = static_cast<long>(i);
      if (line.kind == Parsed::kEntry && keyAt < 0 && SameName(line.name, cleanKey)) {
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
  return ReplaceAtomically(path, text);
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
