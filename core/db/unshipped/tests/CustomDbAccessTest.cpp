/*
 * Tests the almanac and fortune reader. Its database is built at run time from the calendar's own
 * day pillar and lunar month name and from the reader's current year. This ties the almanac row to
 * kDay and the fortune rows to whatever year the test runs in. Static helpers are checked
 * directly, and the rest through ICustomDbAccess.
 */
#include <gtest/gtest.h>

#include "core/calendar/LunarCalendar.h"
#include "core/calendar/Pillars.h"
#include "core/db/tests/ResultDbFixture.h"
#include "core/db/unshipped/CustomDbAccess.h"

namespace {

// 2024-02-20: lunar first month, month pillar 丙寅.
const DateInfo kDay(2024, 2, 20, 10, 0);

// The 2013 ShengXiaoYunShi row must not be read, since lookups take the current year. The code 0
// XingZuoYunShiYears row answers a sign without its own row. The WedYXJ cell '凶 ' has a trailing
// space, which keeps it from counting as 凶.
std::string CustomDb() {
  const std::string dayGz = calendar::GetSolarDayGanZhi(kDay);
  const std::string monthName = calendar::GetLunarDateTexts(calendar::SolarToLunar(kDay)).sMonthName;
  const int year = CCustomDbAccess::CurrentYear();
  return "CREATE TABLE advice(Code,monthDz,month,dayGZ);"
         "CREATE TABLE "
         "advices(Code,appropriate,avoid,fetus,favonian,terrible,sNaYinName,sSingleName,appropriateXd,"
         "avoidXd,appropriateOrder,avoidOrder);"
         "INSERT INTO advice VALUES(1,'寅','" +
         monthName + "','" + dayGz +
         "');"
         "INSERT INTO advices VALUES(1,'出行 嫁娶 动土','祭祀 出行','占门','天德','月破','金箔金','单','开市 "
         "祈福',"
         "'安葬','序宜','序忌');"
         "CREATE TABLE HuangDaoJiRi(sDetailOriginalName,sDetailModernName,iCommonUse);"
         "INSERT INTO HuangDaoJiRi "
         "VALUES('嫁娶','结婚',1),('动土','装修',1),('祈福','祈福',1),('纳采','订婚',0);"
         "CREATE TABLE zhougong(id,sSort,sDream,sResult);"
         "INSERT INTO zhougong VALUES(1,'动物','梦见龙','大吉'),(2,'人物','梦见老人','龙凤呈祥');"
         "CREATE TABLE constellation_match(sConstellationOne,sConstellationTwo,sScore,sExplain,sAttention);"
         "INSERT INTO constellation_match VALUES('白羊','狮子','75','热烈','冷静');"
         "CREATE TABLE "
         "ShengXiaoYunShi(sShengXiaoName,iYear,sBornYear,sAssertion,sSummary,sWealth,sCareer,sLove,"
         "sHealth,sChangeDestinyWay);"
         "INSERT INTO ShengXiaoYunShi VALUES('龙'," +
         std::to_string(year) +
         ",'1988','断','概','财','业','爱','健','转'),('龙',2013,'旧','','','','','','','');" +
         "CREATE TABLE BornYearYunShi(sShengXiaoName,iYear,iBornYear,sBornYearYunShi);"
         "INSERT INTO BornYearYunShi VALUES('龙'," +
         std::to_string(year) + ",1988,'顺'),('龙'," + std::to_string(year) +
         ",2000,'稳');"
         "CREATE TABLE SxLunarLiuNianYunShi(sShengXiaoName,iYear,sMonthName,sCorrespondTime,sMonthYunShi);"
         "INSERT INTO SxLunarLiuNianYunShi VALUES('龙'," +
         std::to_string(year) +
         ",'正月','2月','好');"
         "CREATE TABLE "
         "WedYXJ(iMonthCode,sRiGanZhi,sJiuXingZhiRi,sZhuYueXiongXing,sShouSiRi,sXiaoHongSha,sDaHao,"
         "sPiMaSha,sGouJiaoRi,sWangWangRi,sChongSang,sChongFuJiHunYin);"
         "INSERT INTO WedYXJ VALUES(1,'甲子','凶','','吉','凶 ','凶','','','','','凶');"
         "CREATE TABLE XingZuoYunShiYear(iCode,sXingZuoName,sGongLiTime,sXingZuoHistory,sXingZuoTeDian);"
         "CREATE TABLE XingZuoYunShiYears(iCode,iYear,iYunShiValue,sZongTiYunShi,sCareerExpA,sCareerExpB,"
         "sCareerExpC,sLoveSingle,sLoveDouble,sRenJiGuanXi,sJianKang,sTouZiLiCai);"
         "INSERT INTO XingZuoYunShiYear VALUES(4,'巨蟹','6-7月','史','特');"
         "INSERT INTO XingZuoYunShiYears VALUES(4,2025,88,'总','A','B','C','单','双','人','健','投'),"
         "(0,2025,11,'无码','','','','','','','','');";
}

class CustomDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    // Checks the calendar first, so a changed month pillar fails here instead of showing up as a
    // missing almanac row.
    ASSERT_EQ(calendar::GetMonthGanZhi(calendar::SolarToLunar(kDay)), "丙寅");
    MakeResultDb("CustomResult.db", CustomDb());
    ASSERT_TRUE(astro_.GetCustomDbAccess(&custom_));
  }
  ICustomDbAccess* custom_ = nullptr;
};

