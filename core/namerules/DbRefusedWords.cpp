#include "core/namerules/DbRefusedWords.h"

#include "interfaces/db/IDbAccess.h"

namespace namerules {

namespace {

// The first cell of the first row into `cell`.
TableAnswer FirstCell(IDbAccess* db, const std::string& sql, const DbParams& params, std::string& cell) {
  DbRowList rows;
  if (db == nullptr || !db->Query(sql, params, rows)) return TableAnswer::kUnreadable;
  if (rows.empty()) return TableAnswer::kNoRow;
  cell = rows.front()[0];
  return TableAnswer::kRow;
}

// The first of a cell's readings ("zi|zi" holds two).
std::string FirstReading(const std::string& text) {
  return text.substr(0, text.find('|'));
}

}  // namespace

TableAnswer DbRefusedWords::GetBannedWord(const std::string& word, int places, std::string& heard) {
  // The places are tested in the statement, so a word listed twice is refused in those of both
  // rows, with the word of a row that refuses it.
  return FirstCell(db_, "select sWord from DEROGATORYWORD where sBadWord = ? and (iScope & ?) <> 0 limit 1",
                   {word, places}, heard);
}

TableAnswer DbRefusedWords::GetRefusedSound(const std::string& toneless, const std::string& toned,
                                            std::string& heard) {
  // A sound refused with its tones is the nearer reading where both rows match (mei2 liang2 xin1 as
  // 没良心, not the toneless 昧良心).
  return FirstCell(db_,
                   "select sWord from DEROGATORYSOUND where sSound in (?, ?) order by iTones desc limit 1",
                   {toneless, toned}, heard);
}

TableAnswer DbRefusedWords::GetFirstReading(const std::string& ch, std::string& syllable, std::string& tone) {
  DbRowList rows;
  if (db_ == nullptr || !db_->Query("select sPinYin, sTone from DICTINFO where sJtWord = ?", {ch}, rows))
    return TableAnswer::kUnreadable;
  if (rows.empty()) return TableAnswer::kNoRow;
  // Of a character listed twice, the later row.
  syllable = FirstReading(rows.back()[0]);
  tone = FirstReading(rows.back()[1]);
  return TableAnswer::kRow;
}

}  // namespace namerules
