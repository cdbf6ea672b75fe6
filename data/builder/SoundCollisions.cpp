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
// character's readings spelt so (长 in 长大 reads zhang3, in 长江 chang2), among its readings in
// words, where a surname's own reading does not come first (任 in 任务 rèn, though the surname is Rén).
int ToneOf(const DictRow& row, const std::string& syllable) {
  const auto plain = Split(row.wordPinyin, '|');
  const auto tones = Split(row.wordTone, '|');
  for (size_t i = 0; i < plain.size() && i < tones.size(); ++i)
    if (plain[i] == syllable) return std::atoi(tones[i].c_str());
  return 0;
}

std::string PlacesText(int places) {
  std::vector<std::string> out;
  if (places & kCollidesAsGivenPair) out.push_back("名");
  if (places & kCollidesAfterSurname) out.push_back("姓+首字");
  if (places & kCollidesAsWholeName) out.push_back("全名");
  if (places & kCollidesWithFixedChar) out.push_back("姓+定字");
  return JoinStrings(out, ",");
}

// The two-character heads of the lexicon's longer words and sayings that are no word of their own
// (胡作 of 胡作非为), with the reading of the weightiest entry each opens and the entries at least
// `weight` heavy that open it, heaviest first.
struct Head {
  std::string reading;
  long weight = 0;
  std::vector<std::pair<long, std::string>> entries;
};
std::map<std::string, Head> HeadsOfLongerWords(const Lexicon& lexicon, long weight) {
  std::map<std::string, Head> heads;
  for (const auto& [word, w] : lexicon.LongerWords()) {
    const std::u32string cps = Codepoints(word);
    const std::string head = Utf8(cps[0]) + Utf8(cps[1]);
    if (lexicon.TwoCharWords().count(head)) continue;
    const auto readings = lexicon.Readings(word);
    if (readings.empty()) continue;
    const auto syllables = Split(readings[0], ' ');
    if (syllables.size() != cps.size()) continue;
    Head& h = heads[head];
    if (w > h.weight || h.reading.empty()) {
      h.weight = std::max(h.weight, w);
      h.reading = syllables[0] + " " + syllables[1];
    }
    if (w >= weight) h.entries.emplace_back(w, word);
  }
  for (auto& [head, h] : heads) std::sort(h.entries.rbegin(), h.entries.rend());
  return heads;
}

}  // namespace

