#include "core/namerules/NameRules.h"

#include <algorithm>

#include "core/namerules/Pinyin.h"
#include "platform/strings/StringHelpers.h"

namespace namerules {

namespace {

bool Present(const CHARACTER& c) {
  return !c.sCharacter.empty();
}

// The text up to the first '|' (all of it when there is none): a character's first reading or tone.
std::string FirstEntry(const std::string& entries) {
  return entries.substr(0, entries.find('|'));
}

struct Syllable {
  std::string initial;
  std::string final;
};

// The initial is "zh", "ch" or "sh" when the reading starts with one, else its first letter.
Syllable SplitReading(const std::string& reading) {
  for (const char* initial : {"zh", "ch", "sh"}) {
    if (reading.rfind(initial, 0) == 0) return {initial, reading.substr(2)};
  }
  const std::vector<std::string> chars = SplitCharacters(reading);
  if (chars.empty()) return {};
  return {chars[0], reading.substr(chars[0].size())};
}

std::string Tone(const CHARACTER& c) {
  return FirstEntry(c.sTone);
}

Syllable Sound(const CHARACTER& c) {
  return SplitReading(FirstEntry(c.sPhonetic));
}

// A character without dictionary data has no element and is never favourable.
bool Favoured(const std::string& favourable, const CHARACTER& c) {
  return !c.sFiveElement.empty() && favourable.find(c.sFiveElement) != std::string::npos;
}

}  // namespace

std::string NumberElementText(int number) {
  switch (number % 10) {
    case 1:
    case 2:
      return "木";
    case 3:
    case 4:
      return "火";
    case 5:
    case 6:
      return "土";
    case 7:
    case 8:
      return "金";
    default:
      return "水";
  }
}

int NameShape(const PEP_KXNAME& name) {
  const bool twoSurname = Present(name.chrKxFamilyName[1]);
  const bool g2 = Present(name.chrKxSecondName[1]);
  const bool g3 = Present(name.chrKxSecondName[2]);
  if (!twoSurname) return !g2 ? 1 : (g3 ? 5 : 2);
  return !g2 ? 3 : (g3 ? 6 : 4);
}

const CHARACTER& SurnameLast(const PEP_KXNAME& name) {
  return Present(name.chrKxFamilyName[1]) ? name.chrKxFamilyName[1] : name.chrKxFamilyName[0];
}

CHARACTER& SurnameLast(PEP_KXNAME& name) {
  return Present(name.chrKxFamilyName[1]) ? name.chrKxFamilyName[1] : name.chrKxFamilyName[0];
}

std::string SurnameWritten(const PEP_KXNAME& name) {
  std::string surname;
  for (const CHARACTER& c : name.chrKxFamilyName)
    if (Present(c)) surname += c.sCharacter;
  return surname;
}

int ToneValue(const PEP_KXNAME& name) {
  const int shape = NameShape(name);
  const CHARACTER& l = SurnameLast(name);
  const CHARACTER& g1 = name.chrKxSecondName[0];
  if (shape == 1 || shape == 3) {
    const int tonePart = Tone(l) == Tone(g1) ? 1 : 2;
    const Syllable x = Sound(l), y = Sound(g1);
    const bool sameInitial = x.initial == y.initial, sameFinal = x.final == y.final;
    const int soundPart = (sameInitial && sameFinal) ? 1 : (sameInitial || sameFinal) ? 2 : 3;
    return tonePart + soundPart;
  }
  // A third given character is not looked at.
  const CHARACTER& g2 = name.chrKxSecondName[1];
  const std::string ta = Tone(l), tb = Tone(g1), tc = Tone(g2);
  const int tonePart = (ta == tb && tb == tc) ? 0 : (ta == tb || tb == tc) ? 1 : 2;
  const Syllable x = Sound(l), y = Sound(g1), z = Sound(g2);
  int soundPart = 3;
  if (x.initial == y.initial && y.initial == z.initial) {
    soundPart = 1;
  } else if (x.final == y.final || y.final == z.final) {
    soundPart = 2;
  }
  return tonePart + soundPart;
}

int ToneBonus(int toneValue) {
  switch (toneValue) {
    case 1:
      return -3;
    case 2:
      return -2;
    case 3:
      return -1;
    case 4:
      return 1;
    case 5:
      return 3;
    default:
      return 0;
  }
}

void ReadFirstAs(CHARACTER& c, const std::string& syllable, const std::string& tone) {
  std::vector<std::string> pinyin, tones, marked;
  SplitString(pinyin, c.sPhonetic, "|");
  SplitString(tones, c.sTone, "|");
  SplitString(marked, c.sPronunciation, "|");
  // The tones and marked readings run in step; the pinyin too unless its repeats were dropped (the
  // name test's record: "hua" for huá and huà).
  const bool pinyinInStep = pinyin.size() == tones.size();
  size_t found = tones.size();
  for (size_t i = 0; i < tones.size() && found == tones.size(); ++i) {
    const bool sameSyllable =
        i < marked.size() ? ParseReading(marked[i]).plain == syllable : pinyinInStep && pinyin[i] == syllable;
    if (tones[i] == tone && sameSyllable) found = i;
  }
  if (found == 0 || found == tones.size()) return;
  const auto toFront = [](std::vector<std::string>& list, size_t i) {
    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i),
                list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  };
  toFront(tones, found);
  if (found < marked.size()) toFront(marked, found);
  if (pinyinInStep) {
    toFront(pinyin, found);
  } else if (const auto it = std::find(pinyin.begin(), pinyin.end(), syllable); it != pinyin.end()) {
    toFront(pinyin, static_cast<size_t>(it - pinyin.begin()));
  }
  c.sPhonetic = JoinStrings(pinyin, "|");
  c.sTone = JoinStrings(tones, "|");
  if (!marked.empty()) c.sPronunciation = JoinStrings(marked, "|");
}

int WordKindPenalty(const PEP_KXNAME& name) {
  int penalty = 0;
  for (const CHARACTER& c : name.chrKxSecondName) {
    if (Present(c) && c.iWordKind == 0) penalty -= 40;
  }
  return penalty;
}

std::string FavourableElements(const std::string& verdict) {
  const std::string mark = "宜补充";
  const size_t begin = verdict.find(mark);
  if (begin == std::string::npos) return {};
  const size_t from = begin + mark.size();
  const size_t end = verdict.find(",忌", from);
  return verdict.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

int BaziBonus(const PEP_KXNAME& name, const std::string& verdict) {
  const std::string favourable = FavourableElements(verdict);
  int bonus = 0;
  const bool g1 = Favoured(favourable, name.chrKxSecondName[0]);
  if (Present(name.chrKxSecondName[1])) {
    const bool g2 = Favoured(favourable, name.chrKxSecondName[1]);
    bonus += (g1 && g2) ? 20 : (!g1 && !g2) ? -20 : -10;
  } else {
    bonus += g1 ? 20 : -20;
  }
  const bool s1 = Favoured(favourable, name.chrKxFamilyName[0]);
  if (Present(name.chrKxFamilyName[1])) {
    const bool s2 = Favoured(favourable, name.chrKxFamilyName[1]);
    bonus += (s1 && s2) ? 5 : (!s1 && !s2) ? -5 : 0;
  } else {
    bonus += s1 ? 5 : -5;
  }
  return bonus;
}

}  // namespace namerules
