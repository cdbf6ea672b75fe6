#include "core/namerules/RefusedReading.h"

namespace namerules {

namespace {

std::optional<Refusal> Refused(const BannedWordLookup::Answer& answer, const std::string& written) {
  if (!answer.refused) return std::nullopt;
  return Refusal{written, answer.word, answer.unanswered};
}

// Three characters by their first readings; nothing when the list lacks a reading, since a sound
// cannot be heard without it.
std::optional<Refusal> SoundRefusal(BannedWordLookup& words, const std::string* const (&chars)[3]) {
  std::string toneless, toned, written;
  for (const std::string* ch : chars) {
    const auto* reading = words.ReadingOf(*ch);
    if (!reading) return std::nullopt;
    toneless += (toneless.empty() ? "" : " ") + reading->syllable;
    toned += (toned.empty() ? "" : " ") + reading->syllable + reading->tone;
    written += *ch;
  }
  return Refused(words.Sound(toneless, toned), written);
}

}  // namespace

std::optional<Refusal> SurnamePairRefusal(BannedWordLookup& words, const std::string& last,
                                          const std::string& ch, size_t position) {
  const int places = position == 0 ? kAfterSurname | kWithSurname : kWithSurname;
  return Refused(words.Word(last + ch, places), last + ch);
}

std::optional<Refusal> FindRefusal(BannedWordLookup& words, const std::string& last,
                                   const std::vector<std::string>& given) {
  if (given.empty()) return std::nullopt;
  std::optional<Refusal> wordless;
  // Whether the search is over: a refusal that names its word, or an unanswered one.
  const auto settles = [&wordless](std::optional<Refusal>& refusal) {
    if (!refusal) return false;
    if (!refusal->word.empty() || refusal->unanswered) return true;
    if (!wordless) wordless = std::move(refusal);
    return false;
  };
  std::vector<const std::string*> chars{&last};
  for (const std::string& ch : given) chars.push_back(&ch);
  for (size_t i = 0; i + 3 <= chars.size(); ++i) {
    if (auto refusal = SoundRefusal(words, {chars[i], chars[i + 1], chars[i + 2]}); settles(refusal))
      return refusal;
  }
  if (auto refusal = SurnamePairRefusal(words, last, given[0], 0); settles(refusal)) return refusal;
  for (size_t i = 0; i + 1 < given.size(); ++i) {
    const std::string pair = given[i] + given[i + 1];
    if (auto refusal = Refused(words.Word(pair, kGivenPair), pair); settles(refusal)) return refusal;
  }
  for (size_t i = 1; i < given.size(); ++i) {
    if (auto refusal = SurnamePairRefusal(words, last, given[i], i); settles(refusal)) return refusal;
  }
  return wordless;
}

}  // namespace namerules
