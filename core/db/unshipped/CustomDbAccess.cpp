/*
 * Answers the almanac, dream, zodiac and taboo lookups from the result database. Day lookups first
 * turn a solar date into keys: the month branch or lunar month name from AlmanacKeys, and the day
 * stem-branch from the calendar. These keys are then bound to a query on advices joined with
 * advice. Each method binds its arguments, copies the selected columns into the caller's structure
 * by position, and reports success from FirstRow, a positive EachRow count, or a non-negative
 * OnFirstRow. Several methods append to the caller's lists instead of replacing them.
 */
#include "core/db/unshipped/CustomDbAccess.h"

#include <ctime>

#include "core/calendar/Pillars.h"
#include "core/db/DbText.h"
#include "core/db/unshipped/AlmanacKeys.h"

// Maps a match score to a level from 1 to 5. For example, 75 gives 4, 45 gives 3 and 29 gives 1; a
// negative score is grouped with 90 and above as 5.
int CCustomDbAccess::ScoreToLevel(int score) {
  if (score < 0 || score >= 90) return 5;
  if (score >= 70) return 4;
  if (score >= 45) return 3;
  if (score >= 30) return 2;
  return 1;
}

// Reads the local wall clock through POSIX localtime_r, so the yearly lookups follow the system
// date; tm_year counts from 1900.
int CCustomDbAccess::CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// Reorders space-separated words so that those found in common come first. For example, text "A B
// C" with common "B$X$" gives first "B " and rest "A C ", then "B A C". The match is a substring
// search in common, so a word inside a longer common name also moves forward. An empty piece from
// doubled spaces counts as found.
std::string CCustomDbAccess::CommonFirst(const std::string& text, const std::string& common) {
  std::string first, rest;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(' ', start);
    const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    (common.find(piece) != std::string::npos ? first : rest) += piece + " ";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The joining space goes before rest only when first has words. dropLast then trims one trailing
  // space from each part, which also removes that added space again when rest is otherwise empty.
  if (!first.empty()) rest = " " + rest;
  const auto dropLast = [](std::string& s) {
    if (!s.empty()) s.pop_back();
  };
  dropLast(first);
  dropLast(rest);
  return first + rest;
}

// Keyed by the month branch in column monthDz; the Original, Modern and Order variants key by the
// lunar month name in column month instead.
bool CCustomDbAccess::GetDayYiJi(const DateInfo& solar, DAY_YIJI& out) {
  return FirstRow(
      "select appropriate,avoid from advices as a inner join \t\t\t\t   advice as b on a.Code = b.Code where "
      "( "
      "monthDz = ? and dayGZ = ?)",
      {MonthBranchOf(solar), calendar::GetSolarDayGanZhi(solar)}, [&](const DbRow& r) {
        out.sAppropriate = r[0];
        out.sQuit = r[1];
      });
}

bool CCustomDbAccess::GetDayAdvices(const DateInfo& solar, ALMANAC_DAY& out) {
  return FirstRow(
      "select fetus,favonian,appropriate,terrible,avoid,sNaYinName,sSingleName from advices as a inner join "
      "\t\t\t\t  advice as b on a.Code = b.Code where ( monthDz = ? and dayGZ = ?)",
      {MonthBranchOf(solar), calendar::GetSolarDayGanZhi(solar)}, [&](const DbRow& r) {
        out.sTsFwExp = r[0];
        out.sJsYqExp = r[1];
        out.sAppropriate = r[2];
        out.sXsYqExp = r[3];
        out.sQuit = r[4];
        out.sNaYin = r[5];
        out.sSingle = r[6];
      });
}

// Searches dream titles first, and searches result texts only when the title search found no rows;
// a failed first query is not retried. Matches are appended to out, and earlier entries are kept.
bool CCustomDbAccess::FindZhouGong(const std::string& word, std::vector<ZHOUGONG>& out) {
  std::vector<ZHOUGONG> found;
  const auto collect = [&](const DbRow& r) {
    ZHOUGONG dream;
    // select * is read by position, and column 0 is skipped.
    dream.sSort = r[1];
    dream.sDream = r[2];
    dream.sResult = r[3];
    found.push_back(std::move(dream));
  };
  // The pattern from ContainsPattern is matched with backslash as the LIKE escape character.
  int n = EachRow("select * from zhougong where sDream like ? escape '\\'", {ContainsPattern(word)}, collect);
  if (n == 0)
    n = EachRow("select * from zhougong where sResult like ? escape '\\'", {ContainsPattern(word)}, collect);
  if (n <= 0) return false;
  out.insert(out.end(), found.begin(), found.end());
  return true;
}

