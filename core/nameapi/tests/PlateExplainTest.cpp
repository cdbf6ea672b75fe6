// The plate, the explanation lists and scores, the short score and the stroke lookup on the
// fixture database.
#include <gtest/gtest.h>

#include "core/nameapi/tests/NameApiFixture.h"
#include "interfaces/shell/IAstroApiFacader.h"

namespace {

std::vector<std::string> Titles(const std::vector<TITLE_EXP>& items) {
  std::vector<std::string> titles;
  for (const TITLE_EXP& item : items) titles.push_back(item.sTitle);
  return titles;
}

std::vector<std::string> Texts(const std::vector<TITLE_EXP>& items) {
  std::vector<std::string> texts;
  for (const TITLE_EXP& item : items) texts.push_back(item.sExplain);
  return texts;
}

using Texts_ = std::vector<std::string>;

}  // namespace

TEST_F(NameApiTest, PlateOfAName) {
  PEP_NAME in = Name("张", "明轩");
  NT_PLATE_INFO plate;
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate));
  const CHARACTER& zhang = plate.pep_kxname.chrKxFamilyName[0];
  EXPECT_EQ(zhang.sCharacter, "张");
  EXPECT_EQ(zhang.sTraditChar, "張");
  EXPECT_EQ(zhang.iWordCount, 11);
  EXPECT_EQ(zhang.iJtWordCount, 7);
  EXPECT_EQ(zhang.sFiveElement, "火");
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[1].iWordCount, -1);
  EXPECT_EQ(plate.pep_kxname.chrKxSecondName[1].sCharacter, "轩");
  EXPECT_EQ(plate.pep_kxname.chrKxSecondName[2].sCharacter, "");
  const FIVE_PATTERN_NUMS& n = plate.five_pattern_nums;
  EXPECT_EQ((std::vector<int>{n.iTianPatternNum, n.iRenPatternNum, n.iDiPatternNum, n.iWaiPatternNum,
                              n.iZongPatternNum}),
            (std::vector<int>{12, 19, 18, 11, 29}));
  EXPECT_EQ((Texts_{n.sTianPatternFiveE, n.sRenPatternFiveE, n.sDiPatternFiveE, n.sWaiPatternFiveE,
                    n.sZongPatternFiveE}),
            (Texts_{"木", "水", "金", "木", "水"}));

  // The pattern request gives the same numbers on their own; a stale output is replaced.
  FIVE_PATTERN_NUMS alone;
  alone.sDiPatternFiveE = "stale";
  ASSERT_TRUE(api_.Call(kApiFivePatternNums, &in, &alone));
  EXPECT_EQ(alone.ToJson(), n.ToJson());

  // A two-character surname, and a character the dictionary lacks.
  PEP_NAME compound = Name("公孙", "文");
  NT_PLATE_INFO second;
  ASSERT_TRUE(api_.Call(kApiNamePlate, &compound, &second));
  EXPECT_EQ(second.five_pattern_nums.iTianPatternNum, 13);
  EXPECT_EQ(second.five_pattern_nums.iRenPatternNum, 16);
  EXPECT_EQ(second.five_pattern_nums.iDiPatternNum, 8);
  EXPECT_EQ(second.five_pattern_nums.iWaiPatternNum, 5);
  EXPECT_EQ(second.five_pattern_nums.iZongPatternNum, 20);
}

