#include "data/builder/BannedWords.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "core/namerules/RefusedReading.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

using SyllablePair = std::pair<std::string, std::string>;

// The tone of a syllable said light (子 of 虫子): no name character carries it, so a name is heard
// through it in any tone of the syllable.
constexpr int kLightTone = 5;

// In how many of their tones two syllables said in tones `first` and `second` differ from a word
// said in `word`'s (a light syllable, or one heard in any tone, matching every tone).
int TonesOff(const std::vector<int>& word, int first, int second) {
  const auto off = [](int wordTone, int tone) {
    return wordTone != kAnyTone && wordTone != kLightTone && wordTone != tone ? 1 : 0;
  };
  return off(word[0], first) + off(word[1], second);
}

// How well known a word is: the lexicon's weight (a word it lacks weighs nothing).
long KnownWeight(const Lexicon& lexicon, const std::string& word) {
  const auto it = lexicon.TwoCharWords().find(word);
  return it == lexicon.TwoCharWords().end() ? 0L : it->second;
}

// Keeps for a sound the refused word a name of that sound is heard as: the better known.
void KeepBestKnown(std::map<SyllablePair, std::string>& sounds, const SyllablePair& sound,
                   const std::string& word, const Lexicon& lexicon) {
  const auto [kept, added] = sounds.emplace(sound, word);
  if (!added && KnownWeight(lexicon, word) > KnownWeight(lexicon, kept->second)) kept->second = word;
}

}  // namespace

