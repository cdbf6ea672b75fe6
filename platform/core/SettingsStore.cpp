#include "platform/core/SettingsStore.h"

#include <fstream>

#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"

namespace platform {
namespace {

// Keys and values are written with '\\', '\n', '\r' and '=' escaped so any bytes survive.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '=':
        out += "\\e";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char n = s[++i];
    out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 'e' ? '=' : n;
  }
  return out;
}

}  // namespace

FileSettingsStore::FileSettingsStore() : FileSettingsStore(UserConfigDir() + "/settings") {}

FileSettingsStore::FileSettingsStore(std::string path) : path_(std::move(path)) {
  Load();
}

void FileSettingsStore::Load() {
  std::ifstream in(path_);
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    values_[Unescape(line.substr(0, eq))] = Unescape(line.substr(eq + 1));
  }
}

bool FileSettingsStore::Save() const {
  std::string text;
  for (const auto& [k, v] : values_) text += Escape(k) + "=" + Escape(v) + "\n";
  return WriteFileAtomically(path_, text, 0600);
}

std::optional<std::string> FileSettingsStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool FileSettingsStore::Set(const std::string& key, const std::string& value) {
  auto old = values_.find(key);
  std::optional<std::string> previous;
  if (old != values_.end()) previous = old->second;
  values_[key] = value;
  if (Save()) return true;
  if (previous)
    values_[key] = *previous;
  else
    values_.erase(key);
  return false;
}

bool FileSettingsStore::Remove(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  std::string previous = it->second;
  values_.erase(it);
  if (Save()) return true;
  values_[key] = previous;
  return false;
}

}  // namespace platform
