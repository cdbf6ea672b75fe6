#include "data/builder/RealNames.h"

#include <unordered_map>

#include "data/builder/Text.h"

namespace databuild {
namespace {

// The tones a name character carries: the four and the neutral one of a few characters' readings.
constexpr int kTones[] = {1, 2, 3, 4, 5};

}  // namespace

RealNames::RealNames(const std::vector<std::string>& personNames, const std::vector<DictRow>& dict,
                     const std::set<std::string>& surnames) {
  std::unordered_map<std::string, const DictRow*> byChar;
  for (const DictRow& row : dict) byChar[row.jt] = &row;
  const auto rowOf = [&](char32_t cp) -> const DictRow* {
    const auto it = byChar.find(Utf8(cp));
    return it == byChar.end() ? nullptr : it->second;
  };
  for (const std::string& name : personNames) {
    const std::u32string cps = Codepoints(name);
    if (cps.size() != 3 || !surnames.count(Utf8(cps[0])) || surnames.count(Utf8(cps[0]) + Utf8(cps[1])))
      continue;
    const DictRow* surname = rowOf(cps[0]);
    const DictRow* first = rowOf(cps[1]);
    const DictRow* second = rowOf(cps[2]);
    if (!surname || !first || !second) continue;
    const auto said = SurnameReadings(*surname);
    const auto heardFirst = HeardReadings(*first);
    const auto heardSecond = HeardReadings(*second);
    if (said.empty() || heardFirst.empty() || heardSecond.empty()) continue;
    ++names_;
    ++bySurname_[surname->jt];
    own_[surname->jt] = {said.front().syllable, said.front().tone};
    for (const HeardReading& r : heardFirst) first_[{r.syllable, r.tone}] += 1.0 / heardFirst.size();
    for (const HeardReading& r : heardSecond) second_[{r.syllable, r.tone}] += 1.0 / heardSecond.size();
  }
}

RealNames::Share RealNames::Estimate(double names, int off, const std::vector<const Counts*>& places,
                                     const std::vector<std::string>& syllables,
                                     const std::vector<int>& tones) const {
  Share share;
  if (names_ == 0 || syllables.size() != places.size() || tones.size() != places.size()) return share;
  const auto count = [](const Counts& counts, const std::string& syllable, int tone) {
    const auto it = counts.find({syllable, tone});
    return it == counts.end() ? 0.0 : it->second;
  };
  // Walks every tone of every place, keeping the product of the places' shares and how many tones
  // differ from the word's.
  const auto walk = [&](auto&& self, size_t place, double expected, int differ) -> void {
    if (differ > 1 || expected == 0) return;
    if (place == places.size()) {
      (differ == 0 ? share.sameTones : share.oneToneOff) += expected;
      return;
    }
    for (int tone : kTones) {
      const bool differs = tones[place] != kAnyTone && tones[place] != tone;
      self(self, place + 1, expected * count(*places[place], syllables[place], tone) / names_,
           differ + differs);
    }
  };
  walk(walk, 0, names, off);
  return share;
}

RealNames::Share RealNames::AfterSurname(const std::string& last, const HeardReading& said,
                                         const std::vector<std::string>& syllables,
                                         const std::vector<int>& tones) const {
  const auto names = bySurname_.find(last);
  const auto own = own_.find(last);
  if (names == bySurname_.end() || !(own->second == said) || syllables.size() != 2 || tones.size() != 2 ||
      syllables.front() != said.syllable)
    return {};
  const int off = tones.front() != kAnyTone && tones.front() != said.tone;
  return Estimate(static_cast<double>(names->second), off, {&first_}, {syllables[1]}, {tones[1]});
}

RealNames::Share RealNames::AsGivenPair(const std::vector<std::string>& syllables,
                                        const std::vector<int>& tones) const {
  return Estimate(static_cast<double>(names_), 0, {&first_, &second_}, syllables, tones);
}

}  // namespace databuild
