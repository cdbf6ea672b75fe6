#pragma once
// Shared frame of the typed result accessors: the borrowed database and the row helpers.
#include <string>
#include <utility>
#include <vector>

#include "interfaces/db/IDbAccess.h"

// The LIKE pattern "%value%" for a bound parameter; '%', '_' and '\' in the value match
// themselves (the statement says escape '\').
std::string ContainsPattern(const std::string& value);

// Appends the match-or-blank clause of a criterion: the column contains the value, or is empty,
// or is null. The value is bound.
void AddMatchOrBlank(std::string& sql, DbParams& params, const std::string& column, const std::string& value);

template <class Interface>
class CResultAccessor : public Interface {
public:
  bool Init(IDbAccess* db) override {
    if (!db) return false;
    db_ = db;
    return true;
  }
  bool Uninit() override { return true; }

protected:
  // Runs the query and hands each row to fn; the number of rows, or -1 when the query failed.
  template <class Fn>
  int EachRow(const std::string& sql, const DbParams& params, Fn&& fn) const {
    DbRowList rows;
    if (!db_ || !db_->Query(sql, params, rows)) return -1;
    for (const DbRow& row : rows) fn(row);
    return static_cast<int>(rows.size());
  }
  // Hands the first row, if any, to fn; the number of rows, or -1 when the query failed.
  template <class Fn>
  int OnFirstRow(const std::string& sql, const DbParams& params, Fn&& fn) const {
    DbRowList rows;
    if (!db_ || !db_->Query(sql, params, rows)) return -1;
    if (!rows.empty()) fn(rows.front());
    return static_cast<int>(rows.size());
  }
  // Hands the first row to fn; false when there is none or the query failed.
  template <class Fn>
  bool FirstRow(const std::string& sql, const DbParams& params, Fn&& fn) const {
    DbRowList rows;
    if (!db_ || !db_->Query(sql, params, rows) || rows.empty()) return false;
    fn(rows.front());
    return true;
  }

  // Replaces the list with one record per row (fill(row, record)); the number of rows, or 0 with
  // the list untouched when the query failed.
  template <class Rec, class Fill>
  int Collect(std::vector<Rec>& out, const std::string& sql, const DbParams& params, Fill&& fill) const {
    std::vector<Rec> found;
    const int n = EachRow(sql, params, [&](const DbRow& row) {
      Rec rec;
      fill(row, rec);
      found.push_back(std::move(rec));
    });
    if (n < 0) return 0;
    out = std::move(found);
    return n;
  }

  IDbAccess* db_ = nullptr;
};