TEST(CustomText, ScoreLevelsAndCommonFirstOrder) {
  const int scores[][2] = {{29, 1}, {30, 2}, {44, 2}, {45, 3}, {69, 3},
                           {70, 4}, {89, 4}, {90, 5}, {-1, 5}, {0, 1}};
  // The bands are: below 30 is 1, 30 to 44 is 2, 45 to 69 is 3, 70 to 89 is 4, and 90 and up is 5.
  for (const auto& s : scores) EXPECT_EQ(CCustomDbAccess::ScoreToLevel(s[0]), s[1]) << s[0];
  const struct {
    const char* text;
    const char* common;
    const char* ordered;
  } orders[] = {{"出行 嫁娶 动土", "嫁娶$动土$", "嫁娶 动土 出行"},
                {"祭祀 出行", "", "祭祀 出行"},
                {"祭祀 出行", "祭祀$出行$", "祭祀 出行"},
                {"祭祀 出行", "出行$", "出行 祭祀"},
                {"祭祀", "无$", "祭祀"}};
  // The common list is '$'-terminated. Listed words move to the front and the rest follow in their
  // own order; an empty list, or one naming only words the text lacks such as 无, leaves the text
  // as it was.
  for (const auto& o : orders) EXPECT_EQ(CCustomDbAccess::CommonFirst(o.text, o.common), o.ordered) << o.text;
}

TEST_F(CustomDbAccessTest, AlmanacOfADay) {
  DAY_YIJI yiji;
  ASSERT_TRUE(custom_->GetDayYiJi(kDay, yiji));
  EXPECT_EQ(yiji.sAppropriate, "出行 嫁娶 动土");
  ALMANAC_DAY day;
  ASSERT_TRUE(custom_->GetDayAdvices(kDay, day));
  EXPECT_EQ(day.sTsFwExp, "占门");
  EXPECT_EQ(day.sNaYin, "金箔金");
  ASSERT_TRUE(custom_->GetDayYiJiOriginal(kDay, yiji));
  // The original list puts the common-use words of HuangDaoJiRi (iCommonUse 1) first, so 出行 moves
  // last; the avoid list has none and keeps its order.
  EXPECT_EQ(yiji.sAppropriate, "嫁娶 动土 出行");
  EXPECT_EQ(yiji.sQuit, "祭祀 出行");
  ASSERT_TRUE(custom_->GetDayYiJiModern(kDay, yiji));
  // The modern list '开市 祈福' is reordered the same way, because 祈福 is a common-use word.
  EXPECT_EQ(yiji.sAppropriate, "祈福 开市");
  ASSERT_TRUE(custom_->GetDayYiJiOrder(kDay, yiji));
  // The order lookup reads appropriateOrder and avoidOrder as stored.
  EXPECT_EQ(yiji.sQuit, "序忌");
  // The next day has a different day pillar, so no advice row fits.
  EXPECT_FALSE(custom_->GetDayYiJi(DateInfo(2024, 2, 21), yiji));
}

