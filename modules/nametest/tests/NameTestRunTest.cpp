// The test run of one name through the host: the requests, the notices around them, the records
// reset between names, and why a run has no report.
#include <gtest/gtest.h>

#include "interfaces/account/testing/StubPlayer.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "modules/nametest/NameTestRun.h"

namespace {

using nametest::Outcome;

// An API that answers the two requests from fixed records (or refuses), and the dictionary's strokes
// of every character but those it lacks, recording what it was asked.
class FakeApi : public shell::testing::StubApiFacader {
public:
  // Records every id. For a strokes request, each input character gets one entry whose sCharacter
  // stays empty when lacks contains it; an empty entry marks a character the dictionary lacks.
  bool Call(int id, IAstroData* in, IAstroData* out) override {
    calls.push_back(id);
    if (id == nametest::kStrokesApi) {
      if (!hasDictionary) return false;
      auto* list = static_cast<SP_CHARACTER_LIST*>(out);
      for (const std::string& ch : static_cast<SP_CHARACTER_PARAM*>(in)->vecCharacter) {
        SIMPLE_CHARACTER entry;
        if (lacks.find(ch) == std::string::npos) entry.sCharacter = ch;
        list->vecSimpleCharacter.push_back(entry);
      }
      return true;
    }
    // Any other request records the name. The plate request always succeeds and copies plate; the
    // explanation request fails when answers is false.
    asked = *static_cast<PEP_NAME*>(in);
    if (id == nametest::kPlateApi) *static_cast<NT_PLATE_INFO*>(out) = plate;
    if (id == nametest::kExplainApi) {
      if (!answers) return false;
      *static_cast<NT_EXPLAIN_INFO*>(out) = explain;
    }
    return true;
  }
  std::vector<int> calls;
  PEP_NAME asked;
  NT_PLATE_INFO plate;
  NT_EXPLAIN_INFO explain;
  bool answers = true;
  std::string lacks;  // the characters the dictionary has no entry for
  bool hasDictionary = true;
};

class Host : public shell::testing::StubAstroContext {
public:
  // Both hooks write to one log, so a test can check the order of events and notices together.
  std::intptr_t ReportEvent(int id) override {
    log.push_back(id);
    return 0;
  }
  std::intptr_t NotifyMainWnd(int code) override {
    log.push_back(code);
    return 1;
  }
  bool GetAstroApi(IAstroApiFacader** out) override {
    if (!hasApi) return false;
    *out = &api;
    return true;
  }
  bool GetPlayer(IPlayer** out) override {
    if (!hasPlayer) return false;
    *out = &player;
    return true;
  }
  FakeApi api;
  account::testing::StubPlayer player;
  // Cleared flags make the getters answer false, standing for a host without the API or without an
  // account client.
  bool hasApi = true, hasPlayer = true;
  std::vector<int> log;
};

PEP_NAME Name(const char* surname, const char* given) {
  PEP_NAME n;
  n.sFamilyName = surname;
  n.sSecondName = given;
  return n;
}

// Only the first dash splits: "王-小-明" gives "王" and "小-明", and either side may be empty. Without a
// dash the call answers false and leaves out as it was.
TEST(SplitPersonName, SplitsAtTheFirstDash) {
  const struct {
    const char* full;
    bool ok;
    const char* surname;
    const char* given;
  } cases[] = {
      {"张-三", true, "张", "三"},       {"欧阳-娜娜", true, "欧阳", "娜娜"},
      {"王-小-明", true, "王", "小-明"}, {"-三", true, "", "三"},
      {"张-", true, "张", ""},           {"-", true, "", ""},
      {"张三", false, "旧", "名"},       {"", false, "旧", "名"},
  };
  for (const auto& c : cases) {
    // The out name is prefilled, so the false cases can show that it stays untouched.
    PEP_NAME out = Name("旧", "名");
    EXPECT_EQ(nametest::SplitPersonName(c.full, out), c.ok) << c.full;
    EXPECT_EQ(out.sFamilyName, c.surname) << c.full;
    EXPECT_EQ(out.sSecondName, c.given) << c.full;
  }
}

TEST(RunNameTest, AsksForThePlateThenTheExplanationBetweenTheNotices) {
  Host host;
  host.api.explain.vecFivePatternExp = {TITLE_EXP("13", "吉")};
  host.api.plate.five_pattern_nums.iRenPatternNum = 13;
  NT_PLATE_INFO plate;
  NT_EXPLAIN_INFO explain;
  std::string unknown;
  EXPECT_EQ(nametest::RunNameTest(&host, Name("张", "三"), plate, explain, unknown), Outcome::kReport);
  // Only the two requests, plate first; the dictionary is not asked when the explanation answers.
  EXPECT_EQ(host.api.calls, (std::vector<int>{2001, 2002}));
  EXPECT_EQ(host.api.asked.sFamilyName, "张");
  EXPECT_EQ(host.api.asked.sSecondName, "三");
  // The report event comes first, then the two notices.
  EXPECT_EQ(host.log, (std::vector<int>{0x3000001, 0x10000002, 0x10000005}));
  EXPECT_EQ(plate.five_pattern_nums.iRenPatternNum, 13);
  ASSERT_EQ(explain.vecFivePatternExp.size(), 1u);
}

TEST(RunNameTest, NothingOfTheEarlierNameSurvivesANewRun) {
  Host host;
  NT_PLATE_INFO plate;
  plate.pep_kxname.chrKxFamilyName[0].sCharacter = "张";
  plate.five_pattern_nums.iTianPatternNum = 9;
  NT_EXPLAIN_INFO explain;
  // Each field holds an earlier name's value; after the run all must be empty again, the tian
  // number must be −1 rather than 0, and unknown must be emptied.
  explain.iThScore = 5;  // the peach index of the earlier name
  explain.dGejuScore = 80;
  explain.iBzAddOrMinus = 3;
  explain.strNameComments = "旧的评语";
  host.api.explain.vecFivePatternExp = {TITLE_EXP("7", "吉")};  // answers without a peach index
  std::string unknown = "龘";
  nametest::RunNameTest(&host, Name("李", "四"), plate, explain, unknown);
  EXPECT_EQ(explain.iThScore, 0);
  EXPECT_EQ(explain.dGejuScore, 0);
  EXPECT_EQ(explain.iBzAddOrMinus, 0);
  EXPECT_EQ(explain.strNameComments, "");
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sCharacter, "");
  EXPECT_EQ(plate.five_pattern_nums.iTianPatternNum, -1);
  EXPECT_EQ(unknown, "");
}

