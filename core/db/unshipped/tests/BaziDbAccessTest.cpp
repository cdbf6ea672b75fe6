/*
 * Exercises the bazi result reader against a small database that the fixture builds from a SQL
 * script, so every expected count follows from the rows written here. The static text helpers are
 * checked directly, and the lookups are checked through the IBaziDbAccess the fixture obtains. The
 * cases fix which lookups clear their output and which append, how empty and NULL cells match, and
 * that quotes in the input are taken as part of the value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/db/tests/ResultDbFixture.h"
#include "core/db/unshipped/BaziDbAccess.h"

namespace {

// Rows are picked so that each count is exact: for day stem code 1, the blank bSex 0 row and the
// bSex 1 丙 row fit a bSex 1, 丙-year query, while the bSex 2 row and the 丁-year row do not.
const char* const kBaziDb =
    "CREATE TABLE resultDayTg(Code,sDayTg,sResultCls); INSERT INTO resultDayTg "
    "VALUES(1,'甲','性格'),(2,'乙','性格');"
    "CREATE TABLE resultDayTgs(code,bSex,sYearTg,sYearDz,sMonthTg,sMonthDz,sDayDz,sHourTg,sHourDz,sResult);"
    "INSERT INTO resultDayTgs VALUES(1,0,'','','','','','','','通用'),(1,1,'丙','','','','','','','男丙'),"
    "(1,2,'','','','','','','','女命'),(1,0,'丁','','','','','','','丁年');"
    "CREATE TABLE frmShenSha(Code,sName,sSetting,bSex,bIsUsed,iReferenceAutoCode,sOriginalText,sComment,"
    "sCreatedUser,dCreatedDate,sPosition);"
    "INSERT INTO frmShenSha "
    "VALUES(5,'天乙','设',0,1,0,'原','注','u','2012-01-01','年'),(6,'文昌','',0,1,0,'','','','','');"
    "CREATE TABLE "
    "ResultData(iNo,sDocNum,sBeforeScript,sAfterScript,sReScope,sOpScope,sGoodOrBad,sIsBeizhu,sBeizhu,"
    "sOrgTxt,sResult,sAdvice,sExplainTxt,sEfeBegin,sEfeEnd,sConTran,sFit);"
    "INSERT INTO ResultData VALUES(1,'d','b','a$b$$c','','最佳配偶信息','','','','2','r','','','','','',''),"
    "(2,'d','b','abc','','其他','','','','1','r2','','','','','',''),(3,'d','b','','','其他','','','','3','',"
    "'','','','','','');"
    "CREATE TABLE ResultNumFate(iNumber,sPreexistence,sResultText,sLucida);"
    "INSERT INTO ResultNumFate VALUES(5,'前世','五','吉'),(0,'零','零','');"
    "CREATE TABLE resultMingGong(iGongId,sType,sGong,sOriginalResult,sNowResult);"
    "INSERT INTO resultMingGong VALUES(1,'男','子','原','今');"
    "CREATE TABLE ResultCharacter(iCharacterId,sDayg,sTgWanXiang,sWuHang,sShenSha,sShiShen,sForecast,"
    "sOriginalResult,sNowResult,sOut);"
    "INSERT INTO ResultCharacter "
    "VALUES(1,'甲木','','','','','性格','o','n','x'),(2,'','','','','','性格','o2','n2','y'),"
    "(3,NULL,'','','','','性格','o3','n3','z');"
    "CREATE TABLE ResultMarriage(iMarriageId,sSex,sYearTg,sYearDz,sResult,sOut);"
    "INSERT INTO ResultMarriage VALUES(9,'男','甲','子','婚','表内');"
    "CREATE TABLE RiGanPowerInfo(sWangShuai,sSex,iScore,sDescribe,iGoodOrBad);"
    "INSERT INTO RiGanPowerInfo VALUES('旺','男',80,'强',1);"
    "CREATE TABLE YinYangProp(iYangPower,sSex,iScore,sDescribe,iGoodOrBad); INSERT INTO YinYangProp "
    "VALUES(3,'女',60,'中',0);"
    "CREATE TABLE zwPeople(sStarName,sSummary); INSERT INTO zwPeople VALUES('紫微','第一'),('紫微','第二');"
    "CREATE TABLE ResultShiShenAnalysis(iId,iMode,sShiShen,sWz,sText);"
    "INSERT INTO ResultShiShenAnalysis VALUES(1,1,'正官','年','官星'),(2,1,'正官','年','又一');"
    "CREATE TABLE ResultSiZhuAnalysis(iId,iMode,sTgShiShen,sWz,sDzShiShen,iValue,sText);"
    "INSERT INTO ResultSiZhuAnalysis VALUES(1,2,'比肩','月','劫财',7,'四柱');";

// SetUp writes BzResult.db from the script before asking for the interface; the ASSERT stops any
// test whose accessor was not obtained.
class BaziDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    MakeResultDb("BzResult.db", kBaziDb);
    ASSERT_TRUE(astro_.GetBaziDbAccess(&bazi_));
  }
  IBaziDbAccess* bazi_ = nullptr;
};

TEST(BaziText, SplitAndReduce) {
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } splits[] = {{"a$b$$c", {"a", "b", "c"}}, {"abc", {""}}, {"", {}}, {"$a$", {"a"}}, {"$$", {}}};
  for (const auto& c : splits) {
    std::vector<std::string> out;
    CBaziDbAccess::SplitText(c.text, out);
    EXPECT_EQ(out, c.pieces) << c.text;
  }
  const struct {
    int a, b, c, digit;
  } reduces[] = {{1990, 5, 17, 5}, {0, 0, 0, 0}, {9, 9, 9, 9}, {-1990, 5, 17, 5}, {INT_MIN, 0, 0, 2}};
  for (const auto& r : reduces) EXPECT_EQ(CBaziDbAccess::ReduceToDigit(r.a, r.b, r.c), r.digit) << r.a;
}

TEST_F(BaziDbAccessTest, DayStemVerdicts) {
  std::vector<DayTgResultRec> out(2);
  // GetResultDayTg clears its list first, so the two preset entries vanish even when the class is
  // empty and nothing matches.
  EXPECT_EQ(bazi_->GetResultDayTg(out, "甲", ""), 0);
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(bazi_->GetResultDayTg(out, "甲", "性格"), 1);
  EXPECT_EQ(out[0].Code, 1);

  DayTgResultRec criteria;
  criteria.sDayTg = "甲";
  criteria.sResultCls = "性格";
  criteria.bSex = 1;
  criteria.sYearTg = "丙";
  std::vector<DayTgResultRec> results;
  EXPECT_EQ(bazi_->GetResultDayTgs(results, criteria), 2);  // the either-sex row and the 丙 row
  // The second call returns 2 again but leaves 4 entries, so GetResultDayTgs appends to its list.
  EXPECT_EQ(bazi_->GetResultDayTgs(results, criteria), 2);
  EXPECT_EQ(results.size(), 4u);
}

TEST_F(BaziDbAccessTest, TablesByKeyAndCriteria) {
  std::vector<ShenShaRec> stars;
  ShenShaRec key;
  key.Code = 5;
  EXPECT_EQ(bazi_->GetShenSha(stars, key, true), 1);
  EXPECT_EQ(stars[0].dCreatedDate, "2012-01-01");
  // The flag decides whether Code filters the rows; without it, both rows come back.
  EXPECT_EQ(bazi_->GetShenSha(stars, key, false), 2);

  std::vector<ResultDataRec> data;
  bazi_->GetResultData(data, false);
  ASSERT_EQ(data.size(), 3u);
  // sOrgTxt holds '2', '1' and '3', so the rows come back as iNo 2, 1, 3, each with its
  // sAfterScript split by SplitText.
  EXPECT_EQ(data[0].iNo, 2);  // ordered by sOrgTxt
  EXPECT_EQ(data[0].vecAfterScript, std::vector<std::string>{""});
  EXPECT_EQ(data[1].vecAfterScript, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(data[2].vecAfterScript.empty());
  // Passing true narrows the same table to one row.
  bazi_->GetResultData(data, true);
  EXPECT_EQ(data.size(), 1u);

  std::vector<NumFateRec> fate;
  // 1990, 5 and 17 reduce to 5, which selects the iNumber 5 row.
  ASSERT_EQ(bazi_->GetResultNumFate(fate, 1990, 5, 17), 1);
  EXPECT_EQ(fate[0].sResultText, "五");

  std::vector<CharacterRec> characters;
  CharacterRec c;
  c.sForecast = "性格";
  c.sDayg = "甲";
  // 甲 sits inside 甲木, so that row matches, along with the empty and NULL cells; 乙 drops the 甲木 row
  // and leaves 2.
  EXPECT_EQ(bazi_->GetResultCharacter(characters, c), 3);  // contains, empty and null all match
  c.sDayg = "";
  EXPECT_EQ(bazi_->GetResultCharacter(characters, c), 3) << "an empty criterion matches every non-null cell";
  c.sDayg = "乙";
  EXPECT_EQ(bazi_->GetResultCharacter(characters, c), 2);

  std::vector<MarriageRec> marriage;
  MarriageRec m;
  m.sSex = "男";
  m.sYearTg = "甲";
  m.sYearDz = "子";
  // The caller's sOut is replaced by the table's value.
  m.sOut = "来自调用者";
  ASSERT_EQ(bazi_->GetResultMarriage(marriage, m), 1);
  EXPECT_EQ(marriage[0].sOut, "表内");

  std::vector<MingGongRec> gong;
  MingGongRec g;
  g.sGong = "子";
  g.sType = "男";
  EXPECT_EQ(bazi_->GetResultMingGong(gong, g), 1);
  // The quotes are matched as part of the type, so no row fits.
  g.sType = "男' or '1'='1";
  EXPECT_EQ(bazi_->GetResultMingGong(gong, g), 0);
}

TEST_F(BaziDbAccessTest, StrengthTablesAndAnalyses) {
  std::vector<RiGanPowerRec> power;
  std::vector<YinYangPropRec> yinYang;
  std::map<std::string, std::string> summaries = {{"old", "x"}};
  // The summaries map is replaced, not merged: 'old' is gone, and of the two 紫微 rows the first
  // text is kept.
  ASSERT_EQ(bazi_->LoadStrengthTables(power, yinYang, summaries), 1);
  ASSERT_EQ(power.size(), 1u);
  EXPECT_EQ(power[0].iScore, 80);
  EXPECT_EQ(yinYang[0].iYangPower, 3);
  EXPECT_EQ(summaries, (std::map<std::string, std::string>{{"紫微", "第一"}}));

  ShiShenAnalysisList out = {{}};
  // An empty criteria list returns 0 and clears the preset entry.
  EXPECT_EQ(bazi_->GetResultShiShenAnalysis(out, {}), 0);
  EXPECT_TRUE(out.empty());
  ShiShenAnalysisRec criterion;
  criterion.iMode = 1;
  criterion.sShiShen = "正官";
  criterion.sWz = "年";
  // Each criterion is looked up on its own and the results are not merged, so two identical
  // criteria that each match two rows give 4.
  EXPECT_EQ(bazi_->GetResultShiShenAnalysis(out, {criterion, criterion}), 4);

  SiZhuAnalysisList pillars;
  SiZhuAnalysisRec p;
  p.iMode = 2;
  p.sTgShiShen = "比肩";
  p.sWz = "月";
  p.sDzShiShen = "劫财";
  ASSERT_EQ(bazi_->GetResultSiZhuAnalysis(pillars, {p}), 1);
  EXPECT_EQ(pillars[0].iValue, 7);
  EXPECT_EQ(pillars[0].sText, "四柱");
}

}  // namespace
