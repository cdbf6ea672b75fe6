#include "data/builder/SoundCollisions.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

// The tone of a word's character under the syllable the lexicon reads it with: the first of the
// character's readings spelt so (长 in 长大 reads zhang3, in 长江 chang2).
int ToneOf(const DictRow& row, const std::string& syllable) {
  const auto plain = Split(row.pinyin, '|');
  const auto tones = Split(row.tone, '|');
  for (size_t i = 0; i < plain.size() && i < tones.size(); ++i)
    if (plain[i] == syllable) return std::atoi(tones[i].c_str());
  return 0;
}

std::string PlacesText(int places) {
  std::vector<std::string> out;
  if (places & kCollidesAsGivenPair) out.push_back("名");
  if (places & kCollidesAfterSurname) out.push_back("姓+首字");
  if (places & kCollidesAsWholeName) out.push_back("全名");
  return JoinStrings(out, ",");
}

}  // namespace

SoundReview ReviewSoundCollisions(const std::string& dir, const std::vector<DictRow>& dict,
                                  const Lexicon& lexicon, const std::set<std::string>& illWords) {
  std::unordered_map<std::string, const DictRow*> byChar;
  std::set<std::string> nameSyllables, surnameSyllables;
  for (const DictRow& row : dict) {
    byChar[row.jt] = &row;
    // The characters the engine proposes.
    if (row.inPool && row.useFrequency == 1) nameSyllables.insert(NameSyllable(row));
  }
  const auto surnames = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < surnames.Size(); ++r) {
    const std::u32string cps = Codepoints(surnames.Cell(r, "surname"));
    const auto it = byChar.find(Utf8(cps.back()));
    if (it != byChar.end()) surnameSyllables.insert(NameSyllable(*it->second));
  }

  // The reviewed verdicts.
  struct Verdict {
    bool refuse = false;
    bool tones = false;
    std::string reason;
  };
  std::map<std::string, Verdict> verdicts;
  const auto t = TsvTable::Load(dir + "/sound_review.tsv");
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& v = t.Cell(r, "verdict");
    if (v != "留" && v != "禁" && v != "禁调")
      throw std::runtime_error(t.Path() + ": verdict must be 留, 禁 or 禁调, not " + v);
    Verdict verdict{v != "留", v == "禁调", t.Cell(r, "reason")};
    if (verdict.refuse && verdict.reason.empty())
      throw std::runtime_error(t.Path() + ": a refusal needs its reason");
    for (const auto& w : Split(t.Cell(r, "words"), ' ')) {
      if (w.empty()) continue;
      const size_t n = platform::Utf8CharCount(w);
      if (n != 2 && n != 3)
        throw std::runtime_error(t.Path() + ": not a word of two or three characters: " + w);
      if (!verdicts.emplace(w, verdict).second) throw std::runtime_error(t.Path() + ": word twice: " + w);
    }
  }

  SoundReview out;
  std::vector<std::string> unreviewed;
  const auto consider = [&](const std::string& word, long weight, size_t length) {
    int places = 0;
    std::string sound;
    for (const std::string& reading : lexicon.Readings(word)) {
      const auto s = Split(reading, ' ');
      if (s.size() != length) continue;
      int here = 0;
      if (length == 2) {
        if (nameSyllables.count(s[0]) && nameSyllables.count(s[1])) here |= kCollidesAsGivenPair;
        if (surnameSyllables.count(s[0]) && nameSyllables.count(s[1])) here |= kCollidesAfterSurname;
      } else if (surnameSyllables.count(s[0]) && nameSyllables.count(s[1]) && nameSyllables.count(s[2])) {
        here |= kCollidesAsWholeName;
      }
      if (here != 0 && sound.empty()) sound = reading;
      places |= here;
    }
    if (places == 0) return;
    SoundCollision c{word, sound, weight, places, "", ""};
    if (illWords.count(word)) {
      c.verdict = "已禁";
      ++out.alreadyRefused;
    } else if (const auto v = verdicts.find(word); v != verdicts.end()) {
      c.verdict = v->second.refuse ? "禁" : "留";
      c.reason = v->second.reason;
      ++(v->second.refuse ? out.refused : out.kept);
    } else {
      c.verdict = "?";
      unreviewed.push_back(word);
    }
    out.listed.push_back(c);
  };
  for (const auto& [word, weight] : lexicon.TwoCharWords())
    if (weight >= kTwoCharCollisionWeight) consider(word, weight, 2);
  for (const auto& [word, weight] : lexicon.ThreeCharWords())
    if (weight >= kThreeCharCollisionWeight) consider(word, weight, 3);
  out.found = static_cast<long>(out.listed.size());
  std::stable_sort(out.listed.begin(), out.listed.end(),
                   [](const SoundCollision& a, const SoundCollision& b) { return a.weight > b.weight; });
  out.unreviewed = static_cast<long>(unreviewed.size());

  // Every refusal of the table takes effect, also of a word rarer than the listing's weights (饭桶).
  for (const auto& [word, v] : verdicts) {
    if (!v.refuse) continue;
    const std::u32string cps = Codepoints(word);
    RefusedSound refused;
    refused.reason = v.reason;
    auto readings = lexicon.Readings(word);
    if (readings.empty()) {
      // A word the lexicon lacks (猪一群) reads with its characters' first readings.
      std::vector<std::string> syllables;
      for (char32_t cp : cps) {
        const auto it = byChar.find(Utf8(cp));
        if (it == byChar.end()) throw std::runtime_error(t.Path() + ": no reading for " + word);
        syllables.push_back(NameSyllable(*it->second));
      }
      readings.push_back(JoinStrings(syllables, " "));
    }
    refused.syllables = Split(readings[0], ' ');
    if (refused.syllables.size() != cps.size())
      throw std::runtime_error(t.Path() + ": no reading for " + word);
    if (v.tones) {
      for (size_t i = 0; i < cps.size(); ++i) {
        const auto it = byChar.find(Utf8(cps[i]));
        const int tone = it == byChar.end() ? 0 : ToneOf(*it->second, refused.syllables[i]);
        if (tone == 0) throw std::runtime_error(t.Path() + ": no tone for " + Utf8(cps[i]) + " in " + word);
        refused.tones.push_back(tone);
      }
    }
    out.refusedWords.emplace(word, refused);
  }
  return out;
}

void WriteCollisionListing(const std::string& path, const SoundReview& review) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << "# Sound collisions of the lexicon's common words with proposed names (two-character words of "
         "weight at least "
      << kTwoCharCollisionWeight << ", three-character words of weight at least " << kThreeCharCollisionWeight
      << "): " << review.found << " found, " << review.kept << " kept, " << review.refused
      << " refused in review, " << review.alreadyRefused << " refused already by meaning.\n";
  out << "word\tsound\tweight\tplaces\tverdict\treason\n";
  for (const SoundCollision& c : review.listed)
    out << c.word << '\t' << c.sound << '\t' << c.weight << '\t' << PlacesText(c.places) << '\t' << c.verdict
        << '\t' << c.reason << '\n';
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace databuild
