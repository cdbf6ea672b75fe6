/*
 * Checks the scoring rules on name records built in memory, with no database. Name fills a
 * PEP_KXNAME from Ch values, and each test compares one rule's result with expected numbers: the
 * element of a pattern number, the shape code, the tone value and its points, the cost of uncommon
 * given characters, the favourable elements and their bonus, and the reordering of a character's
 * readings.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/namerules/NameRules.h"

using namespace namerules;

namespace {

// One character's dictionary data as far as the rules read it.
struct Ch {
  // Kind defaults to 1, which the penalty test treats as a common character; 0 marks an uncommon
  // one.
  Ch(std::string t = "", std::string to = "", std::string r = "", std::string e = "", int k = 1)
      : text(std::move(t)), tone(std::move(to)), reading(std::move(r)), element(std::move(e)), kind(k) {}
  std::string text, tone, reading, element;
  int kind;
};

// Surname characters fill the family slots in order and given characters fill the given slots; any
// slot not named keeps the record's default, which the rules read as empty.
PEP_KXNAME Name(const std::vector<Ch>& surname, const std::vector<Ch>& given) {
  PEP_KXNAME name;
  // Only the five fields the rules read are copied; the marked pinyin is set only by the reading
  // test.
  const auto fill = [](CHARACTER& slot, const Ch& c) {
    slot.sCharacter = c.text;
    slot.sTone = c.tone;
    slot.sPhonetic = c.reading;
    slot.sFiveElement = c.element;
    slot.iWordKind = c.kind;
  };
  for (size_t i = 0; i < surname.size(); ++i) fill(name.chrKxFamilyName[i], surname[i]);
  for (size_t i = 0; i < given.size(); ++i) fill(name.chrKxSecondName[i], given[i]);
  return name;
}

}  // namespace

TEST(NameRules, ElementOfAPatternNumberFollowsItsLastDigit) {
  // Numbers ending in 1–2 give 木, 3–4 火, 5–6 土, 7–8 金 and 9–0 水. Zero and the negative numbers
  // tried give 水, and 81, ending in 1, gives 木.
  const std::pair<int, const char*> cases[] = {{1, "木"},  {12, "木"}, {3, "火"},  {24, "火"}, {15, "土"},
                                               {6, "土"},  {7, "金"},  {38, "金"}, {9, "水"},  {10, "水"},
                                               {20, "水"}, {0, "水"},  {-2, "水"}, {-7, "水"}, {81, "木"}};
  for (const auto& [number, element] : cases) EXPECT_EQ(NumberElementText(number), element) << number;
}

// The codes are 1, 2 and 5 for a one-character surname with one, two or three given characters,
// and 3, 4 and 6 for a two-character surname.
TEST(NameRules, ShapeFollowsTheFilledSlots) {
  const Ch c{"字", "1", "zi", "金"};
  const Ch missing{};  // a character the dictionary lacks leaves its slot empty
  EXPECT_EQ(NameShape(Name({c}, {c})), 1);
  EXPECT_EQ(NameShape(Name({c}, {c, c})), 2);
  EXPECT_EQ(NameShape(Name({c}, {c, c, c})), 5);
  EXPECT_EQ(NameShape(Name({c, c}, {c})), 3);
  EXPECT_EQ(NameShape(Name({c, c}, {c, c})), 4);
  EXPECT_EQ(NameShape(Name({c, c}, {c, c, c})), 6);
  // An empty second surname slot counts as a one-character surname, so this name is shaped like
  // one surname character with two given characters.
  EXPECT_EQ(NameShape(Name({c, missing}, {c, c})), 2);
}

TEST(NameRules, ToneValueAndItsPoints) {
  struct Case {
    const char* what;
    PEP_KXNAME name;
    // Each expected value is written as two addends, a tone part and a shared-sound part, the two
    // things each case's label describes.
    int value;
  } cases[] = {
      {"one + one, same tone and reading", Name({{"李", "3", "li"}}, {{"理", "3", "li"}}), 1 + 1},
      {"one + one, same initial only", Name({{"张", "1", "zhang|chang"}}, {{"志", "4", "zhi"}}), 2 + 2},
      {"one + one, nothing shared", Name({{"王", "2", "wang"}}, {{"静", "4", "jing"}}), 2 + 3},
      {"three tones, initials zh zh zh",
       Name({{"张", "1", "zhang"}}, {{"智", "4", "zhi"}, {"哲", "2", "zhe"}}), 2 + 1},
      {"one tone, no shared sound", Name({{"王", "2", "wang"}}, {{"明", "2", "ming"}, {"阳", "2", "yang"}}),
       0 + 3},
      {"one tone, given characters rhyme",
       Name({{"王", "2", "wang"}}, {{"明", "2", "ming"}, {"玲", "2", "ling"}}), 0 + 2},
      {"two-character surname compares its second",
       Name({{"欧", "1", "ou"}, {"阳", "2", "yang"}}, {{"明", "2", "ming"}, {"轩", "1", "xuan"}}), 1 + 3},
      {"the first reading and tone of each count",
       Name({{"单", "4|1", "shan|dan"}}, {{"善", "4", "shan"}, {"水", "3", "shui"}}), 1 + 1},
      {"a third given character is not looked at",
       Name({{"王", "2", "wang"}}, {{"明", "2", "ming"}, {"阳", "2", "yang"}, {"光", "1", "guang"}}), 0 + 3},
  };
  for (const Case& c : cases) EXPECT_EQ(ToneValue(c.name), c.value) << c.what;

  // Values 1 to 5 map to −3, −2, −1, 1 and 3, and a value outside that range scores nothing.
  const std::pair<int, int> points[] = {{1, -3}, {2, -2}, {3, -1}, {4, 1}, {5, 3}, {0, 0}, {6, 0}};
  for (const auto& [value, bonus] : points) EXPECT_EQ(ToneBonus(value), bonus) << value;
}

TEST(NameRules, UncommonGivenCharactersCostFortyEach) {
  const Ch common{"明", "2", "ming", "火", 1}, rare{"犇", "1", "ben", "金", 0};
  // The surname's kind is ignored even when it is uncommon, and each uncommon given character
  // costs 40, so three cost −120.
  EXPECT_EQ(WordKindPenalty(Name({rare}, {common, common})), 0);  // the surname is not counted
  EXPECT_EQ(WordKindPenalty(Name({common}, {rare, common})), -40);
  EXPECT_EQ(WordKindPenalty(Name({common}, {rare, rare, rare})), -120);
  EXPECT_EQ(WordKindPenalty(Name({common}, {Ch{}, rare})), -40);  // an empty slot costs nothing
}

TEST(NameRules, EightCharactersBonus) {
  const std::string verdict = "命主日干五行为甲木,八字偏弱,属于身弱格局,顺扶助,宜补充木火,忌金水土";
  // The favourable elements are the ones named after 宜补充, up to the next comma; a verdict without
  // that phrase yields an empty string.
  EXPECT_EQ(FavourableElements(verdict), "木火");
  EXPECT_EQ(FavourableElements("宜补充金水"), "金水");
  EXPECT_EQ(FavourableElements("八字平和"), "");

  const Ch wood{"林", "2", "lin", "木"}, fire{"炎", "2", "yan", "火"}, earth{"坤", "1", "kun", "土"},
      unknown{"", "", "", ""};
  struct Case {
    const char* what;
    PEP_KXNAME name;
    int bonus;
  } cases[] = {
      {"given one favourable of two, surname favourable", Name({wood}, {fire, earth}), -10 + 5},
      {"given both favourable", Name({earth}, {wood, fire}), 20 - 5},
      {"given neither", Name({wood}, {earth, earth}), -20 + 5},
      {"one given character, favourable", Name({earth}, {fire}), 20 - 5},
      {"one given character, not favourable", Name({earth}, {earth}), -20 - 5},
      {"two surname characters, one favourable", Name({wood, earth}, {wood, fire}), 20 + 0},
      {"two surname characters, both", Name({wood, fire}, {fire}), 20 + 5},
      {"two surname characters, neither", Name({earth, earth}, {earth}), -20 - 5},
      {"a third given character is not looked at", Name({wood}, {fire, fire, earth}), 20 + 5},
      {"a character without dictionary data is never favourable", Name({unknown}, {fire}), 20 - 5},
  };
  for (const Case& c : cases) EXPECT_EQ(BaziBonus(c.name, verdict), c.bonus) << c.what;
  // With no favourable elements named, wood and fire both count as unfavourable: −20 for the given
  // character and −5 for the surname.
  EXPECT_EQ(BaziBonus(Name({wood}, {fire}), "八字平和"), -25);
}

// A reading put first moves with its tone and marked form, in the engine's record (every reading, in
// step) and the name test's (the pinyin without its repeats: "hua" for huá and huà); a reading the
// character lacks changes nothing.
TEST(NameRules, AReadingPutFirstKeepsTheListsInStep) {
  const struct {
    const char* what;
    const char *pinyin, *tone, *marked;  // before
    const char *syllable, *toneOf;       // the reading put first
    const char *pinyinAfter, *toneAfter, *markedAfter;
  } cases[] = {
      {"in step", "hua|hua", "2|4", "huá|huà", "hua", "4", "hua|hua", "4|2", "huà|huá"},
      {"repeats dropped", "hua", "2|4", "huá|huà", "hua", "4", "hua", "4|2", "huà|huá"},
      {"another syllable", "pu|piao|po", "3|2|4", "pǔ|piáo|pò", "piao", "2", "piao|pu|po", "2|3|4",
       "piáo|pǔ|pò"},
      {"no marked forms", "le|yue", "4|4", "", "yue", "4", "yue|le", "4|4", ""},
      {"already first", "yue|le", "4|4", "yuè|lè", "yue", "4", "yue|le", "4|4", "yuè|lè"},
      {"not its reading", "zhang", "1", "zhāng", "zhang", "3", "zhang", "1", "zhāng"},
  };
  for (const auto& c : cases) {
    CHARACTER ch;
    ch.sPhonetic = c.pinyin;
    ch.sTone = c.tone;
    ch.sPronunciation = c.marked;
    // The matching syllable and tone move to the front and the other readings keep their order, as
    // with pu|piao|po becoming piao|pu|po. A syllable with no matching tone leaves all three
    // fields unchanged.
    ReadFirstAs(ch, c.syllable, c.toneOf);
    EXPECT_EQ(ch.sPhonetic, c.pinyinAfter) << c.what;
    EXPECT_EQ(ch.sTone, c.toneAfter) << c.what;
    EXPECT_EQ(ch.sPronunciation, c.markedAfter) << c.what;
  }
}
