/*
 * Answers questions about banned words, banned sounds and character readings from the database
 * given to SetDb, caching each answer by key. On a miss, a lookup queries once and stores the
 * result. A failed query is not cached; it answers every place for a word, refused for a sound,
 * and null for a reading.
 */
#include "engine/BannedWordLookup.h"

#include "engine/EngineDb.h"
#include "engine/TextUtil.h"

namespace tovin {

namespace {
constexpr int kEveryPlace = ~0;
}  // namespace

void BannedWordLookup::SetDb(IDbAccess* db) {
  db_ = db;
  // Cached answers belong to the old database, so switching databases clears all three maps.
  places_.clear();
  sounds_.clear();
  readings_.clear();
}

int BannedWordLookup::Places(const std::string& word) {
  const auto kept = places_.find(word);
  if (kept != places_.end()) return kept->second;
  // A word listed twice is refused in the places of both rows.
  const auto rows = Query(db_, "select iScope from DEROGATORYWORD where sBadWord = ?", 1, {word});
  if (!rows) return kEveryPlace;
  int places = 0;
  // Scopes are OR-ed as bit sets over every row; a word with no rows gets 0, which is cached like
  // any other result.
  for (const Row& row : *rows) places |= ToInt(Cell(row, 0));
  places_.emplace(word, places);
  return places;
}

bool BannedWordLookup::SoundRefused(const std::string& toneless, const std::string& toned) {
  const auto kept = sounds_.find(toned);
  if (kept != sounds_.end()) return kept->second;
  const auto rows =
      Query(db_, "select 1 from DEROGATORYSOUND where sSound in (?, ?) limit 1", 1, {toneless, toned});
  if (!rows) return true;
  // The answer is cached under the toned form only, even though the query also matched the
  // toneless one.
  sounds_.emplace(toned, !rows->empty());
  return !rows->empty();
}

const BannedWordLookup::Reading* BannedWordLookup::ReadingOf(const std::string& ch) {
  auto kept = readings_.find(ch);
  if (kept == readings_.end()) {
    const auto rows = Query(db_, "select sPinYin, sTone from DICTINFO where sJtWord = ?", 2, {ch});
    if (!rows) return nullptr;
    std::optional<Reading> reading;
    // Of a character listed twice, the later row.
    if (!rows->empty())
      reading = Reading{FirstReading(Cell(rows->back(), 0)), FirstReading(Cell(rows->back(), 1))};
    // A character with no rows is cached as an empty optional, so repeated misses skip the query
    // as well.
    kept = readings_.emplace(ch, std::move(reading)).first;
  }
  return kept->second ? &*kept->second : nullptr;
}

}  // namespace tovin
