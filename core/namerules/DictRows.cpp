#include "core/namerules/DictRows.h"

namespace namerules {

bool DictRowOf(IDbAccess* db, const std::string& select, const std::string& ch, std::optional<DbRow>& row) {
  row.reset();
  if (db == nullptr) return false;
  for (const char* key : {"sJtWord = ?", "sFtWord = ?"}) {
    DbRowList rows;
    if (!db->Query(select + key + " order by iwordkind desc, rowid desc limit 1", {ch}, rows)) return false;
    if (!rows.empty()) {
      row = std::move(rows.front());
      return true;
    }
  }
  return true;
}

}  // namespace namerules
