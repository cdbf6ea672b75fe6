#include "core/db/tests/DbTestSupport.h"

#include "platform/sqlite/SqliteDb.h"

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
