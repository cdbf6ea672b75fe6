// How many real people bear a name of a sound, estimated on a small world written here: a surname's
// share of the people times the share of given names beginning with the sound, each generation's list
// weighed by its share of the people, jieba's names beside the lists of the generations born before
// 1990; per family, with every surname said alike, and apart for the names one tone off.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/builder/FrequencyList.h"
#include "data/builder/RealNames.h"
#include "data/tests/TestTables.h"
#include "testing/TempDir.h"

namespace {

using databuild::DictRow;
using databuild::kAnyTone;
using databuild::kPeople;
using databuild::NameStatistics;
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

const std::vector<DictRow>& Dict() {
  static const std::vector<DictRow> dict = {
      NameChar("任", "ren2", "ren2"),
      NameChar("杨", "yang2", "yang2"),
      NameChar("羊", "yang2", "yang2"),
      NameChar("仰", "yang3", "yang3"),
      NameChar("乐", "le4", "yue4|le4"),
      NameChar("欧", "ou1", "ou1"),
      NameChar("阳", "yang2", "yang2"),
      NameChar("志", "zhi4"),
      NameChar("伟", "wei3"),
      NameChar("维", "wei2"),
      NameChar("明", "ming2"),
      NameChar("强", "qiang2"),
      NameChar("媛", "yuan4|yuan2"),
      NameChar("修", "xiu1"),
      NameChar("斯", "si1", "", false),
  };
  return dict;
}

// Half the people born in the 2010s, whose lists are the boys' 志强 and the girls' 伟 and 维明, and
// half in the 1980s, whose lists are the boys' 媛 alone (its two readings) beside jieba's four names
// counted, 任明强, 杨明强, 羊明强 and 任修强 (杨斯明 holds a character outside the pool, 欧阳修 is a
// compound surname's).
NameStatistics Statistics() {
  NameStatistics s;
  s.surnameShares = {{"任", 0.01},   {"杨", 0.02},  {"羊", 0.0001},
                     {"仰", 0.0002}, {"乐", 0.001}, {"欧阳", 0.001}};
  s.birthDecades = {{1980, 0.5}, {2010, 0.5}};
  s.generations = {{2010, true, {"志强"}}, {2010, false, {"伟", "维明"}}, {1980, true, {"媛"}}};
  s.listedNames = {"任明强", "杨明强", "羊明强", "任修强", "杨斯明", "欧阳修"};
  return s;
}

// The share of the people one of jieba's names stands for: a quarter of them, the half of the 1980s
// the lists leave, among its four names.
constexpr double kListedName = 0.25 / 4;

// The share of the given names of the girls' list of the 2010s at `rank` of two.
double Girls2010(int rank) {
  const double first = 1, second = std::pow(2.0, -0.3);
  return 0.5 * 0.5 * (rank == 1 ? first : second) / (first + second);
}

// A case of AfterSurname: the shares of the people expected in the word's tones and a tone off.
struct Case {
  const char* case_;
  std::string last;
  databuild::HeardReading said;
  std::vector<std::string> syllables;
  std::vector<int> tones;
  double sameTones, oneToneOff;
};

// The people of every surname said yáng, which a listener cannot tell apart: 杨's, 羊's and those of
// 欧阳, whose last character says it.
constexpr double kSaidYang = 0.02 + 0.0001 + 0.001;

TEST(RealNames, EstimateThePeopleOfASurnameWhoseGivenNamesBeginWithASound) {
  const RealNames names(Statistics(), Dict(), {"任", "杨", "羊", "仰", "乐", "欧阳", "欧"});
  const Case cases[] = {
      // The 2010s boys' only name, a quarter of the people, after 任's hundredth of them.
      {"the surname's share times the sound's", "任", {"ren", 2}, {"ren", "zhi"}, {2, 4}, 0.01 * 0.25, 0},
      {"a tone off apart",
       "杨",
       {"yang", 2},
       {"yang", "wei"},
       {2, 3},
       kSaidYang * Girls2010(1),
       kSaidYang * Girls2010(2)},
      // 羊伟 is heard as 杨伟 is: the few 羊 count with the many said alike.
      {"a rare surname said as a common one",
       "羊",
       {"yang", 2},
       {"yang", "wei"},
       {2, 3},
       kSaidYang * Girls2010(1),
       kSaidYang * Girls2010(2)},
      // 仰 says yǎng, not yáng: its few are counted alone.
      {"the syllable in another tone",
       "仰",
       {"yang", 3},
       {"yang", "wei"},
       {3, 3},
       0.0002 * Girls2010(1),
       0.0002 * Girls2010(2)},
      // 欧 has no share (the shipped list gives every surname one): one person in twenty thousand.
      {"a surname without a share", "欧", {"ou", 1}, {"ou", "zhi"}, {1, 4}, 0.00005 * 0.25, 0},
      // A light syllable heard in any tone takes every tone of it.
      {"a syllable in any tone",
       "杨",
       {"yang", 2},
       {"yang", "wei"},
       {2, kAnyTone},
       kSaidYang * (Girls2010(1) + Girls2010(2)),
       0},
      {"the surname a tone off", "任", {"ren", 2}, {"ren", "zhi"}, {4, 4}, 0, 0.01 * 0.25},
      // Half of the 1980s' weight is the lists', a quarter the boys' 媛, in each of its readings alike;
      // the other half jieba's names, each alike.
      {"the readings of a character",
       "任",
       {"ren", 2},
       {"ren", "yuan"},
       {2, 4},
       0.01 * 0.125 / 2,
       0.01 * 0.125 / 2},
      {"jieba's names beside the older lists",
       "任",
       {"ren", 2},
       {"ren", "ming"},
       {2, 2},
       0.01 * 3 * kListedName,
       0},
      {"one of jieba's names", "任", {"ren", 2}, {"ren", "xiu"}, {2, 1}, 0.01 * kListedName, 0},
      // A reading other families say counts none of the family's names.
      {"another reading", "乐", {"le", 4}, {"le", "zhi"}, {4, 4}, 0, 0},
      {"its own reading", "乐", {"yue", 4}, {"yue", "zhi"}, {4, 4}, 0.001 * 0.25, 0},
  };
  for (const Case& c : cases) {
    const auto share = names.AfterSurname(c.last, c.said, c.syllables, c.tones);
    EXPECT_NEAR(c.sameTones * kPeople, share.sameTones, 1) << c.case_;
    EXPECT_NEAR(c.oneToneOff * kPeople, share.oneToneOff, 1) << c.case_;
  }
  // As a given pair, whatever the surname: the girls' 维明, and jieba's 明强, which three of its names
  // say; not 修强, which one does: a namesake.
  EXPECT_NEAR(Girls2010(2) * kPeople, names.AsGivenPair({"wei", "ming"}, {2, 2}).sameTones, 1);
  EXPECT_NEAR(Girls2010(2) * kPeople, names.AsGivenPair({"wei", "ming"}, {3, 2}).oneToneOff, 1);
  EXPECT_NEAR(3 * kListedName * kPeople, names.AsGivenPair({"ming", "qiang"}, {2, 2}).sameTones, 1);
  EXPECT_EQ(0, names.AsGivenPair({"xiu", "qiang"}, {1, 2}).sameTones);
  EXPECT_EQ(0, names.AsGivenPair({"wei", "zhi"}, {3, 4}).sameTones);
}

// The tables as the builder reads them, and the rows it stops on.
TEST(RealNames, ReadTheTablesAndStopOnARowOutOfShape) {
  const auto load = [](const std::string& shares, const std::string& given, const std::string& decades) {
    qtv::testing::TempDir dir;
    std::ofstream(dir.File("surname_shares.tsv")) << "# source\nsurname\tper_10000\tbasis\n" << shares;
    std::ofstream(dir.File("given_names.tsv")) << "decade\tsex\trank\tgiven\n" << given;
    std::ofstream(dir.File("birth_decades.tsv")) << "decade\tper_100\n" << decades;
    return databuild::LoadNameStatistics(dir.Path(), {"任明强"});
  };
  const auto read = load("王\t725\tfigure\n", "2010\t男\t1\t子轩\n2010\t男\t2\t浩宇\n", "2010\t13.5\n");
  EXPECT_DOUBLE_EQ(0.0725, read.surnameShares.at("王"));
  EXPECT_DOUBLE_EQ(0.135, read.birthDecades.at(2010));
  ASSERT_EQ(1u, read.generations.size());
  EXPECT_EQ((std::vector<std::string>{"子轩", "浩宇"}), read.generations[0].given);
  EXPECT_TRUE(read.generations[0].male);
  EXPECT_EQ((std::vector<std::string>{"任明强"}), read.listedNames);

  // Each with what the message must say: a share's names the row a maintainer must mend.
  const struct {
    const char* case_;
    std::string shares, given, decades;
    std::string told;
  } broken[] = {
      {"a share that is no number", "王\tmany\tfigure\n", "", "", "row 1 (王): per_10000 is no number"},
      {"a share that is nan", "李\t719\tfigure\n王\tnan\tfigure\n", "", "",
       "row 2 (王): per_10000 is no number"},
      {"an infinite share", "王\tinf\tfigure\n", "", "", "row 1 (王): per_10000 is no number"},
      {"a share of 0", "王\t0\tfigure\n", "", "", "row 1 (王): per_10000 is no share above 0"},
      {"a negative share", "王\t-1\tfigure\n", "", "", "row 1 (王): per_10000 is no number"},
      {"a surname given twice", "王\t725\tfigure\n王\t700\trank\n", "", "",
       "row 2 (王): the surname is given"},
      {"a sex neither 男 nor 女", "", "2010\tM\t1\t子轩\n", "", "sex is 男 or 女"},
      {"a rank given twice", "", "2010\t男\t1\t子轩\n2010\t男\t1\t浩宇\n", "", "rank missing or given twice"},
      {"a gap in the ranks", "", "2010\t男\t1\t子轩\n2010\t男\t3\t浩宇\n", "", "without a gap"},
      {"a decade's share that is no number", "", "", "2010\t\n", "row 1: per_100 is no number"},
  };
  for (const auto& c : broken) {
    try {
      load(c.shares, c.given, c.decades);
      ADD_FAILURE() << c.case_ << ": read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << c.case_ << ": " << e.what();
    }
  }

  // Every surname of the list has a share, published or estimated; the build stops on one without.
  EXPECT_NO_THROW(databuild::CheckEverySurnameHasAShare(read, {"王"}));
  EXPECT_THROW(databuild::CheckEverySurnameHasAShare(read, {"王", "傅"}), std::runtime_error);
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
