/*
 * Implements the ICMvDbAccess lookups as parameterised queries over CResultAccessor's row helpers.
 * EachRow and OnFirstRow return an int that is negative on a failed query, and most methods report
 * only that failure. So when no row matches they still return true and leave their outputs as they
 * were. Substring keys go through ContainsPattern and are matched with LIKE, using backslash as
 * the escape character. GetZwKeyYsResult is the only lookup where the stored row decides how much
 * of each key must match.
 */
#include "core/db/unshipped/MvDbAccess.h"

#include "core/calendar/Pillars.h"
#include "core/db/DbText.h"
#include "core/db/unshipped/AlmanacKeys.h"

bool CMvDbAccess::LastText(const std::string& sql, const DbParams& params, std::string& out) {
  // Zero rows never call the lambda, so out keeps whatever the caller passed in while the method
  // still reports success.
  return EachRow(sql, params, [&](const DbRow& r) { out = r[0]; }) >= 0;
}

// With several matching rows each one overwrites all three fields, so the last row's texts remain.
// No match leaves out untouched and still returns true.
bool CMvDbAccess::GetNatureAnalyse(const PALACE_STARS& criteria, NATURE_ANALYSE& out) {
  if (criteria.vecStarName.empty()) return false;  // only the first star is looked up
  return EachRow(
             "select sMerit, sWeak, sAdvice from NatureAnalyse where sPalaceDz = ? and sStarName like ? "
             "escape "
             "'\\'",
             {criteria.sPalaceDz, ContainsPattern(criteria.vecStarName.front())}, [&](const DbRow& r) {
               out.sMerit = r[0];
               out.sWeak = r[1];
               out.sAdvice = r[2];
             }) >= 0;
}

// Goes through LastText, so only the last matching row's sResult is kept.
bool CMvDbAccess::GetTgOrDzBiaoXiang(int tableType, const std::string& condition, std::string& out) {
  return LastText("select sResult from TgOrDzBiaoXiang where iTableType = ? and sCondition = ?",
                  {tableType, condition}, out);
}

bool CMvDbAccess::GetOtherHeOrHuiBiaoXiang(const std::string& sex, const std::string& age,
                                           const std::string& condition, std::string& out) {
  // The condition is matched as a substring, while sex and age must match exactly.
  return LastText(
      "select sResult from OtherHeOrHuiBiaoXiang where sCondition like ? escape '\\' and sSex =? and "
      "sAge = ?",
      {ContainsPattern(condition), sex, age}, out);
}

bool CMvDbAccess::GetDzSanHuiOrHeBiaoXiang(int tableType, const std::string& element,
                                           const std::string& sheng, std::string& out) {
  // Only the sheng text is matched as a substring; the table type and element are exact keys.
  return LastText(
      "select sResult from DzSanHuiOrHeBiaoXiang where iTableType = ? and sWuXing = ? and sShSheng like ? "
      "escape '\\'",
      {tableType, element, ContainsPattern(sheng)}, out);
}

bool CMvDbAccess::GetTgDzZuHe(int tableType, const TgDzZuHeQuery& q, std::vector<STEM_BRANCH_RESULT>& out) {
  // Rows are gathered locally and appended only after the query succeeds. On failure out is left
  // as it was, and on success earlier contents of out are kept ahead of the new rows.
  std::vector<STEM_BRANCH_RESULT> found;
  // A row whose sXiSheng or sYongSheng is empty or null matches any value for that key, so general
  // rows are returned alongside specific ones. Only columns 9 to 11 of the selected twelve are
  // read.
  if (EachRow("Select iTableType,sOtherDz,sSex,sTianGan,\t\t\t\t   "
              "sDiZhi,sXiSheng,sYongSheng,sXiYongSheng,sAge,sResult,"
              "\t\t\t\t   sType,sJiXiong From TgDzZuHe where iTableType = ? and sDiZhi = ?\t\t\t\t   and "
              "sTianGan = ? "
              "and (sXiSheng = ? or sXiSheng = '' or sXiSheng  is null) and (sYongSheng = ? or sYongSheng = "
              "'' or "
              "sYongSheng  is null) and sAge = ? \t\t\t\t   and sSex = ? and sXiYongSheng = ?;",
              {tableType, q.sDiZhi, q.sTianGan, q.sXiSheng, q.sYongSheng, q.sAge, q.sSex, q.sXiYongSheng},
              [&](const DbRow& r) {
                STEM_BRANCH_RESULT result;
                result.sResult = r[9];
                result.sType = r[10];
                result.sJiXiong = r[11];
                found.push_back(std::move(result));
              }) < 0)
    return false;
  out.insert(out.end(), found.begin(), found.end());
  return true;
}

