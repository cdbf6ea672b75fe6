#include "data/builder/BannedWords.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

// A lexicon word holding an unfit character counts as an ill word only when readers know it; rarer
// words would ban names for a sound nobody hears.
constexpr long kKnownWordWeight = 100;
// A surname followed by a character that together make a word or a name this well known reads as
// that word (刘海 "bangs", 张扬 "showy", 高兴 "glad") or that person (王菲, 姚明): the character is not
// proposed right after the surname.
constexpr long kSurnameWordWeight = 150;

using SyllablePair = std::pair<std::string, std::string>;

// Keeps for a sound the refused word a name of that sound is heard as: the better known by the
// lexicon's weight (a word it lacks weighs nothing).
void KeepBestKnown(std::map<SyllablePair, std::string>& sounds, const SyllablePair& sound,
                   const std::string& word, const Lexicon& lexicon) {
  const auto weight = [&](const std::string& w) {
    const auto it = lexicon.TwoCharWords().find(w);
    return it == lexicon.TwoCharWords().end() ? 0L : it->second;
  };
  const auto [kept, added] = sounds.emplace(sound, word);
  if (!added && weight(word) > weight(kept->second)) kept->second = word;
}

}  // namespace

std::set<std::string> IllWordsByMeaning(const std::string& dir, const Lexicon& lexicon) {
  std::set<std::string> illWords;
  std::set<char32_t> unfit;
  const auto unfitTable = TsvTable::Load(dir + "/unfit_chars.tsv");
  for (size_t r = 0; r < unfitTable.Size(); ++r)
    for (char32_t cp : Codepoints(unfitTable.Cell(r, "chars"))) unfit.insert(cp);
  for (const auto& [word, weight] : lexicon.TwoCharWords()) {
    if (weight < kKnownWordWeight) continue;
    const std::u32string cps = Codepoints(word);
    if (unfit.count(cps[0]) || unfit.count(cps[1])) illWords.insert(word);
  }
  return illWords;
}

