#pragma once
// A character of a name as the dictionary (DICTINFO) holds it: the naming engine and the name test
// find a character a family types by the same statements.
#include <string>

#include "interfaces/db/IDbAccess.h"

namespace namerules {

// The rows of `ch` by its simplified form (sJtWord), else by its traditional form (sFtWord): a
// family may type 陳 for 陈, and the dictionary holds some surnames (麴) only as the traditional form
// of another character. `select` is the statement up to its condition ("select sJtWord, iBhNum from
// DICTINFO where "). False when the database cannot answer (`db` null, the statement fails); true
// with no rows when it holds neither form.
bool DictRowsOf(IDbAccess* db, const std::string& select, const std::string& ch, DbRowList& rows);

}  // namespace namerules
