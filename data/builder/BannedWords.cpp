#include "data/builder/BannedWords.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "core/namerules/RefusedReading.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

// A character heard in a syllable with the tone it takes in it.
struct Sounding {
  const DictRow* row;
  std::string syllable;
  int tone;
};
using BySyllable = std::map<std::string, std::vector<Sounding>>;

const std::vector<Sounding>& Of(const BySyllable& map, const std::string& syllable) {
  static const std::vector<Sounding> kNone;
  const auto it = map.find(syllable);
  return it == map.end() ? kNone : it->second;
}

// A two-character refusal by sound, with its tones and how far from them it reaches.
struct TonedWord {
  std::string word;
  const RefusedSound* refused;
  std::vector<int> tones;  // kAnyTone for a syllable heard in any tone, or both for a word whose tone is
                           // unknown, which is refused whatever the tones
};

// A 禁 word heard `off` tones from a name, where it refuses only `reach` (many real names say it so, the
// surname is said as only some of its families say it, or the review tells it only a tone off: 禁调近):
// told only, mildly, as many a real name sharing its sound is (关国 beside 棺椁).
HeardAs ToldOnlyBeyond(int reach, int off, HeardAs heard) {
  if (off > reach) heard.kind = HeardKind::kShared;
  return heard;
}

// How a word heard after a compound surname's last character is told: a listener hears the surname
// whole, so the word is heard across it and told, never refused: as a word many real names share is in
// its own tones (SharedTelling), mildly `off` tones from it.
HeardAs Across(HeardAs heard, int off) {
  if (heard.word.empty()) return heard;
  if (off != kOwnTones)
    heard.kind = AtMostMild(heard.kind);
  else if (heard.kind == HeardKind::kTease || heard.kind == HeardKind::kOmen)
    heard.kind = heard.whenShared;
  return heard;
}

// Whether `ch`, the second character of a pair a name says the word by, is the word's own second
// character, the one a family chooses after its surname (罗莉 as 萝莉, not 罗丽).
bool WritesTheSecond(const std::string& word, const std::string& ch) {
  const std::u32string cps = Codepoints(word);
  return cps.size() == 2 && Utf8(cps[1]) == ch;
}

}  // namespace

HeardKind WrittenOrSaid(Heard heard, HeardKind kind, bool written) {
  return heard == Heard::kIndecent && !written ? AtMostMild(kind) : kind;
}

bool FirmThroughTheSurname(const RefusedSound& refused) {
  // A word families know from everyday speech: one the review hears a tone off (禁, the crude words a
  // tone's difference does not hide: 做爱, 操蛋, 撸管), one of the lexicon, the words people type every
  // day (精子, 便秘), or a crude word every child knows that the lexicon leaves out (鸡屎, 鸡粪). Not a
  // bookish or rare word only the larger lists hold (野合, 欲念, 淫风), which a listener does not call
  // up in a name said otherwise.
  const bool everyday =
      refused.reach == kOneToneOff || refused.familiarity.lexiconWeight > 0 || refused.everydayCrude;
  return HeardAsIll(refused.heard) && !refused.toldOneToneOff && (Lewd(refused) || CrudeInsult(refused)) &&
         everyday;
}

bool SurnameToneOff(const std::vector<int>& word, int said) {
  return !word.empty() && word.front() != kAnyTone && word.front() != said;
}

HeardKind ThroughTheSurname(const std::vector<int>& word, int said, HeardKind kind, bool firm) {
  if (!SurnameToneOff(word, said)) return kind;
  return firm && kind != HeardKind::kNone ? HeardKind::kNear : AtMostMild(kind);
}

int TonesOff(const std::vector<int>& word, const std::vector<int>& name) {
  int off = 0;
  for (size_t i = 0; i < word.size() && i < name.size(); ++i)
    off += word[i] != kAnyTone && word[i] != name[i];
  return off;
}

