#pragma once
// Test support: a fresh folder for one test, removed with everything in it when the object goes.
#include <string>

namespace qtv::testing {

class TempDir {
public:
  // Under the system's temporary folder ($TMPDIR, else /tmp); throws std::runtime_error when none
  // can be made.
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // The path of `relative` inside the folder (nothing is created).
  std::string File(const std::string& relative) const { return path_ + "/" + relative; }

private:
  std::string path_;
};

}  // namespace qtv::testing
