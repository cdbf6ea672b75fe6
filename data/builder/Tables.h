#pragma once
// Writers of the shipped tables. Each creates its table (and indexes) and fills it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/builder/Dictionary.h"
#include "platform/sqlite/SqliteDb.h"

namespace databuild {

struct BannedWords;

struct Summary {
  std::vector<std::pair<std::string, long>> rows;  // "NameResult.db DICTINFO" -> count
  std::string extra;                               // pool sizes and notes, Markdown
};

void CreateAndInsert(platform::SqliteDb& db, const std::string& table, const std::string& columnsDdl,
                     const std::vector<std::string>& columns,
                     const std::vector<std::vector<platform::SqlParam>>& rows);

void WriteDictInfo(platform::SqliteDb& db, const std::vector<DictRow>& rows);
// `banned` gives the DEROGATORYWORD list: the places of each word and the refused word each reads as
// (BuildBannedWords); the curated names avoid the words banned as given pairs.
long WriteNameTables(platform::SqliteDb& db, const std::string& tablesDir, const std::vector<DictRow>& dict,
                     const BannedWords& banned, Summary& summary);
void WriteMainTables(platform::SqliteDb& db, const std::string& tablesDir, Summary& summary);

// Equation of time (apparent minus mean solar time) in seconds for a day of the year 2024
// (a leap year, so 29 February has its row).
double EquationOfTimeSeconds(int month, int day);
// "1Y1R-3M9S": month, day, minutes (with the sign) and seconds.
std::string ShiChaText(int month, int day, int seconds);

}  // namespace databuild