// A character without a stroke count cannot be scored: every request that scores a name refuses it
// and leaves its output as it was, wherever the character stands.
TEST_F(NameApiTest, NameWithACharacterTheDictionaryLacksIsRefused) {
  for (PEP_NAME name : {Name("张", "囧明"), Name("张", "明囧"), Name("囧", "明"), Name("张囧", "明")}) {
    const std::string what = name.sFamilyName + "-" + name.sSecondName;
    NT_PLATE_INFO plate;
    plate.five_pattern_nums.iRenPatternNum = 77;
    EXPECT_FALSE(api_.Call(kApiNamePlate, &name, &plate)) << what;
    EXPECT_EQ(plate.five_pattern_nums.iRenPatternNum, 77) << what;
    NT_EXPLAIN_INFO explain;
    EXPECT_FALSE(api_.Call(kApiNameExplain, &name, &explain)) << what;
    EXPECT_TRUE(explain.vecFivePatternExp.empty()) << what;
    FIVE_PATTERN_NUMS nums;
    EXPECT_FALSE(api_.Call(kApiFivePatternNums, &name, &nums)) << what;
    EXPECT_EQ(nums.iRenPatternNum, -1) << what;
    Json::Value json = "untouched";
    EXPECT_FALSE(api_.CallJson(kApiNameExplain, name.ToJson(), json)) << what;
    EXPECT_EQ(json, "untouched") << what;
  }
}

TEST_F(NameApiTest, ExplanationOfTheWorkedExample) {
  PEP_NAME in = Name("张", "明轩");
  NT_EXPLAIN_INFO e;
  ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e));
  // Heaven, person, earth, outer, total; even numbers are unlucky in the fixture.
  EXPECT_EQ(Titles(e.vecFivePatternExp), (Texts_{"12", "19", "18", "11", "29"}));
  EXPECT_EQ(Texts(e.vecFivePatternExp),
            (Texts_{"数12【凶】", "数19【吉】", "数18【凶】", "数11【吉】", "数29【吉】"}));
  EXPECT_EQ(Titles(e.vecThreeTalentExp),
            (Texts_{"对三才数理的影响", "对基础运的影响", "对成功运的影响", "对人际关系的影响"}));
  // Three talents 197 and the base 97 have verdicts; success 91 and relations 91 have none.
  EXPECT_EQ(Texts(e.vecThreeTalentExp), (Texts_{"天人地三才相生【吉】", "基础稍有波折【半凶半吉】", "", ""}));
  EXPECT_EQ(Titles(e.vecMathHintExp), (Texts_{"人格19有以下数理暗示", "地格18有以下数理暗示",
                                              "外格11有以下数理暗示", "总格29有以下数理暗示"}));
  EXPECT_EQ(Texts(e.vecMathHintExp), (Texts_{"暗示十九", "暗示十八", "暗示十一", "暗示二十九"}));
  // Person water with heaven wood, earth metal, outer wood, total water; earth metal with total water.
  EXPECT_EQ(Titles(e.vecFiveElementsExp),
            (Texts_{"人格生天格", "地格生人格", "人格生外格", "人格与总格比和", "地格生总格"}));
  EXPECT_EQ(e.vecFiveElementsExp[1].sExplain, "地助人格");

  // Heaven -2, earth -5, base -0.5; tones 1 2 1 and sounds zhang ming xuan give +3.
  EXPECT_DOUBLE_EQ(e.dGejuScore, 92.5);
  EXPECT_DOUBLE_EQ(e.dNameScore, 95.5);
  EXPECT_EQ(e.iZyAddOrMinus, 0);
  EXPECT_EQ(e.iSymAddOrMinus, 3);
  EXPECT_EQ(e.iThScore, 2);  // person 19
  EXPECT_EQ(e.strNameComments, "优秀");
}

TEST_F(NameApiTest, SocialRelationsUseThePlainLastDigits) {
  PEP_NAME in = Name("张", "文张");
  NT_EXPLAIN_INFO e;
  ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e));
  ASSERT_EQ(Titles(e.vecFivePatternExp), (Texts_{"12", "18", "18", "12", "29"}));
  EXPECT_EQ(e.vecThreeTalentExp[3].sExplain, "人际略有摩擦【半凶半吉】");
  EXPECT_DOUBLE_EQ(e.dGejuScore, 100 - 2 - 8 - 5 - 2 - 0.5);
}