bool CCustomDbAccess::GetConstellationMatch(const std::string& first, const std::string& second,
                                            CONS_MATCH_LEVEL& out) {
  // Only a negative OnFirstRow result counts as failure; strA and strB are set to the inputs after
  // any other result.
  if (OnFirstRow(
          "select  sScore, sExplain, sAttention from constellation_match where sConstellationOne = ? and "
          "sConstellationTwo = ?;",
          {first, second}, [&](const DbRow& r) {
            out.nLevel = ScoreToLevel(LeadingInt(r[0]));
            out.strExplain = r[1];
            out.strAttention = r[2];
          }) < 0)
    return false;
  out.strA = first;
  out.strB = second;
  return true;
}

// All three queries use the same animal and the current year. A failure returns false at once,
// leaving whatever the earlier queries already wrote into out.
bool CCustomDbAccess::GetShengXiaoYunShi(const std::string& animal, SHENGXIAO_YUNSHI& out) {
  const int year = CurrentYear();
  if (OnFirstRow("select sBornYear, sAssertion, sSummary, sWealth, sCareer, sLove, sHealth, "
                 "sChangeDestinyWay\t\t\t\t "
                 "from ShengXiaoYunShi where sShengXiaoName = ? and iYear = ?;",
                 {animal, year}, [&](const DbRow& r) {
                   std::string* fields[] = {&out.sBornYear, &out.sAssertion,       &out.sSummary,
                                            &out.sWealth,   &out.sCareer,          &out.sLove,
                                            &out.sHealth,   &out.sChangeDestinyWay};
                   for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = r[i];
                 }) < 0)
    return false;
  if (EachRow("select iBornYear, sBornYearYunShi from BornYearYunShi where sShengXiaoName = ? and iYear = ?;",
              {animal, year}, [&](const DbRow& r) {
                // Each born-year row adds one line ending in <br> to sBornYearYunShi, which is
                // appended to, not reset.
                out.sBornYearYunShi += r[0] + "年属" + animal + "人：" + r[1] + "<br>";
              }) < 0)
    return false;
  if (EachRow("select sMonthName, sCorrespondTime, sMonthYunShi from SxLunarLiuNianYunShi where "
              "sShengXiaoName = ? "
              "and iYear = ?;",
              {animal, year}, [&](const DbRow& r) {
                // Each lunar month row adds one entry to the existing vector.
                out.vecSxLiuNianYunShi.push_back("农历" + r[0] + "   " + r[1] + "<br>" + r[2]);
              }) < 0)
    return false;
  out.sShengXiaoName = animal;
  return true;
}

bool CCustomDbAccess::GetXingZuoYunShi(const std::string& sign, XINGZUO_YUNSHI& out) {
  if (OnFirstRow("select sCorrespondTime, sYunShiOne, sYunShiTwo, sYunShiThree from XingZuoYunShi where "
                 "sXingZuoName = ?;",
                 {sign}, [&](const DbRow& r) {
                   out.sCorrespondTime = r[0];
                   out.sYunShiOne = r[1];
                   out.sYunShiTwo = r[2];
                   out.sYunShiThree = r[3];
                 }) < 0)
    return false;
  out.sXingZuoName = sign;
  return true;
}

namespace {

// The nine fortune texts of a year reading, in select order.
void SetYearTexts(XINGZUO_YEAR_YUNSHI& out, const DbRow& r, size_t from) {
  std::string* fields[] = {&out.sZongTiYunShi, &out.sCareerExpA, &out.sCareerExpB,
                           &out.sCareerExpC,   &out.sLoveSingle, &out.sLoveDouble,
                           &out.sRenJiGuanXi,  &out.sJianKang,   &out.sTouZiLiCai};
  // from is the row position of the first of the nine texts: 4 for the 2012 table and 1 for the
  // yearly table.
  for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = r[from + i];
}

}  // namespace

