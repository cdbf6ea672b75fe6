#pragma once
// The people store's schema (mybook.db): creation of a new store, conversion of the legacy layouts
// and the versioned upgrade steps. Statement failures inside the upgrade steps are expected (a
// table or column that already exists) and skipped.
#include <string>

class IDbAccess;

namespace people_store {

constexpr int kTargetVersion = 30000;
constexpr int kNewStoreVersion = 2;

// True when the store has no CLIENT_CONFIG table (an empty file or a store of the first layouts).
bool IsNewDb(IDbAccess* db);

// Creates CLIENT_CONFIG (version 2) and PEOPLE_LIST with every current column, converting a
// legacy PEOPLE_INFO or DataBaseVersion layout on the way. One transaction: on failure nothing
// changes.
bool CreateDb(IDbAccess& db);

// The schema version of CLIENT_CONFIG (1 when the table or its row is missing; the row is added).
int ReadVersion(IDbAccess& db);

// Runs every upgrade step above `version`, the name-table creations, and writes `target` when the
// version differs from it, all in one transaction (the caller's, when one is open).
void Upgrade(IDbAccess& db, int version, int target);

// The upgrade steps whose threshold lies in (from, through]: a store at `from` becomes one at
// `through` (without the name tables and the version write of Upgrade).
void RunUpgradeSteps(IDbAccess& db, int from, int through);

// The table statements, exposed for the template builder and tests.
std::string CreateTovinHistorySql();
std::string CreatePeopleListSql();

}  // namespace people_store