TEST_F(NameApiTest, ScoresAreLimitedAfterThePoints) {
  struct Case {
    const char* surname;
    const char* given;
    double geju, score;
    int zy, sym;
    const char* comment;
  } cases[] = {
      // Every number and verdict lucky; tone value 4 (+1): 101 before the limit.
      {"钱", "鉴淼", 100, 100, 0, 1, "优秀"},
      // The worst patterns: 100 - 22 - 4 = 74; two uncommon characters take it below 0.
      {"司马", "犇骉", 74, 0, -80, 1, "欠佳"},
  };
  for (const Case& c : cases) {
    PEP_NAME in = Name(c.surname, c.given);
    NT_EXPLAIN_INFO e;
    e.iBzAddOrMinus = 7;  // not part of this request
    ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e)) << c.surname;
    EXPECT_DOUBLE_EQ(e.dGejuScore, c.geju) << c.surname;
    EXPECT_DOUBLE_EQ(e.dNameScore, c.score) << c.surname;
    EXPECT_EQ(e.iZyAddOrMinus, c.zy) << c.surname;
    EXPECT_EQ(e.iSymAddOrMinus, c.sym) << c.surname;
    EXPECT_EQ(e.strNameComments, c.comment) << c.surname;
    EXPECT_EQ(e.iBzAddOrMinus, 7) << c.surname;

    NAME_MOBILE_TEST_RESULT mobile;
    mobile.sXgResult = "kept";
    NAME_MOBILE_PARAM param;
    param.sFamilyName = c.surname;
    param.sSecondName = c.given;
    ASSERT_TRUE(api_.Call(kApiNameMobileScore, &param, &mobile)) << c.surname;
    EXPECT_DOUBLE_EQ(mobile.dNameScore, c.score) << c.surname;
    EXPECT_EQ(mobile.iThScore, e.iThScore) << c.surname;
    EXPECT_EQ(mobile.sXgResult, "kept");
  }
}

// Whenever a request answers true its lists have 5, 4, 4 and 5 items, whatever rows are missing
// and whatever the caller's record held.
TEST_F(NameApiTest, ListsKeepTheirShape) {
  for (const auto& [surname, given] : {std::pair{"龘龘", "龘龘"}, {"", ""}, {"张", "明轩"}}) {
    PEP_NAME in = Name(surname, given);
    NT_EXPLAIN_INFO e;
    e.vecFivePatternExp.resize(3);  // a record used before
    e.vecMathHintExp.resize(9);
    ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e)) << surname;
    EXPECT_EQ(e.vecFivePatternExp.size(), 5u) << surname;
    EXPECT_EQ(e.vecThreeTalentExp.size(), 4u) << surname;
    EXPECT_EQ(e.vecMathHintExp.size(), 4u) << surname;
    EXPECT_EQ(e.vecFiveElementsExp.size(), 5u) << surname;
  }
  // Heaven and person 82 are never reduced and have no verdict; earth 82 becomes 2.
  PEP_NAME big = Name("龘龘", "龘龘");
  NT_EXPLAIN_INFO e;
  ASSERT_TRUE(api_.Call(kApiNameExplain, &big, &e));
  EXPECT_EQ(Titles(e.vecFivePatternExp), (Texts_{"82", "82", "2", "2", "84"}));
  EXPECT_EQ(Texts(e.vecFivePatternExp), (Texts_{"", "", "数2【凶】", "数2【凶】", ""}));
}

TEST_F(NameApiTest, NamesLongerThanTheRecordAreRefused) {
  for (const auto& [surname, given] : {std::pair{"欧阳张", "明"}, {"张", "明明明明"}}) {
    PEP_NAME in = Name(surname, given);
    NT_EXPLAIN_INFO e;
    EXPECT_FALSE(api_.Call(kApiNameExplain, &in, &e)) << surname << given;
    EXPECT_TRUE(e.vecFivePatternExp.empty());
    NT_PLATE_INFO plate;
    EXPECT_FALSE(api_.Call(kApiNamePlate, &in, &plate)) << surname << given;
    FIVE_PATTERN_NUMS nums;
    EXPECT_FALSE(api_.Call(kApiFivePatternNums, &in, &nums)) << surname << given;
    NAME_MOBILE_PARAM param;
    param.sFamilyName = surname;
    param.sSecondName = given;
    NAME_MOBILE_TEST_RESULT mobile;
    EXPECT_FALSE(api_.Call(kApiNameMobileScore, &param, &mobile)) << surname << given;
  }
}

