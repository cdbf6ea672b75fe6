#pragma once
// A character of a name as the dictionary (DICTINFO) holds it: the naming engine and the name test
// find a character a family types by the same statement, and take the same row.
#include <optional>
#include <string>

#include "interfaces/db/IDbAccess.h"

namespace namerules {

// The row of `ch` by its simplified form (sJtWord), else by its traditional form (sFtWord): a family
// may type 陳 for 陈, and the dictionary holds some surnames (麴) only as the traditional form of
// another character. Where a traditional form stands for several characters, the one a family means
// by it: the common one (iwordkind 1: 鍾 is 钟, not the rare 锺; 蘋 苹, 線 线); of a character listed
// twice, the later row. `select` is the statement up to its condition ("select sJtWord, iBhNum from
// DICTINFO where "). False when the database cannot answer (`db` null, the statement fails); true
// with no row when it holds neither form.
bool DictRowOf(IDbAccess* db, const std::string& select, const std::string& ch, std::optional<DbRow>& row);

}  // namespace namerules
