/*
 * Provides the fixture helpers MakeDb and Dump. ModuleTestDbs opens three SqliteDbAccess
 * connections in its constructor. GetDbAccess then lends them by type while the object keeps
 * ownership, so the pointers live as long as it does.
 */
#include "core/db/tests/DbTestSupport.h"

#include "cmake/TestPaths.h"
#include "core/db/PeopleStoreSchema.h"
#include "core/db/ResultDbKey.h"
#include "platform/sqlite/SqliteDb.h"

void MakeDb(const std::string& path, const std::string& sql, const std::string& key) {
  platform::SqliteDb db;
  db.Open(path, key);
  db.Exec(sql);
}

// Reads `columns` cells from each row, so `columns` must not exceed the query's width. Two rows
// (a,b) and (c,d) give "a|b;c|d". "<failed>" marks a query error, unlike an empty result's "".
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

ModuleTestDbs::ModuleTestDbs(bool shippedNames) {
  main_ = std::make_unique<SqliteDbAccess>(SqliteDbAccess::OpenMode::ReadOnly);
  main_->Open(QTV_RUNTIME_DIR "/data/MainResult.db", "", ResultDbKey());
  if (shippedNames) {
    names_ = std::make_unique<SqliteDbAccess>(SqliteDbAccess::OpenMode::ReadOnly);
    names_->Open(QTV_RUNTIME_DIR "/data/NameResult.db", "", ResultDbKey());
  } else {
    names_ = std::make_unique<SqliteDbAccess>();
    names_->Open(dir_.File("names.db"), "", "");
  }
  people_ = std::make_unique<SqliteDbAccess>();
  people_->Open(dir_.File("mybook.db"), "", "");
  people_->RunSql(people_store::CreateTovinHistorySql());
}

// Any other type returns false and leaves *out unchanged.
bool ModuleTestDbs::GetDbAccess(int type, IDbAccess** out) {
  if (type == kDbMainResult)
    *out = main_.get();
  else if (type == kDbNameResult)
    *out = names_.get();
  else if (type == kDbPeopleStore)
    *out = people_.get();
  else
    return false;
  return true;
}
