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

constexpr int kNeutralTone = 5;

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
  if (places & kIllByMeaning) out.push_back("字义");
  return JoinStrings(out, ",");
}

// The two-character heads of longer words and sayings that are no word of their own (胡作 of 胡作非为),
// with the reading of the weightiest entry each opens and the entries that open it, heaviest first:
// the lexicon's from `weight`, and every four-character saying of the second list, whatever its use.
struct Head {
  std::string reading;
  long weight = 0;
  std::vector<std::pair<long, std::string>> entries;
};
std::map<std::string, Head> HeadsOfLongerWords(const Lexicon& lexicon, const WordList& words, long weight) {
  std::map<std::string, Head> heads;
  const auto isWord = [&](const std::string& head) {
    return lexicon.TwoCharWords().count(head) != 0 || words.Words().count(head) != 0;
  };
  for (const auto& [word, w] : lexicon.LongerWords()) {
    const std::u32string cps = Codepoints(word);
    const std::string head = Utf8(cps[0]) + Utf8(cps[1]);
    if (isWord(head)) continue;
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
  for (const auto& [word, listed] : words.Words()) {
    const std::u32string cps = Codepoints(word);
    if (cps.size() != 4) continue;
    const auto inLexicon = lexicon.LongerWords().find(word);
    const long w = inLexicon == lexicon.LongerWords().end() ? 0 : inLexicon->second;
    if (w >= weight) continue;  // listed above already
    const std::string head = Utf8(cps[0]) + Utf8(cps[1]);
    if (isWord(head)) continue;
    Head& h = heads[head];
    if (h.reading.empty()) h.reading = listed.syllables[0] + " " + listed.syllables[1];
    h.entries.emplace_back(w, word);
  }
  for (auto& [head, h] : heads) std::sort(h.entries.rbegin(), h.entries.rend());
  return heads;
}

}  // namespace

