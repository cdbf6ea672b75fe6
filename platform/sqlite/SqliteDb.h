#pragma once
// The project's one SQLite connection class, over the SQLCipher C API.
// Errors are raised as SqliteError; a keyed open verifies the key before it reports success.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sqlite/SqlParam.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteError : public std::runtime_error {
public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }

private:
  int code_;
};

// A compiled statement; finalised when destroyed. Parameters are numbered from 1, columns from 0.
class SqliteStatement {
public:
  SqliteStatement(SqliteStatement&&) noexcept;
  SqliteStatement& operator=(SqliteStatement&&) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  void Bind(int index, const SqlParam& value);
  void BindAll(const SqlParams& values);  // binds values[i] to parameter i + 1
  void Reset();                           // back to before the first row; bindings stay

  // Moves to the next row: true when there is one, false when the statement is done.
  bool Step();
  int NumFields() const;
  std::string FieldName(int column) const;
  bool IsNull(int column) const;
  // A NULL cell gives the default; a number gives its decimal text.
  std::string GetText(int column, const std::string& defaultValue = {}) const;
  std::int64_t GetInt64(int column, std::int64_t defaultValue = 0) const;
  double GetDouble(int column, double defaultValue = 0) const;
  std::vector<unsigned char> GetBlob(int column) const;

private:
  friend class SqliteDb;
  SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  void CheckColumn(int column) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDb {
public:
  enum class OpenMode {
    ReadOnly,   // the file must exist; nothing is written
    ReadWrite,  // the file must exist
    Create,     // read-write, created when missing
  };

  SqliteDb();
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens the file at a UTF-8 path. A non-empty key opens an encrypted database; the key is checked
  // by reading the schema, so a wrong key (or a file that is no database) fails here, not later.
  // Throws SqliteError; on failure the object stays closed.
  void Open(const std::string& path, const std::string& key = {}, OpenMode mode = OpenMode::Create);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Runs one or more ';'-separated statements without parameters, discarding any rows.
  void Exec(const std::string& sql);
  // Runs one statement with bound parameters; returns the number of rows it changed.
  int Exec(const std::string& sql, const SqlParams& params);
  // Compiles one statement and binds the parameters; step it for its rows.
  SqliteStatement Query(const std::string& sql, const SqlParams& params = {});

  bool TableExists(const std::string& name);
  std::int64_t LastRowId() const;
  int Changes() const;

  void BeginTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;

  // Milliseconds to wait for a lock held by another connection (default 5000).
  void SetBusyTimeout(int milliseconds);

private:
  void RequireOpen() const;
  sqlite3* db_ = nullptr;
};

}  // namespace platform
