/*
 * Checks the Ziwei accessor against a database that SetUp builds from kZiweiDb. The tests cover
 * palace readings with star conditions and placeholders, branch readings, single-row lookups,
 * love, career and spouse-palace texts, and HasRows on SQL the caller writes. Most tests compare
 * whole texts, so they show how placeholders, separators and titles are assembled and which rows a
 * filter drops.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/db/tests/ResultDbFixture.h"
#include "core/db/unshipped/ZiweiDbAccess.h"

namespace {

// Palace-reading tables share one layout.
std::string PalaceTables(const std::string& name) {
  // Each reading table comes as a pair: the table under name maps stars and palaces to a code, and
  // name plus 's' holds the readings per code with their condition columns.
  return "CREATE TABLE " + name + "(code, sStarName, sPalaceName, sFourVary2);" + "CREATE TABLE " + name +
         "s(code,sResult,sPalaceJx,sSamePalaceStar,sOppPalaceStar,sJoinStar,sFoldStar,sFourVary,sStarState,"
         "sSex,"
         "sPalaceDz,sBirthdayTg,sBornMonth,sCondition,sIsGood,iStarInfo,sAlone,iSort);";
}

// Column order follows PalaceTables. The first two reading rows differ only in sStarState and
// iSort, which lets the palace test show that equal readings in a row collapse into one.
const std::string kZiweiDb =
    PalaceTables("resultStarAtLife") +
    "INSERT INTO resultStarAtLife VALUES(1,'紫微','',''),(2,'火星','','');"
    // code, sResult, palace, same, opp, join, fold, fourVary, state, sex, dz, tg, month, cond, good, info,
    // alone, sort
    "INSERT INTO resultStarAtLifes VALUES"
    "(1,'同宫{同宫星}在{宫位地支}','','左辅|右弼','','','','','庙','','子','','','条件{同宫星}','吉',9,'',1),"
    "(1,'同宫{同宫星}在{宫位地支}','','左辅|右弼','','','','','','','子','','','','吉',9,'',2),"
    "(1,'会照{加会星}','','','','文昌','','','','','','','','','平',5,'',1),"
    "(1,'有煞','','~煞星','','','','','','','','','','','凶',1,'',1),"
    "(1,'需要四化','','','','','','化禄','','','','','','','吉',0,'',1),"
    "(2,'火星读法','','','','','','','','男','','','','','凶',0,'',1);"
    "CREATE TABLE resultPalaceDz(code,sPalaceName,sPalaceDz); CREATE TABLE resultPalaceDzs(code,sResult);"
    "INSERT INTO resultPalaceDz VALUES(1,'命宫','子'),(2,'夫妻','子');"
    "INSERT INTO resultPalaceDzs VALUES(1,'命在子'),(2,'夫妻在子');"
    "CREATE TABLE zwPeople(sStarName,sSummary,sFeature,sAstronomyName,sGoodMean,sBadMean,sStory,sPeople);"
    "INSERT INTO zwPeople VALUES('紫微','帝星','尊贵','北斗','吉','凶','故事','人物');"
    "CREATE TABLE resultGeJuExplain(code,sName,sResult,sJiXiong); INSERT INTO resultGeJuExplain "
    "VALUES(3,'君臣庆会','好','吉');"
    "CREATE TABLE resultFlowYear(sStarName,sPalaceDz,sFlowYearTg,sResult,sJixiong,sLeiXing);"
    "INSERT INTO resultFlowYear VALUES('紫微','子丑','甲乙','流年好','吉','事业');"
    "CREATE TABLE resultFlowYearB(sTitle,sExPlain,sJiXiong,sLeiXing); INSERT INTO resultFlowYearB "
    "VALUES('T','解释','吉','类');"
    "CREATE TABLE zwLoveStarInFQG(code,sStarName,sPalaceDz);"
    "CREATE TABLE "
    "zwLoveStarInFQGs(code,sExplain,sNewExplain,sSamePalaceStar,sOppPalaceStar,sJoinStar,sJiaStar,"
    "sMingGongStar,sStarState,sSex,sBirthdayTg,sType);"
    "INSERT INTO zwLoveStarInFQG VALUES(1,'太阳','午'),(2,'太阴','午'),(3,'天梁','午');"
    "INSERT INTO zwLoveStarInFQGs VALUES(1,'配偶开朗','外表好','','','','','','','','','外表气质'),"
    "(1,'需要天府','能力强','','','','','天府','','','','能力'),(3,'未分类','其他','','','','','','','','','"
    "其他'),"
    "(2,'【请参看太阳】','x','','','','','','','','','建议'),(2,'不会读到','y','','','','','','','','','建议'"
    ");"
    "CREATE TABLE zwLoveStarSuitInFQG(sStarName,sExplain,sSamePalaceStar,sMingGongStar,sStarState,sSex);"
    "INSERT INTO zwLoveStarSuitInFQG VALUES('太阳','宜','','','',''),('太阳','需文昌','文昌','','','');"
    "CREATE TABLE zwLoveTaoHuaValueExp(sMingGongStar,sTaoHuaExplain,iTaoHuaValue);"
    "INSERT INTO zwLoveTaoHuaValueExp VALUES('A','甲',1),('B','乙',2),('C','丙',3);"
    "CREATE TABLE zwLoveTaoHuaGeJu(sGeJuName,sGeJuExplain); INSERT INTO zwLoveTaoHuaGeJu "
    "VALUES('桃花犯主','解');"
    "CREATE TABLE "
    "zwLoveStarSuggest(sStarName,sSummary,sLoveExp,sSuggestion,sMateExp,sStarStateMWExp,sStarStateRXExp);"
    "CREATE TABLE zwLoveStarPowerValue(sStarName,sStarStatus,sPowerValue);"
    "INSERT INTO zwLoveStarSuggest "
    "VALUES('太阳','概要','爱','建议','配偶','明','暗'),('火星','s','l','g','m','明','暗');"
    "INSERT INTO zwLoveStarPowerValue VALUES('太阳','平','50'),('太阳','陷','10'),('火星','平','5');"
    "CREATE TABLE zwLoveMarryExp(iCode,sMarryQualityExp,sHeHunExp); INSERT INTO zwLoveMarryExp "
    "VALUES(2,'质量','合婚');"
    "CREATE TABLE zwWorkResult(sStarName,sZongPing,sJianYi,iCode);"
    "CREATE TABLE zwWorkResults(iCode,sStarState,sZpAdd,sJyAdd);"
    "INSERT INTO zwWorkResult VALUES('紫微','总评','建议',7),('天机','机总','机议',8);"
    "INSERT INTO zwWorkResults VALUES(7,'庙旺','+庙','+庙议');"
    "CREATE TABLE zwCaiFuResult(sStarName,sStarState,sResult); INSERT INTO zwCaiFuResult "
    "VALUES('紫微','庙旺','富');";

class ZiweiDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    MakeResultDb("ZwResult.db", kZiweiDb);
    ASSERT_TRUE(astro_.GetZiweiDbAccess(&zw_));
  }
  IZiweiDbAccess* zw_ = nullptr;
};

// Collects each record's detail text in order, so a whole result can be compared at once.
std::vector<std::string> Details(const ZwStarResult& result) {
  std::vector<std::string> out;
  for (const auto& rec : result.sResult) out.push_back(rec.sResultDetail);
  return out;
}

TEST_F(ZiweiDbAccessTest, PalaceReadingsTestStarsFillPlaceholdersAndTitle) {
  ZwPalaceQuery q;
  q.sStarName = "紫微";
  q.sStarState = "庙";
  q.sPalaceDz = "子";
  q.vecSamePalaceStars = {"左辅", "右弼"};
  q.vecJoinStars1 = {"文昌"};
  ZwStarResult result;
  ASSERT_TRUE(zw_->GetResultStarAtLife(q, result));
  // The title is the star name plus 星坐命宫; a name that already ends in 星, as the fire case shows,
  // gets no second one.
  EXPECT_EQ(result.sTitle, "紫微星坐命宫");
  // Two equal readings in a row give one record; the malefic-free row needs a found star of its own
  // group and finds none; the four-transformation row needs a query transformation.
  EXPECT_EQ(Details(result), (std::vector<std::string>{"同宫左辅、右弼在子[吉]", "会照文昌[平]"}));
  // The first record keeps the row's condition text with the same-palace placeholder filled, along
  // with the row's state and its iStarInfo value as the type.
  EXPECT_EQ(result.sResult[0].sResultCondtion, "条件左辅、右弼");
  EXPECT_EQ(result.sResult[0].sStarState, "庙");
  EXPECT_EQ(result.sResult[0].iResultType, 9);

  ZwPalaceQuery nothing;
  nothing.sStarName = "紫微";
  ZwStarResult empty;
  // With no palace, stars or state every row's condition fails, so the call reports false and
  // leaves the title empty.
  EXPECT_FALSE(zw_->GetResultStarAtLife(nothing, empty));
  EXPECT_EQ(empty.sTitle, "");

  ZwPalaceQuery fire;
  fire.sStarName = "火星";
  fire.sSex = "男";
  ZwStarResult fireResult;
  ASSERT_TRUE(zw_->GetResultStarAtLife(fire, fireResult));
  EXPECT_EQ(fireResult.sTitle, "火星坐命宫");
  // The sSex column filters the readings: the 火星 row is written for 男, so 女 finds nothing.
  fire.sSex = "女";
  ZwStarResult none;
  EXPECT_FALSE(zw_->GetResultStarAtLife(fire, none));

  // Both names must fail: a quoted clause or a bare wildcard in the name must not widen the match
  // to other stars.
  for (const char* hostile : {"紫微' or '1'='1", "%"}) {
    ZwPalaceQuery bad = q;
    bad.sStarName = hostile;
    ZwStarResult r;
    EXPECT_FALSE(zw_->GetResultStarAtLife(bad, r)) << hostile;
  }
}

TEST_F(ZiweiDbAccessTest, PalaceBranchReadings) {
  // A palace name that does not end in 宫 gets one added, so 夫妻 becomes 夫妻宫 in the title.
  for (const auto& [palace, title] : {std::pair{"命宫", "命宫在子宫"}, std::pair{"夫妻", "夫妻宫在子宫"}}) {
    ZwPalaceQuery q;
    q.sPalaceName = palace;
    q.sPalaceDz = "子";
    ZwStarResult result;
    ASSERT_TRUE(zw_->GetResultPalaceDz(q, result));
    EXPECT_EQ(result.sTitle, title);
    ASSERT_EQ(result.sResult.size(), 1u);
    EXPECT_EQ(result.sResult[0].sPalaceDz, "子");
  }
}

TEST_F(ZiweiDbAccessTest, SimpleLookups) {
  ZwStarPeople people;
  ASSERT_TRUE(zw_->GetZwPeople("紫微", people));
  EXPECT_EQ(people.sStory, "故事");
  std::string text;
  ASSERT_TRUE(zw_->GetZwPeopleText("紫微", text));
  EXPECT_EQ(text, "人物");
  ZwGeJuExplain geju;
  ASSERT_TRUE(zw_->GetResultGeJuExplain(3, geju));
  EXPECT_EQ(geju.sName, "君臣庆会");

  std::string result, type, verdict;
  // Here the caller passes LIKE patterns, so '%丑%' matches the stored branches 子丑.
  ASSERT_TRUE(zw_->GetResultFlowYear("紫微", "%甲%", "%丑%", result, type, verdict));
  EXPECT_EQ(result + type + verdict, "流年好事业吉");
  text = "old";
  EXPECT_FALSE(zw_->GetResultFlowYearText("紫微", "寅", "甲", text));
  EXPECT_EQ(text, "") << "emptied before the query";
  // The plain-argument variant finds 丑 inside 子丑 and 乙 inside 甲乙, so it matches by containment.
  ASSERT_TRUE(zw_->GetResultFlowYearText("紫微", "丑", "乙", text));
  EXPECT_EQ(text, "流年好");
  ASSERT_TRUE(zw_->GetResultFlowYearB3("T", result, type, verdict));
  EXPECT_EQ(result, "解释");

  ZwTaoHuaGeJu geJu;
  ASSERT_TRUE(zw_->GetZwLoveTaoHuaGeJu("桃花犯主", geJu));
  EXPECT_EQ(geJu.sTaoHuaGeJuName, "桃花犯主");
  // Texts are appended after the existing '>', each followed by <br>, and an empty star list
  // fails.
  std::string value = ">";
  ASSERT_TRUE(zw_->GetZwLoveTaoHuaValueExp({"A", "B", "C"}, value));  // the first two only
  EXPECT_EQ(value, ">甲<br>乙<br>");
  EXPECT_FALSE(zw_->GetZwLoveTaoHuaValueExp({}, value));

  // With false the suggestion output is cleared even though the row stores a suggestion.
  std::string love, mate, suggestion = "x";
  ASSERT_TRUE(zw_->GetZwLoveStarSuggest("太阳", false, love, mate, suggestion));
  EXPECT_EQ(suggestion, "");
  ASSERT_TRUE(zw_->GetZwLoveMarryQuality(2, text));
  EXPECT_EQ(text, "质量");
  ASSERT_TRUE(zw_->GetZwLoveHeHunExp(2, text));
  EXPECT_EQ(text, "合婚");
  // State 旺 matches the stored 庙旺, so states match as part of the stored text.
  ASSERT_TRUE(zw_->GetZwCaiFuResult("紫微", "旺", text));
  EXPECT_EQ(text, "富");
}

TEST_F(ZiweiDbAccessTest, LoveSuggestionByState) {
  // The heading wraps the star name and adds 星 unless the name already ends in it. The light text
  // comes from sStarStateMWExp for 平 and from sStarStateRXExp for an empty state and for 陷. The
  // power is the state's sPowerValue, and an empty state gives 50, the same as 平.
  const struct {
    const char* star;
    const char* state;
    const char* heading;
    const char* light;
    const char* power;
  } cases[] = {{"太阳", "", "【太阳星谈情说爱专论】", "暗", "50"},
               {"太阳", "平", "【太阳星谈情说爱专论】", "明", "50"},
               {"太阳", "陷", "【太阳星谈情说爱专论】", "暗", "10"},
               {"火星", "平", "【火星谈情说爱专论】", "明", "5"}};
  for (const auto& c : cases) {
    ZwLoveStarInfo info;
    ASSERT_TRUE(zw_->GetZwLoveStarSuggestFull(c.star, c.state, info)) << c.state;
    EXPECT_EQ(info.sStarName, c.heading);
    EXPECT_EQ(info.sStarLightExp, c.light) << c.state;
    EXPECT_EQ(info.sJiXiong, c.power) << c.state;
  }
}

TEST_F(ZiweiDbAccessTest, CareerReadingsInTwoSteps) {
  std::string text;
  // The summary is sZongPing plus the sZpAdd of the state row whose state contains the query's
  // state. The advice joins sJianYi and sJyAdd in the same way.
  ASSERT_TRUE(zw_->GetZwWorkSummary("紫微", "庙", text));
  EXPECT_EQ(text, "总评+庙");
  ASSERT_TRUE(zw_->GetZwWorkAdvice("紫微", "旺", text));
  EXPECT_EQ(text, "建议+庙议");
  // 天机 has a base row but no state row, so the call fails after it has already written the base
  // text.
  EXPECT_FALSE(zw_->GetZwWorkSummary("天机", "庙", text));
  EXPECT_EQ(text, "机总") << "the first text stays";
}

TEST_F(ZiweiDbAccessTest, SpousePalaceReadings) {
  ZwPalaceQuery q;
  q.sStarName = "太阳";
  ZwTextList out;
  ASSERT_TRUE(zw_->GetZwLoveStarInFQG(q, {}, out));
  EXPECT_EQ(out, ZwTextList{"配偶开朗"});
  // An empty extra-star list keeps only rows with no star condition. The second call appends to
  // out, so the first text appears twice, and the sort orders only the appended part.
  ASSERT_TRUE(zw_->GetZwLoveStarInFQG(q, {"天府"}, out));
  std::sort(out.begin() + 1, out.end());
  EXPECT_EQ(out, (ZwTextList{"配偶开朗", "配偶开朗", "需要天府"}));

  q.sStarName = "太阴";
  ZwTextList see;
  // The code-2 reading stops at its first row, so the second row under that code is never
  // returned.
  ASSERT_TRUE(zw_->GetZwLoveStarInFQG(q, {}, see));
  EXPECT_EQ(see, ZwTextList{"【请参看太阳】"});

  q.sStarName = "天梁";
  std::string text = "kept";
  ASSERT_TRUE(zw_->GetZwLoveStarInFQGNew(q, {}, text));
  EXPECT_EQ(text, "kept") << "the last accepted row has no known type";
  q.sStarName = "太阳";
  // The New variant concatenates sNewExplain texts by sType with </br> and non-breaking spaces
  // around them. A last row of unknown type leaves the text unchanged.
  ASSERT_TRUE(zw_->GetZwLoveStarInFQGNew(q, {"天府"}, text));
  EXPECT_EQ(text, "</br></br>&nbsp;&nbsp;&nbsp;&nbsp;外表好能力强</br>&nbsp;&nbsp;&nbsp;&nbsp;");
  ZwTextList suits;
  // The suit row that requires 文昌 in the same palace is dropped, leaving only 宜.
  ASSERT_TRUE(zw_->GetZwLoveStarSuitInFQG(q, {}, suits));
  EXPECT_EQ(suits, ZwTextList{"宜"});

  ZwPalaceQuery missing;
  missing.sStarName = "天同";
  missing.sPalaceDz = "卯";
  ZwTextList fallback;
  // A star with no rows at all fails.
  EXPECT_FALSE(zw_->GetZwLoveStarInFQG(missing, {}, fallback));
}

TEST_F(ZiweiDbAccessTest, HasRowsRunsTheCallersStatement) {
  const struct {
    const char* sql;
    bool rows;
  } cases[] = {{"select sResult from zwCaiFuResult where sStarName = '紫微'", true},
               {"select sResult from zwCaiFuResult where sStarName = '天机'", false},
               {"select sResult from zwCaiFuResult where sStarName = '%'", false},
               {"select * from zwPeople where sSummary like '%帝%'", true},
               {"select * from noSuchTable", false},
               {"not sql at all", false}};
  // HasRows runs the statement as given: '=' against '%' matches nothing while LIKE does match. A
  // missing table, or text that is not SQL, answers false.
  for (const auto& c : cases) EXPECT_EQ(zw_->HasRows(c.sql, 0), c.rows) << c.sql;

  // A default-made accessor has no database, so it answers false.
  CZiweiDbAccess detached;
  EXPECT_FALSE(detached.HasRows("select 1", 0)) << "no database attached";
}

}  // namespace
