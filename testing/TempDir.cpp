/*
 * mkdtemp replaces the XXXXXX with a unique name and creates the folder; the destructor removes it
 * recursively and ignores errors through the error_code.
 */
#include "testing/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace qtv::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qtv-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder: " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace qtv::testing