bool CMvDbAccess::GetShengXiao(const std::string& first, const std::string& second, ShengXiaoPair& out) {
  // The two names are stored before the query, so they are set even when the lookup fails or finds
  // nothing.
  out.sFirst = first;
  out.sSecond = second;
  // The key is built as first + "+" + second: "x" and "y" give the title "x+y", so swapping the
  // arguments looks up a different row.
  return OnFirstRow("select iLevel, sSummary from ShengXiao where sTitle = ?;", {first + "+" + second},
                    [&](const DbRow& r) {
                      // iLevel is read with LeadingInt, so only the text's leading integer is
                      // taken.
                      out.iLevel = LeadingInt(r[0]);
                      out.sSummary = r[1];
                    }) >= 0;
}

bool CMvDbAccess::GetCharacterInfo(const std::string& boy1, const std::string& girl1, const std::string& boy2,
                                   const std::string& girl2, std::string& text, int& star) {
  // All four values must match their columns exactly and in this order; star receives the leading
  // integer of nStar.
  return OnFirstRow(
             "select nStar, sResult from CharacterInfo where nBoyChar1 = ? and nGirlChar1 = ? and nBoyChar2 "
             "= ? "
             "and nGirlChar2 = ?",
             {boy1, girl1, boy2, girl2}, [&](const DbRow& r) {
               star = LeadingInt(r[0]);
               text = r[1];
             }) >= 0;
}

bool CMvDbAccess::GetZwLoveAnalyse(const std::string& starA, const std::string& starB, std::string& out) {
  // A row for either star qualifies. The statement has no ORDER BY, so when both stars have rows,
  // which summary comes first is up to the database.
  return OnFirstRow("select sSummary from zwLoveAnalyse where (sStarName = ? or sStarName = ?)",
                    {starA, starB}, [&](const DbRow& r) { out = r[0]; }) >= 0;
}

bool CMvDbAccess::GetYsHealthResult(const std::string& mainStar, const std::string& palaceDz,
                                    std::string& result, std::string& verdict) {
  return OnFirstRow(
             "select sResult, sJx from YsHealthResult where sPalaceDz = ? and sMainStar like ? escape '\\'",
             {palaceDz, ContainsPattern(mainStar)}, [&](const DbRow& r) {
               result = r[0];
               verdict = r[1];
             }) >= 0;
}

bool CMvDbAccess::GetYsLoveResult(const std::string& mainStar, const std::string& palaceDz,
                                  std::string& out) {
  return OnFirstRow("select sResult from YsLoveResult where sPalaceDz = ? and sMainStar like ? escape '\\'",
                    {palaceDz, ContainsPattern(mainStar)}, [&](const DbRow& r) { out = r[0]; }) >= 0;
}

bool CMvDbAccess::GetYsWorkResult(const std::string& mainStar, const std::string& palaceDz,
                                  const std::string& flowTg, std::string& result, std::string& verdict) {
  // The flow stem is a substring match, but a row with an empty or null sFlowTg matches any stem.
  return OnFirstRow(
             "select sResult,sJx from YsWorkResult where sPalaceDz = ? and sMainStar like ? escape '\\' and "
             "(sFlowTg like ? escape '\\' or sFlowTg='' or sFlowTg is null) ",
             {palaceDz, ContainsPattern(mainStar), ContainsPattern(flowTg)}, [&](const DbRow& r) {
               result = r[0];
               verdict = r[1];
             }) >= 0;
}