SoundReview ReviewSoundCollisions(const std::string& dir, const std::vector<DictRow>& dict,
                                  const Lexicon& lexicon, const std::set<std::string>& illWords) {
  std::unordered_map<std::string, const DictRow*> byChar;
  std::set<std::string> nameSyllables, surnameSyllables, anySyllables;
  for (const DictRow& row : dict) {
    byChar[row.jt] = &row;
    // The characters the engine proposes, and those a family may fix.
    if (row.inPool && row.useFrequency == 1) nameSyllables.insert(NameSyllable(row));
    anySyllables.insert(NameSyllable(row));
  }
  const auto surnames = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < surnames.Size(); ++r) {
    const std::u32string cps = Codepoints(surnames.Cell(r, "surname"));
    const auto it = byChar.find(Utf8(cps.back()));
    if (it != byChar.end()) surnameSyllables.insert(NameSyllable(*it->second));
  }

  // The reviewed verdicts: 留 keeps, 禁 refuses by sound, 禁调 by sound where the tones match too, 禁字
  // only as written.
  struct Verdict {
    bool refuse = false;
    bool tones = false;
    bool asWritten = false;
    std::string reason;
  };
  std::map<std::string, Verdict> verdicts;
  const auto t = TsvTable::Load(dir + "/sound_review.tsv");
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& v = t.Cell(r, "verdict");
    if (v != "留" && v != "禁" && v != "禁调" && v != "禁字")
      throw std::runtime_error(t.Path() + ": verdict must be 留, 禁, 禁调 or 禁字, not " + v);
    Verdict verdict{v != "留", v == "禁调", v == "禁字", t.Cell(r, "reason")};
    if (verdict.refuse && verdict.reason.empty())
      throw std::runtime_error(t.Path() + ": a refusal needs its reason");
    for (const auto& w : Split(t.Cell(r, "words"), ' ')) {
      if (w.empty()) continue;
      const size_t n = platform::Utf8CharCount(w);
      if (n != 2 && n != 3)
        throw std::runtime_error(t.Path() + ": not a word of two or three characters: " + w);
      // A whole name is matched by its sound alone.
      if (verdict.asWritten && n != 2)
        throw std::runtime_error(t.Path() + ": 禁字 refuses two characters as written, not " + w);
      if (!verdicts.emplace(w, verdict).second) throw std::runtime_error(t.Path() + ": word twice: " + w);
    }
  }

  SoundReview out;
  std::vector<std::string> unreviewed;
  // The places a reading collides in; a surname with a fixed character only for words so common.
  const auto placesOf = [&](const std::vector<std::string>& s, long weight) {
    int here = 0;
    if (s.size() == 2) {
      if (weight >= kTwoCharCollisionWeight && nameSyllables.count(s[0]) && nameSyllables.count(s[1]))
        here |= kCollidesAsGivenPair;
      if (surnameSyllables.count(s[0])) {
        if (weight >= kTwoCharCollisionWeight && nameSyllables.count(s[1]))
          here |= kCollidesAfterSurname;
        else if (weight >= kFixedCharCollisionWeight && anySyllables.count(s[1]))
          here |= kCollidesWithFixedChar;
      }
    } else if (s.size() == 3 && weight >= kThreeCharCollisionWeight && surnameSyllables.count(s[0]) &&
               nameSyllables.count(s[1]) && nameSyllables.count(s[2])) {
      here |= kCollidesAsWholeName;
    }
    return here;
  };
  const auto list = [&](const std::string& word, const std::vector<std::string>& readings, long weight,
                        const std::string& heardIn) {
    int places = 0;
    std::string sound;
    for (const std::string& reading : readings) {
      const auto s = Split(reading, ' ');
      if (s.size() != Codepoints(word).size()) continue;
      const int here = placesOf(s, weight);
      if (here != 0 && sound.empty()) sound = reading;
      places |= here;
    }
    if (places == 0) return;
    SoundCollision c{word, sound, weight, places, heardIn, "", ""};
    if (!heardIn.empty()) {
      ++out.heads;
    } else if (places == kCollidesWithFixedChar) {
      ++out.withFixedChar;
    }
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
  for (const auto& [word, weight] : lexicon.TwoCharWords()) list(word, lexicon.Readings(word), weight, "");
  for (const auto& [word, weight] : lexicon.ThreeCharWords()) list(word, lexicon.Readings(word), weight, "");
  // A head is heard only after a surname; as two given characters it is no word.
  const auto heads = HeadsOfLongerWords(lexicon, kFixedCharCollisionWeight);
  for (const auto& [head, h] : heads) {
    if (h.entries.empty()) continue;
    const auto s = Split(h.reading, ' ');
    if (!surnameSyllables.count(s[0])) continue;
    std::vector<std::string> entries;
    for (size_t i = 0; i < h.entries.size() && i < 3; ++i) entries.push_back(h.entries[i].second);
    list(head, {h.reading}, h.entries.front().first, JoinStrings(entries, " "));
  }
  out.found = static_cast<long>(out.listed.size());
  std::stable_sort(out.listed.begin(), out.listed.end(),
                   [](const SoundCollision& a, const SoundCollision& b) { return a.weight > b.weight; });
  out.unreviewed = static_cast<long>(unreviewed.size());
  std::set<std::string> listedHeads;
  for (const SoundCollision& c : out.listed)
    if (!c.heardIn.empty()) listedHeads.insert(c.word);

  // Every refusal of the table takes effect, also of a word rarer than the listing's weights (饭桶).
  for (const auto& [word, v] : verdicts) {
    if (!v.refuse) continue;
    const std::u32string cps = Codepoints(word);
    RefusedSound refused;
    refused.reason = v.reason;
    refused.afterSurnameOnly = listedHeads.count(word) != 0;
    refused.asWrittenOnly = v.asWritten;
    auto readings = lexicon.Readings(word);
    // A head reads as in the longer words it opens (胡说 of 胡说八道).
    if (const auto head = heads.find(word); readings.empty() && head != heads.end())
      readings.push_back(head->second.reading);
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
      << "; a surname with a fixed character of any syllable, and the heads of longer words after a surname, "
         "from weight "
      << kFixedCharCollisionWeight << "): " << review.found << " found (" << review.withFixedChar
      << " only with a fixed character, " << review.heads << " heads), " << review.kept << " kept, "
      << review.refused << " refused in review, " << review.alreadyRefused
      << " refused already by meaning.\n";
  out << "word\tsound\tweight\tplaces\tverdict\treason\n";
  for (const SoundCollision& c : review.listed) {
    out << c.word << '\t' << c.sound << '\t' << c.weight << '\t' << PlacesText(c.places);
    if (!c.heardIn.empty()) out << "，词头：" << c.heardIn;
    out << '\t' << c.verdict << '\t' << c.reason << '\n';
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteRefusals(const std::string& path, const SoundReview& review) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << "# Every word the sound review refuses, with the sound a name is refused by (tones where they "
         "decide; 禁字 is refused only as written).\nword\tverdict\tsound\treason\n";
  for (const auto& [word, refused] : review.refusedWords) {
    std::string sound;
    for (size_t i = 0; i < refused.syllables.size(); ++i)
      sound += (i ? " " : "") + refused.syllables[i] +
               (refused.tones.empty() ? "" : std::to_string(refused.tones[i]));
    const char* verdict = refused.asWrittenOnly ? "禁字" : refused.tones.empty() ? "禁" : "禁调";
    out << word << '\t' << verdict << '\t' << sound << '\t' << refused.reason << '\n';
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace databuild