bool CCustomDbAccess::GetXingZuoYunShi2012(const std::string& sign, XINGZUO_YEAR_YUNSHI& out) {
  if (OnFirstRow(
          "select "
          "iYunShiValue,sGongLiTime,sXingZuoHistory,sXingZuoTeDian,sZongTiYunShi,sCareerExpA,sCareerExpB,"
          "sCareerExpC,sLoveSingle,sLoveDouble,sRenJiGuanXi,sJianKang,sTouZiLiCai from XingZuoYunShi2012 "
          "where "
          "sXingZuoName = ?;",
          {sign}, [&](const DbRow& r) {
            out.iYunShiValue = LeadingInt(r[0]);
            out.sGongLiTime = r[1];
            out.sXingZuoHistory = r[2];
            out.sXingZuoTeDian = r[3];
            SetYearTexts(out, r, 4);
          }) < 0)
    return false;
  out.sXingZuoName = sign;
  return true;
}

bool CCustomDbAccess::GetXzCurMonthYunShi(const std::string& sign, XINGZUO_MONTH_YUNSHI& out) {
  if (OnFirstRow("select sVantage, sWeak, sGuiRenFangWei, sKaiYunWuPin, sXiuXianJieYa, iZongYunIndex, "
                 "sYunShi,\t\t\t\t "
                 "iLoveIndex, sSingleLove, sDoubleLove, iCareerIndex, sWorker, sStudentGroup, "
                 "iInvestMoneyIndex, \t\t\t\t "
                 "sInvestMoney from XzCurMonthYunShi where sXingZuoName = ?;",
                 {sign}, [&](const DbRow& r) {
                   out.sVantage = r[0];
                   out.sWeak = r[1];
                   out.sGuiRenFangWei = r[2];
                   out.sKaiYunWuPin = r[3];
                   out.sXiuXianJieYa = r[4];
                   out.iZongYunIndex = LeadingInt(r[5]);
                   out.sYunShi = r[6];
                   out.iLoveIndex = LeadingInt(r[7]);
                   out.sSingleLove = r[8];
                   out.sDoubleLove = r[9];
                   out.iCareerIndex = LeadingInt(r[10]);
                   out.sWorker = r[11];
                   out.sStudentGroup = r[12];
                   out.iInvestMoneyIndex = LeadingInt(r[13]);
                   out.sInvestMoney = r[14];
                 }) < 0)
    return false;
  out.sXingZuoName = sign;
  return true;
}

// The word is matched against both the modern and the original name, and only original names are
// returned. Results are appended to vecDetailOrgName only when the query succeeds.
bool CCustomDbAccess::FindHuangDaoJiRi(const std::string& word, DETAIL_ORGNAME_LIST& out) {
  std::vector<std::string> found;
  if (EachRow("select sDetailOriginalName from HuangDaoJiRi where sDetailModernName like ? escape '\\' or "
              "sDetailOriginalName like ? escape '\\';",
              {ContainsPattern(word), ContainsPattern(word)},
              [&](const DbRow& r) { found.push_back(r[0]); }) < 0)
    return false;
  out.vecDetailOrgName.insert(out.vecDetailOrgName.end(), found.begin(), found.end());
  return true;
}

bool CCustomDbAccess::GetHuangDaoJiRiList(const std::string& flag, COMUSENAME_LIST& out) {
  std::string sql = "select sDetailOriginalName, sDetailModernName from HuangDaoJiRi";
  // Any flag other than "1" lists every name.
  if (flag == "1") sql += " where iCommonUse = 1";
  std::vector<ZMT_COMUSENAME> found;
  if (EachRow(sql, {}, [&](const DbRow& r) {
        ZMT_COMUSENAME name;
        name.sDetailOriginalName = r[0];
        name.sDetailModernName = r[1];
        found.push_back(std::move(name));
      }) < 0)
    return false;
  out.vecComUseName.insert(out.vecComUseName.end(), found.begin(), found.end());
  return true;
}

