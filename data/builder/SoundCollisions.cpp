#include "data/builder/SoundCollisions.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

constexpr int kNeutralTone = 5;

// The texts of the answers the builder gives by the table's own rules.
constexpr char kInfamousHeadReason[] = "姓与首字写作恶名人物全名的开头，写法相同即读作其人";
constexpr char kSharedHeadReason[] = "许多词共用的词头，名字里听不出其中哪一句";
// The review's answer for a word kept because no listener hears it in a name (rare, bookish or
// technical: 薄明, dim light). A name written so is heard by its sound, as such a word is no word to a
// listener: 薄明轩 is heard as 薄命.
constexpr char kUnheardInNamesReason[] = "罕用、书面或专业的词，名字里听不出它";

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
  if (places & kWrittenAfterSurname) out.push_back("姓+字成词");
  if (places & kCollidesAfterAnySurname) out.push_back("他姓");
  return JoinStrings(out, ",");
}

// The two-character heads of longer words and sayings that are no word of their own (胡作 of 胡作非为),
// with the reading of the weightiest entry each opens and the entries that open it, heaviest first:
// the lexicon's from `weight`, and every four-character saying of the second list, whatever its use.
struct Head {
  std::string reading;
  std::vector<int> tones;  // as the second list says the first two syllables of a saying it opens
  long weight = 0;
  std::vector<std::pair<long, std::string>> entries;
  std::set<std::string> opens;  // every entry of the two lists that begins with it, whatever its use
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
    if (h.tones.empty() && h.reading == listed.syllables[0] + " " + listed.syllables[1])
      h.tones = {listed.tones[0], listed.tones[1]};
  }
  for (auto& [head, h] : heads) std::sort(h.entries.rbegin(), h.entries.rend());
  const auto opens = [&heads](const std::string& word) -> Head* {
    const std::u32string cps = Codepoints(word);
    if (cps.size() <= 2) return nullptr;
    const auto h = heads.find(Utf8(cps[0]) + Utf8(cps[1]));
    if (h == heads.end()) return nullptr;
    h->second.opens.insert(word);
    return &h->second;
  };
  for (const auto& [word, w] : lexicon.LongerWords()) opens(word);
  // A head is said as the sayings that open with it say it (好逸 hào yì of 好逸恶劳, not the hǎo of 好).
  for (const auto& [word, listed] : words.Words())
    if (Head* h = opens(word);
        h && h->tones.empty() && h->reading == listed.syllables[0] + " " + listed.syllables[1])
      h->tones = {listed.tones[0], listed.tones[1]};
  return heads;
}

// Whether the word's theme is one of `themes`.
template <size_t N>
bool OfThemes(const RefusedSound& refused, const char* const (&themes)[N]) {
  return std::any_of(std::begin(themes), std::end(themes),
                     [&](const char* theme) { return refused.theme == theme; });
}

}  // namespace

bool SharingExcuses(const RefusedSound& refused) {
  return HeardAsIll(refused.heard);
}

bool KnownWord(const Familiarity& familiarity) {
  return familiarity.lexiconWeight > 0 || familiarity.inSecondList || familiarity.uses >= kKnownWordFrequency;
}

bool NoHeir(const RefusedSound& refused) {
  return refused.theme == kNoHeirTheme;
}

bool Lewd(const RefusedSound& refused) {
  return HeardAsIll(refused.heard) && OfThemes(refused, kLewdThemes);
}

bool CrudeInsult(const RefusedSound& refused) {
  return OfThemes(refused, kCrudeThemes);
}

bool KeepsProposalsAway(const RefusedSound& refused) {
  if (refused.syllables.size() != 2 || refused.tones.empty() || refused.asWrittenOnly ||
      !HeardAsIll(refused.heard))
    return false;
  return refused.strongestTheme || OfThemes(refused, kKeptAwayThemes);
}

HeardKind NameTestKind(Heard heard) {
  switch (heard) {
    case Heard::kIllWord:
    case Heard::kNickname:
    case Heard::kInfamous:
      return HeardKind::kTease;
    case Heard::kOmen:
      return HeardKind::kOmen;
    case Heard::kIndecent:
      return HeardKind::kNear;
    case Heard::kEverydayWord:
      return HeardKind::kEverydayWord;
    case Heard::kPerson:
      return HeardKind::kPerson;
    case Heard::kNone:
      break;
  }
  return HeardKind::kNone;
}

