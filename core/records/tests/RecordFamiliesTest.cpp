// The result and request record families: golden JSON forms (every record as default-constructed,
// then the cases where lists, nesting and keys follow rules of their own), and the period readers.
#include <gtest/gtest.h>

#include "core/records/tests/Golden.h"
#include "interfaces/records/ConstellationRecords.h"
#include "interfaces/records/unshipped/AlmanacRecords.h"
#include "interfaces/records/unshipped/AnalysisRecords.h"
#include "interfaces/records/unshipped/MatchRecords.h"
#include "interfaces/records/unshipped/PairingRecords.h"
#include "interfaces/records/unshipped/ZiweiRecords.h"

using records::testing::ExpectGolden;
using records::testing::GoldenCase;
using records::testing::Parse;

// Builds a GoldenCase named by string-literal concatenation: DEFAULT_CASE(ASTRO_DAY) gives
// "ASTRO_DAY default", and its builder writes a default-constructed record.
#define DEFAULT_CASE(Record)                             \
  GoldenCase {                                           \
#Record " default", [] { return Record().ToJson(); } \
  }

namespace {

// a is taken by value so the defaults can be moved in and extended; the family's extra cases
// follow the defaults, and ExpectGolden rejects a name that appears in both.
std::vector<GoldenCase> Join(std::vector<GoldenCase> a, const std::vector<GoldenCase>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every record of the constellation family as default-constructed.
std::vector<GoldenCase> ConstellationDefaults() {
  // Each family's list must name every default case in its fixture, since ExpectGolden fails on a
  // fixture member that no case builds.
  return {DEFAULT_CASE(ASTRO_DAY),      DEFAULT_CASE(ASTRO_WEEK),     DEFAULT_CASE(ASTRO_MONTH),
          DEFAULT_CASE(ASTRO_YEAR),     DEFAULT_CASE(ASTRO_QUERY),    DEFAULT_CASE(XZ_DMS_VALUE),
          DEFAULT_CASE(XZ_SIGN_POS),    DEFAULT_CASE(XZ_STAR_FNUM),   DEFAULT_CASE(XZ_STAR_POS),
          DEFAULT_CASE(XZ_ASPECT),      DEFAULT_CASE(XZ_CHART_QUERY), DEFAULT_CASE(XZ_CHART),
          DEFAULT_CASE(MS_RESULT_TEXT), DEFAULT_CASE(AspectText),     DEFAULT_CASE(XZDS_GWXZ_LIST),
          DEFAULT_CASE(XZDS_XXXW_LIST), DEFAULT_CASE(XZDS_XXGW_LIST), DEFAULT_CASE(XZDS_XXXZ_LIST)};
}

// Every record of the analysis family as default-constructed.
std::vector<GoldenCase> AnalysisDefaults() {
  // A record dropped from this list fails the analysis check while its default case stays in the
  // fixture, and one added here fails until the fixture holds it.
  return {DEFAULT_CASE(CAIFU_COOPERATE),      DEFAULT_CASE(CAIFU_ANALYSIS),
          DEFAULT_CASE(CAREER_ANALYSIS),      DEFAULT_CASE(LUCKY_STAR_INFO),
          DEFAULT_CASE(LUCKY_INFO),           DEFAULT_CASE(NATURE_ANALYSE),
          DEFAULT_CASE(NATURE_SCORE),         DEFAULT_CASE(NATURE_FATE_RESULT),
          DEFAULT_CASE(WUXING_SCORE),         DEFAULT_CASE(PALACE_STARS),
          DEFAULT_CASE(MINGGE_RESULT),        DEFAULT_CASE(FATE_STAR_INFO),
          DEFAULT_CASE(STEM_BRANCH_RESULT),   DEFAULT_CASE(BZZW_TYPE_RESULT),
          DEFAULT_CASE(DATE_TITLE_VALUE),     DEFAULT_CASE(TIME_FATE_INFO),
          DEFAULT_CASE(TIME_FATE_DETAIL),     DEFAULT_CASE(YUNSHI_RESULT_PAIR),
          DEFAULT_CASE(TAOHUA_ITEM),          DEFAULT_CASE(TAOHUA_YEARS),
          DEFAULT_CASE(MARRIAGE_ANALYSIS),    DEFAULT_CASE(HEHUN_PERSON),
          DEFAULT_CASE(HEHUN_RESULT),         DEFAULT_CASE(PEP_DATE),
          DEFAULT_CASE(PEP_DATE_DAYS),        DEFAULT_CASE(PEP_QUERY_DATES),
          DEFAULT_CASE(XINGZUO_BASE_INFO),    DEFAULT_CASE(XINGZUO_NAME_PARAM),
          DEFAULT_CASE(SHENGXIAO_NAME_PARAM), DEFAULT_CASE(COUPLE_INFO_PARAM),
          DEFAULT_CASE(INFO_TEXT_PARAM),      DEFAULT_CASE(TEL_FORTUNE_RESULT),
          DEFAULT_CASE(TWELVE_JIXIONG),       DEFAULT_CASE(TABOO_CHECK_QUERY),
          DEFAULT_CASE(TABOO_CHECK_RESULT),   DEFAULT_CASE(TABOO_CHECK_RESULT_LIST),
          DEFAULT_CASE(YIJI_DAY_QUERY)};
}

// Every record of the ziwei family as default-constructed.
std::vector<GoldenCase> ZiweiDefaults() {
  // The same rule applies to ziwei.json: one entry per default case in the fixture, named after
  // the record type.
  return {DEFAULT_CASE(ZwPlateStar),       DEFAULT_CASE(ZwPlatePalace),      DEFAULT_CASE(ZwPlate),
          DEFAULT_CASE(ZwSimplePalace),    DEFAULT_CASE(ZwSimplePlate),      DEFAULT_CASE(ZwFourPalaceInfo),
          DEFAULT_CASE(ZwQueryParam),      DEFAULT_CASE(ZwPalaceRec),        DEFAULT_CASE(ZwStarResult),
          DEFAULT_CASE(ZwPalaceResult),    DEFAULT_CASE(ZwPalaceResultList), DEFAULT_CASE(ZwStarPeople),
          DEFAULT_CASE(ZwMainStarInfo),    DEFAULT_CASE(ZwMainStarList),     DEFAULT_CASE(ZwMainStarResult),
          DEFAULT_CASE(ZwLoveValue),       DEFAULT_CASE(ZwBestMarryYear),    DEFAULT_CASE(ZwMarryQuality),
          DEFAULT_CASE(ZwTaoHuaGeJu),      DEFAULT_CASE(ZwTaoHuaExp),        DEFAULT_CASE(ZwLoveStarInfo),
          DEFAULT_CASE(ZwTqsaInfo),        DEFAULT_CASE(ZwLoveGridStar),     DEFAULT_CASE(ZwLoveGridInfo),
          DEFAULT_CASE(ZwLoveResult),      DEFAULT_CASE(ZwMarryResult),      DEFAULT_CASE(ZwMarryBaseInfo),
          DEFAULT_CASE(ZwMateMarryInfo),   DEFAULT_CASE(ZwHeHunResult),      DEFAULT_CASE(ZwFlowPalaceJx),
          DEFAULT_CASE(ZwFlowPalaceValue), DEFAULT_CASE(ZwFlowValueList),    DEFAULT_CASE(ZwSmallJxInfo),
          DEFAULT_CASE(ZwStarGridMean),    DEFAULT_CASE(ZwStarGridExp),      DEFAULT_CASE(ZwGeJuExp),
          DEFAULT_CASE(ZwTitleExpList),    DEFAULT_CASE(ZwFlowYearResult)};
}

// Every record of the match family as default-constructed.
std::vector<GoldenCase> MatchDefaults() {
  // Defaults for match.json; the filled friend and list cases are joined on in the match test.
  return {
      DEFAULT_CASE(CsABloodResult),     DEFAULT_CASE(BLOOD_RESULT_LIST), DEFAULT_CASE(CsConstellationInfo),
      DEFAULT_CASE(CsConsMatchInfo),    DEFAULT_CASE(StructFriendInfo),  DEFAULT_CASE(StructFriendKey),
      DEFAULT_CASE(StructFriendResult), DEFAULT_CASE(StructFriendQuery), DEFAULT_CASE(StructFriendListResult),
      DEFAULT_CASE(StructOpResult),     DEFAULT_CASE(StructFriendSave),  DEFAULT_CASE(StructFriendMlInfo)};
}

// Every record of the almanac family as default-constructed.
std::vector<GoldenCase> AlmanacDefaults() {
  // Defaults for almanac.json, joined with the two list cases in the almanac test.
  return {DEFAULT_CASE(ZMT_COMUSENAME),      DEFAULT_CASE(COMUSENAME_LIST),
          DEFAULT_CASE(DETAIL_ORGNAME_LIST), DEFAULT_CASE(ZHOUGONG),
          DEFAULT_CASE(ZHOUGONG_LIST),       DEFAULT_CASE(SHENSHA_TO_YJ),
          DEFAULT_CASE(YJ_TO_SHENSHA),       DEFAULT_CASE(TABOO_CHECK_CONFIG),
          DEFAULT_CASE(XINGZUO_YUNSHI),      DEFAULT_CASE(XINGZUO_MONTH_YUNSHI),
          DEFAULT_CASE(XINGZUO_YEAR_YUNSHI), DEFAULT_CASE(SHENGXIAO_YUNSHI),
          DEFAULT_CASE(CONS_MATCH_LEVEL),    DEFAULT_CASE(DAY_YIJI),
          DEFAULT_CASE(GOD_DIRECTIONS),      DEFAULT_CASE(ALMANAC_DAY)};
}

// Every record of the pairing family as default-constructed.
std::vector<GoldenCase> PairingDefaults() {
  // Pairing has no other cases, so this list alone must match every member of pairing.json.
  return {
      DEFAULT_CASE(CsConsParam),      DEFAULT_CASE(CsConsPairParam),     DEFAULT_CASE(CsConsBloodParam),
      DEFAULT_CASE(CsBirthdayParam),  DEFAULT_CASE(CsBirthdayPairParam), DEFAULT_CASE(CsBirthdayBloodParam),
      DEFAULT_CASE(StructPepBirth),   DEFAULT_CASE(StructPairDates),     DEFAULT_CASE(StructFriendPair),
      DEFAULT_CASE(StructPairScore),  DEFAULT_CASE(StructPairStars),     DEFAULT_CASE(StructPairPepInfo),
      DEFAULT_CASE(StructPairResult), DEFAULT_CASE(StructPepMlInfo)};
}
// A pillar with one hidden stem and its one ten-god name; HEHUN_RESULT below nests several of them
// inside its persons.
PillarInfo Pillar(const char* gan, const char* zhi) {
  PillarInfo p;
  p.sGan = gan;
  p.sZhi = zhi;
  p.vecsCangGan = {"癸"};
  p.vecsCGShiShen = {"正印"};
  return p;
}

// A friend with a negative lUid, a zero iSex and a nested DateInfo, so the fixture shows a signed
// number, a zero and a date record inside the friend.
StructFriendInfo Friend() {
  StructFriendInfo f;
  f.sLoginID = "qarn01";
  f.lUid = -5;
  f.sPepName = "赵敏";
  f.glDate = DateInfo(1990, 5, 17, 8, 45);
  f.iSex = 0;
  f.sPepXing = "赵";
  f.sPepMing = "敏";
  f.sCountry = "中国";
  f.sProvince = "江苏";
  f.sCity = "南京";
  f.sBlood = "AB";
  f.sQQ = "10001";
  f.sQarnU = "zhaomin";
  f.sPhone = "13800000000";
  f.sEmail = "zm@example.com";
  return f;
}

}  // namespace

// The constellation fixture holds each default record plus the three cases below.
TEST(RecordsGolden, Constellation) {
  ExpectGolden("constellation",
               Join(ConstellationDefaults(),
                    {
                        {"XZDS_XXXW_LIST with two aspects",
                         [] {
                           XZDS_XXXW_LIST list;
                           // Each aspect is brace-initialised with a number and three texts, and
                           // two entries show the list written in order.
                           list.vecXzDsXxXw = {{120, "太阳", "月亮", "和谐"}, {90, "火星", "土星", "紧张"}};
                           return list.ToJson();
                         }},
                        {"TripleText keys follow the list",
                         [] {
                           // One triple goes into three different list records; by the case name
                           // each writes it under keys chosen by its own list, so the fixture
                           // shows three key sets for one input.
                           const TripleText t{"第一宫", "白羊", "开创"};
                           XZDS_GWXZ_LIST houseInSign;
                           XZDS_XXGW_LIST planetInHouse;
                           XZDS_XXXZ_LIST planetInSign;
                           // Chained assignment gives all three lists the same one-element vector.
                           houseInSign.vecXzDsGwXz = planetInHouse.vecXzDsXxGw =
                               planetInSign.vecXzDsXxXz = {t};
                           // Wrapping the three results in one array makes them a single case, so
                           // a change to any list's keys shows in one diff.
                           Json::Value all(Json::arrayValue);
                           all.append(houseInSign.ToJson());
                           all.append(planetInHouse.ToJson());
                           all.append(planetInSign.ToJson());
                           return all;
                         }},
                        {"XZ_CHART filled",
                         [] {
                           XZ_CHART c;
                           c.pepName = "陈-晨";
                           c.sSex = "女";
                           c.sDateInfo = DateInfo(1988, 8, 8, 8, 8);
                           // sJdInfo is reset to a value-initialised record and then has one field
                           // set, so the fixture shows its defaults beside 118.
                           c.sJdInfo = {};
                           c.sJdInfo.iDNum = 118;
                           c.iAscFNum = 1234;
                           c.vecStarGong = {1, 12};
                           c.vecSeFNum.resize(1);
                           c.vecSeFNum[0].sSeName = "太阳";
                           c.vecSeFNum[0].iFNum = 8100;
                           c.vecXw.resize(1);
                           // The aspect's first member copies the star entry just filled, so the
                           // same star appears twice in the JSON: once in its list and once nested
                           // in the aspect.
                           c.vecXw[0].seXw1 = c.vecSeFNum[0];
                           c.vecXw[0].iXwType = 3;
                           c.sAscAstro.sAstroName = "天蝎";
                           c.vecSeAstro.resize(1);
                           c.vecSeAstro[0].sSeName = "月亮";
                           c.vecSeAstro[0].iZnGong = 4;
                           return c.ToJson();
                         }},
                    }));
}

// The analysis fixture holds every default plus six cases for lists, nesting and records of any
// class.
TEST(RecordsGolden, Analysis) {
  ExpectGolden("analysis", Join(AnalysisDefaults(),
                                {
                                    {"LUCKY_STAR_INFO filled",
                                     [] {
                                       LUCKY_STAR_INFO l;
                                       l.nStarNumber = 3;
                                       l.iKyType = 1;
                                       l.sLuckyNumber = "3、8";
                                       l.sLuckyColor = "青色";
                                       l.sLuckyPosition = "东方";
                                       l.sExplain = "木旺";
                                       return l.ToJson();
                                     }},
                                    {"TAOHUA_YEARS empty list after a filled one",
                                     [] {
                                       // Only the year list is filled; by the case name, the
                                       // record's empty list after it is written as [] rather than
                                       // null.
                                       TAOHUA_YEARS t;
                                       t.veciYear = {2020};
                                       return t.ToJson();
                                     }},
                                    {"CAIFU_ANALYSIS filled lists",
                                     [] {
                                       // Lists of texts, ints and doubles; 1.5 and 0.25 are exact
                                       // in binary, so the written doubles compare without
                                       // rounding.
                                       CAIFU_ANALYSIS c;
                                       c.vecSiZhu = {"甲子", "丙寅"};
                                       c.vecTrapForMoney = {2025};
                                       c.vecShiShenPower = {1.5, 0.25};
                                       // A nested record with only one text set shows how the
                                       // inner record is written inside the outer one.
                                       c.sEarnAndCoop.sLuckyColor = "金";
                                       return c.ToJson();
                                     }},
                                    {"HEHUN_RESULT nests the persons and their pillars",
                                     [] {
                                       // Two levels of nesting: pillars inside the main person,
                                       // and pillars inside each candidate in the list.
                                       HEHUN_RESULT r;
                                       r.mingZhuInfo.vecZhu = {Pillar("甲", "子")};
                                       r.mingZhuInfo.sName = "甲方";
                                       HEHUN_PERSON candidate;
                                       candidate.vecZhu = {Pillar("乙", "丑"), Pillar("丙", "寅")};
                                       candidate.iBronYear = 1992;
                                       r.vecHeHunInfo = {candidate};
                                       r.veciSum = {88};
                                       return r.ToJson();
                                     }},
                                    {"TIME_FATE_DETAIL with records of any class",
                                     [] {
                                       TIME_FATE_DETAIL d;
                                       d.sTimeTitle = "2026年";
                                       // The list holds a TITLE_EXP and a DateInfo side by side,
                                       // so by the case name it takes records of any class.
                                       d.vecYunShiExp = {TITLE_EXP("事业", "平稳"), DateInfo(2026, 1, 1)};
                                       // palaceValue likewise takes a TITLE_EXP by assignment.
                                       d.palaceValue = TITLE_EXP("命宫", "吉");
                                       return d.ToJson();
                                     }},
                                    {"MARRIAGE_ANALYSIS shared working value",
                                     [] {
                                       // One default-constructed element in the first list and one
                                       // year in the second; the fixture pins how both come out
                                       // when written together.
                                       MARRIAGE_ANALYSIS m;
                                       m.vecXingYunTaoHua.resize(1);
                                       m.veciMarryRuo = {1999};
                                       return m.ToJson();
                                     }},
                                }));
}

// The ziwei fixture holds every default plus cases where only some of a record's lists are filled.
TEST(RecordsGolden, Ziwei) {
  ExpectGolden("ziwei", Join(ZiweiDefaults(), {
                                                  {"ZwPalaceRec only the same-palace list filled",
                                                   [] {
                                                     // Two star lists are filled and the palace lists are
                                                     // left empty; the next case does the reverse.
                                                     ZwPalaceRec r;
                                                     r.vecTgStarList = {"左辅", "右弼"};
                                                     r.vecFoldStarList = {"擎羊"};
                                                     return r.ToJson();
                                                   }},
                                                  {"ZwPalaceRec palace list filled",
                                                   [] {
                                                     // Palace-side lists are filled and the star lists
                                                     // left empty, the reverse of the case above.
                                                     ZwPalaceRec r;
                                                     r.vecPalaceJxList = {"文昌"};
                                                     r.vecJhStarList3 = {"天魁"};
                                                     return r.ToJson();
                                                   }},
                                                  {"ZwLoveValue only the first list filled",
                                                   [] {
                                                     // Filling one list and then the other shows how each
                                                     // empty list is written when its partner is filled.
                                                     ZwLoveValue v;
                                                     v.vecFlowLoveTime = {2026};
                                                     return v.ToJson();
                                                   }},
                                                  {"ZwLoveValue only the second list filled",
                                                   [] {
                                                     ZwLoveValue v;
                                                     v.vecFlowLoveValue = {7};
                                                     return v.ToJson();
                                                   }},
                                                  {"ZwPlatePalace lists have their own working values",
                                                   [] {
                                                     // One star object and one text list are filled; by
                                                     // the case name, each list keeps its own working
                                                     // value.
                                                     ZwPlatePalace p;
                                                     p.zwstars.resize(1);
                                                     p.zwstars[0].starName = "紫微";
                                                     p.dxyunstars = {"大运"};
                                                     return p.ToJson();
                                                   }},
                                                  {"ZwSimplePalace stars as objects",
                                                   [] {
                                                     // The stars are held as texts, yet by the case name
                                                     // they are written as objects.
                                                     ZwSimplePalace p;
                                                     p.zwstars = {"紫微", "天府"};
                                                     return p.ToJson();
                                                   }},
                                                  {"ZwSimplePlate leaves its palaces out",
                                                   [] {
                                                     // Twelve default palaces are present, yet by the
                                                     // case name the written form leaves them out.
                                                     ZwSimplePlate p;
                                                     p.username = "用户";
                                                     p.iMgPos = 3;
                                                     p.vecPalaceList.resize(12);
                                                     return p.ToJson();
                                                   }},
                                                  {"ZwPalaceResult filled",
                                                   [] {
                                                     // Index lists of two and three entries, and one
                                                     // nested result with only its star name set.
                                                     ZwPalaceResult r;
                                                     r.iPalaceIdx = 2;
                                                     r.iXjPalaceIdx = {1, 3};
                                                     r.iJhPalaceIdx = {6, 10, 14};
                                                     r.sPalaceName = "兄弟宫";
                                                     r.sResultList.resize(1);
                                                     r.sResultList[0].sStarName = "天机";
                                                     return r.ToJson();
                                                   }},
                                              }));
}

// The match fixture holds every default, a one-entry list, and a filled friend written both alone
// and inside a list result.
TEST(RecordsGolden, Match) {
  ExpectGolden("match",
               Join(MatchDefaults(), {
                                         {"BLOOD_RESULT_LIST with one entry",
                                          [] {
                                            BLOOD_RESULT_LIST l;
                                            l.vecResultList.resize(1);
                                            l.vecResultList[0].sType = "A";
                                            l.vecResultList[0].sResult = "细心";
                                            return l.ToJson();
                                          }},
                                         {"StructFriendInfo filled", [] { return Friend().ToJson(); }},
                                         {"StructFriendListResult with one friend",
                                          [] {
                                            StructFriendListResult r;
                                            r.iSuccess = 1;
                                            // The same Friend() as the case above, now nested, so
                                            // the two fixture entries show one record both
                                            // standalone and inside a list.
                                            r.vecpepInfo = {Friend()};
                                            return r.ToJson();
                                          }},
                                     }));
}

TEST(RecordsGolden, Almanac) {
  ExpectGolden("almanac", Join(AlmanacDefaults(), {
                                                      {"COMUSENAME_LIST with two entries",
                                                       [] {
                                                         COMUSENAME_LIST l;
                                                         // Two entries, each with both name texts set, so the
                                                         // list's order shows in the fixture.
                                                         l.vecComUseName.resize(2);
                                                         l.vecComUseName[0].sDetailOriginalName = "嫁娶";
                                                         l.vecComUseName[0].sDetailModernName = "结婚";
                                                         l.vecComUseName[1].sDetailOriginalName = "入宅";
                                                         l.vecComUseName[1].sDetailModernName = "搬新家";
                                                         return l.ToJson();
                                                       }},
                                                      {"SHENGXIAO_YUNSHI monthly texts",
                                                       [] {
                                                         // Two monthly texts in the list, beside a single
                                                         // name field.
                                                         SHENGXIAO_YUNSHI s;
                                                         s.sShengXiaoName = "马";
                                                         s.vecSxLiuNianYunShi = {"正月：平", "二月：吉"};
                                                         return s.ToJson();
                                                       }},
                                                  }));
}

// No extra cases: pairing.json must hold exactly the defaults, since ExpectGolden fails on any
// member that no case builds.
TEST(RecordsGolden, Pairing) {
  ExpectGolden("pairing", PairingDefaults());
}

// Missing keys read as empty text and zero indexes, while other values convert under the reading
// rules: "85" gives 85, 4.7 truncates to 4 and true becomes "true".
TEST(FortunePeriods, ReadersFollowTheReadingRules) {
  bool ok = false;
  const ASTRO_DAY day(Parse(R"({"sXZ_Note":"顺利"})"), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(day.sXZ_Note, "顺利");
  EXPECT_EQ(day.sXY_YanSe, "");
  // None of the five day indexes is in the input, so each must read 0.
  for (int index : {day.iZS_ZongH, day.iZS_AiQ, day.iZS_GongZ, day.iZS_CaiY, day.iZS_JianK})
    EXPECT_EQ(index, 0);

  const ASTRO_MONTH month(Parse(R"({"iLC_TouZ":"85","iYS_ZongH":4.7,"sXY_GuiR":true})"), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(month.iLC_TouZ, 85);
  EXPECT_EQ(month.iYS_ZongH, 4);
  EXPECT_EQ(month.sXY_GuiR, "true");

  // A text given as a number is refused; the caller learns of it and gets an empty record.
  const ASTRO_YEAR year(Parse(R"({"sXZ_Note":"好","sLC_JinQ":80})"), &ok);
  // One bad field out of two is enough to fail the read, and the valid sXZ_Note is dropped as
  // well.
  EXPECT_FALSE(ok);
  EXPECT_EQ(year.sXZ_Note, "");
  // An array at the top level fails the same way a bad field does.
  const ASTRO_DAY notAnObject(Parse(R"(["x"])"), &ok);
  EXPECT_FALSE(ok);
}

// Paired number and text fields are filled and both JSON forms compared.
TEST(FortunePeriods, WrittenAndReadBackIsTheSameRecord) {
  ASTRO_WEEK week;
  week.sXZ_Note = "本周";
  week.iYS_ZongH = 4;
  week.sYS_ZongH = "好";
  week.iYS_AiQ_YES = 3;
  week.sYS_AiQ_YES = "有";
  week.iYS_AiQ_NO = 2;
  week.sYS_AiQ_NO = "无";
  week.iYS_JianK = 5;
  week.sYS_JianK = "健";
  week.iGongZ_XueY = 1;
  week.sGongZ_XueY = "学";
  week.sXZ_CaiS = "财";
  week.sCaiY_Note = "注";
  bool ok = false;
  const ASTRO_WEEK read(week.ToJson(), &ok);
  EXPECT_TRUE(ok);
  // A JSON comparison alone would pass if a field were neither written nor read, so two fields are
  // also checked on the record itself.
  EXPECT_EQ(read.ToJson(), week.ToJson());
  EXPECT_EQ(read.sCaiY_Note, "注");
  EXPECT_EQ(read.iYS_AiQ_NO, 2);
}

// Each result class must report its own code, checked here against literal values.
TEST(TypeCodes, FixedCodesOfTheResultFamilies) {
  EXPECT_EQ(CsABloodResult().GetType(), 9009);
  EXPECT_EQ(StructFriendInfo().GetType(), 16000);
  EXPECT_EQ(ASTRO_DAY().GetType(), 18011);
  EXPECT_EQ(ASTRO_WEEK().GetType(), 18012);
  EXPECT_EQ(ASTRO_MONTH().GetType(), 18013);
  EXPECT_EQ(ASTRO_YEAR().GetType(), 18014);
}

// AnyAstroData holds a record of any class, and a copy gets its own record rather than sharing the
// original's.
TEST(AnyAstroData, CopiesKeepTheHeldClass) {
  AnyAstroData empty;
  // An empty holder writes null.
  EXPECT_TRUE(empty.ToJson().isNull());
  AnyAstroData held = TITLE_EXP("命宫", "吉");
  AnyAstroData copy = held;
  // Changing the original through get() after the copy must not reach the copy.
  static_cast<TITLE_EXP*>(held.get())->sExplain = "凶";
  // The copy still reports code 4 and casts back to TITLE_EXP, so copying kept the class and not
  // just the base.
  EXPECT_EQ(copy.get()->GetType(), 4);
  EXPECT_NE(dynamic_cast<const TITLE_EXP*>(copy.get()), nullptr);
  EXPECT_EQ(copy.ToJson()["sExplain"], "吉");
  // Assignment copies the record as it is now, so the changed text appears.
  copy = held;
  EXPECT_EQ(copy.ToJson()["sExplain"], "凶");
}
