#include "data/builder/RealNames.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

// How a message names row `r` of a table: its place among the rows, and its key where it has one.
std::string RowName(const TsvTable& t, size_t r, const std::string& key = "") {
  return t.Path() + ": row " + std::to_string(r + 1) + (key.empty() ? "" : " (" + key + ")") + ": ";
}

double Number(const TsvTable& t, size_t r, const std::string& column, const std::string& key = "") {
  const std::string& cell = t.Cell(r, column);
  char* end = nullptr;
  const double value = std::strtod(cell.c_str(), &end);
  // strtod reads "nan" and "inf" too, which no table means.
  if (cell.empty() || *end != '\0' || !std::isfinite(value) || value < 0)
    throw std::runtime_error(RowName(t, r, key) + column + " is no number: " + cell);
  return value;
}

// A surname's share: a positive number, the surname given once. A share of 0 would make every sound of
// the surname one no real name says, so every word heard after it would refuse.
void ReadSurnameShares(const TsvTable& t, std::map<std::string, double>& shares) {
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& surname = t.Cell(r, "surname");
    const std::string row = RowName(t, r, surname);
    const double share = Number(t, r, "per_10000", surname);
    if (share <= 0) throw std::runtime_error(row + "per_10000 is no share above 0");
    if (!shares.emplace(surname, share / 10000).second)
      throw std::runtime_error(row + "the surname is given a share twice");
  }
}

// How fast the people bearing a name fall down a list: the name reports' published tens have their
// tenth name borne by about half as many as their first, rank^-0.3.
constexpr double kRankExponent = 0.3;

// The lists' weights of the names of a list of `size`, by rank from the first, summing to one.
std::vector<double> RankWeights(size_t size) {
  std::vector<double> weights;
  double sum = 0;
  for (size_t r = 1; r <= size; ++r)
    sum += weights.emplace_back(std::pow(static_cast<double>(r), -kRankExponent));
  for (double& w : weights) w /= sum;
  return weights;
}

}  // namespace

NameStatistics LoadNameStatistics(const std::string& dir, std::vector<std::string> listedNames) {
  NameStatistics out;
  ReadSurnameShares(TsvTable::Load(dir + "/surname_shares.tsv"), out.surnameShares);
  const auto decades = TsvTable::Load(dir + "/birth_decades.tsv");
  for (size_t r = 0; r < decades.Size(); ++r)
    out.birthDecades[std::atoi(decades.Cell(r, "decade").c_str())] = Number(decades, r, "per_100") / 100;
  const auto given = TsvTable::Load(dir + "/given_names.tsv");
  std::map<std::pair<int, bool>, std::map<int, std::string>> lists;
  for (size_t r = 0; r < given.Size(); ++r) {
    const std::string& sex = given.Cell(r, "sex");
    if (sex != "男" && sex != "女") throw std::runtime_error(given.Path() + ": sex is 男 or 女: " + sex);
    const int rank = std::atoi(given.Cell(r, "rank").c_str());
    auto& list = lists[{std::atoi(given.Cell(r, "decade").c_str()), sex == "男"}];
    if (rank < 1 || !list.emplace(rank, given.Cell(r, "given")).second)
      throw std::runtime_error(given.Path() + ": rank missing or given twice: " + given.Cell(r, "rank"));
  }
  for (const auto& [key, byRank] : lists) {
    NameStatistics::Generation generation{key.first, key.second, {}};
    for (const auto& [rank, name] : byRank) {
      if (rank != static_cast<int>(generation.given.size()) + 1)
        throw std::runtime_error(given.Path() + ": ranks of a list run from 1 without a gap");
      generation.given.push_back(name);
    }
    out.generations.push_back(std::move(generation));
  }
  out.listedNames = std::move(listedNames);
  return out;
}

void CheckEverySurnameHasAShare(const NameStatistics& statistics, const std::set<std::string>& surnames) {
  std::vector<std::string> missing;
  for (const std::string& surname : surnames)
    if (!statistics.surnameShares.count(surname)) missing.push_back(surname);
  if (!missing.empty())
    throw std::runtime_error("surname_shares.tsv gives no share for " + std::to_string(missing.size()) +
                             " surnames of surnames.tsv: " + JoinStrings(missing, " "));
}

