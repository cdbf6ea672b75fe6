#include "core/namerules/DictRows.h"

namespace namerules {

bool DictRowsOf(IDbAccess* db, const std::string& select, const std::string& ch, DbRowList& rows) {
  if (db == nullptr) return false;
  for (const char* key : {"sJtWord = ?", "sFtWord = ?"}) {
    rows.clear();
    if (!db->Query(select + key, {ch}, rows)) return false;
    if (!rows.empty()) return true;
  }
  return true;
}

}  // namespace namerules
