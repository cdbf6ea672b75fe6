#include "statsdk/src/UserProfile.h"

#include <cstdlib>
#include <mutex>

#include "platform/core/FileText.h"
#include "statsdk/src/IniReader.h"

namespace VHDataSDK {

namespace {
// Every SDK object of the process shares the file.
std::mutex& FileLock() {
  static std::mutex lock;
  return lock;
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}
}  // namespace

std::string UserProfile::GetString(const std::string& key) const {
  std::lock_guard lock(FileLock());
  CIniReader ini;
  std::string value;
  if (!ini.LoadFile(path_) || !ini.Lookup(kSection, key, &value)) return {};
  return value;
}

int UserProfile::GetInt(const std::string& key) const {
  return static_cast<int>(std::strtol(GetString(key).c_str(), nullptr, 10));
}

bool UserProfile::Set(const std::map<std::string, std::string>& values) {
  std::lock_guard lock(FileLock());
  CIniReader ini;
  ini.LoadFile(path_);
  auto sections = ini.Sections();
  CIniReader::Section* own = nullptr;
  for (auto& s : sections)
    if (s.name == kSection) {
      own = &s;
      break;
    }
  if (!own) {
    sections.push_back({kSection, {}});
    own = &sections.back();
  }
  for (const auto& [key, value] : values) {
    bool found = false;
    for (auto& kv : own->keys)
      if (kv.first == key) {
        kv.second = OneLine(value);
        found = true;
        break;
      }
    if (!found) own->keys.emplace_back(OneLine(key), OneLine(value));
  }
  std::string text;
  for (const auto& s : sections) {
    text += "[" + s.name + "]\n";
    for (const auto& [k, v] : s.keys) text += k + "=" + v + "\n";
  }
  return platform::WriteFileAtomically(path_, text, 0600);
}

}  // namespace VHDataSDK
