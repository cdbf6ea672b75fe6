// The refused sounds of DEROGATORYSOUND: whole names that read as a refused three-character word, and
// the two-character refusals by the sound a surname the list lacks makes with the first given
// character, in the name test's places and in the proposals' alone.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/builder/BannedWords.h"
#include "data/builder/Text.h"

namespace databuild {
namespace {

// The tones a name character carries: the four and the neutral one of a few characters' readings.
constexpr int kNameTones[] = {1, 2, 3, 4, 5};

// The sounds of a word within `reach` tones of it, each with its tones and in how many it differs:
// every tone of each syllable a name carries, as a name says it.
std::vector<std::pair<std::vector<int>, int>> TonesWithin(const std::vector<int>& word, int reach) {
  std::vector<std::pair<std::vector<int>, int>> out{{{}, 0}};
  for (size_t i = 0; i < word.size(); ++i) {
    std::vector<std::pair<std::vector<int>, int>> longer;
    for (const auto& [tones, off] : out)
      for (int tone : kNameTones) {
        const int here = off + (word[i] != kAnyTone && word[i] != tone);
        if (here > reach) continue;
        auto more = tones;
        more.push_back(tone);
        longer.emplace_back(std::move(more), here);
      }
    out = std::move(longer);
  }
  return out;
}

std::string Sound(const std::vector<std::string>& syllables, const std::vector<int>& tones) {
  std::string sound;
  for (size_t i = 0; i < syllables.size(); ++i)
    sound += (i ? " " : "") + syllables[i] + (tones.empty() ? "" : std::to_string(tones[i]));
  return sound;
}

// The sounds of one kind by sound, each with the word it is heard as that tells most.
class Sounds {
public:
  void Keep(const std::string& sound, bool toned, const RefusedSound& refused, const std::vector<int>& tones,
            HeardKind kind) {
    HeardAs heard = HeardAsOf(refused, tones);
    heard.kind = kind;
    const BannedWords::WholeNameSound row{sound, refused.heardAs,       refused.reason, toned,
                                          kind,  refused.strongestTheme};
    const auto [kept, added] = sounds_.emplace(sound, std::make_pair(heard, row));
    if (added) return;
    // A sound that reads as a word of the strongest themes stays marked, whichever word it is told as.
    const bool strongest = refused.strongestTheme || kept->second.second.strongestTheme;
    if (TellsMore(heard, kept->second.first)) kept->second = {heard, row};
    kept->second.second.strongestTheme = strongest;
  }
  bool Has(const std::string& sound) const { return sounds_.count(sound) != 0; }
  std::vector<BannedWords::WholeNameSound> Rows() const {
    std::vector<BannedWords::WholeNameSound> rows;
    for (const auto& [sound, kept] : sounds_) rows.push_back(kept.second);
    return rows;
  }

private:
  std::map<std::string, std::pair<HeardAs, BannedWords::WholeNameSound>> sounds_;
};

// How a name `off` tones from a refused word, said in `tones`, is told a word it would be told as
// `kind`: so, but mildly where the review tells the word only a tone off (禁调近), and never refused where
// the name differs from it in the tone of its first syllable, the surname's, as a family hears its
// surname as its surname: firmly a word of FirmThroughTheSurname (沈京病 and 神经病), as few real names say
// any whole name or bear a surname the list lacks, else mildly (ThroughTheSurname). A sound is stored by
// itself, so three given characters that say it (a four-character name) are told alike; and it says
// nothing of how the name is written, so an indecent everyday word (不雅), firm only where the name
// writes its character, is told by it mildly (WrittenOrSaid).
HeardKind KindAt(const RefusedSound& refused, const std::vector<int>& tones, int off, HeardKind kind) {
  kind = WrittenOrSaid(refused.heard, off > 0 && refused.toldOneToneOff ? AtMostMild(kind) : kind, false);
  return ThroughTheSurname(refused.tones, tones.front(), kind, FirmThroughTheSurname(refused));
}

}  // namespace

void BuildRefusedSounds(const SoundReview& review, BannedWords& out) {
  Sounds wholeNames, afterSurname, unproposed;
  for (const auto& [word, refused] : review.refusedWords) {
    if (refused.asWrittenOnly) continue;
    const HeardKind kind = NameTestKind(refused.heard);
    // A 禁 word a tone of which is unknown is refused whatever the tones.
    if (refused.tones.empty()) {
      (refused.syllables.size() == 3 ? wholeNames : afterSurname)
          .Keep(Sound(refused.syllables, {}), false, refused, {}, kind);
      continue;
    }
    if (refused.syllables.size() == 2) {
      // After a surname the list lacks, a rare one, few real names share a sound: the word's full reach.
      for (const auto& [tones, off] : TonesWithin(refused.tones, refused.reach))
        afterSurname.Keep(Sound(refused.syllables, tones), true, refused, tones,
                          KindAt(refused, tones, off, kind));
      continue;
    }
    if (refused.syllables.size() != 3) continue;
    // A whole name: few real names say any refused word of three syllables (RealNames), so each
    // reaches as far as its verdict says.
    for (const auto& [tones, off] : TonesWithin(refused.tones, refused.reach))
      wholeNames.Keep(Sound(refused.syllables, tones), true, refused, tones,
                      KindAt(refused, tones, off, kind));
    // A name heard as the refused word its first two characters make hears the longer word it opens
    // whatever the tone of the third (胡理静 as 狐狸精, 杜琦燕 as 肚脐眼, not 狐狸 and 肚脐).
    const std::u32string cps = Codepoints(word);
    const auto head = review.refusedWords.find(Utf8(cps[0]) + Utf8(cps[1]));
    if (head == review.refusedWords.end() || head->second.asWrittenOnly || head->second.tones.empty() ||
        head->second.syllables != std::vector<std::string>{refused.syllables[0], refused.syllables[1]})
      continue;
    for (const auto& [tones, off] : TonesWithin({head->second.tones[0], head->second.tones[1], kAnyTone}, 0))
      wholeNames.Keep(Sound(refused.syllables, tones), true, refused, tones,
                      KindAt(refused, tones, off, kind));
  }
  // After a surname the list lacks, the proposals keep a tone away from the words of
  // KeepsProposalsAway, but where the name test refuses the sound already: told as NearTelling says,
  // few real names of a rare surname sharing it.
  for (const auto& [word, refused] : review.refusedWords) {
    if (!refused.keepsProposalsAway) continue;
    for (const auto& [tones, off] : TonesWithin(refused.tones, kOneToneOff)) {
      const std::string sound = Sound(refused.syllables, tones);
      if (afterSurname.Has(sound)) continue;
      unproposed.Keep(sound, true, refused, tones,
                      KindAt(refused, tones, kOwnTones, NearTelling(refused, false)));
    }
  }
  out.wholeNameSounds = wholeNames.Rows();
  out.surnameSounds = afterSurname.Rows();
  out.unproposedSounds = unproposed.Rows();
}

void WriteWholeNameSounds(platform::SqliteDb& db, const BannedWords& banned, Summary& summary) {
  std::vector<std::vector<platform::SqlParam>> rows;
  for (const auto* sounds : {&banned.wholeNameSounds, &banned.surnameSounds, &banned.unproposedSounds})
    for (const auto& w : *sounds)
      rows.push_back({w.sound, w.tones ? 1 : 0, w.word, w.reason, static_cast<int>(w.kind),
                      sounds == &banned.unproposedSounds ? 1 : 0});
  CreateAndInsert(
      db, "DEROGATORYSOUND",
      "sSound TEXT PRIMARY KEY, iTones INTEGER NOT NULL, sWord TEXT NOT NULL, sReason TEXT NOT NULL, "
      "iKind INTEGER NOT NULL, iProposalsOnly INTEGER NOT NULL",
      {"sSound", "iTones", "sWord", "sReason", "iKind", "iProposalsOnly"}, rows);
  summary.rows.emplace_back("NameResult.db DEROGATORYSOUND", rows.size());
  summary.extra +=
      "\nProposals only: " + std::to_string(banned.keptAwayWords) +
      " ill words of the strongest themes, insults, crude words and nicknames keep " +
      std::to_string(banned.unproposedPairs) + " surname pairs and " +
      std::to_string(banned.unproposedGivenPairs) +
      " given pairs within one tone of them from the engine's proposals, and " +
      std::to_string(banned.unproposedSounds.size()) +
      " sounds after a surname the list lacks, when the engine chose the character; the name "
      "test tells them without refusing. Told only, mildly (many real names share their sound, the "
      "name is a tone from a word told only so, or says it through another tone of the surname, but "
      "for a crude word few share): " +
      std::to_string(banned.sharedPairs) + " surname pairs in a reading of the surname.\n";
}

}  // namespace databuild
