#include "app/db/tests/DbTestSupport.h"

#include <unistd.h>

#include <atomic>

#include "platform/sqlite/SqliteDb.h"

ScratchDir::ScratchDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("qtv_db_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void MakeDb(const std::string& path, const std::string& sql, const std::string& key) {
  platform::SqliteDb db;
  db.Open(path, key);
  db.Exec(sql);
}

std::string Dump(IDbAccess& db, const std::string& sql, int columns) {
  DbRowList rows;
  if (!db.Query(sql, {}, rows)) return "<failed>";
  std::string out;
  for (const DbRow& row : rows) {
    if (!out.empty()) out += ';';
    for (int i = 0; i < columns; ++i) out += (i ? "|" : "") + row[i];
  }
  return out;
}
