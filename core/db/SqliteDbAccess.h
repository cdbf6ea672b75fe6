#pragma once
// IDbAccess over the project's SQLite class. One connection may be shared by several threads:
// every call holds the accessor's mutex, under which it also uses the statements it keeps compiled.
#include <map>
#include <mutex>
#include <string>

#include "interfaces/db/IDbAccess.h"
#include "platform/sqlite/SqliteDb.h"

class SqliteDbAccess : public IDbAccess {
public:
  using OpenMode = platform::SqliteDb::OpenMode;

  // The mode decides whether Open may create the file (result databases are never created).
  explicit SqliteDbAccess(OpenMode mode = OpenMode::Create) : mode_(mode) {}
  ~SqliteDbAccess() override;

  void Close() override;
  bool Open(const std::string& path, const std::string& reserved, const std::string& key) override;
  bool ExistRecord(const std::string& sql) override;
  bool TableExists(const std::string& name) override;
  bool RunSql(const std::string& sql) override;
  int LastRowId() override;
  bool Query(const std::string& sql, DbRowList& rows) override;
  void FreeList(DbRowList& rows) override;
  int BeginTransaction() override;
  int Commit() override;

  bool ExistRecord(const std::string& sql, const DbParams& params) override;
  bool RunSql(const std::string& sql, const DbParams& params) override;
  bool Query(const std::string& sql, const DbParams& params, DbRowList& rows) override;
  int Rollback() override;

  bool IsOpen() const;

private:
  int Transaction(void (platform::SqliteDb::*step)());
  platform::SqliteStatement& Compiled(const std::string& sql, const DbParams& params);

  const OpenMode mode_;
  mutable std::mutex mutex_;
  platform::SqliteDb db_;
  // The compiled statements of the parameterised queries by their text, kept for reuse: values are
  // always bound, so the texts are few. Each is reset after use, so none holds a lock.
  std::map<std::string, platform::SqliteStatement> statements_;
};

// The statement text after the printf pass that the unparameterised forms apply: "%%" becomes "%".
std::string CollapsePercent(const std::string& sql);
