#include "core/db/SqliteDbAccess.h"

namespace {
// Beyond this many texts the kept statements are dropped and compiled again as they come.
constexpr size_t kMaxKeptStatements = 64;
}  // namespace

SqliteDbAccess::~SqliteDbAccess() {
  Close();
}

std::string CollapsePercent(const std::string& sql) {
  std::string out;
  out.reserve(sql.size());
  for (size_t i = 0; i < sql.size(); ++i) {
    out += sql[i];
    if (sql[i] == '%' && i + 1 < sql.size() && sql[i + 1] == '%') ++i;
  }
  return out;
}

bool SqliteDbAccess::IsOpen() const {
  std::lock_guard lock(mutex_);
  return db_.IsOpen();
}

void SqliteDbAccess::Close() {
  std::lock_guard lock(mutex_);
  statements_.clear();  // a connection with live statements does not close
  try {
    db_.Close();
  } catch (const platform::SqliteError&) {
    // Statements still pending: the connection stays open, as the caller may retry.
  }
}

bool SqliteDbAccess::Open(const std::string& path, const std::string&, const std::string& key) {
  std::lock_guard lock(mutex_);
  if (db_.IsOpen()) return true;
  try {
    db_.Open(path, key, mode_);
    return true;
  } catch (const platform::SqliteError&) {
    return false;
  }
}

bool SqliteDbAccess::ExistRecord(const std::string& sql) {
  return ExistRecord(CollapsePercent(sql), {});
}

bool SqliteDbAccess::ExistRecord(const std::string& sql, const DbParams& params) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return false;
  try {
    return db_.Query(sql, params).Step();
  } catch (const platform::SqliteError&) {
    return false;
  }
}

bool SqliteDbAccess::TableExists(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return false;
  try {
    return db_.TableExists(name);
  } catch (const platform::SqliteError&) {
    return false;
  }
}

bool SqliteDbAccess::RunSql(const std::string& sql) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return false;
  try {
    db_.Exec(CollapsePercent(sql));
    return true;
  } catch (const platform::SqliteError&) {
    return false;
  }
}

bool SqliteDbAccess::RunSql(const std::string& sql, const DbParams& params) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return false;
  try {
    db_.Exec(sql, params);
    return true;
  } catch (const platform::SqliteError&) {
    return false;
  }
}

int SqliteDbAccess::LastRowId() {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return 0;
  return static_cast<int>(db_.LastRowId());
}

bool SqliteDbAccess::Query(const std::string& sql, DbRowList& rows) {
  return Query(CollapsePercent(sql), {}, rows);
}

bool SqliteDbAccess::Query(const std::string& sql, const DbParams& params, DbRowList& rows) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return false;
  try {
    platform::SqliteStatement& statement = Compiled(sql, params);
    const struct ResetAfterUse {
      platform::SqliteStatement& statement;
      ~ResetAfterUse() { statement.Reset(); }
    } reset{statement};
    const int columns = statement.NumFields();
    if (columns < 1) {
      while (statement.Step()) {
      }
      return false;  // the statement has run, but it is not a query
    }
    // Rows are gathered apart, so that an error while stepping leaves the caller's list untouched.
    DbRowList result;
    while (statement.Step()) {
      DbRow row(new std::string[columns]);
      for (int i = 0; i < columns; ++i) row[i] = statement.GetText(i);
      result.push_back(std::move(row));
    }
    rows.splice(rows.end(), result);
    return true;
  } catch (const platform::SqliteError&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void SqliteDbAccess::FreeList(DbRowList& rows) {
  rows.clear();
}

int SqliteDbAccess::Transaction(void (platform::SqliteDb::*step)()) {
  std::lock_guard lock(mutex_);
  try {
    (db_.*step)();
    return 1;
  } catch (const platform::SqliteError&) {
    return 0;
  }
}

int SqliteDbAccess::BeginTransaction() {
  return Transaction(&platform::SqliteDb::BeginTransaction);
}
int SqliteDbAccess::Commit() {
  std::lock_guard lock(mutex_);
  try {
    db_.Commit();
    return 1;
  } catch (const platform::SqliteError&) {
    // A refused COMMIT (a deferred constraint, a busy file) leaves the transaction open on the
    // shared connection; it is rolled back so that no later statement joins it.
    if (db_.InTransaction()) {
      try {
        db_.Rollback();
      } catch (const platform::SqliteError&) {
      }
    }
    return 0;
  }
}
int SqliteDbAccess::Rollback() {
  return Transaction(&platform::SqliteDb::Rollback);
}

platform::SqliteStatement& SqliteDbAccess::Compiled(const std::string& sql, const DbParams& params) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) {
    found->second.BindAll(params);
    return found->second;
  }
  if (statements_.size() >= kMaxKeptStatements) statements_.clear();
  return statements_.emplace(sql, db_.Query(sql, params)).first->second;
}
