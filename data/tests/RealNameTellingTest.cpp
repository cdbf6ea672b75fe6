// What the name test tells of a real name on the shipped name database, by how many people the
// published name statistics say bear its sound: a name many bear is told the word it is heard as or
// near, never refused, however ill the word (a family that chose it knows it well); one few bear keeps
// its refusal or firm telling. A word heard only through another tone of the surname's syllable is
// never refused: told mildly where many bear the name's sound, and a family that fixes that first given
// character gets names; told firmly where few do and the word is one of sex or excretion or a crude
// insult that families know from everyday speech, mildly a bookish one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "core/namerules/RefusedReading.h"
#include "data/tests/TestTables.h"
#include "engine/NameEngine.h"
#include "platform/strings/StringHelpers.h"

namespace {

using datacheck::kDataDir;

// How the name test answers a name, by the kind of what it tells.
enum class Verdict {
  kMild,     // told, mildly (kShared)
  kFirm,     // told, firmly (kNear): a proposal would never hold it
  kRefused,  // refused, as a tease or an ill omen
};

bool GivesVerdict(const namerules::Refusal& told, Verdict verdict) {
  switch (verdict) {
    case Verdict::kMild:
      return told.kind == HeardKind::kShared;
    case Verdict::kFirm:
      return told.kind == HeardKind::kNear;
    case Verdict::kRefused:
      return told.kind == HeardKind::kTease || told.kind == HeardKind::kOmen;
  }
  return false;
}

struct RealNameCase {
  const char* surname;
  const char* given;
  const char* written;  // the characters the name test hears the word in
  const char* word;
  Verdict verdict;
};

class RealNameTellingTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(db_.Open(kDataDir + "/NameResult.db", "", ResultDbKey()));
    words_.SetDb(&db_);
  }

  // The name test's answer on each case, as its report tells it (namerules::FindTelling).
  template <size_t N>
  void ExpectTold(const RealNameCase (&cases)[N]) {
    for (const RealNameCase& c : cases) {
      const std::string name = std::string(c.surname) + c.given;
      const auto told = namerules::FindTelling(words_, c.surname, SplitCharacters(c.given));
      ASSERT_TRUE(told) << name << " is told nothing";
      EXPECT_FALSE(told->unanswered) << name;
      EXPECT_EQ(told->written, c.written) << name;
      EXPECT_EQ(told->word, c.word) << name;
      EXPECT_TRUE(GivesVerdict(*told, c.verdict))
          << name << " told " << told->word << " as kind " << static_cast<int>(told->kind);
    }
  }

  SqliteDbAccess db_{SqliteDbAccess::OpenMode::ReadOnly};
  namerules::BannedWordLookup words_;
};

// Names the evidence of real names knows to be common and an older count (jieba's names of people)
// did not, so that they were refused: a family bearing one is told the word, firmly where the
// word is a no-heir word, a crude one or an everyday word of the strongest themes (无子, 阳痿, 晨勃),
// mildly a rarer one (亡灵, 戮尸) or a tone from it (猪屎, 赌博, 麻风, 妖精). Beside them the names few
// bear: 燕思 is told firmly a tone from 淹死, and 施疆 (尸僵), 霍国 (祸国, too few 霍国X) and 韦菲
// (为非作歹) stay refused. Catches the evidence estimating too few people (a common name refused
// again), or too many (a rare one excused), and a firm word told mildly or the other way.
TEST_F(RealNameTellingTest, ACommonRealNameIsToldNeverRefusedAndOneFewBearKeepsItsVerdict) {
  const RealNameCase cases[] = {
      {"王", "玲", "王玲", "亡灵", Verdict::kMild},
      {"夏", "子涵", "夏子", "瞎子", Verdict::kMild},  // xià zǐ, not the surname's xiā
      {"吴", "子轩", "吴子", "无子", Verdict::kFirm},
      {"龙", "梓涵", "龙梓", "聋子", Verdict::kFirm},
      {"杨", "伟", "杨伟", "阳痿", Verdict::kFirm},
      {"陆", "诗涵", "陆诗", "戮尸", Verdict::kMild},
      {"朱", "诗涵", "朱诗", "猪屎", Verdict::kMild},
      {"陈", "博文", "陈博", "晨勃", Verdict::kFirm},
      {"马", "峰", "马峰", "麻风", Verdict::kMild},
      {"姚", "静", "姚静", "妖精", Verdict::kMild},
      {"杜", "博文", "杜博", "赌博", Verdict::kMild},
      {"燕", "思文", "燕思", "淹死", Verdict::kFirm},
      {"施", "疆", "施疆", "尸僵", Verdict::kRefused},
      {"霍", "国", "霍国", "祸国", Verdict::kRefused},
      {"韦", "菲", "韦菲", "为非作歹", Verdict::kRefused},
  };
  ExpectTold(cases);
}

