#pragma once
// Fixture databases for the database tests; scratch folders are qtv::testing::TempDir.
#include <string>

#include "interfaces/db/IDbAccess.h"
#include "testing/TempDir.h"

// Creates (or extends) a database file by running SQL text, keyed or not.
void MakeDb(const std::string& path, const std::string& sql, const std::string& key = {});

// All rows of a query of `columns` columns as one text: cells joined by '|', rows by ';'.
std::string Dump(IDbAccess& db, const std::string& sql, int columns);