SoundReview ReviewSoundCollisions(const std::string& dir, const std::vector<DictRow>& dict,
                                  const Lexicon& lexicon, const WordList& words,
                                  const FrequencyList& frequencies) {
  std::unordered_map<std::string, const DictRow*> byChar;
  std::set<std::string> nameSyllables, surnameSyllables, anySyllables;
  for (const DictRow& row : dict) {
    byChar[row.jt] = &row;
    // The characters the engine proposes, and those a family may fix, in every reading a listener
    // may take.
    for (const HeardReading& r : HeardReadings(row)) {
      if (row.inPool && row.useFrequency == 1) nameSyllables.insert(r.syllable);
      anySyllables.insert(r.syllable);
    }
  }
  // A word no list gives a reading, read by its characters: each in its first reading in words, or
  // in its first as a name reads it; nothing when the dictionary lacks one of them.
  const auto readByCharacters = [&](const std::string& word, bool inWords) -> std::optional<std::string> {
    std::vector<std::string> syllables;
    for (char32_t cp : Codepoints(word)) {
      const auto it = byChar.find(Utf8(cp));
      if (it == byChar.end()) return std::nullopt;
      syllables.push_back(inWords ? Split(it->second->wordPinyin, '|')[0] : NameSyllable(*it->second));
    }
    return JoinStrings(syllables, " ");
  };
  // A surname is read as its families read it, in each reading they say (乐 yuè and lè).
  std::set<std::string> surnameLastChars;
  const auto surnames = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < surnames.Size(); ++r) {
    const std::u32string cps = Codepoints(surnames.Cell(r, "surname"));
    surnameLastChars.insert(Utf8(cps.back()));
    const auto it = byChar.find(Utf8(cps.back()));
    if (it != byChar.end())
      for (const SaidReading& said : SurnameReadings(*it->second)) surnameSyllables.insert(said.syllable);
  }

  using Verdict = ReviewVerdict;
  const std::string reviewPath = dir + "/sound_review.tsv";
  std::map<std::string, Verdict> verdicts = LoadSoundReview(reviewPath);
  const std::string readingsPath = dir + "/word_readings.tsv";
  const std::map<std::string, StatedReading> statedReadings = LoadWordReadings(readingsPath);
  for (const auto& [word, stated] : statedReadings)
    if (const auto v = verdicts.find(word); v == verdicts.end() || !v->second.refuse || v->second.asWritten)
      throw std::runtime_error(readingsPath + ": " + word +
                               " is no word sound_review.tsv refuses by its sound");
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
    throw std::runtime_error(reviewPath + ": " + std::to_string(apart.size()) +
                             " written forms of one word answered apart" + shown);
  }

  // The rules that answer a word for the table, each as its header states it. The head of an
  // infamous figure's whole name refused a tone off too (禁: 潘金 of 潘金莲) is refused as written
  // after its surname, as the table refuses 温家 of 温家宝; heard as the whole name.
  std::map<std::string, std::string> headOfFigure;  // head -> the whole name
  for (const auto& [word, v] : std::map<std::string, Verdict>(verdicts)) {
    if (v.text != "禁" || v.heard != Heard::kInfamous || platform::Utf8CharCount(word) != 3) continue;
    const std::u32string cps = Codepoints(word);
    const std::string head = Utf8(cps[0]) + Utf8(cps[1]);
    const auto answered = verdicts.find(head);
    if (answered != verdicts.end() && !answered->second.refuse)
      throw std::runtime_error(reviewPath + ": " + head + " opens the infamous name " + word +
                               ", which refuses it after its surname; the table keeps it");
    if (answered != verdicts.end()) continue;
    verdicts.emplace(head, Verdict{"禁字", true, false, true, false, kInfamousHeadReason, v.heard, v.theme});
    headOfFigure.emplace(head, word);
  }
  // A head shared by many entries of the lists is heard as none of them.
  const auto heads = HeadsOfLongerWords(lexicon, words, kHeadWeight);
  for (const auto& [head, h] : heads) {
    if (static_cast<int>(h.opens.size()) < kSharedHeadEntries) continue;
    const auto answered = verdicts.find(head);
    if (answered != verdicts.end() && answered->second.refuse && !headOfFigure.count(head))
      throw std::runtime_error(reviewPath + ": " + head + " opens " + std::to_string(h.opens.size()) +
                               " entries of the lists and is heard as none of them; the table refuses it");
    verdicts.emplace(head, Verdict{"留", false, false, false, false, kSharedHeadReason, Heard::kNone, ""});
  }

  SoundReview out;
  std::vector<std::string> unreviewed;
  // The places a reading collides in. Every word is heard after a surname of any sound, listed or not,
  // as a surname the list lacks is heard by its reading (符诗 as 浮尸 after 符, 厍晶 as 射精 after 厍),
  // and with a character a family fixes after the surname, of any syllable (吴赖 as 无赖).
  const auto placesOf = [&](const std::vector<std::string>& s) {
    int here = 0;
    const bool named = nameSyllables.count(s.back()) != 0;
    if (s.size() == 2) {
      if (nameSyllables.count(s[0]) && named) here |= kCollidesAsGivenPair;
      if (named)
        here |= kCollidesAfterSurname;
      else if (anySyllables.count(s[1]))
        here |= kCollidesWithFixedChar;
    } else if (s.size() == 3 && named) {
      if (nameSyllables.count(s[1]))
        here |= kCollidesAsWholeName;
      else if (anySyllables.count(s[1]))
        here |= kCollidesWithFixedChar;
    }
    if (here != 0 && !surnameSyllables.count(s[0])) here |= kCollidesAfterAnySurname;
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
  // Joins a listed word with its answer.
  const auto answer = [&](SoundCollision& c) {
    if (const Verdict* v = verdictOf(c.word)) {
      c.verdict = v->text;
      c.reason = v->reason;
      c.heard = HeardText(v->heard);
      c.theme = v->theme;
      ++(v->refuse ? out.refused : out.kept);
      if (!verdicts.count(c.word)) inherited.emplace(c.word, *v);
    } else {
      c.verdict = "?";
      unreviewed.push_back(c.word);
    }
    out.listed.push_back(c);
  };
  const auto& second = words.Words();
  // Lists a word of the three lists, or a head with the longer words it opens; `source` tells which
  // list holds it (kFromLexicon ... bits).
  const auto list = [&](const std::string& word, const std::vector<std::string>& readings, long weight,
                        int source, const std::string& heardIn) {
    int places = 0;
    std::string sound;
    for (const std::string& reading : readings) {
      const auto s = Split(reading, ' ');
      if (s.size() != Codepoints(word).size()) continue;
      // A head is heard only after a surname; as two given characters it is no word.
      const int here =
          heardIn.empty() ? placesOf(s) : placesOf(s) & (kCollidesAfterSurname | kCollidesWithFixedChar);
      if (here != 0 && sound.empty()) sound = reading;
      places |= here;
    }
    // A lexicon word written with a surname's last character first, whatever its reading (曾经 after 曾).
    const std::u32string cps = Codepoints(word);
    if (heardIn.empty() && (source & kFromLexicon) && cps.size() == 2 && weight >= kSurnameWordWeight &&
        surnameLastChars.count(Utf8(cps[0]))) {
      places |= kWrittenAfterSurname;
      if (sound.empty() && !readings.empty()) sound = readings[0];
    }
    if (places == 0) return;
    SoundCollision c;
    c.word = word;
    c.sound = sound;
    c.weight = weight;
    c.places = places;
    c.heardIn = heardIn;
    if (const auto listed = second.find(word); listed != second.end()) c.gloss = listed->second.gloss;
    c.variants = JoinStrings(
        std::vector<std::string>(words.VariantsOf(word).begin(), words.VariantsOf(word).end()), " ");
    if (const auto h = heads.find(word); !heardIn.empty() && h != heads.end())
      c.opens = static_cast<int>(h->second.opens.size());
    if (!heardIn.empty()) {
      ++out.heads;
    } else {
      if (places == kCollidesWithFixedChar || places == (kCollidesWithFixedChar | kCollidesAfterAnySurname))
        ++out.withFixedChar;
      if (places == kWrittenAfterSurname) ++out.writtenAfterSurname;
      if (source & kFromLexicon) ++out.given.lexicon;
      if (source & kFromSecondList) ++out.given.secondList;
      if (source & kFromThirdList) ++out.given.thirdList;
      if (source == kFromSecondList) ++out.secondList;
      if (source == kFromThirdList) ++out.thirdList;
    }
    answer(c);
  };
  const auto toneless = [](const ListedWord& w) { return JoinStrings(w.syllables, " "); };
  // The third list's words from its floor of use (kThirdListFloor).
  const auto inThird = [&](const std::string& word) {
    const auto third = frequencies.Words().find(word);
    return third != frequencies.Words().end() && third->second >= kThirdListFloor ? kFromThirdList : 0;
  };
  for (const auto* lexiconWords : {&lexicon.TwoCharWords(), &lexicon.ThreeCharWords()})
    for (const auto& [word, weight] : *lexiconWords)
      list(word, lexicon.Readings(word), weight,
           kFromLexicon | (second.count(word) ? kFromSecondList : 0) | inThird(word), "");
  for (const auto& [word, listed] : second) {
    const size_t n = listed.syllables.size();
    if ((n == 2 && !lexicon.TwoCharWords().count(word)) || (n == 3 && !lexicon.ThreeCharWords().count(word)))
      list(word, {toneless(listed)}, 0, kFromSecondList | inThird(word), "");
  }
  // The third list's words that neither other list holds, read by their characters' readings in words;
  // one of a character the dictionary lacks (兔脣) is in no name the program takes.
  std::map<std::string, std::string> thirdReadings;
  for (const auto& [word, frequency] : frequencies.Words()) {
    if (frequency < kThirdListFloor || lexicon.TwoCharWords().count(word) ||
        lexicon.ThreeCharWords().count(word) || second.count(word))
      continue;
    const auto reading = readByCharacters(word, true);
    if (!reading) continue;
    thirdReadings.emplace(word, *reading);
    list(word, {*reading}, 0, kFromThirdList, "");
  }
  // A head is heard only after a surname; as two given characters it is no word.
  for (const auto& [head, h] : heads) {
    if (h.entries.empty()) continue;
    const auto s = Split(h.reading, ' ');
    if (!surnameSyllables.count(s[0])) continue;
    std::vector<std::string> entries;
    for (size_t i = 0; i < h.entries.size() && i < 3; ++i) entries.push_back(h.entries[i].second);
    list(head, {h.reading}, h.entries.front().first, 0, JoinStrings(entries, " "));
  }
  out.found = static_cast<long>(out.listed.size());
  if (const auto few = ListsGivingTooFew(out.given); !few.empty()) {
    std::string lines;
    for (const std::string& line : few) lines += "\n  " + line;
    throw std::runtime_error("the sound check's word lists:" + lines);
  }
  std::stable_sort(out.listed.begin(), out.listed.end(),
                   [](const SoundCollision& a, const SoundCollision& b) { return a.weight > b.weight; });
  out.unreviewed = static_cast<long>(unreviewed.size());
  std::set<std::string> listedHeads;
  for (const SoundCollision& c : out.listed)
    if (!c.heardIn.empty()) listedHeads.insert(c.word);

  // The readings of a word, toneless: the one word_readings.tsv states, else the lexicon's, else the
  // second list's, else that of the longer words it opens (乱七 of 乱七八糟), else the third list's, else
  // its characters' first readings (猪一群), else that of the word it is a written form of; none where
  // nothing reads it.
  const auto readingsOf = [&](const std::string& word) {
    if (const auto stated = statedReadings.find(word); stated != statedReadings.end())
      return std::vector<std::string>{JoinStrings(stated->second.syllables, " ")};
    auto readings = lexicon.Readings(word);
    if (const auto inSecond = second.find(word); readings.empty() && inSecond != second.end())
      readings.push_back(toneless(inSecond->second));
    if (const auto head = heads.find(word); readings.empty() && head != heads.end())
      readings.push_back(head->second.reading);
    if (const auto third = thirdReadings.find(word); readings.empty() && third != thirdReadings.end())
      readings.push_back(third->second);
    if (readings.empty())
      if (const auto reading = readByCharacters(word, false)) readings.push_back(*reading);
    // A written form the second list gives only as another's variant is said as that word (操屄 of 肏屄).
    for (const std::string& other : words.VariantsOf(word))
      if (const auto inSecond = second.find(other); readings.empty() && inSecond != second.end())
        readings.push_back(toneless(inSecond->second));
    return readings;
  };

  // Every answer of the table takes effect, also for a word rarer than the listing's weights (饭桶),
  // and for the written forms of a word the table answers under another.
  verdicts.insert(inherited.begin(), inherited.end());
  // A name written as a word the review keeps reads as that word only where readers know the word: the
  // first two lists' words and heads, and the third list's common ones (王国 is no 亡国); a rare word of
  // the third list (龙子 8, 衣分 3) is no word a listener hears in 龙子轩, who hears 聋子, nor one the
  // review keeps as heard in no name (kUnheardInNamesReason).
  const auto known = [&](const std::string& word) {
    const auto third = frequencies.Words().find(word);
    return lexicon.TwoCharWords().count(word) || lexicon.ThreeCharWords().count(word) || second.count(word) ||
           heads.count(word) || (third != frequencies.Words().end() && third->second >= kKnownWordFrequency);
  };
  // How well families know a refused word, to tell it among words a name reads as alike; a word no
  // list holds is one the readers added from their own knowledge of what families say (蛇精), while one
  // the second list holds only as another's written variant (胡臭 of 狐臭) is the rarer form of that word.
  const auto familiarity = [&](const std::string& word) {
    Familiarity f;
    if (const auto two = lexicon.TwoCharWords().find(word); two != lexicon.TwoCharWords().end())
      f.lexiconWeight = two->second;
    if (const auto three = lexicon.ThreeCharWords().find(word); three != lexicon.ThreeCharWords().end())
      f.lexiconWeight = three->second;
    f.inSecondList = second.count(word) != 0;
    f.uses = frequencies.Uses(word);
    const bool inLexicon = lexicon.TwoCharWords().count(word) || lexicon.ThreeCharWords().count(word);
    const bool inNoList =
        !inLexicon && !f.inSecondList && f.uses == 0 && !heads.count(word) && words.VariantsOf(word).empty();
    f.common = inLexicon || f.uses >= kKnownWordFrequency || inNoList || heads.count(word);
    return f;
  };
  for (const auto& [word, v] : verdicts) {
    if (!v.refuse) {
      if (!known(word) || v.reason == kUnheardInNamesReason) continue;
      std::set<std::string>& firstSyllables = out.keptWords[word];
      for (const std::string& reading : readingsOf(word)) firstSyllables.insert(Split(reading, ' ').front());
      continue;
    }
    const std::u32string cps = Codepoints(word);
    // A word written with a character the dictionary lacks (汙名, 犛牛: old written forms) is in no name
    // the program takes; where no list reads it, or a tone of it, it is heard through the form the
    // dictionary holds (污名, 牦牛), which the review answers, and is passed over. One of the dictionary's
    // characters must be read: the build stops on it.
    const bool outsideDictionary =
        std::any_of(cps.begin(), cps.end(), [&](char32_t cp) { return !byChar.count(Utf8(cp)); });
    RefusedSound refused;
    refused.reason = v.reason;
    refused.afterSurnameOnly = listedHeads.count(word) != 0 || headOfFigure.count(word) != 0;
    refused.asWrittenOnly = v.asWritten;
    refused.heard = v.heard;
    refused.theme = v.theme;
    refused.strongestTheme = HeardAsIll(v.heard) && ThemeOf(v.theme).strongest;
    refused.reach = v.text == "禁" || v.toldOneToneOff ? kOneToneOff : kOwnTones;
    refused.toldOneToneOff = v.toldOneToneOff;
    refused.familiarity = familiarity(word);
    const auto head = heads.find(word);
    // A head is heard as the saying or name it opens, unless the third list holds it as a word of its
    // own that the review refuses by its sound (都琰 reads as 独眼, not as the 独眼巨人 it opens; 温家 of
    // 温家宝, refused as written, is the name's).
    if (const auto figure = headOfFigure.find(word); figure != headOfFigure.end())
      refused.heardAs = figure->second;
    else if (listedHeads.count(word) && head != heads.end() && !head->second.entries.empty() &&
             (v.asWritten || !inThird(word)))
      refused.heardAs = head->second.entries.front().second;
    else
      refused.heardAs = word;
    const auto readings = readingsOf(word);
    if (readings.empty() && outsideDictionary) {
      ++out.outsideDictionary;
      continue;
    }
    if (readings.empty()) throw std::runtime_error(reviewPath + ": no reading for " + word);
    const auto inSecond = second.find(word);
    refused.syllables = Split(readings[0], ' ');
    if (refused.syllables.size() != cps.size())
      throw std::runtime_error(reviewPath + ": no reading for " + word);
    // A person is called by the family's own reading of the surname (罗志祥 luó, 任正非 rén), not by
    // the one its character takes in words (罗 luō of 罗嗦, 任 rèn of 任务).
    std::optional<HeardReading> surname;
    if ((v.heard == Heard::kPerson || v.heard == Heard::kInfamous) && cps.size() == 3) {
      if (const auto it = byChar.find(Utf8(cps[0])); it != byChar.end()) {
        const auto said = SurnameReadings(*it->second);
        surname = said.empty() ? HeardReading{NameSyllable(*it->second),
                                              std::atoi(Split(it->second->tone, '|')[0].c_str())}
                               : HeardReading{said.front().syllable, said.front().tone};
      }
      if (surname) refused.syllables[0] = surname->syllable;
    }
    // The tones the word is said in, which a 禁调 refusal refuses by; a 禁 word's tell which of several
    // words a name says exactly (折晶 shé jīng is 蛇精 before 射精).
    {
      std::vector<int> tones;
      bool untoned = false;
      for (size_t i = 0; i < cps.size(); ++i) {
        if (i == 0 && surname) {
          tones.push_back(surname->tone);
          continue;
        }
        const auto it = byChar.find(Utf8(cps[i]));
        int tone = it == byChar.end() ? 0 : ToneOf(*it->second, refused.syllables[i]);
        // The second list gives the tone the word is said with, where a character has several of
        // one syllable (难 nàn in 劫难, nán alone). A syllable said light (子 of 盒子, 涂 of 糊涂) is one
        // no name character carries, as a name says each character with its full tone. An ill word
        // or a nickname is heard through it all the same, in any tone of the syllable (胡图 hú tú as
        // 糊涂, 毛思 as 茅厕; kAnyTone); an everyday one is not (何梓涵 is no 盒子, 韩晨 no 寒碜), so
        // such a two-character word is refused only as
        // written, and a whole name that reads as a neutral phrase (杜子腾 as 肚子疼) takes the
        // character's own tone.
        // A suffix said light is heard through too (子 of 聋子, 虫子 and 瘸子, 头 of 骨头): a listener takes
        // 龙梓 for 聋子 and 阙梓 for 瘸子, as the name's own tone is what the light syllable leaves free.
        // How many of a family's real names say it so the builder weighs (RealNames: the people of the
        // family estimated to say it).
        int said = 0;
        if (const auto stated = statedReadings.find(word); stated != statedReadings.end())
          said = stated->second.tones[i];
        else if (inSecond != second.end() && inSecond->second.syllables[i] == refused.syllables[i])
          said = inSecond->second.tones[i];
        else if (head != heads.end() && i < head->second.tones.size())
          said = head->second.tones[i];
        // A character said light in a few words only (臂 bei of 胳臂) is said so only where a list gives the
        // word's tones; where the lexicon alone reads it light (断臂 "duan bei") the word says it in the
        // character's usual reading (duàn bì), as a name does.
        if (said == 0 && tone == kNeutralTone && it != byChar.end()) {
          const auto usual = Split(it->second->pinyin, '|').front();
          const int usualTone = std::atoi(Split(it->second->tone, '|').front().c_str());
          if (usualTone != kNeutralTone && usualTone != 0) {
            refused.syllables[i] = usual;
            tone = usualTone;
          }
        }
        const bool light = said == kNeutralTone;
        if (said != 0 && (!light || cps.size() == 2)) tone = said;
        const bool heardThrough = light && HeardInAnyTone(v.heard);
        if (heardThrough) tone = kAnyTone;
        // A light syllable no character carries (the r of 窑姐儿) keeps its light tone, which no name has.
        if (light && tone == 0 && !heardThrough) tone = kNeutralTone;
        untoned = untoned || (tone == 0 && !heardThrough);
        if (untoned && v.tones && !outsideDictionary)
          throw std::runtime_error(reviewPath + ": no tone for " + Utf8(cps[i]) + " in " + word);
        tones.push_back(tone);
      }
      if (untoned && v.tones) {
        ++out.outsideDictionary;
        continue;
      }
      if (!untoned && !v.asWritten) refused.tones = tones;
      if (!untoned) refused.saidTones = std::move(tones);
    }
    refused.keepsProposalsAway = KeepsProposalsAway(refused);
    out.refusedWords.emplace(word, refused);
  }
  // The crude words every child knows that the lexicon leaves out: each must be one the rule needs it
  // for, a lewd word or crude insult the review hears in its own tones only, which the lexicon lacks.
  const std::string crudePath = dir + "/everyday_crude_words.tsv";
  for (const auto& [word, reason] : LoadEverydayCrudeWords(crudePath)) {
    const auto it = out.refusedWords.find(word);
    if (it == out.refusedWords.end() || !HeardAsIll(it->second.heard) ||
        !(Lewd(it->second) || CrudeInsult(it->second)))
      throw std::runtime_error(crudePath + ": " + word +
                               " is no lewd word or crude insult sound_review.tsv refuses by its sound");
    if (it->second.reach == kOneToneOff || it->second.familiarity.lexiconWeight > 0)
      throw std::runtime_error(crudePath + ": " + word +
                               " is heard a tone off (禁) or a word of the lexicon already");
    it->second.everydayCrude = true;
  }
  return out;
}

