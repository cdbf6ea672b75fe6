// Company-name analysis and search.
#include <gtest/gtest.h>

#include "engine/CompanyNameEngine.h"
#include "engine/TqModule.h"
#include "engine/tests/EngineFixture.h"

namespace {

CHARACTER Char(const std::string& text) {
  CHARACTER c;
  c.sCharacter = text;
  return c;
}

class CompanyTest : public ::testing::Test {
protected:
  void SetUp() override {
    db = MakeNameDb();
    engine.SetDbAccess(db.get());
    engine.SetModule(&module);  // loads the number verdicts
    ASSERT_GT(engine.LoadAllCharacters(), 0);
  }
  void Set(const std::string& person, const std::string& place, const std::string& trade, int length = 2,
           int minScore = 0) {
    COMPANY_PEOPLE_INFO p;
    p.sName = person;
    p.sSex = "男";
    param = COMPANY_TOVIN_PARAM();
    param.sPlaceName = place;
    param.sTradeName = trade;
    param.iNameLength = length;
    param.iMinScore = minScore;
    engine.SetIniData(p, param);
  }
  std::unique_ptr<SqliteDbAccess> db;
  CTqModule module;
  CCompanyNameEngine engine;
  COMPANY_TOVIN_PARAM param;
};

TEST_F(CompanyTest, WorkedExampleOfTheFourGrids) {
  Set("李-明", "明", "芳");  // person 7 + 8 = 15; place 8; trade 10
  COMPANY_TOVIN_INFO info;
  info.vecBrandChars = {Char("华"), Char("芳")};  // 14 + 10 = 24
  info.vecPlaceChars = {Char("明")};
  info.vecTradeChars = {Char("芳")};
  ASSERT_TRUE(engine.GetCompanyNameDetail(info));
  EXPECT_EQ(info.iXingYunGe, 24);
  EXPECT_EQ(info.iShiYunGe, 10);
  EXPECT_EQ(info.iZhuYunGe, 42);
  EXPECT_EQ(info.iPersonRenGe, 15);
  EXPECT_EQ(info.sXingYunText, "丁火");
  EXPECT_EQ(info.sShiYunText, "癸水");
  EXPECT_EQ(info.sZhuYunText, "乙木");
  EXPECT_EQ(info.sPersonText, "戊土");
  EXPECT_EQ(info.sXingYunLuck, "吉");
  EXPECT_EQ(info.sShiYunLuck, "凶");
  EXPECT_EQ(info.sXingYunVerdict, "公司数24");
  EXPECT_EQ(info.sPersonVerdict, "数15");
  EXPECT_EQ(info.vecRelationTexts,
            (std::vector<std::string>{"主运格木生行运格火，企业名称格局吉利！", "行运格火生人格土，吉利！",
                                      "人格土克使运格水，不吉利！", "主运格木克人格土，不吉利！"}));
  EXPECT_EQ(info.dScore, 86.0);  // 100 - 2 (10 unlucky) - 10 (42 unlucky) - 2 (earth overcomes water)
  EXPECT_EQ(info.sVerdict.substr(0, 30), std::string("您取的这个公司名字很好").substr(0, 30));
  EXPECT_EQ(info.vecBrandChars[0].iWordCount, 14);
  EXPECT_EQ(info.vecPlaceChars[0].sFiveElement, "火");
  ASSERT_TRUE(engine.GetCompanyNameDetail(info));
  EXPECT_EQ(info.vecRelationTexts.size(), 8u);
}

TEST_F(CompanyTest, MissingNumberVerdictsFailTheAnalysisUntilTheyLoad) {
  ASSERT_TRUE(db->RunSql("alter table RESULTNUM rename to Hidden"));
  CCompanyNameEngine fresh;
  fresh.SetDbAccess(db.get());
  fresh.SetModule(&module);
  ASSERT_GT(fresh.LoadAllCharacters(), 0);
  COMPANY_PEOPLE_INFO p;
  p.sName = "李-明";
  COMPANY_TOVIN_PARAM request;
  request.sPlaceName = "明";
  request.sTradeName = "芳";
  fresh.SetIniData(p, request);
  COMPANY_TOVIN_INFO info;
  info.vecBrandChars = {Char("华"), Char("芳")};
  EXPECT_FALSE(fresh.GetCompanyNameDetail(info)) << "every number would read as unlucky";
  ASSERT_TRUE(db->RunSql("alter table Hidden rename to RESULTNUM"));
  ASSERT_TRUE(fresh.GetCompanyNameDetail(info));
  EXPECT_EQ(info.sXingYunLuck, "吉");
}

TEST_F(CompanyTest, UnknownBrandCharacterCountsNothing) {
  Set("李-明", "", "");
  COMPANY_TOVIN_INFO info;
  info.vecBrandChars = {Char("华"), Char("㐀")};
  ASSERT_TRUE(engine.GetCompanyNameDetail(info));
  EXPECT_EQ(info.iXingYunGe, 14);
  EXPECT_EQ(info.vecBrandChars[1].iWordCount, -1);
}

TEST_F(CompanyTest, UnluckyGridsAndRelations) {
  // Unlucky numbers everywhere: brand 2, trade 0 (read as 80), main 2.
  Set("王-文", "", "");  // person 4 + 4 = 8, metal
  COMPANY_TOVIN_INFO info;
  info.vecBrandChars = {Char("八")};  // 2 strokes, wood
  ASSERT_TRUE(engine.GetCompanyNameDetail(info));
  EXPECT_EQ(info.iShiYunGe, 80);
  // 2 and 80 are unlucky: 100 - 30 - 2 - 10; main and brand both wood; the person's metal
  // overcomes the wood of the brand (-5) and of the main grid (-3).
  EXPECT_EQ(info.dScore, 50.0);
  EXPECT_EQ(info.sVerdict.substr(0, 30), std::string("您取的这个公司名字一般").substr(0, 30));
}

TEST(CompanyStatic, NumbersAndPatterns) {
  const std::pair<int, int> reduce[] = {{81, 81}, {80, 80}, {82, 2}, {160, 80}, {1, 1}};
  for (const auto& [n, r] : reduce) EXPECT_EQ(CCompanyNameEngine::ReduceNumber(n), r);
  FIVE_PATTERN_NUMS out;
  const int threeGiven[5] = {1, 7, 8, 14, 6};
  ASSERT_TRUE(CCompanyNameEngine::FivePatterns(threeGiven, out));
  EXPECT_EQ(out.iTianPatternNum, 8);
  EXPECT_EQ(out.iWaiPatternNum, 7);
  EXPECT_EQ(out.iZongPatternNum, 35);  // the 1 does not count
  EXPECT_EQ(out.sRenPatternFiveE, "土");
  const int big[5] = {40, 40, 1, 1, 0};
  ASSERT_TRUE(CCompanyNameEngine::FivePatterns(big, out));
  EXPECT_EQ(out.iZongPatternNum, 80);
  const int total82[5] = {41, 41, 2, 1, 0};
  ASSERT_TRUE(CCompanyNameEngine::FivePatterns(total82, out));
  EXPECT_EQ(out.iZongPatternNum, 4);  // 84 -> 4
  const int total160[5] = {80, 80, 1, 1, 0};
  EXPECT_FALSE(CCompanyNameEngine::FivePatterns(total160, out));
  EXPECT_EQ(out.iZongPatternNum, 0);
}

TEST_F(CompanyTest, CharactersByStrokes) {
  std::vector<std::string> out;
  EXPECT_FALSE(engine.GetCharactersByStrokes(out, 0));
  EXPECT_FALSE(engine.GetCharactersByStrokes(out, 28));
  EXPECT_TRUE(engine.GetCharactersByStrokes(out, 3));  // no usable character of 3 strokes
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(engine.GetCharactersByStrokes(out, 4));
  EXPECT_EQ(out, (std::vector<std::string>{"王", "文", "中"}));
  out.clear();
  EXPECT_TRUE(engine.GetCharactersByStrokes(out, 14));
  EXPECT_EQ(out, (std::vector<std::string>{"华", "宁"}));
}

TEST_F(CompanyTest, PersonPatterns) {
  Set("欧阳-明华安", "", "");
  FIVE_PATTERN_NUMS p;
  ASSERT_TRUE(engine.GetPersonPatterns(p));
  EXPECT_EQ(p.iTianPatternNum, 32);
  EXPECT_EQ(p.iRenPatternNum, 25);
  EXPECT_EQ(p.iDiPatternNum, 28);
  EXPECT_EQ(p.iWaiPatternNum, 21);
  Set("王", "", "");  // no "-": the whole name on both sides
  ASSERT_TRUE(engine.GetPersonPatterns(p));
  Set("王-明华安宁", "", "");
  EXPECT_FALSE(engine.GetPersonPatterns(p));
}

TEST_F(CompanyTest, SearchOneFreePosition) {
  Set("李-明", "", "", 1, -1000);
  TestQueue queue;
  engine.BestGroup(1, &queue);
  ASSERT_FALSE(queue.items.empty());
  EXPECT_EQ(queue.lastTimeout, 200u);
  for (size_t i = 1; i < queue.items.size(); ++i) EXPECT_LT(queue.items[i - 1], queue.items[i]);
  for (const std::string& item : queue.items) {
    const int n = std::stoi(item);
    EXPECT_TRUE(engine.IsLuckyPair(n, n));
    EXPECT_EQ(item.size(), 2u);
    std::vector<std::string> chars;  // only stroke counts some usable character has
    ASSERT_TRUE(engine.GetCharactersByStrokes(chars, n));
    EXPECT_FALSE(chars.empty()) << item;
  }
  EXPECT_FALSE(engine.Broaden());
}

TEST_F(CompanyTest, SearchStopsWhenTheQueueRefuses) {
  Set("李-明", "", "", 2, -1000);
  TestQueue queue(2);
  engine.BestGroup(1, &queue);
  EXPECT_EQ(queue.items.size(), 2u);
  EXPECT_FALSE(engine.Broaden());
}

TEST_F(CompanyTest, SearchWithFixedCharacters) {
  Set("李-明", "", "", 2, -1000);
  param.sFixedChars[0] = "芳";  // 10 strokes
  COMPANY_PEOPLE_INFO person;
  person.sName = "李-明";
  person.sSex = "男";
  engine.SetIniData(person, param);
  TestQueue queue;
  engine.BestGroup(1, &queue);
  ASSERT_FALSE(queue.items.empty());
  for (const std::string& item : queue.items) EXPECT_EQ(item.substr(0, 3), "10-");

  param.sFixedChars[1] = "芳";
  engine.SetIniData(person, param);
  TestQueue one;
  engine.BestGroup(1, &one);
  EXPECT_EQ(one.items, (std::vector<std::string>{"10-10"}));  // all fixed: queued on the score alone
}

TEST_F(CompanyTest, SearchLimitsAndStepZero) {
  Set("李-明", "", "", 7, -1000);
  TestQueue none;
  engine.BestGroup(1, &none);
  EXPECT_TRUE(none.items.empty());
  Set("李-明", "", "", 4, -1000);
  TestQueue capped(50);
  engine.BestGroup(0, &capped);  // a step of 0 counts as 1
  EXPECT_EQ(capped.items.size(), 50u);
  // A minimum nobody reaches: a broadened second pass runs, finds nothing either, and ends.
  Set("李-明", "", "", 1, 101);
  TestQueue empty;
  engine.BestGroup(1, &empty);
  EXPECT_TRUE(empty.items.empty());
  EXPECT_FALSE(engine.Broaden());
}

TEST_F(CompanyTest, ScoreTestReadsClassesModuloEighty) {
  Set("李-明", "", "");
  // 80 reads index 0: always unlucky.
  EXPECT_FALSE(engine.ScoreAtLeast(80, 0, 80, "", false, 60));
  EXPECT_TRUE(engine.ScoreAtLeast(24, 0, 24, "", false, -1000));
  EXPECT_TRUE(engine.ScoreAtLeast(24, 24, 24, "", false, 90));
  EXPECT_FALSE(engine.ScoreAtLeast(24, 24, 24, "火", true, 90));  // the chart avoids the brand's fire
}

}  // namespace

