#pragma once
// Points the program folder at a chosen folder for the length of a test.
#include <cstdlib>
#include <optional>
#include <string>

class ScopedAppDir {
public:
  explicit ScopedAppDir(const std::string& dir) {
    if (const char* old = std::getenv("QTV_APP_DIR")) old_ = old;
    setenv("QTV_APP_DIR", dir.c_str(), 1);
  }
  ~ScopedAppDir() {
    if (old_) {
      setenv("QTV_APP_DIR", old_->c_str(), 1);
    } else {
      unsetenv("QTV_APP_DIR");
    }
  }
  ScopedAppDir(const ScopedAppDir&) = delete;
  ScopedAppDir& operator=(const ScopedAppDir&) = delete;

private:
  std::optional<std::string> old_;
};
