#pragma once
// The per-user settings file of the SDK (libVhDataSdk.ini, section "libVhDataSdk"): the screen
// size the host writes, the system version and, under each app key, the channel last recorded.
// Rewritten whole on each change (temporary file + rename, mode 0600); values are kept to one line.
#include <map>
#include <string>

namespace VHDataSDK {

class UserProfile {
public:
  static constexpr const char* kSection = "libVhDataSdk";

  explicit UserProfile(std::string path) : path_(std::move(path)) {}

  // Empty when the file, the section or the key is missing.
  std::string GetString(const std::string& key) const;
  // 0 when missing; C-style decimal conversion otherwise.
  int GetInt(const std::string& key) const;
  bool Set(const std::map<std::string, std::string>& values);

  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

}  // namespace VHDataSDK