TEST_F(NameApiTest, StrokeLookupOfUpToTenCharacters) {
  SP_CHARACTER_PARAM in;
  in.vecCharacter = {"张", "囧", "钱", "文", "张", "明", "轩", "公", "孙", "淼"};
  SP_CHARACTER_LIST out;
  out.vecSimpleCharacter.resize(2);
  ASSERT_TRUE(api_.Call(kApiCharacterStrokes, &in, &out));
  ASSERT_EQ(out.vecSimpleCharacter.size(), 10u);
  const SIMPLE_CHARACTER& zhang = out.vecSimpleCharacter[0];
  EXPECT_EQ(zhang.sTraditChar, "張");
  EXPECT_EQ(zhang.iJtCount, 7);
  EXPECT_EQ(zhang.iFtCount, 11);
  const SIMPLE_CHARACTER& unknown = out.vecSimpleCharacter[1];
  EXPECT_EQ(unknown.sCharacter, "");
  EXPECT_EQ(unknown.iJtCount, -1);
  EXPECT_EQ(unknown.iFtCount, -1);

  in.vecCharacter.push_back("明");
  SP_CHARACTER_LIST kept;
  kept.vecSimpleCharacter.resize(1);
  EXPECT_FALSE(api_.Call(kApiCharacterStrokes, &in, &kept));
  EXPECT_EQ(kept.vecSimpleCharacter.size(), 1u);
}

// A name that reads as a word the naming engine refuses, or keeps its proposals away from, keeps its
// score, and its comment names the word instead of the band's praise, by how it is heard (a tease,
// an everyday word, a well-known name, near an ill word, a sound many real names share); a refusal
// that names no word (炎明) changes nothing.
TEST_F(NameApiTest, ANameThatReadsAsARefusedWordIsToldSo) {
  const struct {
    const char* surname;
    const char* given;
    const char* comment;
  } cases[] = {
      {"钱", "明", "良好，读来像“前明”"},        // the surname and the first character
      {"公孙", "文明", "良好，读来像“损文明”"},  // the sound from the surname's last character on
      {"钱", "轩", "良好，像词语“前线”"},        // an everyday word, told mildly
      {"钱", "文", "优秀，像名人“钱文”"},        // a well-known name likewise
      {"炎", "明", "良好"},
      {"炎", "轩", "良好，近“艳选”"},  // kept from the engine's proposals alone: told, not refused
      {"炎", "烨", "优秀，人名多同音“艳夜”"},
      {"钱", "淼", "良好，人名多同音“前秒”"},  // a refusal many real names share, told mildly
  };
  for (const auto& c : cases) {
    PEP_NAME in = Name(c.surname, c.given);
    NT_EXPLAIN_INFO e;
    ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e)) << c.surname << c.given;
    EXPECT_EQ(e.strNameComments, c.comment) << c.surname << c.given;
    NAME_MOBILE_PARAM param;
    param.sFamilyName = c.surname;
    param.sSecondName = c.given;
    NAME_MOBILE_TEST_RESULT mobile;
    ASSERT_TRUE(api_.Call(kApiNameMobileScore, &param, &mobile));
    EXPECT_DOUBLE_EQ(e.dNameScore, mobile.dNameScore) << c.surname << c.given;
  }
  PeopleInfo person = Person("钱-明");
  NtPlateExpInfo full;
  ASSERT_TRUE(api_.Call(kApiPersonPlateExplain, &person, &full));
  EXPECT_EQ(full.ntExplain.strNameComments, "中平，读来像“前明”");  // the chart's bonus changes the band
}

