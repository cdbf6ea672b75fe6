#pragma once
// The naming history: the Chinese naming requests the user started, as rows of TovinHistory in the
// user's people database. Which requests are recorded is the child's data panel's decision (it
// remembers the last one it recorded); the store adds every request it is given. Wishes are not kept.
// The list in memory follows the table: a row enters it only after its insert succeeded and leaves it
// only after its delete did.
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

class IDbAccess;

struct TovinHistoryRow {
  int iAutoCode = 0;
  TOVIN_USER_INFO info;
};

class CNamingHistory {
public:
  // The people database (borrowed); null leaves the history without a store.
  void SetDb(IDbAccess* db) { db_ = db; }
  bool HasStore() const { return db_ != nullptr; }

  // Reads every row in table order; a failed read leaves the list empty.
  void Load();
  // Stores the request and appends its row; false when the insert failed (nothing changes).
  bool Add(const TOVIN_USER_INFO& request);
  // False when the delete failed; the row then stays in the list.
  bool Delete(int code);
  bool Clear();

  const std::vector<TovinHistoryRow>& Rows() const { return rows_; }
  // The row of that key, or null.
  const TovinHistoryRow* Find(int code) const;

private:
  IDbAccess* db_ = nullptr;
  std::vector<TovinHistoryRow> rows_;
};