SoundReview ReviewSoundCollisions(const std::string& dir, const std::vector<DictRow>& dict,
                                  const Lexicon& lexicon, const WordList& words,
                                  const std::set<std::string>& illWords) {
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
    std::string text;
    bool refuse = false;
    bool tones = false;
    bool asWritten = false;
    std::string reason;
  };
  std::map<std::string, Verdict> verdicts;
  const auto t = TsvTable::Load(dir + "/sound_review.tsv");
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& v = t.Cell(r, "verdict");
    if (v != "留" && v != "禁" && v != "禁调" && v != "像词" && v != "禁字")
      throw std::runtime_error(t.Path() + ": verdict must be 留, 禁, 禁调, 像词 or 禁字, not " + v);
    // 像词 refuses as 禁调 does; the name reads as the word rather than as a name, which no one is
    // teased with.
    Verdict verdict{v, v != "留", v == "禁调" || v == "像词", v == "禁字", t.Cell(r, "reason")};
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
  // Two written forms of one word (帐号, 账号) are one word to a parent: answered apart they would
  // refuse a name for one form and keep it for the other.
  std::vector<std::string> apart;
  for (const auto& [word, v] : verdicts)
    for (const std::string& other : words.VariantsOf(word))
      if (const auto o = verdicts.find(other);
          o != verdicts.end() && word < other && o->second.text != v.text)
        apart.push_back(word + " " + v.text + " / " + other + " " + o->second.text);
  if (!apart.empty()) {
    std::string shown;
    for (size_t i = 0; i < apart.size() && i < 10; ++i) shown += "; " + apart[i];
    throw std::runtime_error(t.Path() + ": " + std::to_string(apart.size()) +
                             " written forms of one word answered apart" + shown);
  }

  SoundReview out;
  std::vector<std::string> unreviewed;
  // The places a reading collides in; a surname with a fixed character only for words so common,
  // or for any word of the second list, which has no weights.
  const auto placesOf = [&](const std::vector<std::string>& s, long weight, bool unweighted) {
    const bool listed = unweighted || weight >= kTwoCharCollisionWeight;
    int here = 0;
    if (s.size() == 2) {
      if (listed && nameSyllables.count(s[0]) && nameSyllables.count(s[1])) here |= kCollidesAsGivenPair;
      if (surnameSyllables.count(s[0])) {
        if (listed && nameSyllables.count(s[1]))
          here |= kCollidesAfterSurname;
        else if ((unweighted || weight >= kFixedCharCollisionWeight) && anySyllables.count(s[1]))
          here |= kCollidesWithFixedChar;
      }
    } else if (s.size() == 3 && (unweighted || weight >= kThreeCharCollisionWeight) &&
               surnameSyllables.count(s[0]) && nameSyllables.count(s[1]) && nameSyllables.count(s[2])) {
      here |= kCollidesAsWholeName;
    }
    return here;
  };
  // The answer of a word, or of another written form of it.
  const auto verdictOf = [&](const std::string& word) -> const Verdict* {
    if (const auto v = verdicts.find(word); v != verdicts.end()) return &v->second;
    for (const std::string& other : words.VariantsOf(word))
      if (const auto v = verdicts.find(other); v != verdicts.end()) return &v->second;
    return nullptr;
  };
  std::map<std::string, Verdict> inherited;
  // Joins a listed word with its answer; the review's answer holds over the rule that takes words
  // of an unfit character as ill unread.
  const auto answer = [&](SoundCollision& c) {
    if (const Verdict* v = verdictOf(c.word)) {
      c.verdict = v->text;
      c.reason = v->reason;
      ++(v->refuse ? out.refused : out.kept);
      if (!verdicts.count(c.word)) inherited.emplace(c.word, *v);
    } else {
      c.verdict = "?";
      unreviewed.push_back(c.word);
    }
    out.listed.push_back(c);
  };
  const auto list = [&](const std::string& word, const std::vector<std::string>& readings, long weight,
                        bool unweighted, const std::string& heardIn) {
    int places = 0;
    std::string sound;
    for (const std::string& reading : readings) {
      const auto s = Split(reading, ' ');
      if (s.size() != Codepoints(word).size()) continue;
      const int here = placesOf(s, weight, unweighted);
      if (here != 0 && sound.empty()) sound = reading;
      places |= here;
    }
    if (places == 0) return;
    SoundCollision c{word, sound, weight, places, heardIn, "", "", "", ""};
    if (const auto listed = words.Words().find(word); listed != words.Words().end())
      c.gloss = listed->second.gloss;
    c.variants = JoinStrings(
        std::vector<std::string>(words.VariantsOf(word).begin(), words.VariantsOf(word).end()), " ");
    if (!heardIn.empty()) {
      ++out.heads;
    } else if (places == kCollidesWithFixedChar) {
      ++out.withFixedChar;
    }
    if (unweighted) ++out.secondList;
    answer(c);
  };
  const auto& second = words.Words();
  const auto toneless = [](const ListedWord& w) { return JoinStrings(w.syllables, " "); };
  for (const auto& [word, weight] : lexicon.TwoCharWords())
    list(word, lexicon.Readings(word), weight, false, "");
  for (const auto& [word, weight] : lexicon.ThreeCharWords())
    list(word, lexicon.Readings(word), weight, false, "");
  for (const auto& [word, listed] : second) {
    const size_t n = listed.syllables.size();
    if ((n == 2 && !lexicon.TwoCharWords().count(word)) || (n == 3 && !lexicon.ThreeCharWords().count(word)))
      list(word, {toneless(listed)}, 0, true, "");
  }
  // A head is heard only after a surname; as two given characters it is no word.
  const auto heads = HeadsOfLongerWords(lexicon, words, kFixedCharCollisionWeight);
  for (const auto& [head, h] : heads) {
    if (h.entries.empty()) continue;
    const auto s = Split(h.reading, ' ');
    if (!surnameSyllables.count(s[0])) continue;
    std::vector<std::string> entries;
    for (size_t i = 0; i < h.entries.size() && i < 3; ++i) entries.push_back(h.entries[i].second);
    const long weight = h.entries.front().first;
    list(head, {h.reading}, weight, weight < kFixedCharCollisionWeight, JoinStrings(entries, " "));
  }
  // An ill word by meaning refuses the names reading as it wherever they stand, so one that no place
  // above lists is answered too (望了 holds only a particle, 亡国 is no 王国).
  std::set<std::string> listedWords;
  for (const SoundCollision& c : out.listed) listedWords.insert(c.word);
  for (const std::string& word : illWords) {
    if (listedWords.count(word) || platform::Utf8CharCount(word) != 2) continue;
    const auto readings = lexicon.Readings(word);
    const auto weight = lexicon.TwoCharWords().find(word);
    SoundCollision c;
    c.word = word;
    c.sound = readings.empty() ? "" : readings[0];
    c.weight = weight == lexicon.TwoCharWords().end() ? 0 : weight->second;
    c.places = kIllByMeaning;
    answer(c);
  }
  out.found = static_cast<long>(out.listed.size());
  std::stable_sort(out.listed.begin(), out.listed.end(),
                   [](const SoundCollision& a, const SoundCollision& b) { return a.weight > b.weight; });
  out.unreviewed = static_cast<long>(unreviewed.size());
  std::set<std::string> listedHeads;
  for (const SoundCollision& c : out.listed)
    if (!c.heardIn.empty()) listedHeads.insert(c.word);

  // Every answer of the table takes effect, also for a word rarer than the listing's weights (饭桶),
  // and for the written forms of a word the table answers under another.
  verdicts.insert(inherited.begin(), inherited.end());
  for (const auto& [word, v] : verdicts) {
    if (!v.refuse) {
      out.keptWords.insert(word);
      continue;
    }
    const std::u32string cps = Codepoints(word);
    RefusedSound refused;
    refused.reason = v.reason;
    refused.afterSurnameOnly = listedHeads.count(word) != 0;
    refused.asWrittenOnly = v.asWritten;
    if (v.text != "像词") {
      const auto head = heads.find(word);
      refused.heardAs =
          refused.afterSurnameOnly && head != heads.end() ? head->second.entries.front().second : word;
    }
    auto readings = lexicon.Readings(word);
    const auto inSecond = second.find(word);
    if (readings.empty() && inSecond != second.end()) readings.push_back(toneless(inSecond->second));
    // A head reads as in the longer words it opens (乱七 of 乱七八糟).
    if (const auto head = heads.find(word); readings.empty() && head != heads.end())
      readings.push_back(head->second.reading);
    if (readings.empty()) {
      // A word neither list holds (猪一群) reads with its characters' first readings.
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
        int tone = it == byChar.end() ? 0 : ToneOf(*it->second, refused.syllables[i]);
        // The second list gives the tone the word is said with, where a character has several of
        // one syllable (难 nàn in 劫难, nán alone). A syllable said light (子 of 盒子, 凳子) is one no
        // name character carries, as a name says each character with its full tone: 何梓涵 does not
        // read as 盒子, so such a two-character word is refused by its tones nowhere, only as
        // written; a whole name still reads as a whole phrase (杜子腾 as 肚子疼), where the light
        // syllable takes the character's own tone.
        if (inSecond != second.end() && inSecond->second.syllables[i] == refused.syllables[i]) {
          const int said = inSecond->second.tones[i];
          if (said != kNeutralTone || cps.size() == 2) tone = said;
        }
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
      << " only with a fixed character, " << review.heads << " heads, " << review.secondList
      << " from the second word list only), " << review.kept << " kept, " << review.refused
      << " refused in review.\n";
  out << "word\tsound\tweight\tplaces\tverdict\treason\tgloss\tvariants\n";
  for (const SoundCollision& c : review.listed) {
    out << c.word << '\t' << c.sound << '\t' << c.weight << '\t' << PlacesText(c.places);
    if (!c.heardIn.empty()) out << "，词头：" << c.heardIn;
    out << '\t' << c.verdict << '\t' << c.reason << '\t' << c.gloss << '\t' << c.variants << '\n';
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
