#include "core/namerules/BannedWordLookup.h"

#include <cstdlib>

#include "interfaces/db/IDbAccess.h"

namespace namerules {

namespace {

constexpr int kEveryPlace = ~0;

// The rows of a statement with bound values; false when there is no database or it fails.
bool Ask(IDbAccess* db, const std::string& sql, const DbParams& params, DbRowList& rows) {
  return db != nullptr && db->Query(sql, params, rows);
}

// The first of a cell's readings ("zi|zi" holds two).
std::string FirstReading(const std::string& text) {
  return text.substr(0, text.find('|'));
}

}  // namespace

void BannedWordLookup::SetDb(IDbAccess* db) {
  db_ = db;
  places_.clear();
  sounds_.clear();
  readings_.clear();
}

int BannedWordLookup::Places(const std::string& word) {
  const auto kept = places_.find(word);
  if (kept != places_.end()) return kept->second;
  // A word listed twice is refused in the places of both rows.
  DbRowList rows;
  if (!Ask(db_, "select iScope from DEROGATORYWORD where sBadWord = ?", {word}, rows)) return kEveryPlace;
  int places = 0;
  for (const DbRow& row : rows) places |= std::atoi(row[0].c_str());
  places_.emplace(word, places);
  return places;
}

bool BannedWordLookup::SoundRefused(const std::string& toneless, const std::string& toned) {
  const auto kept = sounds_.find(toned);
  if (kept != sounds_.end()) return kept->second;
  DbRowList rows;
  if (!Ask(db_, "select 1 from DEROGATORYSOUND where sSound in (?, ?) limit 1", {toneless, toned}, rows))
    return true;
  sounds_.emplace(toned, !rows.empty());
  return !rows.empty();
}

const BannedWordLookup::Reading* BannedWordLookup::ReadingOf(const std::string& ch) {
  auto kept = readings_.find(ch);
  if (kept == readings_.end()) {
    DbRowList rows;
    if (!Ask(db_, "select sPinYin, sTone from DICTINFO where sJtWord = ?", {ch}, rows)) return nullptr;
    std::optional<Reading> reading;
    // Of a character listed twice, the later row.
    if (!rows.empty()) reading = Reading{FirstReading(rows.back()[0]), FirstReading(rows.back()[1])};
    kept = readings_.emplace(ch, std::move(reading)).first;
  }
  return kept->second ? &*kept->second : nullptr;
}

}  // namespace namerules
