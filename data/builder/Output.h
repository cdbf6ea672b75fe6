#pragma once
// Writes one database file: created under a temporary name and moved into place only when complete,
// so a failed build never leaves a half-written database behind.
#include <string>

#include "platform/sqlite/SqliteDb.h"

namespace databuild {

class OutputDb {
public:
  // key empty: an unkeyed file.
  OutputDb(const std::string& path, const std::string& key);
  ~OutputDb();
  platform::SqliteDb& Db() { return db_; }
  // Commits, closes and renames the file into place.
  void Finish();

private:
  std::string path_, temp_;
  platform::SqliteDb db_;
  bool finished_ = false;
};

}  // namespace databuild
