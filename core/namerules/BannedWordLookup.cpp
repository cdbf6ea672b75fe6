#include "core/namerules/BannedWordLookup.h"

#include <utility>

namespace namerules {

namespace {

// Refused with the row's word when a row answers, not refused when none does, unanswered when the
// tables cannot be read.
BannedWordLookup::Answer AnswerOf(TableAnswer found, HeardWord heard) {
  switch (found) {
    case TableAnswer::kRow:
      return {true, false, std::move(heard.word), heard.kind};
    case TableAnswer::kNoRow:
      return {};
    case TableAnswer::kUnreadable:
      break;
  }
  return {true, true, {}, HeardKind::kNone};
}

}  // namespace

void BannedWordLookup::SetSource(IRefusedWords* source) {
  SetDb(nullptr);
  if (source != nullptr) source_ = source;
}

void BannedWordLookup::SetDb(IDbAccess* db) {
  source_ = DbRefusedWords(db);
  words_.clear();
  sounds_.clear();
  unproposed_.clear();
  readings_.clear();
  surnames_.clear();
}

IRefusedWords& BannedWordLookup::Source() {
  if (auto* own = std::get_if<DbRefusedWords>(&source_)) return *own;
  return *std::get<IRefusedWords*>(source_);
}

const NameDbShape* BannedWordLookup::DbShape() {
  auto* own = std::get_if<DbRefusedWords>(&source_);
  return own ? &own->Shape() : nullptr;
}

BannedWordLookup::Answer BannedWordLookup::Word(const std::string& word, int places) {
  std::string key = std::to_string(places) + word;
  const auto kept = words_.find(key);
  if (kept != words_.end()) return kept->second;
  HeardWord heard;
  const TableAnswer found = Source().GetBannedWord(word, places, heard);
  Answer answer = AnswerOf(found, std::move(heard));
  if (!answer.unanswered) words_.emplace(std::move(key), answer);
  return answer;
}

BannedWordLookup::Answer BannedWordLookup::Sound(const std::string& toneless, const std::string& toned) {
  const auto kept = sounds_.find(toned);
  if (kept != sounds_.end()) return kept->second;
  HeardWord heard;
  const TableAnswer found = Source().GetRefusedSound(toneless, toned, heard);
  Answer answer = AnswerOf(found, std::move(heard));
  if (!answer.unanswered) sounds_.emplace(toned, answer);
  return answer;
}

BannedWordLookup::Answer BannedWordLookup::UnproposedSound(const std::string& toned) {
  const auto kept = unproposed_.find(toned);
  if (kept != unproposed_.end()) return kept->second;
  HeardWord heard;
  const TableAnswer found = Source().GetUnproposedSound(toned, heard);
  Answer answer = AnswerOf(found, std::move(heard));
  if (!answer.unanswered) unproposed_.emplace(toned, answer);
  return answer;
}

const CharReadings* BannedWordLookup::ReadingsOf(const std::string& ch) {
  auto kept = readings_.find(ch);
  if (kept == readings_.end()) {
    CharReadings readings;
    const TableAnswer found = Source().GetReadings(ch, readings);
    if (found == TableAnswer::kUnreadable) return nullptr;
    std::optional<CharReadings> known;
    if (found == TableAnswer::kRow) known = std::move(readings);
    kept = readings_.emplace(ch, std::move(known)).first;
  }
  return kept->second ? &*kept->second : nullptr;
}

const std::vector<CharReading>* BannedWordLookup::SurnameReadingOf(const std::string& surname) {
  auto kept = surnames_.find(surname);
  if (kept == surnames_.end()) {
    std::vector<CharReading> reading;
    const TableAnswer found = Source().GetSurnameReading(surname, reading);
    if (found == TableAnswer::kUnreadable) return nullptr;
    std::optional<std::vector<CharReading>> known;
    if (found == TableAnswer::kRow) known = std::move(reading);
    kept = surnames_.emplace(surname, std::move(known)).first;
  }
  return kept->second ? &*kept->second : nullptr;
}

}  // namespace namerules