void WriteCollisionListing(const std::string& path, const SoundReview& review) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << "# Every word of the three word lists a name can read as (the third list's from frequency "
      << kThirdListFloor << "), in every place and after a surname of any sound, and the heads of longer "
      << "words after a surname (the lexicon's from weight " << kHeadWeight << "): " << review.found
      << " found (" << review.given.lexicon << " of the lexicon, " << review.given.secondList
      << " of the second "
      << "word list, " << review.given.thirdList << " of the third; " << review.secondList
      << " only the second holds, " << review.thirdList << " only the third; " << review.withFixedChar
      << " only with a fixed character, " << review.writtenAfterSurname << " only written so, "
      << review.heads << " heads), " << review.kept << " kept, " << review.refused << " refused in review.\n";
  out << "word\tsound\tweight\tplaces\tverdict\treason\theard\ttheme\tgloss\tvariants\n";
  for (const SoundCollision& c : review.listed) {
    out << c.word << '\t' << c.sound << '\t' << c.weight << '\t' << PlacesText(c.places);
    if (!c.heardIn.empty()) out << "，词头（" << c.opens << "）：" << c.heardIn;
    out << '\t' << c.verdict << '\t' << c.reason << '\t' << c.heard << '\t' << c.theme << '\t' << c.gloss
        << '\t' << c.variants << '\n';
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteRefusals(const std::string& path, const SoundReview& review) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << "# Every word the sound review refuses, with the sound a name is refused by (with the tones a "
         "name says it in, none on a light syllable an ill word is heard through in any tone, nor on a "
         "word refused only as written: 禁字), how far it reaches (禁 one tone off too, 禁调 its own tones "
         "only), what such a name is heard as and how, what the word is about and whether that is of the "
         "strongest themes (sex, death, excretion, disease, bodily defects), and whether the engine's "
         "proposals keep a tone away from it (kept_away: an ill word of those themes, an insult, a crude "
         "word or a nickname).\n"
         "word\tverdict\tsound\treason\theard_as\theard\ttheme\tstrongest\tkept_away\n";
  for (const auto& [word, refused] : review.refusedWords) {
    std::string sound;
    for (size_t i = 0; i < refused.syllables.size(); ++i)
      sound +=
          (i ? " " : "") + refused.syllables[i] +
          (refused.tones.empty() || refused.tones[i] == kAnyTone ? "" : std::to_string(refused.tones[i]));
    const char* verdict = refused.asWrittenOnly          ? "禁字"
                          : refused.toldOneToneOff       ? "禁调近"
                          : refused.reach == kOneToneOff ? "禁"
                                                         : "禁调";
    out << word << '\t' << verdict << '\t' << sound << '\t' << refused.reason << '\t' << refused.heardAs
        << '\t' << HeardText(refused.heard) << '\t' << refused.theme << '\t'
        << (refused.strongestTheme ? 1 : 0) << '\t' << (refused.keepsProposalsAway ? 1 : 0) << '\n';
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace databuild
