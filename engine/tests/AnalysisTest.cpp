// The analysis of one name and its five scores.
#include <gtest/gtest.h>

#include "engine/NameEngine.h"
#include "engine/TqModule.h"
#include "engine/tests/EngineFixture.h"

namespace {

PEP_NAME Name(const std::string& surname, const std::string& given) {
  PEP_NAME n;
  n.sFamilyName = surname;
  n.sSecondName = given;
  return n;
}

CHARACTER Char(const std::string& text, const std::string& element, const std::string& reading = "",
               const std::string& tone = "") {
  CHARACTER c;
  c.sCharacter = text;
  c.sFiveElement = element;
  c.sPhonetic = reading;
  c.sTone = tone;
  return c;
}

using AnalysisTest = NameDbTest;

TEST_F(AnalysisTest, KangxiCharactersOfAName) {
  const PEP_NAME_INFO_DETAIL d = engine.GetNameInfoSimple(Name("王", "明華"));
  EXPECT_EQ(d.KXName.chrKxFamilyName[0].iWordCount, 4);
  EXPECT_EQ(d.KXName.chrKxSecondName[0].sWordMean, "光明");
  // Found by its traditional form; the simplified form lands in sCharacter.
  EXPECT_EQ(d.KXName.chrKxSecondName[1].sCharacter, "华");
  EXPECT_EQ(d.KXName.chrKxSecondName[1].iWordCount, 14);
  EXPECT_EQ(d.KXName.chrKxSecondName[2].sCharacter, "");

  const PEP_NAME_INFO_DETAIL unknown = engine.GetNameInfoSimple(Name("㐀", "㐁"));
  EXPECT_EQ(unknown.KXName.chrKxFamilyName[0].iWordCount, -1);
  EXPECT_EQ(unknown.KXName.chrKxSecondName[0].iUseFrequency, -1);

  // With simplified strokes chosen by the last request.
  TOVIN_USER_INFO request;
  request.sFamilyName = "王";
  request.sSecondName = "？？";
  request.iNameNum = 2;
  request.bUseBhNum = false;
  engine.SetUserTQInfo(request);
  EXPECT_EQ(engine.GetNameInfoSimple(Name("王", "华")).KXName.chrKxSecondName[0].iWordCount, 6);

  // Longer than the record holds: refused with the default record.
  const PEP_NAME_INFO_DETAIL tooLong = engine.GetNameInfoSimple(Name("王", "明华安宁"));
  EXPECT_EQ(tooLong.KXName.chrKxFamilyName[0].sCharacter, "");
}

TEST_F(AnalysisTest, SurnameHistoryAndRadicalSuggestion) {
  PEP_NAME_INFO_DETAIL d = engine.GetNameInfoDetail(Name("王", "明"), "龙", true);
  EXPECT_EQ(d.sBuShouSuggest, "宜用部首：日|月*忌用部首：山|犬$龙喜日月");
  EXPECT_EQ(d.sFamilyNameExp[0].sTitle, "历史来源");
  EXPECT_EQ(d.sFamilyNameExp[1].sExplain, "王羲之");
  EXPECT_EQ(d.iToneValue, 3);
  EXPECT_EQ(d.iPopularValue, 3);

  d = engine.GetNameInfoDetail(Name("李", "明"), "虎", true);
  EXPECT_EQ(d.sBuShouSuggest, "");
  EXPECT_EQ(d.sFamilyNameExp[2].sTitle, "分布地区");
  EXPECT_EQ(d.sFamilyNameExp[2].sExplain, "【分布地区】\n暂无数据");

  db->Close();
  d = engine.GetNameInfoDetail(Name("王", "明"), "龙", true);
  EXPECT_EQ(d.sFamilyNameExp[0].sTitle, "");
}

TEST_F(AnalysisTest, ExplanationTextsComeFromTheHost) {
  FakeContext context(db.get());
  ASSERT_TRUE(tovin::Module().SetAstroContext(&context));
  PEP_NAME_INFO_DETAIL d = engine.GetNameInfoDetail(Name("王", "明"), "龙", true);
  EXPECT_EQ(context.api.calls, 1);
  EXPECT_EQ(d.sFivePatternExp[4].sTitle, "格4");
  EXPECT_EQ(d.sFivePatternExp[0].sExplain, "明");
  EXPECT_EQ(d.sFiveElementsExp[4].sTitle, "行4");  // the sixth answer does not fit and is left out
  d = engine.GetNameInfoDetail(Name("王", "明"), "龙", false);
  EXPECT_EQ(context.api.calls, 1);
  EXPECT_EQ(d.sFivePatternExp[0].sTitle, "");
  tovin::Module().SetAstroContext(nullptr);
}

TEST_F(AnalysisTest, FullAnalysisScores) {
  TOVIN_USER_DETAIL child;
  child.sBaZiAdvice = "命主日干五行为火,日主偏弱,宜补充火木,忌水金";
  const PEP_NAME_INFO_DETAIL d = engine.GetNameInfoDetail(Name("王", "明宁"), "龙", child, false);
  EXPECT_EQ(d.iBzAddOrMinus, 15);  // both given fire: +20; surname earth: -5
  EXPECT_EQ(d.iPopularValue, 5);   // a level-1 curated pair
  EXPECT_EQ(d.iSymAddOrMinus, CNameEngine::ToneBonus(d.iToneValue));
  EXPECT_EQ(d.iZyAddOrMinus, 0);
  EXPECT_EQ(engine.GetNameInfoDetail(Name("王", "僻"), "龙", child, false).iZyAddOrMinus, -40);
}

// A surname its families say otherwise than a given name reads its character (华 huà, where 华 in a
// name is huá) is shown in the family's reading and its tones are weighed so, by the short analysis
// of a page's names and by the full one alike: 华明 huà míng differs in tone (5), huá míng would not (4).
TEST_F(AnalysisTest, TheSurnameIsShownAndWeighedAsItsFamiliesSayIt) {
  ASSERT_TRUE(
      db->RunSql("alter table DICTINFO add column sSurnameReadings text not null default '';"
                 "update DICTINFO set sPinYin = 'hua|hua', sTone = '2|4', sPronunciation = 'huá|huà', "
                 "sSurnameReadings = 'hua4|hua2' where sJtWord = '华'"));
  const PEP_NAME_INFO_DETAIL shortForm = engine.GetNameInfoSimple(Name("华", "明"));
  const PEP_NAME_INFO_DETAIL full =
      engine.GetNameInfoDetail(Name("华", "明"), "龙", TOVIN_USER_DETAIL(), false);
  for (const PEP_NAME_INFO_DETAIL* d : {&shortForm, &full}) {
    const CHARACTER& surname = d->KXName.chrKxFamilyName[0];
    EXPECT_EQ(surname.sTone, "4|2");
    EXPECT_EQ(surname.sPronunciation, "huà|huá");
    EXPECT_EQ(d->iToneValue, 5);
  }
  EXPECT_EQ(full.iSymAddOrMinus, 3);
  // As a given character it keeps the reading names give it.
  EXPECT_EQ(engine.GetNameInfoSimple(Name("王", "华")).KXName.chrKxSecondName[0].sTone, "2|4");
}

TEST(ScoreTest, EightCharactersBonus) {
  TOVIN_USER_DETAIL child;
  child.sBaZiAdvice = "命主日干五行为火,日主偏弱,宜补充火木,忌水金";
  struct Case {
    const char *s1, *s2, *g1, *g2;
    int bonus;
  } cases[] = {
      {"土", "", "火", "", 15},
      {"木", "", "火", "木", 25},
      {"火", "木", "水", "金", -15},
      {"火", "金", "火", "金", -10},
      {"水", "金", "金", "", -25},
      {"土", "", "", "", -25},  // a given character without dictionary data earns nothing
  };
  for (const Case& c : cases) {
    PEP_KXNAME n;
    n.chrKxFamilyName[0] = Char("甲", c.s1);
    if (*c.s2) n.chrKxFamilyName[1] = Char("乙", c.s2);
    n.chrKxSecondName[0] = Char(*c.g1 ? "丙" : "丙", c.g1);
    if (*c.g2) n.chrKxSecondName[1] = Char("丁", c.g2);
    EXPECT_EQ(CNameEngine::GetBaZiBonus(n, child), c.bonus) << c.s1 << c.s2 << c.g1 << c.g2;
  }
}

TEST(ScoreTest, ToneValueAndBonus) {
  PEP_KXNAME pair;
  pair.chrKxFamilyName[0] = Char("张", "", "zhang", "1");
  pair.chrKxSecondName[0] = Char("中", "", "zhong|chong", "1|4");
  EXPECT_EQ(CNameEngine::GetToneValue(pair), 1 + 2);  // same tone; same initial zh, other final

  PEP_KXNAME triple;
  triple.chrKxFamilyName[0] = Char("欧", "", "ou", "1");
  triple.chrKxFamilyName[1] = Char("阳", "", "yang", "2");
  triple.chrKxSecondName[0] = Char("明", "", "ming", "2");
  triple.chrKxSecondName[1] = Char("华", "", "hua", "2");
  EXPECT_EQ(CNameEngine::LengthClass(triple), 4);
  EXPECT_EQ(CNameEngine::GetToneValue(triple), 0 + 3);  // S2, G1, G2: one tone; no shared sounds

  const std::pair<int, int> bonuses[] = {{1, -3}, {2, -2}, {3, -1}, {4, 1}, {5, 3}, {0, 0}};
  for (const auto& [value, bonus] : bonuses) EXPECT_EQ(CNameEngine::ToneBonus(value), bonus);
}

TEST_F(AnalysisTest, PopularityValue) {
  const auto popular = [&](const std::string& given) {
    return engine.GetPopularValue(engine.GetNameInfoSimple(Name("王", given)).KXName);
  };
  EXPECT_EQ(popular("明宁"), 5);  // curated level 1
  EXPECT_EQ(popular("明华"), 4);  // curated level 2
  EXPECT_EQ(popular("安"), 4);    // rank 8, frequent, ordinary
  EXPECT_EQ(popular("明"), 5);    // rank 1
  EXPECT_EQ(popular("文中"), 3);  // not curated, both frequent, a rank below 5
  EXPECT_EQ(popular("僻章"), 1);
  PEP_KXNAME one, two;
  one.chrKxSecondName[0] = Char("明", "");
  two.chrKxSecondName[0] = Char("明", "");
  two.chrKxSecondName[1] = Char("华", "");
  db->Close();
  EXPECT_EQ(engine.GetPopularValue(one), 0);
  EXPECT_EQ(engine.GetPopularValue(two), 3);
}

TEST_F(AnalysisTest, CharactersByText) {
  std::vector<CHARACTER> chars = {Char("華", ""), Char("㐀", "木"), Char("明", "")};
  chars[2].sTone = "kept";
  ASSERT_TRUE(engine.GetCharacterInfoByText(chars));
  EXPECT_EQ(chars[0].sCharacter, "华");
  EXPECT_EQ(chars[0].iWordCount, 14);
  EXPECT_EQ(chars[0].iJtWordCount, 6);
  EXPECT_EQ(chars[0].sBuShou, "艹");
  EXPECT_EQ(chars[1].sFiveElement, "木");  // unknown: unchanged
  EXPECT_EQ(chars[2].sTone, "kept");
  db->Close();
  EXPECT_FALSE(engine.GetCharacterInfoByText(chars));
}

}  // namespace