// Why there is no report: no service, nobody logged in, no answer, or a Chinese character of the
// name the dictionary lacks, which is the reason whoever is logged in (the family can only mend the
// name) and is named.
TEST(RunNameTest, TellsWhyThereIsNoReport) {
  // Login only matters after a refusal: an answer with nobody logged in still reports. A lacked
  // character is named whatever the login state. With two lacked characters, the first in the name
  // wins, not the first in lacks. A lacked non-Chinese letter, or a dictionary that cannot be
  // asked, gives kNoAnswer.
  const struct {
    const char* what;
    bool hasApi, answers, hasPlayer;
    int login;
    const char* given;
    const char* lacks;
    bool hasDictionary;
    Outcome expected;
    const char* unknown;
  } cases[] = {
      {"no API object", false, true, true, 1, "三", "", true, Outcome::kNoService, ""},
      {"refused, nobody logged in", true, false, true, 0, "三", "", true, Outcome::kNotLoggedIn, ""},
      {"refused, no account client", true, false, false, 1, "三", "", true, Outcome::kNotLoggedIn, ""},
      {"refused while logged in", true, false, true, 1, "三", "", true, Outcome::kNoAnswer, ""},
      {"answered, nobody logged in", true, true, true, 0, "三", "", true, Outcome::kReport, ""},
      {"a rare character, logged in", true, false, true, 1, "龘", "龘", true, Outcome::kUnknownCharacter,
       "龘"},
      {"a rare character, nobody logged in", true, false, true, 0, "龘", "龘", true,
       Outcome::kUnknownCharacter, "龘"},
      {"the first of two the dictionary lacks", true, false, true, 1, "𠀾龘", "龘𠀾", true,
       Outcome::kUnknownCharacter, "𠀾"},
      {"a letter is no Chinese character", true, false, true, 1, "A", "A", true, Outcome::kNoAnswer, ""},
      {"the dictionary cannot be asked", true, false, true, 1, "龘", "龘", false, Outcome::kNoAnswer, ""},
  };
  for (const auto& c : cases) {
    // A fresh host per case keeps the logs and settings from carrying over.
    Host host;
    host.hasApi = c.hasApi;
    host.api.answers = c.answers;
    host.api.lacks = c.lacks;
    host.api.hasDictionary = c.hasDictionary;
    host.hasPlayer = c.hasPlayer;
    host.player.login = c.login;
    host.api.explain.vecFivePatternExp = {TITLE_EXP("1", "吉")};
    NT_PLATE_INFO plate;
    NT_EXPLAIN_INFO explain;
    // unknown starts non-empty to show that every run either clears it or sets the lacked
    // character.
    std::string unknown = "旧";
    EXPECT_EQ(nametest::RunNameTest(&host, Name("张", c.given), plate, explain, unknown), c.expected)
        << c.what;
    EXPECT_EQ(unknown, c.unknown) << c.what;
    // Checked in every case, including the ones with no API.
    EXPECT_EQ(host.log.back(), 0x10000005) << c.what << ": the finished notice always follows";
  }
  NT_PLATE_INFO plate;
  NT_EXPLAIN_INFO explain;
  std::string unknown;
  // A null host answers kNoService without using the context.
  EXPECT_EQ(nametest::RunNameTest(nullptr, Name("张", "三"), plate, explain, unknown), Outcome::kNoService);
}

}  // namespace