RealNames::RealNames(const NameStatistics& statistics, const std::vector<DictRow>& dict,
                     const std::set<std::string>& surnames) {
  std::unordered_map<std::string, const DictRow*> byChar;
  for (const DictRow& row : dict) byChar[row.jt] = &row;
  const auto rowOf = [&](const std::string& ch) -> const DictRow* {
    const auto it = byChar.find(ch);
    return it == byChar.end() ? nullptr : it->second;
  };

  // Surname's last character -> share of the people whose surname ends in it.
  std::map<std::string, double> surnameShares;
  for (const std::string& surname : surnames) {
    const std::u32string cps = Codepoints(surname);
    const std::string last = Utf8(cps.back());
    const auto share = statistics.surnameShares.find(surname);
    surnameShares[last] += share == statistics.surnameShares.end() ? kUnrankedSurnameShare : share->second;
    const DictRow* row = rowOf(last);
    if (!row) continue;
    const auto said = SurnameReadings(*row);
    if (!said.empty()) own_[last] = {said.front().syllable, said.front().tone};
  }
  for (const auto& [last, reading] : own_) saying_[{reading.syllable, reading.tone}] += surnameShares[last];

  // Each given name's share of the people: each generation's lists by rank, and before
  // kFirstDecadeWithoutListedNames half of it jieba's names, each alike.
  std::map<std::string, double> given;
  double listedWeight = 0;
  for (const auto& [decade, weight] : statistics.birthDecades) {
    // The generation's own lists, else the nearest generation's (the 1940s take the 1950s').
    int nearest = 0;
    for (const auto& g : statistics.generations)
      if (nearest == 0 || std::abs(g.decade - decade) < std::abs(nearest - decade)) nearest = g.decade;
    const double listsWeight = decade < kFirstDecadeWithoutListedNames ? weight / 2 : weight;
    listedWeight += weight - listsWeight;
    for (const auto& g : statistics.generations) {
      if (g.decade != nearest) continue;
      const std::vector<double> weights = RankWeights(g.given.size());
      for (size_t r = 0; r < g.given.size(); ++r) given[g.given[r]] += listsWeight / 2 * weights[r];
    }
  }
  std::vector<std::string> listed;
  for (const std::string& name : statistics.listedNames) {
    const std::u32string cps = Codepoints(name);
    if (cps.size() != 3 || !surnames.count(Utf8(cps[0])) || surnames.count(Utf8(cps[0]) + Utf8(cps[1])))
      continue;
    const DictRow* first = rowOf(Utf8(cps[1]));
    const DictRow* second = rowOf(Utf8(cps[2]));
    if (!first || !second || !first->inPool || !second->inPool) continue;
    listed.push_back(first->jt + second->jt);
  }
  listedNames_ = static_cast<long>(listed.size());
  for (const auto& g : statistics.generations) listNames_ += static_cast<long>(g.given.size());

  // Adds `share` of the people to the sounds of a given name: its first character's, and both
  // characters' where `asPair` (each reading a listener may take counted in equal parts). jieba's
  // names count towards a sound of a given pair only where kLeastListedNames of them say it: one or two
  // are namesakes that happen to be listed, each standing for tens of thousands of people, and say
  // nothing of how many bear the pair.
  std::map<std::vector<Sound>, double> listedPairs, listedPairNames;
  const auto add = [&](const std::string& name, double share, bool listedName) {
    const std::u32string cps = Codepoints(name);
    const DictRow* first = rowOf(Utf8(cps.front()));
    const DictRow* second = cps.size() == 2 ? rowOf(Utf8(cps[1])) : nullptr;
    if (!first || cps.size() > 2 || (cps.size() == 2 && !second)) return;
    const auto heardFirst = HeardReadings(*first);
    if (heardFirst.empty()) return;
    for (const HeardReading& a : heardFirst) {
      firsts_[{{a.syllable, a.tone}}] += share / heardFirst.size();
    }
    if (!second) return;
    const auto heardSecond = HeardReadings(*second);
    const double part = 1.0 / (heardFirst.size() * heardSecond.size());
    for (const HeardReading& a : heardFirst)
      for (const HeardReading& b : heardSecond) {
        const std::vector<Sound> sound{{a.syllable, a.tone}, {b.syllable, b.tone}};
        if (!listedName) {
          pairs_[sound] += share * part;
          continue;
        }
        listedPairs[sound] += share * part;
        listedPairNames[sound] += part;
      }
  };
  for (const auto& [name, share] : given) add(name, share, false);
  for (const std::string& name : listed) add(name, listedWeight / listed.size(), true);
  for (const auto& [sound, share] : listedPairs)
    if (listedPairNames[sound] >= kLeastListedNames - 1e-9) pairs_[sound] += share;
}

void RealNames::Count(const std::map<std::vector<Sound>, double>& counts,
                      const std::vector<std::string>& syllables, const std::vector<int>& tones, int off,
                      Share& share) {
  if (syllables.size() != tones.size()) return;
  // The sounds are ordered by syllable first, so those saying the first syllable stand together.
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
    (differ == 0 ? share.sameTones : share.oneToneOff) += it->second * kPeople;
  }
}

RealNames::Share RealNames::AfterSurname(const std::string& last, const HeardReading& said,
                                         const std::vector<std::string>& syllables,
                                         const std::vector<int>& tones) const {
  Share share;
  const auto own = own_.find(last);
  if (own == own_.end() || !(own->second == said) || syllables.size() != 2 || tones.size() != 2 ||
      syllables.front() != said.syllable)
    return share;
  const double surnamesSaidSo = saying_.at({said.syllable, said.tone});
  const int off = tones.front() != kAnyTone && tones.front() != said.tone;
  Count(firsts_, {syllables[1]}, {tones[1]}, off, share);
  share.sameTones *= surnamesSaidSo;
  share.oneToneOff *= surnamesSaidSo;
  return share;
}

RealNames::Share RealNames::AsGivenPair(const std::vector<std::string>& syllables,
                                        const std::vector<int>& tones) const {
  Share share;
  Count(pairs_, syllables, tones, 0, share);
  return share;
}

}  // namespace databuild
