#include "platform/sqlite/SqliteDb.h"

#include <sqlcipher/sqlite3.h>

#include <utility>

namespace platform {
namespace {

[[noreturn]] void Throw(sqlite3* db, int code, const std::string& what) {
  std::string message = what;
  if (db) {
    message += ": ";
    message += sqlite3_errmsg(db);
  } else {
    message += ": ";
    message += sqlite3_errstr(code);
  }
  throw SqliteError(code, message);
}

}  // namespace

// ---- SqliteStatement ----

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

void SqliteStatement::Bind(int index, const SqlParam& value) {
  int rc = SQLITE_MISUSE;
  switch (value.kind()) {
    case SqlParam::Kind::Null:
      rc = sqlite3_bind_null(stmt_, index);
      break;
    case SqlParam::Kind::Integer:
      rc = sqlite3_bind_int64(stmt_, index, value.integer());
      break;
    case SqlParam::Kind::Real:
      rc = sqlite3_bind_double(stmt_, index, value.real());
      break;
    case SqlParam::Kind::Text:
      rc = sqlite3_bind_text(stmt_, index, value.text().data(), static_cast<int>(value.text().size()),
                             SQLITE_TRANSIENT);
      break;
    case SqlParam::Kind::Blob:
      rc = sqlite3_bind_blob(stmt_, index, value.blob().data(), static_cast<int>(value.blob().size()),
                             SQLITE_TRANSIENT);
      break;
  }
  if (rc != SQLITE_OK) Throw(db_, rc, "bind parameter " + std::to_string(index));
}

void SqliteStatement::BindAll(const SqlParams& values) {
  const int expected = sqlite3_bind_parameter_count(stmt_);
  if (static_cast<int>(values.size()) != expected)
    throw SqliteError(SQLITE_RANGE, "statement takes " + std::to_string(expected) + " parameters, " +
                                        std::to_string(values.size()) + " given");
  for (size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i) + 1, values[i]);
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Throw(db_, rc, "step");
}

int SqliteStatement::NumFields() const {
  return sqlite3_column_count(stmt_);
}

void SqliteStatement::CheckColumn(int column) const {
  if (column < 0 || column >= sqlite3_column_count(stmt_))
    throw SqliteError(SQLITE_RANGE, "no column " + std::to_string(column));
}

std::string SqliteStatement::FieldName(int column) const {
  CheckColumn(column);
  const char* name = sqlite3_column_name(stmt_, column);
  return name ? name : "";
}

bool SqliteStatement::IsNull(int column) const {
  CheckColumn(column);
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::string SqliteStatement::GetText(int column, const std::string& defaultValue) const {
  if (IsNull(column)) return defaultValue;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (!text) return defaultValue;
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t SqliteStatement::GetInt64(int column, std::int64_t defaultValue) const {
  if (IsNull(column)) return defaultValue;
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::GetDouble(int column, double defaultValue) const {
  if (IsNull(column)) return defaultValue;
  return sqlite3_column_double(stmt_, column);
}

std::vector<unsigned char> SqliteStatement::GetBlob(int column) const {
  if (IsNull(column)) return {};
  const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  if (!data || size <= 0) return {};
  return std::vector<unsigned char>(data, data + size);
}

// ---- SqliteDb ----

SqliteDb::SqliteDb() = default;

SqliteDb::~SqliteDb() {
  if (db_) sqlite3_close_v2(db_);
}

void SqliteDb::Open(const std::string& path, const std::string& key, OpenMode mode) {
  if (db_) throw SqliteError(SQLITE_MISUSE, "database already open");
  if (path.empty()) throw SqliteError(SQLITE_CANTOPEN, "open: empty path");
  int flags = SQLITE_OPEN_FULLMUTEX;
  switch (mode) {
    case OpenMode::ReadOnly:
      flags |= SQLITE_OPEN_READONLY;
      break;
    case OpenMode::ReadWrite:
      flags |= SQLITE_OPEN_READWRITE;
      break;
    case OpenMode::Create:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  auto fail = [&](const std::string& what) {
    std::string message = what + " '" + path + "': " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    throw SqliteError(rc, message);
  };
  if (rc != SQLITE_OK) fail("open");
  if (!key.empty()) {
    rc = sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) fail("set key of");
  }
  // Nothing is read until the first statement; read the schema now so that a wrong key or a file that
  // is not a database is reported by Open.
  rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(key.empty() ? "read" : "read (wrong key?)");
  sqlite3_busy_timeout(db, 5000);
  sqlite3_extended_result_codes(db, 0);
  db_ = db;
}

void SqliteDb::Close() {
  if (!db_) return;
  const int rc = sqlite3_close(db_);
  if (rc != SQLITE_OK) Throw(db_, rc, "close");
  db_ = nullptr;
}

void SqliteDb::RequireOpen() const {
  if (!db_) throw SqliteError(SQLITE_MISUSE, "database not open");
}

void SqliteDb::Exec(const std::string& sql) {
  RequireOpen();
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    throw SqliteError(rc, message);
  }
}

int SqliteDb::Exec(const std::string& sql, const SqlParams& params) {
  SqliteStatement statement = Query(sql, params);
  while (statement.Step()) {
  }
  return sqlite3_changes(db_);
}

SqliteStatement SqliteDb::Query(const std::string& sql, const SqlParams& params) {
  RequireOpen();
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) Throw(db_, rc, "prepare");
  if (!stmt) throw SqliteError(SQLITE_MISUSE, "prepare: empty statement");
  SqliteStatement statement(db_, stmt);
  for (; tail && *tail; ++tail) {
    if (*tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r' && *tail != ';')
      throw SqliteError(SQLITE_MISUSE, "prepare: more than one statement");
  }
  statement.BindAll(params);
  return statement;
}

bool SqliteDb::TableExists(const std::string& name) {
  SqliteStatement statement =
      Query("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?", {name});
  return statement.Step() && statement.GetInt64(0) > 0;
}

std::int64_t SqliteDb::LastRowId() const {
  RequireOpen();
  return sqlite3_last_insert_rowid(db_);
}

int SqliteDb::Changes() const {
  RequireOpen();
  return sqlite3_changes(db_);
}

void SqliteDb::BeginTransaction() {
  Exec("BEGIN TRANSACTION");
}
void SqliteDb::Commit() {
  Exec("COMMIT TRANSACTION");
}
void SqliteDb::Rollback() {
  Exec("ROLLBACK TRANSACTION");
}

bool SqliteDb::InTransaction() const {
  return db_ && sqlite3_get_autocommit(db_) == 0;
}

void SqliteDb::SetBusyTimeout(int milliseconds) {
  RequireOpen();
  sqlite3_busy_timeout(db_, milliseconds);
}

}  // namespace platform
