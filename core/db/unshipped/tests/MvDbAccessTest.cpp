/*
 * Tests the simple-result reader against a database whose almanac row is tied to the computed day
 * pillar of kMonthPillarDay. The cases fix how its lookups choose among rows. Some keep the last
 * matching row's text, and some report success with their outputs untouched when nothing matches.
 * Several match by containment, in one direction or the other, and the list lookups append.
 */
#include <gtest/gtest.h>

#include "core/calendar/Pillars.h"
#include "core/db/tests/ResultDbFixture.h"

namespace {

const DateInfo kMonthPillarDay(2024, 2, 20, 10, 0);  // month pillar 丙寅

std::string SimpleDb() {
  return "CREATE TABLE NatureAnalyse(sPalaceDz,sStarName,sMerit,sWeak,sAdvice);"
         "INSERT INTO NatureAnalyse VALUES('子','紫微天府','长','短','议');"
         "CREATE TABLE TgOrDzBiaoXiang(iTableType,sCondition,sResult);"
         "INSERT INTO TgOrDzBiaoXiang VALUES(1,'甲己','第一'),(1,'甲己','第二');"
         "CREATE TABLE OtherHeOrHuiBiaoXiang(sCondition,sSex,sAge,sResult);"
         "INSERT INTO OtherHeOrHuiBiaoXiang VALUES('子丑合','男','青年','合');"
         "CREATE TABLE DzSanHuiOrHeBiaoXiang(iTableType,sWuXing,sShSheng,sResult);"
         "INSERT INTO DzSanHuiOrHeBiaoXiang VALUES(2,'水','申子辰','三合水');"
         "CREATE TABLE "
         "TgDzZuHe(iTableType,sOtherDz,sSex,sTianGan,sDiZhi,sXiSheng,sYongSheng,sXiYongSheng,sAge,sResult,"
         "sType,sJiXiong);"
         "INSERT INTO TgDzZuHe VALUES(1,'','男','甲','子','','木','喜','青','结果','类','吉');"
         "CREATE TABLE ShengXiao(sTitle,iLevel,sSummary); INSERT INTO ShengXiao VALUES('鼠+牛',5,'六合');"
         "CREATE TABLE CharacterInfo(nBoyChar1,nGirlChar1,nBoyChar2,nGirlChar2,nStar,sResult);"
         "INSERT INTO CharacterInfo VALUES('A','B','C','D',4,'相投');"
         "CREATE TABLE zwLoveAnalyse(sStarName,sSummary); INSERT INTO zwLoveAnalyse VALUES('太阳','阳光');"
         "CREATE TABLE YsHealthResult(sPalaceDz,sMainStar,sResult,sJx); INSERT INTO YsHealthResult "
         "VALUES('午','太阳太阴','健','吉');"
         "CREATE TABLE YsLoveResult(sPalaceDz,sMainStar,sResult); INSERT INTO YsLoveResult "
         "VALUES('午','太阳','恋');"
         "CREATE TABLE YsWorkResult(sPalaceDz,sMainStar,sFlowTg,sResult,sJx);"
         "INSERT INTO YsWorkResult VALUES('午','太阳','','工','平');"
         "CREATE TABLE zwLoveStarInFQGthd(sSex,sStarName,sExplain); INSERT INTO zwLoveStarInFQGthd "
         "VALUES('女','太阳','释');"
         "CREATE TABLE advice(Code,month,dayGZ); CREATE TABLE "
         "advices(Code,fetus,favonian,appropriate,terrible,avoid);"
         "INSERT INTO advice VALUES(1,'寅','" +
         calendar::GetSolarDayGanZhi(kMonthPillarDay) +
         "'); INSERT INTO advices VALUES(1,'胎','吉神','宜','凶神','忌');"
         "CREATE TABLE zwFlowYsResult(iCode,sDz,sMainStar,sTg); CREATE TABLE "
         "zwFlowYsResults(iCode,sDayResult,"
         "sMonthResult,iYsGrade);"
         "INSERT INTO zwFlowYsResult VALUES(1,'子','紫微','甲'); INSERT INTO zwFlowYsResults "
         "VALUES(1,'日','月','3级');"
         "CREATE TABLE "
         "zwkeyysresult(supgong,supstar,supsh,sliugong,sliustar,sliush,isamgong,sYearResult,sMonthResult,"
         "sDayResult);"
         "INSERT INTO zwkeyysresult VALUES('','紫','','财','','',1,'年','月','日');";
}

class MvDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    MakeResultDb("SimpleResult.db", SimpleDb());
    ASSERT_TRUE(astro_.GetMvDbAccess(&mv_));
  }
  ICMvDbAccess* mv_ = nullptr;
};

