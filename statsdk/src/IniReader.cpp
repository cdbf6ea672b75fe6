#include "statsdk/src/IniReader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace VHDataSDK {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}
}  // namespace

void CIniReader::Clear() {
  sections_.clear();
  path_.clear();
  loaded_ = false;
}

bool CIniReader::LoadFile(const std::string& path) {
  Clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  Parse(text.str());
  path_ = path;
  loaded_ = true;
  return true;
}

bool CIniReader::Parse(const std::string& text) {
  Section* current = nullptr;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    char c = text[i];
    if (IsBlank(c)) {
      ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') ++i;
    } else if (c == '[') {
      size_t end = text.find_first_of("]\n", i + 1);
      if (end == std::string::npos) return true;
      if (text[end] == ']') {
        sections_.push_back({Trim(text.substr(i + 1, end - i - 1)), {}});
        current = &sections_.back();
      }
      i = end + 1;
    } else {
      size_t end = text.find_first_of("=\n", i);
      if (end == std::string::npos) return true;
      if (text[end] == '\n') {
        i = end + 1;
        continue;
      }
      size_t lineEnd = text.find('\n', end + 1);
      if (lineEnd == std::string::npos) lineEnd = n;
      if (current)
        current->keys.emplace_back(Trim(text.substr(i, end - i)),
                                   Trim(text.substr(end + 1, lineEnd - end - 1)));
      i = lineEnd;
    }
  }
  return true;
}

int CIniReader::FindSection(const std::string& name) const {
  for (size_t i = 0; i < sections_.size(); ++i)
    if (sections_[i].name == name) return static_cast<int>(i);
  return -1;
}

int CIniReader::FindKey(int section, const std::string& key) const {
  if (section < 0 || section >= static_cast<int>(sections_.size())) return -1;
  const auto& keys = sections_[static_cast<size_t>(section)].keys;
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i].first == key) return static_cast<int>(i);
  return -1;
}

bool CIniReader::GetValue(std::string* value, int section, int key) const {
  if (section < 0 || section >= static_cast<int>(sections_.size())) return false;
  const auto& keys = sections_[static_cast<size_t>(section)].keys;
  if (key < 0 || key >= static_cast<int>(keys.size())) return false;
  *value = keys[static_cast<size_t>(key)].second;
  return true;
}

bool CIniReader::GetInt(int* value, int section, const std::string& key) const {
  std::string text;
  if (!GetValue(&text, section, FindKey(section, key))) return false;
  long v = std::strtol(text.c_str(), nullptr, 10);
  *value = static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
  return true;
}

bool CIniReader::Lookup(const std::string& section, const std::string& key, std::string* value) const {
  int s = FindSection(section);
  return GetValue(value, s, FindKey(s, key));
}

}  // namespace VHDataSDK