namespace {

TEST_F(CompanyTest, OwnersChartWheneverTheRunAsksForIt) {
  COMPANY_PEOPLE_INFO person;
  person.sName = "李-明";
  person.sSex = "男";
  person.iYear = 1990;
  person.iMonth = 5;
  person.iDay = 15;
  person.iHour = 10;
  person.iMinute = 30;
  COMPANY_TOVIN_PARAM plain;
  engine.SetIniData(person, plain);
  COMPANY_BOSS_BAZI bazi;
  COMPANY_TOVIN_INFO info;
  ASSERT_TRUE(engine.GetCompanyNameDetail(info));
  EXPECT_EQ(info.bossBaZi.sDayPillar, "");
  // The same person, now with the chart wanted: it is computed.
  COMPANY_TOVIN_PARAM withChart;
  withChart.bUseBossBaZi = true;
  engine.SetIniData(person, withChart);
  info = COMPANY_TOVIN_INFO();
  info.vecBrandChars = {Char("华")};
  ASSERT_TRUE(engine.GetCompanyNameDetail(info));
  EXPECT_EQ(info.bossBaZi.sYearPillar, "庚午");
  EXPECT_EQ(info.bossBaZi.iYear, 1990);
  EXPECT_EQ(info.bossBaZi.iMinute, 30);
  EXPECT_EQ(info.bossBaZi.iLunarMonth, 4);
  EXPECT_EQ(info.bossBaZi.sNaYinElement, "土");  // 路旁土
  EXPECT_FALSE(info.sTenGod.empty());
  EXPECT_TRUE(engine.GetBossBaZi(bazi));
  EXPECT_EQ(bazi.sAvoid, info.bossBaZi.sAvoid);
}

TEST_F(CompanyTest, OwnersChartTakesTheMinuteOfBirth) {
  // 立春 2024 fell on 4 February at 16:27 Beijing time: the year and the month change within the hour.
  COMPANY_PEOPLE_INFO person;
  person.sName = "李-明";
  person.sSex = "男";
  person.iYear = 2024;
  person.iMonth = 2;
  person.iDay = 4;
  person.iHour = 16;
  COMPANY_TOVIN_PARAM withChart;
  withChart.bUseBossBaZi = true;
  const struct {
    int minute;
    const char* year;
    const char* month;
  } cases[] = {{10, "癸卯", "乙丑"}, {40, "甲辰", "丙寅"}};
  for (const auto& c : cases) {
    person.iMinute = c.minute;
    engine.SetIniData(person, withChart);
    COMPANY_BOSS_BAZI bazi;
    ASSERT_TRUE(engine.GetBossBaZi(bazi));
    EXPECT_EQ(bazi.sYearPillar, c.year) << c.minute;
    EXPECT_EQ(bazi.sMonthPillar, c.month) << c.minute;
  }
}

}  // namespace
