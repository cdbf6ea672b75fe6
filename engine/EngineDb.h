#pragma once
// The engine's one road to the name result database: a statement with bound values in, the rows
// out as texts. Every outside value travels as a bound parameter, never inside the statement text.
#include <optional>
#include <string>
#include <vector>

#include "interfaces/db/IDbAccess.h"

namespace tovin {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;
using Params = DbParams;

// nullopt when there is no database or the statement fails; otherwise the rows (maybe none), each
// with `columns` texts in select-list order.
std::optional<Rows> Query(IDbAccess* db, const std::string& sql, size_t columns, const Params& params = {});

// The cell of a row, or the empty text when the row is shorter.
inline const std::string& Cell(const Row& row, size_t index) {
  static const std::string kEmpty;
  return index < row.size() ? row[index] : kEmpty;
}

// Runs the statements of one engine call in one read transaction, so that the database is checked
// and locked once per call rather than once per statement. Only reads happen inside. When a
// transaction cannot begin (another one is open on the shared connection), statements simply run
// on their own.
class ReadSnapshot {
public:
  explicit ReadSnapshot(IDbAccess* db) : db_(db != nullptr && db->BeginTransaction() == 1 ? db : nullptr) {}
  ~ReadSnapshot() {
    if (db_ != nullptr) db_->Commit();
  }
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
  IDbAccess* db_;
};

}  // namespace tovin