TEST_F(MvDbAccessTest, LastRowAndFirstRowLookups) {
  EXPECT_TRUE(mv_->IsReady());
  NATURE_ANALYSE nature;
  PALACE_STARS stars;
  stars.sPalaceDz = "子";
  // With no star names there is nothing to match, so the lookup fails.
  EXPECT_FALSE(mv_->GetNatureAnalyse(stars, nature));
  stars.vecStarName = {"天府", "不用"};
  // 天府 inside the row's 紫微天府 is enough, and the unknown 不用 does not stop the match.
  ASSERT_TRUE(mv_->GetNatureAnalyse(stars, nature));
  EXPECT_EQ(nature.sMerit, "长");

  std::string text = "kept";
  ASSERT_TRUE(mv_->GetTgOrDzBiaoXiang(1, "乙庚", text));
  // There is no row for 乙庚, yet the call returns true and text keeps its old value.
  EXPECT_EQ(text, "kept");
  ASSERT_TRUE(mv_->GetTgOrDzBiaoXiang(1, "甲己", text));
  // Two rows share 甲己, and the later row's text wins.
  EXPECT_EQ(text, "第二");
  ASSERT_TRUE(mv_->GetOtherHeOrHuiBiaoXiang("男", "青年", "丑", text));
  // The branch 丑 is found inside the condition 子丑合.
  EXPECT_EQ(text, "合");
  // The branch 子 is likewise found inside 申子辰.
  ASSERT_TRUE(mv_->GetDzSanHuiOrHeBiaoXiang(2, "水", "子", text));
  EXPECT_EQ(text, "三合水");

  TgDzZuHeQuery q;
  q.sDiZhi = "子";
  q.sTianGan = "甲";
  q.sXiSheng = "火";
  q.sYongSheng = "木";
  q.sAge = "青";
  q.sSex = "男";
  q.sXiYongSheng = "喜";
  std::vector<STEM_BRANCH_RESULT> results;
  ASSERT_TRUE(mv_->GetTgDzZuHe(1, q, results));
  // The second call appends, giving 2. A query sXiSheng of 火 against the row's empty cell still
  // matches.
  ASSERT_TRUE(mv_->GetTgDzZuHe(1, q, results));
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].sJiXiong, "吉");

  ShengXiaoPair pair;
  ASSERT_TRUE(mv_->GetShengXiao("鼠", "牛", pair));
  EXPECT_EQ(pair.iLevel, 5);
  ShengXiaoPair reverse;
  ASSERT_TRUE(mv_->GetShengXiao("牛", "鼠", reverse));
  EXPECT_EQ(reverse.sFirst, "牛");
  // The reversed pair finds no row but still returns true; the pair is named with level 0.
  EXPECT_EQ(reverse.iLevel, 0);

  int star = 0;
  ASSERT_TRUE(mv_->GetCharacterInfo("A", "B", "C", "D", text, star));
  EXPECT_EQ(star, 4);
  ASSERT_TRUE(mv_->GetZwLoveAnalyse("月亮", "太阳", text));
  EXPECT_EQ(text, "阳光");
  std::string verdict;
  // 太阴 alone is found inside the main-star cell 太阳太阴, and both the result and the verdict are
  // filled.
  ASSERT_TRUE(mv_->GetYsHealthResult("太阴", "午", text, verdict));
  EXPECT_EQ(text + verdict, "健吉");
  ASSERT_TRUE(mv_->GetYsWorkResult("太阳", "午", "甲", text, verdict));
  EXPECT_EQ(text, "工");
  ASSERT_TRUE(mv_->GetZwLoveStarInFQGthd("女", "太阳", text));
  EXPECT_EQ(text, "释");
}

TEST_F(MvDbAccessTest, DayFlowAndKeyReadings) {
  ALMANAC_DAY day;
  ASSERT_TRUE(mv_->GetDayAdvices(kMonthPillarDay, day));
  // fetus fills sTsFwExp and avoid fills sQuit.
  EXPECT_EQ(day.sTsFwExp, "胎");
  EXPECT_EQ(day.sQuit, "忌");
  EXPECT_FALSE(mv_->GetDayAdvices(DateInfo(2024, 2, 21), day));

  std::string text;
  int grade = 0;
  ASSERT_TRUE(mv_->GetZwFlowDayResult("子", "紫", "甲", text, grade));
  EXPECT_EQ(text, "日");
  // 紫 is found inside 紫微, and the grade '3级' reads as 3.
  EXPECT_EQ(grade, 3);
  ASSERT_TRUE(mv_->GetZwFlowMonthResult("子", "紫微", "甲", text, grade));
  EXPECT_EQ(text, "月");
  // A different palace branch finds no row.
  EXPECT_FALSE(mv_->GetZwFlowDayResult("丑", "紫微", "甲", text, grade));

  // The row's cells 紫 and 财 lie inside 紫微 and 财帛, its empty cells put no condition, and isamgong 1
  // asks both iGong values to agree.
  ZwKeyArg base{"命宫", "紫微", "化禄", 1};
  ZwKeyArg flow{"财帛", "天府", "", 1};
  const struct {
    int period;
    const char* text;
  } periods[] = {{0, "年"}, {1, "月"}, {2, "日"}, {-1, "日"}};
  for (const auto& p : periods) {
    ASSERT_TRUE(mv_->GetZwKeyYsResult(base, flow, p.period, text)) << p.period;
    EXPECT_EQ(text, p.text);
  }
  flow.iGong = 2;  // the row asks for the same palace
  EXPECT_FALSE(mv_->GetZwKeyYsResult(base, flow, 0, text));
  base.sStar = "天机";
  flow.iGong = 1;
  // 天机 does not hold 紫, so the star condition fails.
  EXPECT_FALSE(mv_->GetZwKeyYsResult(base, flow, 0, text));
}

}  // namespace
