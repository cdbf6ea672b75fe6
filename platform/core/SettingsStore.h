#pragma once
// The per-user key-value store that stands in for the registry: one file of "key=value" lines,
// mode 0600, rewritten atomically on each change. Keys are path-like texts ("QarnSoft/Accounts/x").
#include <map>
#include <optional>
#include <string>

namespace platform {

class ISettingsStore {
public:
  virtual ~ISettingsStore() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual bool Remove(const std::string& key) = 0;
};

class FileSettingsStore : public ISettingsStore {
public:
  // Default location: <user config folder>/settings.
  FileSettingsStore();
  explicit FileSettingsStore(std::string path);

  std::optional<std::string> Get(const std::string& key) const override;
  bool Set(const std::string& key, const std::string& value) override;
  bool Remove(const std::string& key) override;

  const std::string& Path() const { return path_; }

private:
  void Load();
  bool Save() const;

  std::string path_;
  std::map<std::string, std::string> values_;
};

}  // namespace platform