// A word heard only through another tone of the surname's syllable (夏 xià for 瞎 xiā, 姚 yáo for 妖
// yāo) is no word the family's name says where many real names share the name's sound: it is told
// mildly, and the first given character fixed is no clash, the request proposing names that hold it.
// So is a word of death or bodily defects where few do (鄢诗涵 beside 验尸, 刘芷萱 beside 六指), which a
// listener hears as a name first. A word of sex or excretion, or a crude insult, in a name few bear is
// what a listener hears, and is told firmly, never praised: 卢管 beside 撸管, 姬院 beside 妓院 and 边秘
// beside 便秘 (which the proposals keep a tone from), 沈京病 beside 神经病 (a whole name, 沈 shěn for 神
// shén); but mildly a bookish word no child knows (叶和平 beside 野合), in a reading only some of the
// surname's families say (蔚榭 wèi xiè beside 猥亵, where most say yù) and across a compound surname,
// which a listener hears whole (端木洙 beside 母猪). Catches a tone off on the surname refused, or told
// firmly where many bear the sound, which would make every family of the surname lose the character,
// a crude word praised and a bookish one told firmly. The fixed characters the engine's tests and
// tests/fixed_checks.tsv already ask (夏子, 伍赖, 姚静, 杜博, 左爱, 卢管) are told here only; 沈京 comes a
// tone from 神经, an insult the proposals keep away from and the name test tells nothing of.
TEST_F(RealNameTellingTest, AToneOffOnTheSurnameIsNeverRefusedAndFirmOnlyForACrudeWordFewShare) {
  const RealNameCase cases[] = {
      {"夏", "梓萱", "夏梓", "瞎子", Verdict::kMild}, {"姚", "静怡", "姚静", "妖精", Verdict::kMild},
      {"杜", "博", "杜博", "赌博", Verdict::kMild},   {"马", "锋", "马锋", "麻风", Verdict::kMild},
      {"伍", "赖", "伍赖", "无赖", Verdict::kMild},   {"鄢", "诗涵", "鄢诗", "验尸", Verdict::kMild},
      {"刘", "芷萱", "刘芷", "六指", Verdict::kMild}, {"卢", "管", "卢管", "撸管", Verdict::kFirm},
      {"姬", "院", "姬院", "妓院", Verdict::kFirm},   {"沈", "京病", "沈京病", "神经病", Verdict::kFirm},
      {"边", "秘", "边秘", "便秘", Verdict::kFirm},   {"蔚", "榭", "蔚榭", "猥亵", Verdict::kMild},
      {"端木", "洙", "木洙", "母猪", Verdict::kMild}, {"叶", "和平", "叶和", "野合", Verdict::kMild},
  };
  ExpectTold(cases);

  constexpr size_t kGroupsPerPage = 5;  // as the window's result list
  constexpr size_t kNamesOfAnOrdinaryChoice = 20;
  const struct {
    const char* surname;
    const char* fixed;
    bool boy;
  } requests[] = {{"马", "锋", true}, {"沈", "京", false}};
  CNameEngine engine;  // one engine for every request, as the window keeps it
  ASSERT_TRUE(engine.SetDbAccess(&db_));
  for (const auto& r : requests) {
    for (const bool curated : {true, false}) {
      const std::string what = std::string(r.surname) + r.fixed + "？" + (curated ? " curated" : " all");
      TOVIN_USER_INFO request;
      request.sFamilyName = r.surname;
      request.sSecondName = std::string(r.fixed) + "？";
      request.iNameNum = 2;
      request.bSex = r.boy;
      request.bTackCareNNc = true;
      request.bUseNameLevel = curated;
      std::vector<TOVIN_GROUP> page = engine.SetUserTQInfo(request);
      EXPECT_FALSE(engine.LastFixedCharClash())
          << what << " clashes as " << engine.LastFixedCharClash()->word;
      page.resize(std::min(page.size(), kGroupsPerPage));
      engine.GetShowNameByPage(page);
      size_t names = 0;
      for (const TOVIN_GROUP& g : page) {
        for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
          EXPECT_EQ(name.sNameStr.rfind(r.fixed, 0), 0u) << what << ": " << name.sNameStr;
          ++names;
        }
      }
      EXPECT_GE(names, kNamesOfAnOrdinaryChoice) << what;
    }
  }
}

// How often the name test refuses, or tells firmly, the names real people bear: the hundred commonest
// surnames with every given name of the commonest given names of each decade since the 1950s
// (tables/given_names.tsv, some 57,000 names). A family is refused at most one such name in 400, and
// refused it or told firmly to choose another at most one in 200; the words still refused are those a
// family hears plainly (龚沐阳 as 公墓, 史丹 as 屎蛋).
TEST_F(RealNameTellingTest, FewOfTheNamesRealPeopleBearAreRefusedOrToldFirmly) {
  constexpr size_t kCommonSurnames = 100;
  constexpr double kMostRefused = 0.0025, kMostRefusedOrFirm = 0.005;
  std::vector<std::string> surnames, given;
  for (const auto& row : datacheck::ReadTable(datacheck::kSourceDir + "tables/surnames.tsv"))
    if (surnames.size() < kCommonSurnames) surnames.push_back(row.at("surname"));
  for (const auto& row : datacheck::ReadTable(datacheck::kSourceDir + "tables/given_names.tsv"))
    if (std::find(given.begin(), given.end(), row.at("given")) == given.end())
      given.push_back(row.at("given"));
  ASSERT_GT(surnames.size() * given.size(), 50000u);
  size_t names = 0, refused = 0, firm = 0;
  for (const std::string& surname : surnames)
    for (const std::string& name : given) {
      ++names;
      const auto told = namerules::FindTelling(words_, surname, SplitCharacters(name));
      ASSERT_FALSE(told && told->unanswered) << surname << name;
      if (told && GivesVerdict(*told, Verdict::kRefused)) ++refused;
      if (told && GivesVerdict(*told, Verdict::kFirm)) ++firm;
    }
  EXPECT_LE(refused, kMostRefused * names) << refused << " of " << names << " refused";
  EXPECT_LE(refused + firm, kMostRefusedOrFirm * names) << refused + firm << " of " << names;
}

}  // namespace
