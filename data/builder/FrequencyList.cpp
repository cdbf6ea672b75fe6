#include "data/builder/FrequencyList.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

#include "data/builder/Text.h"
#include "platform/core/Codepage.h"

namespace databuild {
namespace {

// Proper names: of people, of places, of organisations and other proper nouns.
const std::set<std::string> kProperNames = {"nr", "nrt", "nrfg", "ns", "nt", "nz"};

}  // namespace

FrequencyList FrequencyList::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  FrequencyList list;
  std::string line;
  while (std::getline(in, line)) {
    const auto fields = Split(line, ' ');
    if (fields.size() < 2 || fields[1].empty() ||
        fields[1].find_first_not_of("0123456789") != std::string::npos)
      continue;
    if (fields.size() > 2 && kProperNames.count(fields[2])) continue;
    const std::u32string cps = Codepoints(fields[0]);
    bool han = cps.size() == 2 || cps.size() == 3;
    for (char32_t cp : cps) han = han && platform::IsCjkCodePoint(cp);
    if (!han) continue;
    long& frequency = list.words_[fields[0]];
    frequency = std::max(frequency, std::atol(fields[1].c_str()));
  }
  if (list.words_.empty()) throw std::runtime_error(path + ": no word");
  return list;
}

}  // namespace databuild
