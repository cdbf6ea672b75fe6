#pragma once
// The naming history: every Chinese naming request the user starts is a row of TovinHistory in the
// user's people database, unless it repeats the newest row (running the same request again adds
// nothing; going back to an earlier one lists it again, as the newest). Wishes are not kept. The list in
// memory follows the table: a row enters it only after its insert succeeded and leaves it only after its
// delete did.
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
  // Adds the request unless the newest row is the same request (compared as the table keeps it,
  // wishes aside); false only when a new row could not be stored.
  bool Record(const TOVIN_USER_INFO& request);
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
