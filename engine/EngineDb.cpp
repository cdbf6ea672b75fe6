#include "engine/EngineDb.h"

namespace tovin {

std::optional<Rows> Query(IDbAccess* db, const std::string& sql, size_t columns, const Params& params) {
  if (db == nullptr) return std::nullopt;
  DbRowList raw;
  if (!db->Query(sql, params, raw)) return std::nullopt;
  Rows rows;
  rows.reserve(raw.size());
  for (DbRow& cells : raw) {
    Row row(columns);
    for (size_t c = 0; c < columns; ++c) row[c] = std::move(cells[c]);
    rows.push_back(std::move(row));
  }
  db->FreeList(raw);
  return rows;
}

}  // namespace tovin