BannedWords BuildBannedWords(const std::string& dir, const std::vector<DictRow>& dict, const Lexicon& lexicon,
                             const SoundReview& review) {
  const std::map<std::string, RefusedSound>& reviewed = review.refusedWords;
  BannedWords out;
  // What a name holding a banned word is heard as: a word the review refuses is heard as itself (白痴,
  // not the 白吃 of its sound), or as the saying or name it opens (唯利是图, 温家宝). Any other takes
  // the refused word it reads as that tells most (a tease before an ill omen before a person's name
  // before an everyday word), the better known of those: 范统 is heard as 饭桶. A name that is no word at all
  // (a given pair rejected as written, the surname said twice) is heard as none unless another rule gives
  // one.
  // As heard by two characters of tones `first` and `second`: whether they say the word in its own.
  const auto reading = [&](const std::string& word, int first = -1, int second = -1) {
    const auto r = reviewed.find(word);
    if (r == reviewed.end()) return HeardAs{word, Heard::kNone};
    const std::vector<int>& said = r->second.saidTones;
    const auto says = [](int tone, int saidTone) { return saidTone == kAnyTone || tone == saidTone; };
    return HeardAs{r->second.heardAs, r->second.heard, r->second.strongestTheme,
                   said.size() == 2 && says(first, said[0]) && says(second, said[1])};
  };
  // Which of two words a name reads as it is told, as the name test chooses: the one that tells more,
  // of two that tell alike the one it says in its own tones (折晶 as 蛇精 before 射精), then the better
  // known (殷晶 as 阴茎, not the 阴精 of old medicine).
  const auto tellsMore = [&](HeardKind kind, bool exact, const std::string& word, HeardKind keptKind,
                             bool keptExact, const std::string& keptWord) {
    const int rank = namerules::TellingWeight(kind), keptRank = namerules::TellingWeight(keptKind);
    if (rank != keptRank) return rank > keptRank;
    if (exact != keptExact) return exact;
    return KnownWeight(lexicon, word) > KnownWeight(lexicon, keptWord);
  };
  const auto hear = [&](const std::string& word, const HeardAs& heard) {
    if (reviewed.count(word)) {
      out.heardAs[word] = reading(word);
      return;
    }
    const auto [kept, added] = out.heardAs.emplace(word, heard);
    if (added) return;
    // A pair that reads as a word of the strongest themes stays marked, whichever word it is told as.
    const bool strongest = heard.strongestTheme || kept->second.strongestTheme;
    if (tellsMore(NameTestKind(heard.heard), heard.saidExactly, heard.word, NameTestKind(kept->second.heard),
                  kept->second.saidExactly, kept->second.word))
      kept->second = heard;
    kept->second.strongestTheme = strongest;
  };
  std::unordered_map<std::string, const DictRow*> byChar;
  // The characters of each syllable with the tone they take in it: a name character in each reading a
  // listener may take (媛 yuàn and yuán), any character a family may fix likewise.
  struct Sounding {
    const DictRow* row;
    std::string syllable;
    int tone;
  };
  std::map<std::string, std::vector<Sounding>> nameCharsBySyllable, commonCharsBySyllable, allCharsBySyllable;
  for (const DictRow& row : dict) {
    byChar[row.jt] = &row;
    for (const HeardReading& r : HeardReadings(row)) {
      if (row.inPool) nameCharsBySyllable[r.syllable].push_back({&row, r.syllable, r.tone});
      if (row.inPool || row.level == 1)
        commonCharsBySyllable[r.syllable].push_back({&row, r.syllable, r.tone});
      allCharsBySyllable[r.syllable].push_back({&row, r.syllable, r.tone});
    }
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
      hear(w, {});
    }
  }

  std::map<SyllablePair, std::string> illSounds;  // with the word each is heard as
  // The sound review's refusals: toneless ones join the ill sounds; where the tones decide, a name
  // character must carry the word's tone too (kAnyTone for a light syllable an ill word is heard
  // through in any tone). The heads of longer words are heard only after a surname (胡作 of
  // 胡作非为), so they are kept apart.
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
      // A whole name is compared by its readings with tones, so a light syllable heard in any tone
      // stands for each of the four.
      std::vector<std::string> sounds{""};
      for (size_t i = 0; i < 3; ++i) {
        std::vector<int> tones;  // none where the word is refused whatever the tones
        if (!refused.tones.empty())
          tones = refused.tones[i] == kAnyTone ? std::vector<int>{1, 2, 3, 4}
                                               : std::vector<int>{refused.tones[i]};
        std::vector<std::string> longer;
        for (const std::string& before : sounds) {
          const std::string joined = before + (i ? " " : "") + refused.syllables[i];
          if (tones.empty()) longer.push_back(joined);
          for (int tone : tones) longer.push_back(joined + std::to_string(tone));
        }
        sounds = std::move(longer);
      }
      for (const std::string& sound : sounds)
        out.wholeNameSounds.push_back({sound, refused.heardAs, refused.reason, !refused.tones.empty(),
                                       NameTestKind(refused.heard), refused.strongestTheme});
    } else if (refused.tones.empty()) {
      KeepBestKnown(refused.afterSurnameOnly ? headSounds : illSounds,
                    {refused.syllables[0], refused.syllables[1]}, word, lexicon);
    } else {
      (refused.afterSurnameOnly ? tonedHeads : tonedSounds)
          .push_back({refused.syllables[0], refused.syllables[1], refused.tones[0], refused.tones[1], word});
    }
  }

  const auto bySyllable = [](const std::map<std::string, std::vector<Sounding>>& map,
                             const std::string& syllable) -> const std::vector<Sounding>& {
    static const std::vector<Sounding> kNone;
    const auto it = map.find(syllable);
    return it == map.end() ? kNone : it->second;
  };
  const auto charsOf = [&](const std::string& syllable) -> const std::vector<Sounding>& {
    return bySyllable(nameCharsBySyllable, syllable);
  };
  // A family may fix any character of the dictionary after the surname (定首字), so the words a
  // surname makes are listed with every character, not only the pool's: 费物 reads as 废物 whatever
  // the pool holds.
  const auto anyCharOf = [&](const std::string& syllable) -> const std::vector<Sounding>& {
    return bySyllable(allCharsBySyllable, syllable);
  };
  const auto carries = [](const Sounding& c, int tone) { return tone == kAnyTone || c.tone == tone; };
  // A pair written as a word the review keeps reads as that word, whatever else it sounds like (王国
  // is no 亡国, 遥望 no 夭亡); that holds for the words a name sounds like, not for a surname said twice,
  // and after a surname said in `surnameSyllable` only where the word reads its character so (角子
  // jiǎo zi is no name to a family that says jué: 绝子).
  const auto add = [&](const std::string& word, int scope, long& counter, const HeardAs& heard,
                       bool bySound = true, const std::string* surnameSyllable = nullptr) {
    if (const auto kept = review.keptWords.find(word);
        bySound && kept != review.keptWords.end() &&
        (!surnameSyllable || kept->second.count(*surnameSyllable)))
      return;
    int& places = out.words[word];
    if (places == 0) ++counter;
    places |= scope;
    hear(word, heard);
  };
  // A refused word written as it stands reads as the word after a surname of its first character,
  // whatever that surname's reading: 危险 for 危, which the surname list lacks.
  for (const auto& [word, refused] : reviewed)
    if (refused.syllables.size() == 2) add(word, kAfterSurname, out.writtenWords, reading(word));
  // The same refusals by the sound a surname's last character and the first given character make,
  // for a surname the list lacks, which the rows below do not reach: the name test and the engine
  // hear such a surname by its reading (傅燮 as 腹泻 like 付燮). Of the words one sound is heard as,
  // the one that tells most, then the better known, as for a listed surname.
  std::map<std::string, BannedWords::WholeNameSound> afterSurname;
  const auto keepSound = [&](const std::string& sound, bool toned, const std::string& word) {
    const RefusedSound& refused = reviewed.at(word);
    BannedWords::WholeNameSound row{
        sound, refused.heardAs, refused.reason, toned, NameTestKind(refused.heard), refused.strongestTheme};
    const auto [kept, added] = afterSurname.emplace(sound, row);
    if (added) return;
    // A sound that reads as a word of the strongest themes stays marked, whichever word it is told as.
    row.strongestTheme = row.strongestTheme || kept->second.strongestTheme;
    kept->second.strongestTheme = row.strongestTheme;
    if (tellsMore(row.kind, false, row.word, kept->second.kind, false, kept->second.word)) kept->second = row;
  };
  for (const auto* sounds : {&illSounds, &headSounds})
    for (const auto& [sound, word] : *sounds) keepSound(sound.first + " " + sound.second, false, word);
  // A light syllable is heard in any tone, the neutral one too (衣裳's 裳 shang).
  const auto tonesOf = [](int tone) {
    return tone == kAnyTone ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{tone};
  };
  for (const auto* sounds : {&tonedSounds, &tonedHeads})
    for (const TonedPair& p : *sounds)
      for (int a : tonesOf(p.firstTone))
        for (int b : tonesOf(p.secondTone))
          keepSound(p.first + std::to_string(a) + " " + p.second + std::to_string(b), true, p.word);
  for (auto& [sound, row] : afterSurname) out.surnameSounds.push_back(std::move(row));

  std::set<std::string> lastChars;
  std::set<std::string> commonestLastChars;  // of the kCommonestSurnames first rows, by frequency
  const auto surnames = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < surnames.Size(); ++r) {
    const std::u32string cps = Codepoints(surnames.Cell(r, "surname"));
    lastChars.insert(Utf8(cps.back()));
    if (r < kCommonestSurnames) commonestLastChars.insert(Utf8(cps.back()));
  }
  // Whether a surname said so refuses a name for the word heard after it: in a reading few of its
  // families say only a tease or an omen does (纪辉 as 脊灰 by jǐ; 纪浩 is no 几号).
  const auto heardAfter = [&](const SaidReading& said, const std::string& word) {
    const HeardKind kind = NameTestKind(reading(word).heard);
    return !said.rarely || kind == HeardKind::kTease || kind == HeardKind::kOmen;
  };
  // A pair of name characters that reads as the word: as two given characters, and after the surname
  // too where its first character is no surname or is read as a family of it reads it (叶承 is no 携程:
  // 叶 is xié only in 叶韵).
  const auto addPair = [&](const Sounding& a, const Sounding& b, const std::string& heard) {
    const auto said = SurnameReadings(*a.row);
    const bool asSurname =
        !lastChars.count(a.row->jt) || std::any_of(said.begin(), said.end(), [&](const SaidReading& s) {
          return s.syllable == a.syllable && s.tone == a.tone && heardAfter(s, heard);
        });
    add(a.row->jt + b.row->jt, kGivenPair | (asSurname ? kAfterSurname : 0), out.soundPairs,
        reading(heard, a.tone, b.tone));
  };
  // A word heard whatever the tones is heard in any common characters a family may type, not only the
  // pool's (王妮玛 as 尼玛, though 玛 is no name character).
  const auto commonCharsOf = [&](const std::string& syllable) -> const std::vector<Sounding>& {
    return bySyllable(commonCharsBySyllable, syllable);
  };
  for (const auto& [sound, heard] : illSounds)
    for (const Sounding& a : commonCharsOf(sound.first))
      for (const Sounding& b : commonCharsOf(sound.second)) addPair(a, b, heard);
  for (const TonedPair& p : tonedSounds)
    for (const Sounding& a : charsOf(p.first))
      for (const Sounding& b : charsOf(p.second))
        if (carries(a, p.firstTone) && carries(b, p.secondTone)) addPair(a, b, p.word);
  for (const std::string& last : lastChars) {
    const auto it = byChar.find(last);
    if (it == byChar.end()) throw std::runtime_error("surname character not in the dictionary: " + last);
    // The surname's own character as a given one is the surname written twice, whatever a given
    // name reads it as (朴朴, where given names read 朴 pǔ); the rules mark a listed surname so.
    add(last + last, kAfterSurname | kWithSurname, out.surnamePairs, {}, false);
    // The surname in its own reading and in each other its families say (乐 yuè, and lè; 华 huà, and
    // huá), for every word it makes after it but the surname said twice (覃谈 is a good name to a
    // family that says qín); in one few say (纪 jǐ) for the ill words alone, which a listener who
    // reads it so hears (纪辉 as 脊灰), not the everyday ones (纪浩 is no 几号).
    const auto said = SurnameReadings(*it->second);
    for (size_t r = 0; r < said.size(); ++r) {
      const std::string& syllable = said[r].syllable;
      const int tone = said[r].tone;
      // A character of the surname's own syllable and tone reads as the surname said twice (陈宸,
      // 韩涵); with another tone it is a name of its own (于雨涵, 郝浩然, 余宇轩).
      if (r == 0)
        for (const Sounding& b : anyCharOf(syllable))
          if (b.tone == tone)
            add(last + b.row->jt, kAfterSurname | kWithSurname, out.surnamePairs, {}, false);
      for (const auto* sounds : {&illSounds, &headSounds})
        for (auto s = sounds->lower_bound({syllable, ""}); s != sounds->end() && s->first.first == syllable;
             ++s)
          if (heardAfter(said[r], s->second))
            for (const Sounding& b : anyCharOf(s->first.second))
              add(last + b.row->jt, kAfterSurname, out.surnamePairs, reading(s->second, tone, b.tone), true,
                  &syllable);
      for (const auto* sounds : {&tonedSounds, &tonedHeads}) {
        for (const TonedPair& p : *sounds) {
          if (p.first != syllable || (p.firstTone != kAnyTone && tone != p.firstTone) ||
              !heardAfter(said[r], p.word))
            continue;
          for (const Sounding& b : anyCharOf(p.second))
            if (carries(b, p.secondTone))
              add(last + b.row->jt, kAfterSurname, out.surnamePairs, reading(p.word, tone, b.tone), true,
                  &syllable);
        }
      }
    }
  }

  // The engine's proposals keep further from the strongest ill words than the name test does: a
  // family is offered a name, and hears 勃起 in 薄琪 (bó qí) though the tones differ in one syllable
  // (ProposalsKeepAToneAway says of which words, after which surnames).
  std::vector<std::pair<std::string, const RefusedSound*>> keptAway;
  for (const auto& [word, refused] : reviewed) {
    if (ProposalsKeepAToneAway(refused)) ++out.strongestWords;
    if (!ProposalsKeepAToneAway(refused, true)) continue;
    keptAway.emplace_back(word, &refused);
    if (!ProposalsKeepAToneAway(refused)) ++out.strongestAfterRareSurnames;
  }
  // After a surname of the list, in each reading its families say, with any character a family may
  // fix; a pair the name test refuses there already, or written as a word the review keeps and reads
  // the surname so, is left as it is.
  const auto notPropose = [&](const std::string& pair, const std::string& word, const std::string& syllable,
                              int first, int second) {
    if (const auto kept = review.keptWords.find(pair);
        kept != review.keptWords.end() && kept->second.count(syllable))
      return;
    const auto it = out.words.find(pair);
    if (it != out.words.end() && (it->second & (kAfterSurname | kNotProposed)) != 0) return;
    if (it == out.words.end()) {
      out.words.emplace(pair, kNotProposed);
      out.heardAs.emplace(pair, reading(word, first, second));
    } else {
      it->second |= kNotProposed;
    }
    ++out.unproposedPairs;
  };
  for (const std::string& last : lastChars)
    for (const SaidReading& said : SurnameReadings(*byChar.at(last)))
      for (const auto& [word, refused] : keptAway) {
        if (refused->syllables[0] != said.syllable || !heardAfter(said, word)) continue;
        if (commonestLastChars.count(last) && !ProposalsKeepAToneAway(*refused)) continue;
        for (const Sounding& b : anyCharOf(refused->syllables[1]))
          if (TonesOff(refused->tones, said.tone, b.tone) <= 1)
            notPropose(last + b.row->jt, word, said.syllable, said.tone, b.tone);
      }
  // After a surname the list lacks, a rare one, by the sound it makes with the first given
  // character: each sound within one tone, of the words heard so the one that tells most, but those
  // the name test refuses already.
  // Of two words a sound comes near, the one that tells more, then the one it says in its tones.
  std::map<std::string, std::pair<BannedWords::WholeNameSound, bool>> unproposed;  // with: said exactly
  for (const auto& [word, refused] : keptAway) {
    const std::string& first = refused->syllables[0];
    const std::string& second = refused->syllables[1];
    if (afterSurname.count(first + " " + second)) continue;
    for (int a = 1; a <= kLightTone; ++a)
      for (int b = 1; b <= kLightTone; ++b) {
        const std::string sound = first + std::to_string(a) + " " + second + std::to_string(b);
        const int off = TonesOff(refused->tones, a, b);
        if (off > 1 || afterSurname.count(sound)) continue;
        BannedWords::WholeNameSound row{
            sound, refused->heardAs, refused->reason, true, NameTestKind(refused->heard), true};
        const auto [kept, added] = unproposed.emplace(sound, std::make_pair(row, off == 0));
        auto& [keptRow, keptExact] = kept->second;
        if (!added && tellsMore(row.kind, off == 0, row.word, keptRow.kind, keptExact, keptRow.word))
          kept->second = {row, off == 0};
      }
  }
  for (auto& [sound, row] : unproposed) out.unproposedSounds.push_back(std::move(row.first));
  return out;
}

