#pragma once
// The one interface to a database: an abstract connection to one SQLite file.
// Texts are UTF-8. Statements return false (or 0) on any database error; nothing is thrown.
#include <list>
#include <memory>
#include <string>

#include "platform/sqlite/SqlParam.h"

// One result row: one text per result column, in select-list order (NULL reads as "").
using DbRow = std::unique_ptr<std::string[]>;
using DbRowList = std::list<DbRow>;
using DbParams = platform::SqlParams;

class IDbAccess {
public:
  virtual ~IDbAccess() = default;

  virtual void Close() = 0;
  // Opens the file; already open: true at once. The second text is reserved (pass "").
  // A non-empty key opens an encrypted database and is checked before true is returned.
  virtual bool Open(const std::string& path, const std::string& reserved, const std::string& key) = 0;
  // The statement texts of these three forms hold no outside value: they pass one printf-style
  // pass on their way in, so "%%" stands for "%".
  virtual bool ExistRecord(const std::string& sql) = 0;
  virtual bool TableExists(const std::string& name) = 0;
  virtual bool RunSql(const std::string& sql) = 0;  // one or more ';'-separated statements
  virtual int LastRowId() = 0;
  // Appends the rows (the list is not cleared). False, with nothing appended, when the statement
  // fails or has no result columns; true also when no row matches.
  virtual bool Query(const std::string& sql, DbRowList& rows) = 0;
  virtual void FreeList(DbRowList& rows) = 0;
  virtual int BeginTransaction() = 0;  // 1 or 0
  virtual int Commit() = 0;            // 1 or 0; a refused commit rolls the transaction back

  // Parameter-binding forms: every outside value goes through these as a '?' parameter.
  // The text is taken literally (no printf pass) and holds exactly one statement.
  virtual bool ExistRecord(const std::string& sql, const DbParams& params) = 0;
  virtual bool RunSql(const std::string& sql, const DbParams& params) = 0;
  virtual bool Query(const std::string& sql, const DbParams& params, DbRowList& rows) = 0;
  virtual int Rollback() = 0;  // 1 or 0; ends a transaction that must not be committed
};
