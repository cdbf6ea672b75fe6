#include "core/namerules/DbRefusedWords.h"

#include <cstdlib>
#include <utility>

#include "core/namerules/Pinyin.h"
#include "core/namerules/ReadingCells.h"
#include "interfaces/db/IDbAccess.h"
#include "platform/strings/StringHelpers.h"

namespace namerules {

namespace {

// The highest stored kind we know; a row of a later one is heard as none (kNone), so a name it marks
// is still kept from the proposals, only told nothing it could mean.
constexpr int kLastHeardKind = static_cast<int>(HeardKind::kShared);

// The word and kind of the first row into `heard`.
TableAnswer FirstHeard(IDbAccess* db, const std::string& sql, const DbParams& params, HeardWord& heard) {
  DbRowList rows;
  if (db == nullptr || !db->Query(sql, params, rows)) return TableAnswer::kUnreadable;
  if (rows.empty()) return TableAnswer::kNoRow;
  const int kind = std::atoi(rows.front()[1].c_str());
  heard.word = rows.front()[0];
  heard.kind = kind >= 1 && kind <= kLastHeardKind ? static_cast<HeardKind>(kind) : HeardKind::kNone;
  return TableAnswer::kRow;
}

// The first of a cell's readings ("zi|zi" holds two).
std::string FirstOf(const std::string& cell) {
  return cell.substr(0, cell.find('|'));
}

}  // namespace

const NameDbShape& DbRefusedWords::Shape() {
  if (!shape_ || !shape_->bannedWords) shape_ = ProbeNameDb(db_);
  return *shape_;
}

TableAnswer DbRefusedWords::GetBannedWord(const std::string& word, int places, HeardWord& heard) {
  const NameDbShape& shape = Shape();
  if (!shape.bannedWords) return TableAnswer::kUnreadable;
  // The places are tested in the statement, so a word listed twice is refused in those of both
  // rows, with the word of a row that refuses it.
  if (shape.wordPlaces)
    return FirstHeard(
        db_, "select sWord, iKind from DEROGATORYWORD where sBadWord = ? and (iScope & ?) <> 0 limit 1",
        {word, places}, heard);
  if ((places & kBareListPlaces) == 0) return TableAnswer::kNoRow;
  // A bare list says neither what a word is heard as nor how: the word is told as it is written,
  // and as a name no family should give, since the list bans it outright.
  DbRowList rows;
  if (!db_->Query("select sBadWord from DEROGATORYWORD where sBadWord = ? limit 1", {word}, rows))
    return TableAnswer::kUnreadable;
  if (rows.empty()) return TableAnswer::kNoRow;
  heard = {word, HeardKind::kTease};
  return TableAnswer::kRow;
}

TableAnswer DbRefusedWords::GetRefusedSound(const std::string& toneless, const std::string& toned,
                                            HeardWord& heard) {
  const NameDbShape& shape = Shape();
  if (!shape.refusedSounds) return TableAnswer::kNoRow;
  // A sound refused with its tones is the nearer reading where both rows match (mei2 liang2 xin1 as
  // 没良心, not the toneless 昧良心); a sound kept from proposals alone refuses no name here.
  return FirstHeard(db_,
                    std::string("select sWord, iKind from DEROGATORYSOUND where sSound in (?, ?)") +
                        (shape.unproposedSounds ? " and iProposalsOnly = 0" : "") +
                        " order by iTones desc limit 1",
                    {toneless, toned}, heard);
}

TableAnswer DbRefusedWords::GetUnproposedSound(const std::string& toned, HeardWord& heard) {
  if (!Shape().unproposedSounds) return TableAnswer::kNoRow;
  return FirstHeard(db_, "select sWord, iKind from DEROGATORYSOUND where sSound = ? and iProposalsOnly <> 0",
                    {toned}, heard);
}

TableAnswer DbRefusedWords::GetReadings(const std::string& ch, CharReadings& readings) {
  const NameDbShape& shape = Shape();
  if (!shape.readings) return TableAnswer::kUnreadable;
  DbRowList rows;
  // A dictionary without the readings a listener may take still gives each character's usual
  // reading, which is then the one it is heard in: a name is still heard, only not in a
  // character's rarer readings; one without a surname's readings hears a surname in that one too.
  std::string sql = "select sPinYin, sTone";
  if (shape.heardReadings) sql += ", sHeardReadings";
  if (shape.surnameReadings) sql += ", sSurnameReadings";
  if (!db_->Query(sql + " from DICTINFO where sJtWord = ?", {ch}, rows)) return TableAnswer::kUnreadable;
  if (rows.empty()) return TableAnswer::kNoRow;
  // Of a character listed twice, the later row.
  const DbRow& row = rows.back();
  readings.first = {FirstOf(row[0]), FirstOf(row[1])};
  readings.heard =
      shape.heardReadings ? ParseTonedReadings(row[2]) : std::vector<CharReading>{readings.first};
  SurnameReadingsCell said;
  if (shape.surnameReadings) said = ParseSurnameReadings(row[shape.heardReadings ? 3 : 2]);
  readings.surname = std::move(said.said);
  readings.surnameRarely = std::move(said.rarely);
  return TableAnswer::kRow;
}

TableAnswer DbRefusedWords::GetSurnameReading(const std::string& surname, std::vector<CharReading>& reading) {
  if (!Shape().surnameReading) return TableAnswer::kNoRow;
  DbRowList rows;
  if (!db_->Query("select sReading from ChinaFamilyName where sFamilyName = ?", {surname}, rows))
    return TableAnswer::kUnreadable;
  if (rows.empty()) return TableAnswer::kNoRow;
  // "mò qí": one marked syllable a character.
  std::vector<std::string> syllables;
  SplitString(syllables, rows.front()[0], " ");
  std::vector<CharReading> read;
  for (const std::string& syllable : syllables) {
    if (syllable.empty()) continue;
    const Reading parsed = ParseReading(syllable);
    read.push_back({parsed.plain, std::to_string(parsed.tone)});
  }
  if (read.empty()) return TableAnswer::kNoRow;
  reading = std::move(read);
  return TableAnswer::kRow;
}

}  // namespace namerules