bool CMvDbAccess::GetZwLoveStarInFQGthd(const std::string& sex, const std::string& star, std::string& out) {
  return OnFirstRow("select sExplain from zwLoveStarInFQGthd where sSex=? and sStarName=?", {sex, star},
                    [&](const DbRow& r) { out = r[0]; }) >= 0;
}

bool CMvDbAccess::GetDayAdvices(const DateInfo& solar, ALMANAC_DAY& out) {
  // The month key is MonthBranchOf(solar) and the day key is the solar day's gan-zhi. The five
  // columns map in order onto the five ALMANAC_DAY texts.
  return FirstRow(
      "select fetus,favonian,appropriate,terrible,avoid from advices as a inner join \t\t\t\t  advice as b "
      "on a.Code = b.Code where ( month = ? and dayGZ = ?)",
      {MonthBranchOf(solar), calendar::GetSolarDayGanZhi(solar)}, [&](const DbRow& r) {
        out.sTsFwExp = r[0];
        out.sJsYqExp = r[1];
        out.sAppropriate = r[2];
        out.sXsYqExp = r[3];
        out.sQuit = r[4];
      });
}

bool CMvDbAccess::GetZwFlowDayResult(const std::string& branch, const std::string& mainStar,
                                     const std::string& stem, std::string& out, int& grade) {
  // Same join and keys as GetZwFlowMonthResult; only the result column differs. grade is the
  // leading integer of iYsGrade.
  return FirstRow(
      "select sDayResult,iYsGrade from zwFlowYsResults as a inner join \t\t\t\t  zwFlowYsResult as b on "
      "a.iCode = b.iCode where ( sDz = ? and sMainStar like ? escape '\\' and sTg = ?)",
      {branch, ContainsPattern(mainStar), stem}, [&](const DbRow& r) {
        out = r[0];
        grade = LeadingInt(r[1]);
      });
}

bool CMvDbAccess::GetZwFlowMonthResult(const std::string& branch, const std::string& mainStar,
                                       const std::string& stem, std::string& out, int& grade) {
  return FirstRow(
      "select sMonthResult,iYsGrade from zwFlowYsResults as a inner join \t\t\t\t  zwFlowYsResult as b on "
      "a.iCode = b.iCode where ( sDz = ? and sMainStar like ? escape '\\' and sTg = ?)",
      {branch, ContainsPattern(mainStar), stem}, [&](const DbRow& r) {
        out = r[0];
        grade = LeadingInt(r[1]);
      });
}

bool CMvDbAccess::GetZwKeyYsResult(const ZwKeyArg& base, const ZwKeyArg& flow, int period, std::string& out) {
  // The column is one of three fixed names; the keys are bound. A row names prefixes of the keys.
  const char* column = period == 0 ? "sYearResult" : period == 1 ? "sMonthResult" : "sDayResult";
  // Each stored column must be a prefix of the bound key. A key of "abc" matches a stored "ab",
  // and an empty stored value matches every key because substr(x,1,0) is the empty string. When
  // isamgong is 1, base.iGong must equal flow.iGong; other rows ignore the palace numbers. The
  // numbered placeholders ?1 to ?8 bind in list order.
  return FirstRow(
      std::string("select ") + column +
          " from zwkeyysresult where substr(?1,1,length(supgong))=supgong and "
          "substr(?2,1,length(supstar))=supstar and substr(?3,1,length(supsh))=supsh and "
          "substr(?4,1,length(sliugong))=sliugong and substr(?5,1,length(sliustar))=sliustar and "
          "substr(?6,1,length(sliush))=sliush and (case isamgong when 1 then (?7=?8) else 1 end)=1",
      {base.sGong, base.sStar, base.sSh, flow.sGong, flow.sStar, flow.sSh, base.iGong, flow.iGong},
      [&](const DbRow& r) { out = r[0]; });
}
