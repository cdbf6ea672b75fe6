#include "core/namerules/BannedWordLookup.h"

#include "interfaces/db/IDbAccess.h"

namespace namerules {

namespace {

// The first cell of the first row of a statement with bound values: refused with that cell as the
// word when there is a row, not refused when there is none, unanswered when there is no database or
// the statement fails.
BannedWordLookup::Answer AskWord(IDbAccess* db, const std::string& sql, const DbParams& params) {
  DbRowList rows;
  if (db == nullptr || !db->Query(sql, params, rows)) return {true, true, {}};
  if (rows.empty()) return {};
  return {true, false, rows.front()[0]};
}

// The first of a cell's readings ("zi|zi" holds two).
std::string FirstReading(const std::string& text) {
  return text.substr(0, text.find('|'));
}

}  // namespace

void BannedWordLookup::SetDb(IDbAccess* db) {
  db_ = db;
  words_.clear();
  sounds_.clear();
  readings_.clear();
}

BannedWordLookup::Answer BannedWordLookup::Word(const std::string& word, int places) {
  std::string key = std::to_string(places) + word;
  const auto kept = words_.find(key);
  if (kept != words_.end()) return kept->second;
  // The places are tested in the statement, so a word listed twice is refused in those of both
  // rows, with the word of a row that refuses it.
  Answer answer =
      AskWord(db_, "select sWord from DEROGATORYWORD where sBadWord = ? and (iScope & ?) <> 0 limit 1",
              {word, places});
  if (!answer.unanswered) words_.emplace(std::move(key), answer);
  return answer;
}

BannedWordLookup::Answer BannedWordLookup::Sound(const std::string& toneless, const std::string& toned) {
  const auto kept = sounds_.find(toned);
  if (kept != sounds_.end()) return kept->second;
  // A sound refused with its tones is the nearer reading where both rows match (mei2 liang2 xin1 as
  // 没良心, not the toneless 昧良心).
  Answer answer =
      AskWord(db_, "select sWord from DEROGATORYSOUND where sSound in (?, ?) order by iTones desc limit 1",
              {toneless, toned});
  if (!answer.unanswered) sounds_.emplace(toned, answer);
  return answer;
}

const BannedWordLookup::Reading* BannedWordLookup::ReadingOf(const std::string& ch) {
  auto kept = readings_.find(ch);
  if (kept == readings_.end()) {
    DbRowList rows;
    if (db_ == nullptr || !db_->Query("select sPinYin, sTone from DICTINFO where sJtWord = ?", {ch}, rows))
      return nullptr;
    std::optional<Reading> reading;
    // Of a character listed twice, the later row.
    if (!rows.empty()) reading = Reading{FirstReading(rows.back()[0]), FirstReading(rows.back()[1])};
    kept = readings_.emplace(ch, std::move(reading)).first;
  }
  return kept->second ? &*kept->second : nullptr;
}

}  // namespace namerules
