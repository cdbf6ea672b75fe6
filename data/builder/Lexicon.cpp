#include "data/builder/Lexicon.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "data/builder/Text.h"

namespace databuild {

Lexicon Lexicon::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  Lexicon lex;
  std::string line;
  bool inBody = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!inBody) {
      inBody = line == "...";  // end of the YAML header
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    const auto cells = Split(line, '\t');
    if (cells.size() < 2) continue;
    const long weight = cells.size() > 2 ? std::atol(cells[2].c_str()) : 0;
    const std::u32string cps = Codepoints(cells[0]);
    for (char32_t cp : std::set<char32_t>(cps.begin(), cps.end())) lex.commonness_[cp] += weight;
    // The lexicon writes nüe and lüe as "nue" and "lue"; the dictionary and the second word list as
    // "nve" and "lve", as every other ü (虐 of 肆虐, 略 of 策略).
    std::string reading;
    for (const std::string& syllable : Split(cells[1], ' '))
      reading += (reading.empty() ? "" : " ") + (syllable == "nue"   ? std::string("nve")
                                                 : syllable == "lue" ? std::string("lve")
                                                                     : syllable);
    auto& readings = lex.readings_[cells[0]];
    if (std::find(readings.begin(), readings.end(), reading) == readings.end()) readings.push_back(reading);
    if (cps.size() == 2) lex.twoChar_[cells[0]] += weight;
    if (cps.size() == 3) lex.threeChar_[cells[0]] += weight;
    if (cps.size() >= 3) lex.longer_[cells[0]] += weight;
  }
  if (lex.readings_.empty()) throw std::runtime_error(path + ": no lexicon entry");
  return lex;
}

long Lexicon::Commonness(char32_t cp) const {
  const auto it = commonness_.find(cp);
  return it == commonness_.end() ? 0 : it->second;
}

std::vector<std::string> Lexicon::Readings(const std::string& word) const {
  const auto it = readings_.find(word);
  return it == readings_.end() ? std::vector<std::string>() : it->second;
}

}  // namespace databuild