HeardAs HeardAsOf(const RefusedSound& refused, const std::vector<int>& tones) {
  return HeardAs{
      refused.heardAs,
      refused.heard,
      NameTestKind(refused.heard),
      refused.strongestTheme,
      !tones.empty() && refused.saidTones.size() == tones.size() && TonesOff(refused.saidTones, tones) == 0,
      refused.familiarity,
      SharedTelling(refused)};
}

bool TellsMore(const HeardAs& heard, const HeardAs& than) {
  // Of an omen and a tease, one of the strongest themes is what a family hears first (施守 as 尸首, not
  // 失手; 包碧 as 暴毙, not 包庇); of two teases, the rules below (折晶 as 蛇精, which it says exactly).
  const auto refuses = [](const HeardAs& h) {
    return h.kind == HeardKind::kTease || h.kind == HeardKind::kOmen;
  };
  if (refuses(heard) && refuses(than) && heard.kind != than.kind &&
      heard.strongestTheme != than.strongestTheme)
    return heard.strongestTheme;
  const int rank = namerules::TellingWeight(heard.kind), thanRank = namerules::TellingWeight(than.kind);
  if (rank != thanRank) return rank > thanRank;
  if (heard.familiarity.common != than.familiarity.common) return heard.familiarity.common;
  if (heard.saidExactly != than.saidExactly) return heard.saidExactly;
  const Familiarity& a = heard.familiarity;
  const Familiarity& b = than.familiarity;
  return std::tie(a.lexiconWeight, a.inSecondList, a.uses) >
         std::tie(b.lexiconWeight, b.inSecondList, b.uses);
}

HeardKind NearTelling(const RefusedSound& refused, bool manyShare) {
  if (!refused.strongestTheme) return HeardKind::kNone;
  return manyShare || refused.familiarity.lexiconWeight < kEverydayWordWeight ? HeardKind::kShared
                                                                              : HeardKind::kNear;
}

HeardKind SharedTelling(const RefusedSound& refused) {
  const bool infamousName = refused.heard == Heard::kInfamous && !refused.asWrittenOnly;
  return CrudeInsult(refused) || NoHeir(refused) || infamousName ||
                 (refused.strongestTheme && KnownWord(refused.familiarity))
             ? HeardKind::kNear
             : HeardKind::kShared;
}

HeardKind AtMostMild(HeardKind kind) {
  return kind == HeardKind::kTease || kind == HeardKind::kOmen || kind == HeardKind::kNear
             ? HeardKind::kShared
             : kind;
}