TEST_F(CustomDbAccessTest, FortunesOfTheCurrentYear) {
  SHENGXIAO_YUNSHI dragon;
  ASSERT_TRUE(custom_->GetShengXiaoYunShi("龙", dragon));
  EXPECT_EQ(dragon.sBornYear, "1988");
  // Each BornYearYunShi row of the year becomes '<born year>年属龙人：<text><br>', in row order, and
  // each monthly row becomes '农历<month>   <time><br><text>'.
  EXPECT_EQ(dragon.sBornYearYunShi, "1988年属龙人：顺<br>2000年属龙人：稳<br>");
  EXPECT_EQ(dragon.vecSxLiuNianYunShi, std::vector<std::string>{"农历正月   2月<br>好"});
  EXPECT_EQ(dragon.sShengXiaoName, "龙");

  XINGZUO_YEAR_YUNSHI crab;
  ASSERT_TRUE(custom_->GetXingZuoYunShiYear(2025, "巨蟹", crab));
  EXPECT_EQ(crab.iYunShiValue, 88);
  EXPECT_EQ(crab.sTouZiLiCai, "投");
  XINGZUO_YEAR_YUNSHI unknown;
  ASSERT_TRUE(custom_->GetXingZuoYunShiYear(2025, "双鱼", unknown));
  EXPECT_EQ(unknown.sZongTiYunShi, "无码") << "a sign without a row reads code 0";
}

TEST_F(CustomDbAccessTest, DreamsMatchesAndWeddingTaboos) {
  std::vector<ZHOUGONG> dreams;
  ASSERT_TRUE(custom_->FindZhouGong("龙", dreams));
  ASSERT_EQ(dreams.size(), 1u) << "the result column is searched only without a dream row";
  EXPECT_EQ(dreams[0].sSort, "动物");
  // A dream search appends: 凤 finds no dream row, so the search falls to the result column's 龙凤呈祥
  // and adds row 2 to the row already there.
  ASSERT_TRUE(custom_->FindZhouGong("凤", dreams));
  EXPECT_EQ(dreams.size(), 2u);
  EXPECT_FALSE(custom_->FindZhouGong("100%", dreams));

  CONS_MATCH_LEVEL match;
  ASSERT_TRUE(custom_->GetConstellationMatch("白羊", "狮子", match));
  // A score of 75 falls in level 4.
  EXPECT_EQ(match.nLevel, 4);
  CONS_MATCH_LEVEL none;
  none.nLevel = 9;
  // A missing pairing still returns true; the level stays as the caller set it, and strA takes the
  // first sign.
  ASSERT_TRUE(custom_->GetConstellationMatch("狮子", "白羊", none));
  EXPECT_EQ(none.nLevel, 9);
  EXPECT_EQ(none.strA, "狮子");

  WEDDING_TABOO_FLAGS flags;
  ASSERT_TRUE(custom_->GetWedYXJ(1, "甲子", flags));
  // Each flag is 0 for a cell of exactly 凶 and 1 otherwise, empty cells included.
  EXPECT_EQ(flags.iJiuXingZhiRi, 0);
  EXPECT_EQ(flags.iZhuYueXiongXing, 1);
  EXPECT_EQ(flags.iXiaoHongSha, 1) << "only a cell of exactly 凶 counts";
  EXPECT_EQ(flags.iChongFuJiHunYin, 0);
  // The quoted day value matches no row.
  EXPECT_FALSE(custom_->GetWedYXJ(1, "甲子' or '1'='1", flags));

  COMUSENAME_LIST names;
  // '1' reads the three common-use names, and '01' then adds all four rows to them for 7, so this
  // list is appended to.
  ASSERT_TRUE(custom_->GetHuangDaoJiRiList("1", names));
  EXPECT_EQ(names.vecComUseName.size(), 3u);
  ASSERT_TRUE(custom_->GetHuangDaoJiRiList("01", names));
  EXPECT_EQ(names.vecComUseName.size(), 7u);
  DETAIL_ORGNAME_LIST found;
  // The search runs over the modern names and returns the original ones.
  ASSERT_TRUE(custom_->FindHuangDaoJiRi("婚", found));
  EXPECT_EQ(found.vecDetailOrgName, (std::vector<std::string>{"嫁娶", "纳采"}));  // 结婚, 订婚
}

}  // namespace
