#include "statsdk/src/IniReader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/core/FileText.h"

namespace VHDataSDK {

void CIniReader::Clear() {
  sections_.clear();
  path_.clear();
  loaded_ = false;
}

bool CIniReader::LoadFile(const std::string& path) {
  Clear();
  auto text = platform::ReadFileText(path);
  if (!text) return false;
  Parse(*text);
  path_ = path;
  loaded_ = true;
  return true;
}

bool CIniReader::Parse(const std::string& text) {
  auto sections = platform::ini::ReadSections(text, platform::ini::Rules::Sdk());
  sections_.insert(sections_.end(), sections.begin(), sections.end());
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