BannedWords BuildBannedWords(const std::string& dir, const std::vector<DictRow>& dict,
                             const SoundReview& review, const RealNames& realNames) {
  const std::map<std::string, RefusedSound>& reviewed = review.refusedWords;
  BannedWords out;
  // What a name holding a banned word is heard as: a word the review refuses is heard as itself (白痴,
  // not the 白吃 of its sound), or as the saying or name it opens (唯利是图, 温家宝). Any other takes
  // the refused word it reads as that tells most (TellsMore): 范统 is heard as 饭桶. A name that is no
  // word at all (a given pair rejected as written, the surname said twice) is heard as none unless
  // another rule gives one. Of a refused word as two characters of `tones` say it.
  const auto reading = [&](const std::string& word, const std::vector<int>& tones = {}) {
    const auto r = reviewed.find(word);
    if (r != reviewed.end()) return HeardAsOf(r->second, tones);
    HeardAs heard;
    heard.word = word;
    return heard;
  };
  const auto hear = [&](const std::string& word, int places, const HeardAs& heard) {
    std::map<int, HeardAs>& at = out.words[word];
    for (int place :
         {kGivenPair, kAfterSurname, kWithSurname, kNotProposed, kNotProposedAsGivenPair, kAcrossCompound}) {
      if ((places & place) == 0) continue;
      if (reviewed.count(word) && (place & (kUnproposedPlaces | kAcrossCompound)) == 0) {
        at[place] = reading(word);
        continue;
      }
      const auto [kept, added] = at.emplace(place, heard);
      if (added) continue;
      // A pair that reads as a word of the strongest themes stays marked, whichever word it is told as.
      const bool strongest = heard.strongestTheme || kept->second.strongestTheme;
      if (TellsMore(heard, kept->second)) kept->second = heard;
      kept->second.strongestTheme = strongest;
    }
  };
  std::unordered_map<std::string, const DictRow*> byChar;
  // The characters of each syllable with the tone they take in it: a name character in each reading a
  // listener may take (媛 yuàn and yuán), any character a family may fix likewise.
  BySyllable nameChars, commonChars, allChars;
  for (const DictRow& row : dict) {
    byChar[row.jt] = &row;
    for (const HeardReading& r : HeardReadings(row)) {
      if (row.inPool) nameChars[r.syllable].push_back({&row, r.syllable, r.tone});
      if (row.inPool || row.level == 1) commonChars[r.syllable].push_back({&row, r.syllable, r.tone});
      allChars[r.syllable].push_back({&row, r.syllable, r.tone});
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
      if (!out.words.count(w)) ++out.listed;
      // A given pair rejected as written reads as no name, not as a word anyone is teased with.
      hear(w, kGivenPair | kAfterSurname, {});
    }
  }

  // The sound review's two-character refusals by sound, by their first syllable. The heads of longer
  // words are heard only after a surname (胡作 of 胡作非为).
  std::multimap<std::string, TonedWord> toned;
  for (const auto& [word, refused] : reviewed) {
    ++out.reviewedWords;
    if (refused.asWrittenOnly) {
      ++out.writtenOnly;  // banned as written below, never by its sound
      continue;
    }
    if (refused.syllables.size() != 2) continue;
    toned.emplace(refused.syllables[0],
                  TonedWord{word, &refused,
                            refused.tones.empty() ? std::vector<int>{kAnyTone, kAnyTone} : refused.tones});
    out.keptAwayWords += refused.keepsProposalsAway;
  }
  // How far a word reaches where `share` of real names say it, and whether it is told only: a 禁 word
  // reaches a tone off unless many real names say it so there (a 禁调近 word never does), and any word
  // heard as ill, a 禁 word too, is told only where many say it in its own tones (SharingExcuses).
  const auto reachOf = [&](const TonedWord& w, const RealNames::Share& share) {
    return w.refused->reach == kOneToneOff && !w.refused->toldOneToneOff && share.oneToneOff < kManyRealNames
               ? kOneToneOff
               : kOwnTones;
  };
  const auto toldOnly = [&](const TonedWord& w, const RealNames::Share& share) {
    return SharingExcuses(*w.refused) && share.sameTones >= kManyRealNames;
  };
  // Notes where the real names change what the word refuses.
  const auto note = [&](const TonedWord& w, const RealNames::Share& share, const std::string& surname,
                        const std::string& reading) {
    BannedWords::Sharing s{surname, reading, w.word, share.sameTones, share.oneToneOff};
    s.toldOnly = toldOnly(w, share);
    s.ownTonesOnly = !w.refused->toldOneToneOff && reachOf(w, share) < w.refused->reach;
    if (s.toldOnly || s.ownTonesOnly) out.sharing.push_back(s);
  };
  const auto heardThere = [&](const TonedWord& w, const RealNames::Share& share,
                              const std::vector<int>& tones) {
    HeardAs heard = reading(w.word, tones);
    if (TonesOff(w.tones, tones) == 0 && toldOnly(w, share)) heard.kind = heard.whenShared;
    return heard;
  };

  std::set<std::string> lastChars, compoundLasts;
  const auto surnames = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < surnames.Size(); ++r) {
    const std::u32string cps = Codepoints(surnames.Cell(r, "surname"));
    lastChars.insert(Utf8(cps.back()));
    if (cps.size() > 1) compoundLasts.insert(Utf8(cps.back()));
  }
  // A pair written as a word the review keeps reads as that word, whatever else it sounds like (王国
  // is no 亡国, 遥望 no 夭亡); that holds for the words a name sounds like, not for a surname said twice,
  // and after a surname said in `surnameSyllable` only where the word reads its character so (角子
  // jiǎo zi is no name to a family that says jué: 绝子).
  const auto keptAsWritten = [&](const std::string& pair, const std::string* surnameSyllable) {
    const auto kept = review.keptWords.find(pair);
    return kept != review.keptWords.end() && (!surnameSyllable || kept->second.count(*surnameSyllable));
  };
  const auto add = [&](const std::string& word, int places, long& counter, const HeardAs& heard,
                       bool bySound = true, const std::string* surnameSyllable = nullptr) {
    if (bySound && keptAsWritten(word, surnameSyllable)) return;
    if (!out.words.count(word)) ++counter;
    hear(word, places, heard);
  };
  // A refused word written as it stands reads as the word after a surname of its first character,
  // whatever that surname's reading: 危险 for 危, which the surname list lacks. One refused only as
  // written that opens an infamous name (陈世 of 陈世美, 黄世 of 黄世仁) is told only, mildly: the
  // name is one of its own (陈世杰, 黄世明), which a family may still like to hear it opens so; the whole
  // infamous name is refused by its sound.
  std::vector<std::string> beganSo;  // told only, once every rule has heard them (below)
  for (const auto& [word, refused] : reviewed) {
    if (refused.syllables.size() != 2) continue;
    add(word, kAfterSurname, out.writtenWords, reading(word));
    if (compoundLasts.count(Utf8(Codepoints(word).front())))
      add(word, kAcrossCompound, out.writtenWords, Across(reading(word), kOwnTones));
    if (refused.asWrittenOnly && refused.heard == Heard::kInfamous) beganSo.push_back(word);
  }

  // Whether a character, said so, would be heard as a surname the list lacks: it ends no surname of the
  // list, and a surname is heard in its usual reading (冠 guàn, not the guān of other words).
  const auto saidAsAnUnlistedSurname = [&](const Sounding& a) {
    return !lastChars.count(a.row->jt) && HeardReadings(*a.row).front() == HeardReading{a.syllable, a.tone};
  };
  // As two given characters, and after a first character that ends no surname of the list too (a
  // surname the list lacks, heard by its reading); after a listed surname's character the surname's
  // own rows below answer, as its real names decide. A word a tone's difference does not hide (禁) is
  // heard in any common characters a family may type, not only the pool's (王妮玛 as 尼玛, though 玛 is no
  // name character).
  for (const auto& [first, w] : toned) {
    if (w.refused->afterSurnameOnly) continue;
    const auto share = realNames.AsGivenPair(w.refused->syllables, w.tones);
    note(w, share, "", "");
    const int reach = reachOf(w, share);
    const BySyllable& chars =
        w.refused->reach == kOneToneOff || HeardAsIll(w.refused->heard) ? commonChars : nameChars;
    for (const Sounding& a : Of(chars, first))
      for (const Sounding& b : Of(chars, w.refused->syllables[1])) {
        const int off = TonesOff(w.tones, {a.tone, b.tone});
        if (off > w.refused->reach) continue;
        const std::string pair = a.row->jt + b.row->jt;
        HeardAs told = ToldOnlyBeyond(reach, off, heardThere(w, share, {a.tone, b.tone}));
        told.kind = WrittenOrSaid(told.heard, told.kind, WritesTheSecond(w.word, b.row->jt));
        add(pair, kGivenPair, out.soundPairs, told);
        // Right after a surname the list lacks, heard in its usual reading as a surname is (冠 guàn, not
        // the guān of other words): a word said only through another tone of it is told, never refused,
        // and firmly where the review hears it so, as few bear such a rare surname.
        if (!saidAsAnUnlistedSurname(a)) continue;
        HeardAs after = told;
        after.kind = ThroughTheSurname(w.tones, a.tone, after.kind, FirmThroughTheSurname(*w.refused));
        add(pair, kAfterSurname, out.soundPairs, after);
      }
  }

  // An indecent everyday word written with its own given character after a surname the list lacks, of
  // any character of the word's first sound (椤莉 as 罗莉 after 罗), is told firmly as it is after a
  // listed one: the sound rows, which cannot tell how a name is written, tell such a name mildly.
  for (const auto& [first, w] : toned) {
    if (w.refused->heard != Heard::kIndecent || w.refused->afterSurnameOnly) continue;
    for (const Sounding& a : Of(allChars, first))
      for (const Sounding& b : Of(allChars, w.refused->syllables[1])) {
        const std::vector<int> tones{a.tone, b.tone};
        if (!WritesTheSecond(w.word, b.row->jt) || !saidAsAnUnlistedSurname(a) ||
            TonesOff(w.tones, tones) > w.refused->reach)
          continue;
        HeardAs heard = reading(w.word, tones);
        heard.kind = ThroughTheSurname(w.tones, a.tone, heard.kind, FirmThroughTheSurname(*w.refused));
        add(a.row->jt + b.row->jt, kAfterSurname, out.soundPairs, heard);
      }
  }

  // Whether a surname said so refuses a name for the word heard after it: in a reading few of its
  // families say only a tease or an omen does (纪辉 as 脊灰 by jǐ; 纪浩 is no 几号).
  const auto heardAfter = [&](const SaidReading& said, const std::string& word) {
    const HeardKind kind = NameTestKind(reading(word).heard);
    return !said.rarely || kind == HeardKind::kTease || kind == HeardKind::kOmen;
  };
  // The words after each reading of each surname's last character, with the real names of that reading.
  struct AfterSurname {
    std::string last;
    SaidReading said;
    bool own;  // the surname's own reading, the one the list gives first
    const TonedWord* word;
    RealNames::Share share;
  };
  std::vector<AfterSurname> afterSurnames;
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
        for (const Sounding& b : Of(allChars, syllable))
          if (b.tone == tone)
            add(last + b.row->jt, kAfterSurname | kWithSurname, out.surnamePairs, {}, false);
      for (auto w = toned.lower_bound(syllable); w != toned.end() && w->first == syllable; ++w) {
        if (!heardAfter(said[r], w->second.word)) continue;
        afterSurnames.push_back(
            {last, said[r], r == 0, &w->second,
             realNames.AfterSurname(last, {syllable, tone}, w->second.refused->syllables, w->second.tones)});
      }
    }
  }
  // The people of the family whose names say a pair's own sound (`tones`), not any of the word's tones
  // off.
  const auto sayingThePair = [&](const AfterSurname& s, const std::vector<int>& tones) {
    return realNames.AfterSurname(s.last, {s.said.syllable, s.said.tone}, s.word->refused->syllables, tones)
        .sameTones;
  };
  // Whether a word the surname in its own reading says only through another tone of its syllable is
  // told firmly (FirmThroughTheSurname): where few of the family's real names say the name's own sound
  // (`people`, asked only then: 左爱 zuǒ ài beside 做爱), not where many do (姚静 yáo jìng beside 妖精 yāo
  // jing); in a reading only some of its families say, the surname is heard as theirs, at most mildly
  // (蔚榭 wèi xiè beside 猥亵, to a family that says yù).
  const auto firmThrough = [&](const AfterSurname& s, const auto& people) {
    return s.own && SurnameToneOff(s.word->tones, s.said.tone) && FirmThroughTheSurname(*s.word->refused) &&
           people() < kManyRealNames;
  };
  // A family may fix any character of the dictionary after the surname (定首字), so the words a surname
  // makes are heard with every character, not only the pool's: 费物 reads as 废物 whatever the pool holds.
  std::set<std::string> sharedAsWritten;
  for (const AfterSurname& s : afterSurnames) {
    const TonedWord& w = *s.word;
    note(w, s.share, s.last, s.said.syllable + std::to_string(s.said.tone));
    // A tone off is refused from the reading the list gives the surname first; from another, which only
    // some of its families say (覃 qín, and tán), it is told only: 覃梓涵 is qín zǐ hán to most, and a
    // family that says tán hears 瘫子 in it only as a tone off.
    const int reach = s.own ? reachOf(w, s.share) : kOwnTones;
    for (const Sounding& b : Of(allChars, w.refused->syllables[1])) {
      const std::vector<int> tones{s.said.tone, b.tone};
      const int off = TonesOff(w.tones, tones);
      if (off > w.refused->reach) continue;
      HeardAs heard = ToldOnlyBeyond(reach, off, heardThere(w, s.share, tones));
      heard.kind = WrittenOrSaid(heard.heard, heard.kind, WritesTheSecond(w.word, b.row->jt));
      heard.kind = ThroughTheSurname(w.tones, s.said.tone, heard.kind,
                                     firmThrough(s, [&] { return sayingThePair(s, tones); }));
      // Written as the ill word itself after its own surname (谢世 of 谢世杰, 胡言 of 胡言宁), it is no
      // refusal where many real names share its sound, as no name that says it is, but told firmly,
      // whatever the word: the name is the word as written. Once every rule has heard it (below).
      if (s.last + b.row->jt == w.word && TonesOff(w.tones, tones) == 0 && toldOnly(w, s.share))
        sharedAsWritten.insert(w.word);
      if (compoundLasts.count(s.last))
        add(s.last + b.row->jt, kAcrossCompound, out.surnamePairs, Across(heard, off), true,
            &s.said.syllable);
      out.sharedPairs += heard.kind == HeardKind::kShared;
      add(s.last + b.row->jt, kAfterSurname, out.surnamePairs, heard, true, &s.said.syllable);
    }
  }

  // The engine's proposals keep a tone away from the ill words of KeepsProposalsAway beyond what the
  // name test refuses: a family is offered a name, and hears 勃起 in 薄琪 (bó qí) though the tones differ
  // in one syllable. After a surname of the list, in each reading its families say, with any character
  // a family may fix; a pair the name test refuses or tells right after the surname already, or
  // written as a word the review keeps and reads the surname so, is left as it is. The name test tells
  // the rest as NearTelling says: an insult, a crude word or a nickname not at all (冯梓 beside 疯子,
  // the row still naming the word); a word of the strongest themes mildly where many of the family's
  // real names say the pair's own sound (杨卫 beside 阳痿, 朱文 beside 猪瘟) or the word is a rarer one
  // (秘思 beside 必死), firmly an everyday word (薄琪 beside 勃起, 燕思 beside 淹死); a word heard only
  // through another tone of the surname's syllable firmly where few of the family's names say the
  // pair's sound (井梓 beside 精子, 庄阳 beside 壮阳), else no firmer than mildly (ThroughTheSurname).
  for (const AfterSurname& s : afterSurnames) {
    const TonedWord& w = *s.word;
    if (!w.refused->keepsProposalsAway) continue;
    for (const Sounding& b : Of(allChars, w.refused->syllables[1])) {
      const std::vector<int> tones{s.said.tone, b.tone};
      const int off = TonesOff(w.tones, tones);
      const std::string pair = s.last + b.row->jt;
      if (off > kOneToneOff || keptAsWritten(pair, &s.said.syllable)) continue;
      const auto it = out.words.find(pair);
      if (it != out.words.end() && it->second.count(kAfterSurname)) continue;
      HeardAs heard = reading(w.word, tones);
      const double people = sayingThePair(s, tones);
      heard.kind = NearTelling(*w.refused, people >= kManyRealNames);
      heard.kind =
          ThroughTheSurname(w.tones, s.said.tone, heard.kind, firmThrough(s, [&] { return people; }));
      if (it == out.words.end() || !it->second.count(kNotProposed)) ++out.unproposedPairs;
      hear(pair, kNotProposed, heard);
    }
  }
  // So are two given characters the engine joins: a family offered 冯思仁 hears 死人 in it, whatever
  // the surname. The pool's characters alone, which are all the engine chooses; a pair the name test
  // refuses as a given pair already, or written as a word the review keeps, is left as it is.
  for (const auto& [first, w] : toned) {
    if (!w.refused->keepsProposalsAway || w.refused->afterSurnameOnly) continue;
    for (const Sounding& a : Of(nameChars, first))
      for (const Sounding& b : Of(nameChars, w.refused->syllables[1])) {
        const std::vector<int> tones{a.tone, b.tone};
        const int off = TonesOff(w.tones, tones);
        const std::string pair = a.row->jt + b.row->jt;
        if (off > kOneToneOff || keptAsWritten(pair, nullptr)) continue;
        const auto it = out.words.find(pair);
        if (it != out.words.end() && it->second.count(kGivenPair)) continue;
        HeardAs heard = reading(w.word, tones);
        // Two name characters chosen for their meaning are heard as a name first: only a word a
        // listener calls up at once comes through (思仁 as 死人), never a rarer one told mildly
        // after a surname (思彤, among the commonest girls' names, is no 私通; 梦依 no 梦遗).
        heard.kind = NearTelling(
            *w.refused, realNames.AsGivenPair(w.refused->syllables, tones).sameTones >= kManyRealNames);
        if (heard.kind == HeardKind::kShared) heard.kind = HeardKind::kNone;
        if (it == out.words.end() || !it->second.count(kNotProposedAsGivenPair)) ++out.unproposedGivenPairs;
        hear(pair, kNotProposedAsGivenPair, heard);
      }
  }
  for (const std::string& word : beganSo) out.words[word][kAfterSurname].kind = HeardKind::kShared;
  for (const std::string& word : sharedAsWritten) out.words[word][kAfterSurname].kind = HeardKind::kNear;
  BuildRefusedSounds(review, out);
  return out;
}

