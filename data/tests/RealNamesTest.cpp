// How many real names share a sound, on a small list of names and characters written here: the
// estimate is smooth (a surname's names times the share of first given characters that say the
// rest), counted per family and apart for the names one tone off.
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

DictRow NameChar(const std::string& ch, const std::string& heard, const std::string& surname = "") {
  DictRow row;
  row.jt = ch;
  row.heardReadings = heard;
  row.surnameReadings = surname;
  return row;
}

// Fourteen names: four 任志X, four 杨伟X and four 杨维X, one 羊 and one 冯; 欧阳修 is a compound
// surname's, and 任㐀强 holds a character the dictionary lacks.
RealNames Fixture() {
  const std::vector<DictRow> dict = {
      NameChar("任", "ren2", "ren2"),   NameChar("杨", "yang2", "yang2"), NameChar("羊", "yang2", "yang2"),
      NameChar("冯", "feng2", "feng2"), NameChar("欧", "ou1", "ou1"),     NameChar("阳", "yang2", "yang2"),
      NameChar("志", "zhi4"),           NameChar("伟", "wei3"),           NameChar("维", "wei2"),
      NameChar("明", "ming2"),          NameChar("强", "qiang2"),         NameChar("军", "jun1"),
      NameChar("华", "hua2"),           NameChar("修", "xiu1"),
  };
  const std::vector<std::string> names = {
      "任志强", "任志明", "任志军", "任志华", "杨伟明", "杨伟强", "杨伟军", "杨伟华",
      "杨维明", "杨维强", "杨维军", "杨维华", "羊明强", "冯明强", "欧阳修", "任㐀强",
  };
  return RealNames(names, dict, {"任", "杨", "羊", "冯", "欧", "欧阳"});
}

TEST(RealNames, EstimatesTheNamesOfAFamilyThatSayAWord) {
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
      // 4 任 names × 4 of 14 first characters zhi4.
      {"the family's names in the word's tones", "任", {"ren", 2}, {"ren", "zhi"}, {2, 4}, 4.0 * 4 / 14, 0},
      // 8 杨 × 4 wei3, and × 4 wei2 a tone off; 羊, a family of one name, says the same far less.
      {"a tone off apart", "杨", {"yang", 2}, {"yang", "wei"}, {2, 3}, 8.0 * 4 / 14, 8.0 * 4 / 14},
      {"per family", "羊", {"yang", 2}, {"yang", "wei"}, {2, 3}, 1.0 * 4 / 14, 1.0 * 4 / 14},
      // No 冯维 at all, yet 冯 names share what first characters say: the estimate is smooth.
      {"smooth", "冯", {"feng", 2}, {"feng", "wei"}, {2, 2}, 1.0 * 4 / 14, 1.0 * 4 / 14},
      // A surname a tone from the word's first syllable: every name is a tone off at least.
      {"the surname a tone off", "任", {"ren", 2}, {"ren", "zhi"}, {4, 4}, 0, 4.0 * 4 / 14},
      // A light syllable heard in any tone takes every tone of it.
      {"a syllable in any tone", "杨", {"yang", 2}, {"yang", "wei"}, {2, kAnyTone}, 8.0 * 8 / 14, 0},
      // A reading other families say counts none of the family's names, nor does a compound surname.
      {"another reading", "任", {"ren", 4}, {"ren", "zhi"}, {4, 4}, 0, 0},
      {"a compound surname", "阳", {"yang", 2}, {"yang", "xiu"}, {2, 1}, 0, 0},
  };
  for (const auto& c : cases) {
    const auto share = names.AfterSurname(c.last, c.said, c.syllables, c.tones);
    EXPECT_NEAR(c.sameTones, share.sameTones, 1e-9) << c.case_;
    EXPECT_NEAR(c.oneToneOff, share.oneToneOff, 1e-9) << c.case_;
  }
  // As a given pair: 14 names × 4/14 first characters zhi4 × 5/14 second characters qiang2.
  const auto pair = names.AsGivenPair({"zhi", "qiang"}, {4, 2});
  EXPECT_NEAR(14.0 * 4 / 14 * 5 / 14, pair.sameTones, 1e-9);
}

// The names of people the estimate reads are the three-character ones jieba tags as such.
TEST(RealNames, AreTheThirdListsNamesOfPeople) {
  const auto list = databuild::FrequencyList::Load(datacheck::kSourceDir + "tests/frequency_fixture.txt");
  EXPECT_EQ((std::vector<std::string>{"王家卫"}), list.PersonNames());
  EXPECT_EQ(300, list.Uses("王家卫"));
  EXPECT_EQ(50, list.Uses("浮尸"));
  EXPECT_EQ(40, list.Uses("巴东"));  // a place, whatever its part of speech
  EXPECT_EQ(0, list.Uses("没有"));
}

}  // namespace
