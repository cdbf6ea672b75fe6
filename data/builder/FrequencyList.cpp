/*
 * Reads a space-separated word list of word, count and optional tag. Each two- or three-character
 * Han word with a numeric count goes into uses_, and into words_ unless tagged as a proper name;
 * three-character words tagged nr join personNames_ once, in file order. Uses then returns a
 * word's count, or 0.
 */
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
// A person's name (the list's own tag; nrt and nrfg mark transliterated and other names).
constexpr char kPersonName[] = "nr";

}  // namespace

long FrequencyList::Uses(const std::string& word) const {
  const auto it = uses_.find(word);
  return it == uses_.end() ? 0 : it->second;
}

FrequencyList FrequencyList::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  FrequencyList list;
  std::set<std::string> people;
  std::string line;
  while (std::getline(in, line)) {
    const auto fields = Split(line, ' ');
    // Lines whose count is not all digits are skipped, so atol never sees a sign or other text.
    if (fields.size() < 2 || fields[1].empty() ||
        fields[1].find_first_not_of("0123456789") != std::string::npos)
      continue;
    const std::u32string cps = Codepoints(fields[0]);
    // Single characters and longer phrases drop out here.
    bool han = cps.size() == 2 || cps.size() == 3;
    for (char32_t cp : cps) han = han && platform::IsCjkCodePoint(cp);
    if (!han) continue;
    const long frequency = std::atol(fields[1].c_str());
    long& uses = list.uses_[fields[0]];
    // A word listed more than once keeps its largest count: 5 then 9 gives 9.
    uses = std::max(uses, frequency);
    const std::string tag = fields.size() > 2 ? fields[2] : "";
    if (tag == kPersonName && cps.size() == 3 && people.insert(fields[0]).second)
      list.personNames_.push_back(fields[0]);
    if (kProperNames.count(tag)) continue;
    long& kept = list.words_[fields[0]];
    kept = std::max(kept, frequency);
  }
  // A file with no usable line is an error rather than an empty list.
  if (list.words_.empty()) throw std::runtime_error(path + ": no word");
  return list;
}

}  // namespace databuild