void WriteSharing(const std::string& path, const BannedWords& banned) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << "# Where how many real names share a refused word's sound changes what it refuses: after a "
         "surname (its last character in a reading its families say) or as a given pair (名), the people "
         "estimated to bear names that say it in its tones and one tone off (RealNames: the share of the "
         "people whose surname is said so, every listed surname said alike, times the share of given "
         "names so begun), and the effect: told (only, in "
         "its tones, from "
      << kManyRealNames
      << " people) and own tones (a 禁 word reaches no tone off).\n"
         "surname\treading\tword\tsame_tones\tone_tone_off\teffect\n";
  for (const BannedWords::Sharing& s : banned.sharing) {
    std::vector<std::string> effect;
    if (s.toldOnly) effect.push_back("told");
    if (s.ownTonesOnly) effect.push_back("own tones");
    out << (s.surname.empty() ? "名" : s.surname) << '\t' << s.reading << '\t' << s.word << '\t'
        << std::lround(s.sameTones) << '\t' << std::lround(s.oneToneOff) << '\t' << JoinStrings(effect, ",")
        << '\n';
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<BannedRow> BannedRows(const BannedWords& banned) {
  std::vector<BannedRow> rows;
  for (const auto& [word, places] : banned.words) {
    std::vector<BannedRow> own;
    for (const auto& [place, heard] : places) {
      // The surname said twice is heard as the surname and the first character are.
      const auto after = places.find(kAfterSurname);
      const HeardAs& told = place == kWithSurname && after != places.end() ? after->second : heard;
      const auto alike = std::find_if(own.begin(), own.end(), [&](const BannedRow& row) {
        return (place & kUnproposedPlaces) == 0 && (row.places & kUnproposedPlaces) == 0 &&
               row.heard.word == told.word && row.heard.kind == told.kind;
      });
      if (alike != own.end())
        alike->places |= place;
      else
        own.push_back({word, place, told});
    }
    rows.insert(rows.end(), own.begin(), own.end());
  }
  return rows;
}

}  // namespace databuild