BannedWords BuildBannedWords(const std::string& dir, const std::vector<DictRow>& dict, const Lexicon& lexicon,
                             const SoundReview& review) {
  const std::map<std::string, RefusedSound>& reviewed = review.refusedWords;
  BannedWords out;
  // What a name holding a banned word is heard as: a word the review refuses is heard as itself (白痴,
  // not the 白吃 of its sound), or as the saying it opens (唯利是图), or as nothing where the name only
  // reads as an everyday word (像词). Any other keeps the first refused word it reads as: 范统 is heard
  // as 饭桶. A name that is no word at all (a given pair rejected as written, the surname said twice,
  // a surname's well-known word) is heard as no refused word (empty) unless another rule gives one.
  const auto heardOf = [&](const std::string& word) {
    const auto r = reviewed.find(word);
    return r == reviewed.end() ? word : r->second.heardAs;
  };
  const auto hear = [&](const std::string& word, const std::string& heard) {
    if (const auto r = reviewed.find(word); r != reviewed.end()) {
      out.heardAs[word] = r->second.heardAs;
      return;
    }
    const auto [kept, added] = out.heardAs.emplace(word, heard);
    if (!added && !heard.empty() && kept->second.empty()) kept->second = heard;
  };
  std::unordered_map<std::string, const DictRow*> byChar;
  std::map<std::string, std::vector<const DictRow*>> nameCharsBySyllable, allCharsBySyllable;
  for (const DictRow& row : dict) {
    byChar[row.jt] = &row;
    if (row.inPool) nameCharsBySyllable[NameSyllable(row)].push_back(&row);
    allCharsBySyllable[NameSyllable(row)].push_back(&row);
  }

  const auto t = TsvTable::Load(dir + "/derogatory_words.tsv");
  for (size_t r = 0; r < t.Size(); ++r) {
    // Ill words refused by their sound are answered in the sound review, with the names they meet.
    if (t.Cell(r, "match") != "字")
      throw std::runtime_error(t.Path() +
                               ": match must be 字; refuse a word by its sound in sound_review.tsv");
    for (const auto& w : Split(t.Cell(r, "words"), ' ')) {
      if (w.empty()) continue;
      if (platform::Utf8CharCount(w) != 2)
        throw std::runtime_error("banned word is not two characters: " + w);
      if (out.words.emplace(w, kGivenPair | kAfterSurname).second) ++out.listed;
      // A given pair rejected as written reads as no name, not as a word anyone is teased with.
      hear(w, "");
    }
  }

  std::map<SyllablePair, std::string> illSounds;  // with the word each is heard as
  // The sound review's refusals: toneless ones join the ill sounds; where the tones decide, a name
  // character must carry the word's tone too (its first reading, as names are read). The heads of
  // longer words are heard only after a surname (胡作 of 胡作非为), so they are kept apart.
  struct TonedPair {
    std::string first, second;
    int firstTone, secondTone;
    std::string word;
  };
  std::vector<TonedPair> tonedSounds, tonedHeads;
  std::map<SyllablePair, std::string> headSounds;
  for (const auto& [word, refused] : reviewed) {
    ++out.reviewedWords;
    if (refused.asWrittenOnly) {
      ++out.writtenOnly;  // banned as written below, never by its sound
    } else if (refused.syllables.size() == 3) {
      const bool tones = !refused.tones.empty();
      std::string sound;
      for (size_t i = 0; i < 3; ++i)
        sound += (i ? " " : "") + refused.syllables[i] + (tones ? std::to_string(refused.tones[i]) : "");
      out.wholeNameSounds.push_back({sound, word, refused.reason, tones});
    } else if (refused.tones.empty()) {
      KeepBestKnown(refused.afterSurnameOnly ? headSounds : illSounds,
                    {refused.syllables[0], refused.syllables[1]}, word, lexicon);
    } else {
      (refused.afterSurnameOnly ? tonedHeads : tonedSounds)
          .push_back({refused.syllables[0], refused.syllables[1], refused.tones[0], refused.tones[1], word});
    }
  }

  const auto bySyllable = [](const std::map<std::string, std::vector<const DictRow*>>& map,
                             const std::string& syllable) -> const std::vector<const DictRow*>& {
    static const std::vector<const DictRow*> kNone;
    const auto it = map.find(syllable);
    return it == map.end() ? kNone : it->second;
  };
  const auto charsOf = [&](const std::string& syllable) -> const std::vector<const DictRow*>& {
    return bySyllable(nameCharsBySyllable, syllable);
  };
  // A family may fix any character of the dictionary after the surname (定首字), so the words a
  // surname makes are listed with every character, not only the pool's: 费物 reads as 废物 whatever
  // the pool holds.
  const auto anyCharOf = [&](const std::string& syllable) -> const std::vector<const DictRow*>& {
    return bySyllable(allCharsBySyllable, syllable);
  };
  // A pair written as a word the review keeps reads as that word, whatever else it sounds like (王国
  // is no 亡国, 遥望 no 夭亡); that holds for the words a name sounds like, not for a surname said twice.
  const auto add = [&](const std::string& word, int scope, long& counter, const std::string& heard,
                       bool bySound = true) {
    if (bySound && review.keptWords.count(word)) return;
    int& places = out.words[word];
    if (places == 0) ++counter;
    places |= scope;
    hear(word, heardOf(heard));
  };
  // A refused word written as it stands reads as the word after a surname of its first character,
  // whatever that surname's reading: 危险 for 危, which the surname list lacks.
  for (const auto& [word, refused] : reviewed)
    if (refused.syllables.size() == 2) add(word, kAfterSurname, out.writtenWords, word);
  for (const auto& [sound, heard] : illSounds)
    for (const DictRow* a : charsOf(sound.first))
      for (const DictRow* b : charsOf(sound.second))
        add(a->jt + b->jt, kGivenPair | kAfterSurname, out.soundPairs, heard);
  const auto firstTone = [](const DictRow& row) { return std::atoi(Split(row.tone, '|')[0].c_str()); };
  for (const TonedPair& p : tonedSounds)
    for (const DictRow* a : charsOf(p.first))
      for (const DictRow* b : charsOf(p.second))
        if (firstTone(*a) == p.firstTone && firstTone(*b) == p.secondTone)
          add(a->jt + b->jt, kGivenPair | kAfterSurname, out.soundPairs, p.word);

  std::set<std::string> lastChars;
  const auto surnames = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < surnames.Size(); ++r) {
    const std::u32string cps = Codepoints(surnames.Cell(r, "surname"));
    lastChars.insert(Utf8(cps.back()));
  }
  for (const std::string& last : lastChars) {
    const auto it = byChar.find(last);
    if (it == byChar.end()) throw std::runtime_error("surname character not in the dictionary: " + last);
    const std::string syllable = NameSyllable(*it->second);
    // A character of the surname's own syllable and tone reads as the surname said twice (陈宸,
    // 韩涵); with another tone it is a name of its own (于雨涵, 郝浩然, 余宇轩).
    for (const DictRow* b : anyCharOf(syllable))
      if (firstTone(*b) == firstTone(*it->second))
        add(last + b->jt, kAfterSurname | kWithSurname, out.surnamePairs, "", false);
    for (const auto* sounds : {&illSounds, &headSounds})
      for (auto s = sounds->lower_bound({syllable, ""}); s != sounds->end() && s->first.first == syllable;
           ++s)
        for (const DictRow* b : anyCharOf(s->first.second))
          add(last + b->jt, kAfterSurname, out.surnamePairs, s->second);
    for (const auto* sounds : {&tonedSounds, &tonedHeads}) {
      for (const TonedPair& p : *sounds) {
        if (p.first != syllable || firstTone(*it->second) != p.firstTone) continue;
        for (const DictRow* b : anyCharOf(p.second))
          if (firstTone(*b) == p.secondTone) add(last + b->jt, kAfterSurname, out.surnamePairs, p.word);
      }
    }
  }
  const auto& lexiconWords = lexicon.TwoCharWords();
  for (const std::string& last : lastChars) {
    for (const DictRow& b : dict) {
      const auto w = lexiconWords.find(last + b.jt);
      if (w != lexiconWords.end() && w->second >= kSurnameWordWeight && !review.keptWords.count(w->first))
        add(w->first, kAfterSurname, out.surnameWords, "");
    }
  }
  return out;
}

void WriteWholeNameSounds(platform::SqliteDb& db, const BannedWords& banned, Summary& summary) {
  std::vector<std::vector<platform::SqlParam>> rows;
  std::set<std::string> seen;
  for (const auto& w : banned.wholeNameSounds)
    if (seen.insert(w.sound).second) rows.push_back({w.sound, w.tones ? 1 : 0, w.word, w.reason});
  CreateAndInsert(
      db, "DEROGATORYSOUND",
      "sSound TEXT PRIMARY KEY, iTones INTEGER NOT NULL, sWord TEXT NOT NULL, sReason TEXT NOT NULL",
      {"sSound", "iTones", "sWord", "sReason"}, rows);
  summary.rows.emplace_back("NameResult.db DEROGATORYSOUND", rows.size());
}

}  // namespace databuild
