#include "core/namerules/RefusedReading.h"

#include "core/namerules/NameRules.h"
#include "platform/strings/StringHelpers.h"

namespace namerules {

namespace {

std::optional<Refusal> Refused(const BannedWordLookup::Answer& answer, const std::string& written) {
  if (!answer.refused) return std::nullopt;
  return Refusal{written, answer.word, answer.kind, answer.unanswered};
}

int Weight(const Refusal& refusal) {
  return refusal.word.empty() ? 0 : TellingWeight(refusal.kind);
}

// Keeps the refusal that tells most, the first of its weight; true when the search is over: a
// tease, or an answer the database could not give.
bool Settles(std::optional<Refusal>& best, std::optional<Refusal> refusal) {
  if (!refusal) return false;
  if (refusal->unanswered) {
    best = std::move(refusal);
    return true;
  }
  if (!best || Weight(*refusal) > Weight(*best)) best = std::move(refusal);
  return Weight(*best) == TellingWeight(HeardKind::kTease);
}

// The surname's last character, which the tables hear words after, and whether the surname is a
// compound one a listener hears whole: one of the list (司马, 欧阳, 令狐), which families know as a
// surname; a rare one the list lacks (闻人, 申屠) is heard by its characters, as a listener who does not
// know it takes it.
struct Surname {
  std::string last;
  bool compound = false;
};
Surname SurnameParts(BannedWordLookup& words, const std::string& surname) {
  // Stepped through in place: every name the engine tries asks it.
  size_t last = 0;
  for (size_t pos = 0; pos < surname.size(); pos += platform::Utf8CharLength(surname, pos)) last = pos;
  return {surname.substr(last), last > 0 && words.SurnameReadingOf(surname) != nullptr};
}

// A word heard across a compound surname (吗啡 of 司马菲: a listener hears 司马 whole) is told, never
// refused: mildly, where the tables keep no telling of their own for it (kAcrossCompound).
std::optional<Refusal> HeardAcross(std::optional<Refusal> refusal) {
  if (refusal && !refusal->unanswered && !refusal->word.empty() &&
      (refusal->kind == HeardKind::kTease || refusal->kind == HeardKind::kOmen ||
       refusal->kind == HeardKind::kNear))
    refusal->kind = HeardKind::kShared;
  return refusal;
}

// Whether a refusal tells of an ill word (a tease, an omen) or cannot say: all a surname's reading
// few of its families say refuses a name for (纪辉 as 脊灰 by jǐ, but 纪浩 is no 几号).
bool Ill(const Refusal& refusal) {
  return refusal.unanswered || refusal.kind == HeardKind::kTease || refusal.kind == HeardKind::kOmen;
}

// The readings a surname ending in a character is said in: its own first, then each other its
// families say (乐 yuè and lè), then those few say; else the character's first. `inFull` is how many
// of them hear every word.
std::vector<CharReading> SaidAsSurname(const CharReadings& readings, size_t* inFull = nullptr) {
  std::vector<CharReading> said =
      readings.surname.empty() ? std::vector<CharReading>{readings.first} : readings.surname;
  if (inFull) *inFull = said.size();
  said.insert(said.end(), readings.surnameRarely.begin(), readings.surnameRarely.end());
  return said;
}

// Whether the given characters from `from` to `to` (inclusive) are all fixed.
bool AllFixed(FixedChars fixed, size_t from, size_t to) {
  for (size_t i = from; i <= to; ++i)
    if ((fixed & FixedChar(i)) == 0) return false;
  return true;
}

// Three characters by their sounds: the first in each reading its families say when it is the
// surname's (`surname`), the others in every reading a listener may take; nothing when the list
// lacks a reading, since a sound cannot be heard without it.
std::optional<Refusal> SoundRefusal(BannedWordLookup& words, const std::string* const (&chars)[3],
                                    bool surname) {
  std::vector<CharReading> options[3];
  size_t inFull = 0;  // of the surname's readings, those every word is heard in
  std::string written;
  for (size_t i = 0; i < 3; ++i) {
    const auto* readings = words.ReadingsOf(*chars[i]);
    if (!readings) return std::nullopt;
    options[i] = surname && i == 0 ? SaidAsSurname(*readings, &inFull) : readings->heard;
    if (options[i].empty()) options[i].push_back(readings->first);
    written += *chars[i];
  }
  std::optional<Refusal> best;
  for (size_t ia = 0; ia < options[0].size(); ++ia) {
    const CharReading& a = options[0][ia];
    for (const CharReading& b : options[1])
      for (const CharReading& c : options[2]) {
        const std::string toneless = a.syllable + " " + b.syllable + " " + c.syllable;
        const std::string toned = a.syllable + a.tone + " " + b.syllable + b.tone + " " + c.syllable + c.tone;
        auto refusal = Refused(words.Sound(toneless, toned), written);
        if (surname && ia >= inFull && refusal && !Ill(*refusal)) continue;
        if (Settles(best, std::move(refusal))) return best;
      }
  }
  return best;
}

// Whether the tables list the words after `last` as a surname's last character: they ban every
// surname of their list said twice (陈陈, place 4), and no other character so.
bool ListedAsSurname(BannedWordLookup& words, const std::string& last) {
  return words.Word(last + last, kWithSurname).refused;
}

// A surname the list lacks, heard by its reading as the list hears a surname of that reading: said
// twice by a given character heard in it (傅馥 like 付馥, anywhere in the given name), and right after
// it by the sound it makes with the first given character (富燮 as 腹泻 like 付燮). The dictionary
// gives a character its usual reading first; a database that lists the surnames without their words
// (a bare list) hears a listed one in each reading its families say.
std::optional<Refusal> HeardByReading(BannedWordLookup& words, const std::string& last, const std::string& ch,
                                      size_t position) {
  const auto* surname = words.ReadingsOf(last);
  const auto* given = words.ReadingsOf(ch);
  if (!surname || !given) return std::nullopt;
  std::vector<CharReading> heard = given->heard;
  if (heard.empty()) heard.push_back(given->first);
  const std::string written = last + ch;
  size_t inFull = 0;
  const std::vector<CharReading> said = SaidAsSurname(*surname, &inFull);
  std::optional<Refusal> best;
  // Said twice only in the surname's own reading: 覃谈 is a good name to a family that says qín.
  for (const CharReading& r : heard)
    if (r.syllable == said.front().syllable && r.tone == said.front().tone)
      best = Refusal{written, {}, HeardKind::kNone, false};
  if (position > 0) return best;
  for (size_t is = 0; is < said.size(); ++is) {
    const CharReading& s = said[is];
    // A sound refused whatever the tones and one refused with them are asked apart, so the name is
    // told the word that tells most (曲崇 as 蛆虫 rather than 驱虫), and of two that tell alike the one it
    // says in its own tones (佘晶 as 蛇精 rather than 射精), as after a listed surname.
    for (const CharReading& r : heard) {
      const std::string toneless = s.syllable + " " + r.syllable;
      const std::string toned = s.syllable + s.tone + " " + r.syllable + r.tone;
      for (const std::string& sound : {toned, toneless}) {
        auto refusal = Refused(words.Sound(sound, sound), written);
        if (is >= inFull && refusal && !Ill(*refusal)) continue;
        if (Settles(best, std::move(refusal))) return best;
      }
    }
  }
  return best;
}

// An unproposed row heard as the engine keeps the name away from its word: near it, unless the row
// says it is told mildly (kShared: a rarer word, a sound many of the family's real names share, one
// heard through another tone of the surname) or that the name test tells nothing of it (kNone: an
// insult, a crude word or a nickname a tone off, or two given characters many given names share,
// which only the proposals keep away from).
std::optional<Refusal> AsUnproposed(std::optional<Refusal> refusal) {
  if (refusal && !refusal->unanswered && !refusal->word.empty() && refusal->kind != HeardKind::kShared &&
      refusal->kind != HeardKind::kNone)
    refusal->kind = HeardKind::kNear;
  return refusal;
}

// Whether `part` is heard within `whole`: its characters among the whole's and its word within the
// whole's word (胡理 狐狸 within 胡理静 狐狸精).
bool PartOf(const Refusal& part, const Refusal& whole) {
  return !part.word.empty() && whole.written.find(part.written) != std::string::npos &&
         whole.word.find(part.word) != std::string::npos;
}

// Whether a refusal only tells a word mildly (an everyday word, a person, an ill word many real names
// share or heard a tone off), refusing nothing.
bool ToldMildly(const Refusal& refusal) {
  return !refusal.unanswered && !refusal.word.empty() &&
         (refusal.kind == HeardKind::kEverydayWord || refusal.kind == HeardKind::kPerson ||
          refusal.kind == HeardKind::kShared);
}

// FindRefusal's search, the refusal that tells most; `sound` the whole-name sound among the refusals
// met, which a part of it found later is told as. A refusal told only mildly that lies wholly in the
// surname and the given characters of `fixed` is passed over.
std::optional<Refusal> Search(BannedWordLookup& words, const std::string& surname,
                              const std::vector<std::string>& given, FixedChars fixed,
                              std::optional<Refusal>& sound) {
  const Surname s = SurnameParts(words, surname);
  // The refusal of given characters `from` to `to` (the surname's with them where `from` is none),
  // unless it is the family's own mild choice.
  const auto within = [&](std::optional<Refusal> refusal, size_t from, size_t to) {
    if (refusal && ToldMildly(*refusal) && AllFixed(fixed, from, to)) refusal.reset();
    return refusal;
  };
  std::optional<Refusal> best;
  std::vector<const std::string*> chars{&s.last};
  for (const std::string& ch : given) chars.push_back(&ch);
  // chars[i] is the surname's last character for i 0, else given character i - 1.
  for (size_t i = 0; i + 3 <= chars.size(); ++i) {
    auto refusal = SoundRefusal(words, {chars[i], chars[i + 1], chars[i + 2]}, i == 0);
    if (i == 0 && s.compound) refusal = HeardAcross(std::move(refusal));
    if (Settles(best, within(std::move(refusal), i == 0 ? 0 : i - 1, i + 1))) return best;
  }
  sound = best;
  if (Settles(best, within(SurnamePairRefusal(words, surname, given[0], 0), 0, 0))) return best;
  for (size_t i = 0; i + 1 < given.size(); ++i) {
    const std::string pair = given[i] + given[i + 1];
    if (Settles(best, within(Refused(words.Word(pair, kGivenPair), pair), i, i + 1))) return best;
  }
  for (size_t i = 1; i < given.size(); ++i) {
    if (Settles(best, SurnamePairRefusal(words, surname, given[i], i))) return best;
  }
  return best;
}

}  // namespace

void ReadSurnameAsSaid(BannedWordLookup& words, PEP_KXNAME& name) {
  CHARACTER& last = SurnameLast(name);
  if (last.sCharacter.empty()) return;
  std::string surname;
  for (const CHARACTER& c : name.chrKxFamilyName) surname += c.sCharacter;
  const auto* whole = words.SurnameReadingOf(surname);
  if (whole && whole->size() == SplitCharacters(surname).size()) {
    for (size_t i = 0; i < whole->size(); ++i)
      ReadFirstAs(name.chrKxFamilyName[i], (*whole)[i].syllable, (*whole)[i].tone);
    return;
  }
  const auto* readings = words.ReadingsOf(last.sCharacter);
  if (readings && !readings->surname.empty())
    ReadFirstAs(last, readings->surname.front().syllable, readings->surname.front().tone);
}

int TellingWeight(HeardKind kind) {
  switch (kind) {
    case HeardKind::kTease:
      return 6;
    case HeardKind::kOmen:
      return 5;
    case HeardKind::kNear:
      return 4;
    case HeardKind::kShared:
      return 3;
    case HeardKind::kPerson:
      return 2;
    case HeardKind::kEverydayWord:
      return 1;
    case HeardKind::kNone:
      break;
  }
  return 0;
}

std::optional<Refusal> SurnamePairRefusal(BannedWordLookup& words, const std::string& surname,
                                          const std::string& ch, size_t position) {
  const auto [last, compound] = SurnameParts(words, surname);
  const int places =
      position > 0 ? kWithSurname : (compound ? kAcrossCompound : kAfterSurname) | kWithSurname;
  std::optional<Refusal> refusal;
  if (!Settles(refusal, Refused(words.Word(last + ch, places), last + ch)) && !ListedAsSurname(words, last))
    Settles(refusal, compound ? HeardAcross(HeardByReading(words, last, ch, position))
                              : HeardByReading(words, last, ch, position));
  // Not said together, the two are heard only as the surname said twice.
  if (refusal && position > 0) {
    refusal->word.clear();
    refusal->kind = HeardKind::kNone;
  }
  return refusal;
}

std::optional<Refusal> FindUnproposed(BannedWordLookup& words, const std::string& surname,
                                      const std::string& first) {
  const auto [last, compound] = SurnameParts(words, surname);
  const std::string written = last + first;
  std::optional<Refusal> best;
  const auto found = [&] { return compound ? HeardAcross(std::move(best)) : std::move(best); };
  if (Settles(best, AsUnproposed(Refused(words.Word(written, kNotProposed), written))) || best ||
      ListedAsSurname(words, last))
    return found();
  const auto* said = words.ReadingsOf(last);
  const auto* given = words.ReadingsOf(first);
  if (!said || !given) return found();
  std::vector<CharReading> heard = given->heard;
  if (heard.empty()) heard.push_back(given->first);
  // Every reading its families say, those few say too: the words are all ill ones.
  for (const CharReading& s : SaidAsSurname(*said))
    for (const CharReading& r : heard)
      if (Settles(best,
                  AsUnproposed(Refused(words.UnproposedSound(s.syllable + s.tone + " " + r.syllable + r.tone),
                                       written))))
        return found();
  return found();
}

std::optional<Refusal> FindUnproposedPair(BannedWordLookup& words, const std::vector<std::string>& given,
                                          FixedChars fixed) {
  std::optional<Refusal> best;
  for (size_t i = 0; i + 1 < given.size(); ++i) {
    if (AllFixed(fixed, i, i + 1)) continue;
    const std::string pair = given[i] + given[i + 1];
    if (Settles(best, AsUnproposed(Refused(words.Word(pair, kNotProposedAsGivenPair), pair)))) return best;
  }
  return best;
}

std::optional<Refusal> FindRefusal(BannedWordLookup& words, const std::string& surname,
                                   const std::vector<std::string>& given) {
  return FindRefusalOfProposal(words, surname, given, 0);
}

std::optional<Refusal> FindRefusalOfProposal(BannedWordLookup& words, const std::string& surname,
                                             const std::vector<std::string>& given, FixedChars fixed) {
  if (given.empty()) return std::nullopt;
  std::optional<Refusal> sound;  // the whole-name sound heard, if any
  auto best = Search(words, surname, given, fixed, sound);
  if (best && sound && !best->unanswered && PartOf(*best, *sound)) {
    best->written = sound->written;
    best->word = sound->word;
  }
  return best;
}

std::optional<Refusal> FindTelling(BannedWordLookup& words, const std::string& surname,
                                   const std::vector<std::string>& given) {
  auto refusal = FindRefusal(words, surname, given);
  if (given.empty() || (refusal && refusal->unanswered)) return refusal;
  auto near = FindUnproposed(words, surname, given.front());
  if (!near || !near->unanswered) Settles(near, FindUnproposedPair(words, given));
  if (!refusal) return near;
  // A refusal found stands where the database cannot say how near the name comes.
  return near && !near->unanswered && Weight(*near) > Weight(*refusal) ? near : refusal;
}

std::optional<Refusal> FindTelling(BannedWordLookup& words, const PEP_KXNAME& name) {
  const std::string surname = SurnameWritten(name);
  if (surname.empty()) return std::nullopt;
  std::vector<std::string> given;
  for (const CHARACTER& c : name.chrKxSecondName)
    if (!c.sCharacter.empty()) given.push_back(c.sCharacter);
  return FindTelling(words, surname, given);
}

}  // namespace namerules
