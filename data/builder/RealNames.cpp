#include "data/builder/RealNames.h"

#include <unordered_map>

#include "data/builder/Text.h"

namespace databuild {

RealNames::RealNames(const std::vector<std::string>& personNames, const std::vector<DictRow>& dict,
                     const std::set<std::string>& surnames, const std::map<std::string, long>& commonWords) {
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
    if (!surname || !first || !second || !first->inPool || !second->inPool ||
        commonWords.count(first->jt + second->jt))
      continue;
    const auto said = SurnameReadings(*surname);
    const auto heardFirst = HeardReadings(*first);
    const auto heardSecond = HeardReadings(*second);
    if (said.empty() || heardFirst.empty() || heardSecond.empty()) continue;
    ++names_;
    own_[surname->jt] = {said.front().syllable, said.front().tone};
    const double share = 1.0 / (heardFirst.size() * heardSecond.size());
    for (const HeardReading& a : heardFirst) {
      firsts_[surname->jt][{{a.syllable, a.tone}}] += 1.0 / heardFirst.size();
      for (const HeardReading& b : heardSecond) pairs_[{{a.syllable, a.tone}, {b.syllable, b.tone}}] += share;
    }
  }
}

void RealNames::Count(const std::map<std::vector<Sound>, double>& counts,
                      const std::vector<std::string>& syllables, const std::vector<int>& tones, int off,
                      Share& share) {
  if (syllables.size() != tones.size()) return;
  // The sounds are ordered by syllable first, so the names saying the first syllable stand together.
  for (auto it = counts.lower_bound({{syllables.front(), 0}});
       it != counts.end() && it->first.front().first == syllables.front(); ++it) {
    const std::vector<Sound>& sound = it->first;
    if (sound.size() != syllables.size()) continue;
    int differ = off;
    bool same = true;
    for (size_t i = 0; i < sound.size() && same; ++i) {
      same = sound[i].first == syllables[i];
      differ += tones[i] != kAnyTone && tones[i] != sound[i].second;
    }
    if (!same || differ > 1) continue;
    (differ == 0 ? share.sameTones : share.oneToneOff) += it->second;
  }
}

RealNames::Share RealNames::AfterSurname(const std::string& last, const HeardReading& said,
                                         const std::vector<std::string>& syllables,
                                         const std::vector<int>& tones) const {
  Share share;
  const auto names = firsts_.find(last);
  const auto own = own_.find(last);
  if (names == firsts_.end() || !(own->second == said) || syllables.size() != 2 || tones.size() != 2 ||
      syllables.front() != said.syllable)
    return share;
  const int off = tones.front() != kAnyTone && tones.front() != said.tone;
  Count(names->second, {syllables[1]}, {tones[1]}, off, share);
  return share;
}

RealNames::Share RealNames::AsGivenPair(const std::vector<std::string>& syllables,
                                        const std::vector<int>& tones) const {
  Share share;
  Count(pairs_, syllables, tones, 0, share);
  return share;
}

}  // namespace databuild