// Joins the common names into one '$'-terminated text and needs at least one name: no rows, or a
// failed query, returns false before the day query runs. Both day columns are then reordered by
// CommonFirst, so common activities lead.
bool CCustomDbAccess::YiJiCommonFirst(const DateInfo& solar, const char* namesSql, const char* daySql,
                                      DAY_YIJI& out) {
  std::string common;
  // Names X and Y give "X$Y$".
  if (EachRow(namesSql, {}, [&](const DbRow& r) { common += r[0] + "$"; }) <= 0) return false;
  return FirstRow(daySql, {LunarMonthNameOf(solar), calendar::GetSolarDayGanZhi(solar)}, [&](const DbRow& r) {
    out.sAppropriate = CommonFirst(r[0], common);
    out.sQuit = CommonFirst(r[1], common);
  });
}

bool CCustomDbAccess::GetDayYiJiOriginal(const DateInfo& solar, DAY_YIJI& out) {
  return YiJiCommonFirst(
      solar, "select sDetailOriginalName from HuangDaoJiRi where iCommonUse = 1",
      "select appropriate,avoid from advices as a inner join \t\t\t\t  advice as b on a.Code = "
      "b.Code where ( month = ? and dayGZ = ?)",
      out);
}

bool CCustomDbAccess::GetDayYiJiModern(const DateInfo& solar, DAY_YIJI& out) {
  return YiJiCommonFirst(
      solar, "select sDetailModernName from HuangDaoJiRi where iCommonUse = 1",
      "select appropriateXd,avoidXd from advices as a inner join \t\t\t\t  advice as b on a.Code = "
      "b.Code where ( month = ? and dayGZ = ?)",
      out);
}

// Returns the stored order columns as they are, without the CommonFirst reordering.
bool CCustomDbAccess::GetDayYiJiOrder(const DateInfo& solar, DAY_YIJI& out) {
  return FirstRow(
      "select appropriateOrder,avoidOrder from advices as a inner join \t\t\t\t  advice as b on a.Code = "
      "b.Code where ( month = ? and dayGZ = ?)",
      {LunarMonthNameOf(solar), calendar::GetSolarDayGanZhi(solar)}, [&](const DbRow& r) {
        out.sAppropriate = r[0];
        out.sQuit = r[1];
      });
}

// The pointer array must follow the select list's column order, with 34 columns filling 34 ints.
// Each row overwrites them, so when several rows match, the last row's values remain. With no row,
// the method returns false and out is untouched.
bool CCustomDbAccess::GetTabooCheckConfig(int code, TABOO_CHECK_CONFIG& out) {
  int* switches[] = {
      &out.iYxj_jxzr,    &out.iYxj_zyxx,   &out.iYxj_ssr,    &out.iYxj_xhsr,   &out.iYxj_dh,
      &out.iYxj_pms,     &out.iYxj_gjr,    &out.iYxj_wwr,    &out.iYxj_cs,     &out.iYxj_cfj,
      &out.iXph_sx,      &out.iXph_sh,     &out.iXph_sp,     &out.iXph_yx,     &out.iXph_yh,
      &out.iXph_yp,      &out.iJc_jian,    &out.iJc_chu,     &out.iJc_man,     &out.iJc_ping,
      &out.iJc_ding,     &out.iJc_zhi,     &out.iJc_po,      &out.iJc_wei,     &out.iJc_cheng,
      &out.iJc_shou,     &out.iJc_kai,     &out.iJc_bi,      &out.iOther_sili, &out.iOther_sijue,
      &out.iOther_sifei, &out.iOther_ygjr, &out.iOther_jsqs, &out.iOther_seds};
  return EachRow(
             "select "
             "iYxj_jxzr,iYxj_zyxx,iYxj_ssr,iYxj_xhs,iYxj_dh,iYxj_pms,iYxj_gjr,iYxj_wwr,iYxj_cs,iYxj_cfj,"
             "iXhp_sx,iXhp_sh,iXhp_sp,iXhp_yx,iXhp_yh,iXhp_yp,iJc_jian,iJc_chu,iJc_man,iJc_ping,iJc_ding,iJc_"
             "zhi,"
             "iJc_po,iJc_wei,iJc_cheng,iJc_shou,iJc_kai,iJc_bi,iOther_sili,iOther_sijue,iOther_sifei,iOther_"
             "ygjr,"
             "iOther_jsqs,iOther_seds from TabooCheckConfig where iCode = ?",
             {code}, [&](const DbRow& r) {
               for (size_t i = 0; i < std::size(switches); ++i) *switches[i] = LeadingInt(r[i]);
             }) > 0;
}

