// How many real names share a sound, on a small list of names and characters written here: the
// names are counted, per family and apart for the names one tone off; a family that gives no name of
// a sound shares it with none, however many other families do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/builder/FrequencyList.h"
#include "data/builder/RealNames.h"
#include "data/tests/TestTables.h"

namespace {

using databuild::DictRow;
using databuild::kAnyTone;
using databuild::RealNames;

DictRow NameChar(const std::string& ch, const std::string& heard, const std::string& surname = "",
                 bool pool = true) {
  DictRow row;
  row.jt = ch;
  row.heardReadings = heard;
  row.surnameReadings = surname;
  row.inPool = pool;
  return row;
}

// Fourteen names: four 任志X, four 杨伟X and four 杨维X, one 羊 and one 冯; 欧阳修 is a compound
// surname's, 任㐀强 holds a character the dictionary lacks, and 任大哥 and 任先生 are forms of address
// (哥 is no name character, 先生 a common word of the list).
RealNames Fixture() {
  const std::vector<DictRow> dict = {
      NameChar("任", "ren2", "ren2"),   NameChar("杨", "yang2", "yang2"), NameChar("羊", "yang2", "yang2"),
      NameChar("冯", "feng2", "feng2"), NameChar("欧", "ou1", "ou1"),     NameChar("阳", "yang2", "yang2"),
      NameChar("志", "zhi4"),           NameChar("伟", "wei3"),           NameChar("维", "wei2"),
      NameChar("明", "ming2"),          NameChar("强", "qiang2"),         NameChar("军", "jun1"),
      NameChar("华", "hua2"),           NameChar("修", "xiu1"),           NameChar("大", "da4"),
      NameChar("哥", "ge1", "", false), NameChar("先", "xian1"),          NameChar("生", "sheng1"),
  };
  const std::vector<std::string> names = {
      "任志强", "任志明", "任志军", "任志华", "杨伟明", "杨伟强", "杨伟军", "杨伟华", "杨维明",
      "杨维强", "杨维军", "杨维华", "羊明强", "冯明强", "欧阳修", "任㐀强", "任大哥", "任先生",
  };
  return RealNames(names, dict, {"任", "杨", "羊", "冯", "欧", "欧阳"}, {{"先生", 14470}});
}

TEST(RealNames, CountsTheNamesOfAFamilyThatSayAWord) {
  const RealNames names = Fixture();
  EXPECT_EQ(14, names.Names());
  const struct {
    const char* case_;
    std::string last;
    databuild::HeardReading said;
    std::vector<std::string> syllables;
    std::vector<int> tones;
    double sameTones, oneToneOff;
  } cases[] = {
      {"the family's names in the word's tones", "任", {"ren", 2}, {"ren", "zhi"}, {2, 4}, 4, 0},
      // Four 杨伟X say wěi, four 杨维X wéi a tone off.
      {"a tone off apart", "杨", {"yang", 2}, {"yang", "wei"}, {2, 3}, 4, 4},
      // 羊 and 冯 give no wei name, so none of their names share it, though 杨 give many.
      {"per family", "羊", {"yang", 2}, {"yang", "wei"}, {2, 3}, 0, 0},
      {"counted, not estimated", "冯", {"feng", 2}, {"feng", "wei"}, {2, 2}, 0, 0},
      {"the surname a tone off", "任", {"ren", 2}, {"ren", "zhi"}, {4, 4}, 0, 4},
      // A light syllable heard in any tone takes every tone of it.
      {"a syllable in any tone", "杨", {"yang", 2}, {"yang", "wei"}, {2, kAnyTone}, 8, 0},
      // A reading other families say counts none of the family's names, nor does a compound surname.
      {"another reading", "任", {"ren", 4}, {"ren", "zhi"}, {4, 4}, 0, 0},
      {"a compound surname", "阳", {"yang", 2}, {"yang", "xiu"}, {2, 1}, 0, 0},
  };
  for (const auto& c : cases) {
    const auto share = names.AfterSurname(c.last, c.said, c.syllables, c.tones);
    EXPECT_DOUBLE_EQ(c.sameTones, share.sameTones) << c.case_;
    EXPECT_DOUBLE_EQ(c.oneToneOff, share.oneToneOff) << c.case_;
  }
  // As a given pair, whatever the surname: 杨伟强 in the tones, 杨维强 a tone off.
  const auto pair = names.AsGivenPair({"wei", "qiang"}, {3, 2});
  EXPECT_DOUBLE_EQ(1, pair.sameTones);
  EXPECT_DOUBLE_EQ(1, pair.oneToneOff);
  EXPECT_DOUBLE_EQ(0, names.AsGivenPair({"wei", "zhi"}, {3, 4}).sameTones);
}

// The names of people counted are the three-character ones jieba tags as such.
TEST(RealNames, AreTheThirdListsNamesOfPeople) {
  const auto list = databuild::FrequencyList::Load(datacheck::kSourceDir + "tests/frequency_fixture.txt");
  EXPECT_EQ((std::vector<std::string>{"王家卫"}), list.PersonNames());
  EXPECT_EQ(300, list.Uses("王家卫"));
  EXPECT_EQ(50, list.Uses("浮尸"));
  EXPECT_EQ(40, list.Uses("巴东"));  // a place, whatever its part of speech
  EXPECT_EQ(0, list.Uses("没有"));
}

}  // namespace
