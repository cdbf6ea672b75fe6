#pragma once
// Surnames, curated two-character given names and English names of the name result database.
#include <set>
#include <string>
#include <vector>

#include "data/builder/Dictionary.h"
#include "data/builder/Tables.h"

namespace databuild {

std::set<std::string> LoadWishCodes(const std::string& tablesDir);
// Every character of every surname of surnames.tsv.
std::set<std::string> LoadSurnameChars(const std::string& tablesDir);
// The surnames of surnames.tsv (王, 欧阳), in `tablesDir`.
std::set<std::string> LoadSurnames(const std::string& tablesDir);

void WriteSurnames(platform::SqliteDb& db, const std::string& tablesDir, const std::vector<DictRow>& dict,
                   Summary& summary);
void WriteNameLevels(platform::SqliteDb& db, const std::string& tablesDir, const std::vector<DictRow>& dict,
                     const std::set<std::string>& banned, Summary& summary);
void WriteEnglishNames(platform::SqliteDb& db, const std::string& tablesDir, const std::vector<DictRow>& dict,
                       Summary& summary);

}  // namespace databuild