bool CCustomDbAccess::GetWedYXJ(int monthCode, const std::string& dayGanZhi, WEDDING_TABOO_FLAGS& out) {
  int* flags[] = {&out.iJiuXingZhiRi, &out.iZhuYueXiongXing, &out.iShouSiRi,  &out.iXiaoHongSha,
                  &out.iDaHao,        &out.iPiMaSha,         &out.iGouJiaoRi, &out.iWangWangRi,
                  &out.iChongSang,    &out.iChongFuJiHunYin};
  return EachRow(
             "select "
             "sJiuXingZhiRi,sZhuYueXiongXing,sShouSiRi,sXiaoHongSha,sDaHao,sPiMaSha,sGouJiaoRi,sWangWangRi,"
             "sChongSang,sChongFuJiHunYin from WedYXJ where iMonthCode=? and sRiGanZhi=?",
             {monthCode, dayGanZhi}, [&](const DbRow& r) {
               // A cell equal to 凶 becomes 0, and any other text, including an empty one, becomes
               // 1.
               for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = r[i] == "凶" ? 0 : 1;
             }) > 0;
}

// Matches either the new or the old activity name. Each row overwrites out, so the last matching
// row wins, and true means at least one row matched.
bool CCustomDbAccess::GetYjToShenSha(const std::string& activity, YJ_TO_SHENSHA& out) {
  return EachRow(
             "select sYiJiOld,sYiJiNew,sJiContent,sXiongContent,sExplain from YjToShenSha where sYiJiNew=? "
             "or "
             "sYiJiOld=?",
             {activity, activity}, [&](const DbRow& r) {
               out.sYiJiOld = r[0];
               out.sYiJiNew = r[1];
               out.sJiContent = r[2];
               out.sXiongContent = r[3];
               out.sYiJiExplain = r[4];
             }) > 0;
}

bool CCustomDbAccess::GetShenShaToYj(const std::string& spirit, SHENSHA_TO_YJ& out) {
  return EachRow(
             "select sShenShaName,sYiContent,sJiContent,sJiXiong,sExplain from ShenShaToYj where "
             "sShenShaName=?",
             {spirit}, [&](const DbRow& r) {
               out.sShenShaName = r[0];
               out.sYiContent = r[1];
               out.sJiContent = r[2];
               out.sJx = r[3];
               out.sShenShaExplain = r[4];
             }) > 0;
}

// Runs in two steps: the sign's row gives the iCode that keys the yearly table. If the sign has no
// row, code stays 0 and the second query still runs with it. sXingZuoName is set before the second
// query, so it is filled even when that query fails.
bool CCustomDbAccess::GetXingZuoYunShiYear(int year, const std::string& sign, XINGZUO_YEAR_YUNSHI& out) {
  int code = 0;
  if (OnFirstRow("select iCode,sGongLiTime,sXingZuoHistory,sXingZuoTeDian from XingZuoYunShiYear where "
                 "sXingZuoName = ?;",
                 {sign}, [&](const DbRow& r) {
                   code = LeadingInt(r[0]);
                   out.sGongLiTime = r[1];
                   out.sXingZuoHistory = r[2];
                   out.sXingZuoTeDian = r[3];
                 }) < 0)
    return false;
  out.sXingZuoName = sign;
  return OnFirstRow(
             "select iYunShiValue,sZongTiYunShi,sCareerExpA,sCareerExpB,sCareerExpC,sLoveSingle,sLoveDouble,"
             "sRenJiGuanXi,sJianKang,sTouZiLiCai from XingZuoYunShiYears where iCode = ? and iYear = ?;",
             {code, year}, [&](const DbRow& r) {
               out.iYunShiValue = LeadingInt(r[0]);
               SetYearTexts(out, r, 1);
             }) >= 0;
}
