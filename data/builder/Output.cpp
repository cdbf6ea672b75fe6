#include "data/builder/Output.h"

#include <filesystem>

namespace databuild {

OutputDb::OutputDb(const std::string& path, const std::string& key) : path_(path), temp_(path + ".tmp") {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::remove(temp_);
  db_.Open(temp_, key, platform::SqliteDb::OpenMode::Create);
  db_.BeginTransaction();
}

OutputDb::~OutputDb() {
  if (!finished_) {
    db_.Close();
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
  }
}

void OutputDb::Finish() {
  // The files are read-only from here on: their statistics let the query planner take the narrow
  // indexes (without them it scans all name characters once per stroke count).
  db_.Exec("ANALYZE");
  db_.Commit();
  db_.Close();
  std::filesystem::rename(temp_, path_);
  finished_ = true;
}

}  // namespace databuild