void WriteWholeNameSounds(platform::SqliteDb& db, const BannedWords& banned, Summary& summary) {
  std::vector<std::vector<platform::SqlParam>> rows;
  std::set<std::string> seen;
  for (const auto* sounds : {&banned.wholeNameSounds, &banned.surnameSounds, &banned.unproposedSounds})
    for (const auto& w : *sounds)
      if (seen.insert(w.sound).second)
        rows.push_back({w.sound, w.tones ? 1 : 0, w.word, w.reason, static_cast<int>(w.kind),
                        sounds == &banned.unproposedSounds ? 1 : 0});
  CreateAndInsert(
      db, "DEROGATORYSOUND",
      "sSound TEXT PRIMARY KEY, iTones INTEGER NOT NULL, sWord TEXT NOT NULL, sReason TEXT NOT NULL, "
      "iKind INTEGER NOT NULL, iProposalsOnly INTEGER NOT NULL",
      {"sSound", "iTones", "sWord", "sReason", "iKind", "iProposalsOnly"}, rows);
  summary.rows.emplace_back("NameResult.db DEROGATORYSOUND", rows.size());
  summary.extra +=
      "\nProposals only: " + std::to_string(banned.strongestWords) +
      " known words of the strongest ill themes, whose toneless sound is not that of many good "
      "names, and after a surname not among the " +
      std::to_string(kCommonestSurnames) + " commonest " + std::to_string(banned.strongestAfterRareSurnames) +
      " whose sound is, keep " + std::to_string(banned.unproposedPairs) +
      " surname pairs within one tone of them from the engine's proposals, and " +
      std::to_string(banned.unproposedSounds.size()) +
      " sounds after a surname the list lacks, when the engine chose the character; the name test "
      "refuses none of them.\n";
}

}  // namespace databuild
