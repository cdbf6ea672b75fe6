#pragma once
// Fixture databases for the database tests and the modules' window tests; scratch folders are
// qtv::testing::TempDir.
#include <memory>
#include <string>

#include "core/db/SqliteDbAccess.h"
#include "interfaces/db/IDbAccess.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "testing/TempDir.h"

// Creates (or extends) a database file by running SQL text, keyed or not.
void MakeDb(const std::string& path, const std::string& sql, const std::string& key = {});

// All rows of a query of `columns` columns as one text: cells joined by '|', rows by ';'.
std::string Dump(IDbAccess& db, const std::string& sql, int columns);

// The databases a module's window tests are handed by type: the built MainResult.db (places) and
// NameResult.db, read-only, from the build's program folder, or in place of the latter an empty
// scratch database the test fills; and a scratch people store with the naming history's table.
class ModuleTestDbs : public IDbAccessMgr {
public:
  explicit ModuleTestDbs(bool shippedNames = true);
  bool GetDbAccess(int type, IDbAccess** out) override;

  SqliteDbAccess& Names() { return *names_; }
  SqliteDbAccess& People() { return *people_; }

private:
  qtv::testing::TempDir dir_;
  std::unique_ptr<SqliteDbAccess> main_, names_, people_;
};