// A surname its families say otherwise than a given name reads its character (华 huà, where 华 in a
// name is huá; 万俟 mò qí, where 万 and 俟 alone read wàn and sì) stands on the plate in the family's
// reading, and the sound of the name is weighed so in every score: 华明 huà míng differs in tone
// (+3), huá míng would not (+1).
TEST_F(NameApiTest, TheSurnameIsShownAndWeighedAsItsFamiliesSayIt) {
  PEP_NAME in = Name("华", "明");
  NT_PLATE_INFO plate;
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate));
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sTone, "4|2");
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sPronunciation, "huà|huá");
  NT_EXPLAIN_INFO e;
  ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e));
  EXPECT_EQ(e.iSymAddOrMinus, 3);
  PeopleInfo person = Person("华-明");
  NtSimpleInfo simple;
  ASSERT_TRUE(api_.Call(kApiPersonSimpleInfo, &person, &simple));
  EXPECT_EQ(simple.iSymAddOrMinus, 3);
  // As a given character it keeps the reading names give it.
  in = Name("钱", "华");
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate));
  EXPECT_EQ(plate.pep_kxname.chrKxSecondName[0].sTone, "2|4");
  // A compound surname the list reads as a whole stands in that reading, each character.
  in = Name("万俟", "明");
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate));
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sPronunciation, "mò|wàn");
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[1].sPronunciation, "qí|sì");
}

namespace {

// The name test over a name database cut by `sql`: the comment of each name, and of 钱明 for the
// person born in the fixture's year.
std::vector<std::string> CommentsOnACutDb(const std::string& sql, const std::vector<PEP_NAME>& names) {
  qtv::testing::TempDir dir;
  WriteFixtureNameDb(dir);
  MakeDb(dir.File("data/NameResult.db"), sql, "fixture-key");
  CDbAccessMgr databases{dir.Path(), dir.File("users"), "fixture-key"};
  CAstroApiMgr api{&databases};
  EXPECT_TRUE(api.Init());
  std::vector<std::string> comments;
  for (PEP_NAME in : names) {
    NT_EXPLAIN_INFO e;
    EXPECT_TRUE(api.Call(kApiNameExplain, &in, &e)) << in.sFamilyName << in.sSecondName;
    EXPECT_EQ(e.vecFivePatternExp.size(), 5u);
    comments.push_back(e.strNameComments);
  }
  PeopleInfo person = Person("钱-明");
  NtPlateExpInfo full;
  EXPECT_TRUE(api.Call(kApiPersonPlateExplain, &person, &full));
  comments.push_back(full.ntExplain.strNameComments);
  api.UnInit();
  return comments;
}

}  // namespace

// A name database with the banned words as a bare list (sBadWord alone) and no refused sounds
// bans each listed word outright, right after the surname or as the given pair: the name test tells
// such a name as one not to give, naming the word as written (炎明 too, which the full list
// refuses without a word); the sound the database no longer lists (损文明) is not heard.
TEST(NameApiRefusedWords, ABareListTellsEveryNameHoldingAListedWord) {
  const std::vector<std::string> comments = CommentsOnACutDb(
      "create table BARE as select sBadWord from DEROGATORYWORD; drop table DEROGATORYWORD;"
      "alter table BARE rename to DEROGATORYWORD; drop table DEROGATORYSOUND",
      {Name("钱", "明"), Name("炎", "明"), Name("钱", "轩"), Name("钱", "文"), Name("公孙", "文明")});
  EXPECT_EQ(comments,
            (std::vector<std::string>{"良好，读来像“钱明”", "良好，读来像“炎明”", "良好，读来像“钱轩”",
                                      "数理好，读来像“钱文”", "良好", "中平，读来像“钱明”"}));
}

// A name database whose banned words cannot be read cannot say whether a name reads as one: the
// report is the plain one, the score band's comment, and every request answers.
TEST(NameApiRefusedWords, ADatabaseThatCannotSayGivesThePlainReport) {
  const std::vector<std::string> comments =
      CommentsOnACutDb("drop table DEROGATORYSOUND; drop table DEROGATORYWORD", {Name("钱", "明")});
  EXPECT_EQ(comments, (std::vector<std::string>{"良好", "中平"}));
}
