/*
 * Answers the bazi result queries. Each method builds a SELECT with ? placeholders, binds the
 * caller's criteria as DbParams, and maps every returned text row into a record, with numeric
 * cells converted by LeadingInt. Methods that use Collect clear out first and return its result.
 * Methods that use EachRow treat a negative count as a failed query and return 0. The static
 * helpers feed the queries: SplitText unpacks a '$'-joined cell, and ReduceToDigit turns three
 * numbers into the key of the number-fate table.
 */
#include "core/db/unshipped/BaziDbAccess.h"

#include <cstdlib>

#include "core/db/DbText.h"

// For example, "a$$b$" gives "a" and "b", because empty pieces between or after separators are
// dropped. An empty text adds nothing, and a text without any '$' adds one empty string rather
// than itself.
void CBaziDbAccess::SplitText(const std::string& text, std::vector<std::string>& out) {
  if (text.empty()) return;
  if (text.find('$') == std::string::npos) {
    out.emplace_back();
    return;
  }
  size_t start = 0;
  // After a trailing '$', start can equal text.size(); substr then yields an empty piece, find
  // returns npos, and the loop ends.
  while (start <= text.size()) {
    const size_t end = text.find('$', start);
    const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) out.push_back(piece);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

int CBaziDbAccess::DigitSum(int n) {
  // Widening to long long before llabs lets INT_MIN work: -2147483648 becomes 2147483648, whose
  // digits sum to 47. Zero gives 0 because the loop never runs.
  long long value = std::llabs(static_cast<long long>(n));  // a negative number sums its digits too
  int sum = 0;
  for (; value > 0; value /= 10) sum += static_cast<int>(value % 10);
  return sum;
}

int CBaziDbAccess::ReduceToDigit(int a, int b, int c) {
  int r = DigitSum(a) + DigitSum(b) + DigitSum(c);
  while (r >= 10) r = DigitSum(r);
  return r;
}

int CBaziDbAccess::GetResultDayTg(std::vector<DayTgResultRec>& out, const std::string& dayTg,
                                  const std::string& resultCls) {
  out.clear();
  // An empty day stem or result class returns 0 with out already cleared, and no query is run.
  if (dayTg.empty() || resultCls.empty()) return 0;
  return Collect(out,
                 "select  Code, sDayTg, sResultCls from resultDayTg where sDayTg = ? and sResultCls = ?;",
                 {dayTg, resultCls}, [](const DbRow& r, DayTgResultRec& rec) {
                   rec.Code = LeadingInt(r[0]);
                   rec.sDayTg = r[1];
                   rec.sResultCls = r[2];
                 });
}

// Here out is not cleared: the distinct sResult texts are appended, and only after the query
// succeeds, so a failed query leaves out as it was. Each appended record has only sResult set.
int CBaziDbAccess::GetResultDayTgs(std::vector<DayTgResultRec>& out, const DayTgResultRec& c) {
  std::string sql =
      "select distinct sResult from resultDayTgs as a inner join resultDayTg as b on a.code = b.code where "
      "\t\t\t\tsDayTg = ? and sResultCls = ?  and ( bSex = ? or bSex = 0 ) ";
  DbParams params = {c.sDayTg, c.sResultCls, c.bSex};
  // Each call receives both the SQL and the parameter list, so the conditions and values of the
  // seven optional columns are added in step, in this order.
  AddMatchOrBlank(sql, params, "sYearTg", c.sYearTg);
  AddMatchOrBlank(sql, params, "sYearDz", c.sYearDz);
  AddMatchOrBlank(sql, params, "sMonthTg", c.sMonthTg);
  AddMatchOrBlank(sql, params, "sMonthDz", c.sMonthDz);
  AddMatchOrBlank(sql, params, "sDayDz", c.sDayDz);
  AddMatchOrBlank(sql, params, "sHourTg", c.sHourTg);
  AddMatchOrBlank(sql, params, "sHourDz", c.sHourDz);
  std::vector<DayTgResultRec> found;
  const int n = EachRow(sql, params, [&](const DbRow& r) {
    DayTgResultRec rec;
    rec.sResult = r[0];
    found.push_back(std::move(rec));
  });
  // A failed query returns 0, and so does a query with no rows; the two cases cannot be told apart
  // from the result.
  if (n < 0) return 0;
  out.insert(out.end(), found.begin(), found.end());
  return n;
}

int CBaziDbAccess::GetShenSha(std::vector<ShenShaRec>& out, const ShenShaRec& criteria, bool byCode) {
  out.clear();
  std::string sql =
      "select  Code, sName, sSetting, bSex, bIsUsed, iReferenceAutoCode, sOriginalText, sComment, "
      "sCreatedUser, "
      "dCreatedDate, sPosition from frmShenSha";
  DbParams params;
  // Without byCode the whole table is read and criteria is ignored; with it, only criteria.Code is
  // used.
  if (byCode) {
    sql += " where Code = ?";
    params.emplace_back(criteria.Code);
  }
  return Collect(out, sql + ";", params, [](const DbRow& r, ShenShaRec& rec) {
    rec.Code = LeadingInt(r[0]);
    rec.sName = r[1];
    rec.sSetting = r[2];
    rec.bSex = LeadingInt(r[3]);
    rec.bIsUsed = LeadingInt(r[4]);
    rec.iReferenceAutoCode = LeadingInt(r[5]);
    rec.sOriginalText = r[6];
    rec.sComment = r[7];
    rec.sCreatedUser = r[8];
    rec.dCreatedDate = r[9];
    rec.sPosition = r[10];
  });
}

// Returns nothing, so the caller cannot see whether the query failed; out is cleared in either
// case.
void CBaziDbAccess::GetResultData(std::vector<ResultDataRec>& out, bool bestSpouseOnly) {
  out.clear();
  std::string sql =
      "select "
      "iNo,sDocNum,sBeforeScript,sAfterScript,sReScope,sOpScope,sGoodOrBad,sIsBeizhu,sBeizhu,sOrgTxt,sResult,"
      "sAdvice,sExplainTxt,sEfeBegin,sEfeEnd,sConTran,sFit from ResultData";
  // The literal sOpScope value limits the rows to one scope; both forms order by sorgtxt.
  sql += bestSpouseOnly ? " where sOpScope = '最佳配偶信息' order by sorgtxt " : " order by sorgtxt";
  Collect(out, sql, {}, [](const DbRow& r, ResultDataRec& rec) {
    rec.iNo = LeadingInt(r[0]);
    rec.sDocNum = r[1];
    rec.sBeforeScript = r[2];
    // Column 3 is split on '$' into vecAfterScript. The thirteen columns 4 through 16 are copied
    // by position, so the pointer array must follow the select list.
    SplitText(r[3], rec.vecAfterScript);
    std::string* texts[] = {&rec.sReScope, &rec.sOpScope, &rec.sGoodOrBad, &rec.sIsBeizhu,   &rec.sBeizhu,
                            &rec.sOrgTxt,  &rec.sResult,  &rec.sAdvice,    &rec.sExplainTxt, &rec.sEfeBegin,
                            &rec.sEfeEnd,  &rec.sConTran, &rec.sFit};
    for (size_t i = 0; i < std::size(texts); ++i) *texts[i] = r[4 + i];
  });
}

int CBaziDbAccess::GetResultNumFate(std::vector<NumFateRec>& out, int a, int b, int c) {
  out.clear();
  return Collect(out,
                 "select  iNumber, sPreexistence, sResultText, sLucida from ResultNumFate where iNumber = ?;",
                 {ReduceToDigit(a, b, c)}, [](const DbRow& r, NumFateRec& rec) {
                   rec.iNumber = LeadingInt(r[0]);
                   rec.sPreexistence = r[1];
                   rec.sResultText = r[2];
                   rec.sLucida = r[3];
                 });
}

int CBaziDbAccess::GetResultMingGong(std::vector<MingGongRec>& out, const MingGongRec& c) {
  out.clear();
  return Collect(out,
                 "select  iGongId,sType,sGong,sOriginalResult,sNowResult from resultMingGong where sGong = ? "
                 "and sType = ?;",
                 {c.sGong, c.sType}, [](const DbRow& r, MingGongRec& rec) {
                   // Brace assignment fills the record's members in declaration order, which must
                   // match the select order.
                   rec = {LeadingInt(r[0]), r[1], r[2], r[3], r[4]};
                 });
}

int CBaziDbAccess::GetResultSaMiTonghui(std::vector<SaMiTonghuiRec>& out, const SaMiTonghuiRec& c) {
  out.clear();
  std::string sql =
      "select  iSaMiTonghuiId, sHourz ,sHourg,sDayg,sDayz,sMonthz,sMonthg,sYearz,sYearg,sMingz,sMingg "
      ",sOriginalResult,sNowResult from ResultSaMiTonghui where sDayg = ? and sHourz = ? and sHourg = ? ";
  DbParams params = {c.sDayg, c.sHourz, c.sHourg};
  AddMatchOrBlank(sql, params, "sYearg", c.sYearg);
  AddMatchOrBlank(sql, params, "sYearz", c.sYearz);
  AddMatchOrBlank(sql, params, "sMonthg", c.sMonthg);
  AddMatchOrBlank(sql, params, "sMonthz", c.sMonthz);
  AddMatchOrBlank(sql, params, "sMingg", c.sMingg);
  AddMatchOrBlank(sql, params, "sMingz", c.sMingz);
  AddMatchOrBlank(sql, params, "sDayz", c.sDayz);
  return Collect(out, sql, params, [](const DbRow& r, SaMiTonghuiRec& rec) {
    rec.iSaMiTonghuiId = LeadingInt(r[0]);
    rec.sHourz = r[1];
    rec.sHourg = r[2];
    rec.sDayg = r[3];
    rec.sDayz = r[4];
    rec.sMonthz = r[5];
    rec.sMonthg = r[6];
    rec.sYearz = r[7];
    rec.sYearg = r[8];
    rec.sMingz = r[9];
    rec.sMingg = r[10];
    rec.sOriginalResult = r[11];
    rec.sNowResult = r[12];
  });
}

int CBaziDbAccess::GetResultQiTgBaoJian(std::vector<QiTgBaoJianRec>& out, const QiTgBaoJianRec& c) {
  out.clear();
  return Collect(out,
                 "select  iQiTgBaoJianId,sDayg,sMonthz,sYongShen,sDuanYu,sNowResult,sWhere from "
                 "ResultQiTgBaoJian where sDayg = ? and sMonthz = ?;",
                 {c.sDayg, c.sMonthz}, [](const DbRow& r, QiTgBaoJianRec& rec) {
                   rec = {LeadingInt(r[0]), r[1], r[2], r[3], r[4], r[5], r[6]};
                 });
}

int CBaziDbAccess::GetResultCharacter(std::vector<CharacterRec>& out, const CharacterRec& c) {
  out.clear();
  std::string sql =
      "select  iCharacterId, "
      "sDayg,sTgWanXiang,sWuHang,sShenSha,sShiShen,sForecast,sOriginalResult,sNowResult,sOut "
      "from ResultCharacter where sForecast = ? ";
  DbParams params = {c.sForecast};
  AddMatchOrBlank(sql, params, "sDayg", c.sDayg);
  AddMatchOrBlank(sql, params, "sTgWanXiang", c.sTgWanXiang);
  AddMatchOrBlank(sql, params, "sWuHang", c.sWuHang);
  AddMatchOrBlank(sql, params, "sShenSha", c.sShenSha);
  AddMatchOrBlank(sql, params, "sShiShen", c.sShiShen);
  return Collect(out, sql, params, [](const DbRow& r, CharacterRec& rec) {
    rec = {LeadingInt(r[0]), r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]};
  });
}

int CBaziDbAccess::GetResultMarriage(std::vector<MarriageRec>& out, const MarriageRec& c) {
  out.clear();
  return Collect(
      out,
      "select  iMarriageId,sSex,sYearTg,sYearDz,sResult,sOut from ResultMarriage where sSex = ? and "
      "sYearTg = ? and sYearDz = ?;",
      {c.sSex, c.sYearTg, c.sYearDz},
      [](const DbRow& r, MarriageRec& rec) { rec = {LeadingInt(r[0]), r[1], r[2], r[3], r[4], r[5]}; });
}

// Fills the three tables in order and stops at the first failed query, returning 0; vectors filled
// before the failure keep their rows. power and yinYang are appended to without clearing, while
// starSummaries is cleared before its query. Returns 1 when all three queries succeed.
int CBaziDbAccess::LoadStrengthTables(std::vector<RiGanPowerRec>& power, std::vector<YinYangPropRec>& yinYang,
                                      std::map<std::string, std::string>& starSummaries) {
  if (EachRow("select sWangShuai, sSex, iScore, sDescribe, iGoodOrBad from RiGanPowerInfo", {},
              [&](const DbRow& r) {
                power.push_back({r[0], r[1], LeadingInt(r[2]), r[3], LeadingInt(r[4])});
              }) < 0)
    return 0;
  if (EachRow("select iYangPower, sSex, iScore, sDescribe, iGoodOrBad from YinYangProp", {},
              [&](const DbRow& r) {
                yinYang.push_back({LeadingInt(r[0]), r[1], LeadingInt(r[2]), r[3], LeadingInt(r[4])});
              }) < 0)
    return 0;
  starSummaries.clear();
  if (EachRow("select sStarName, sSummary from zwPeople", {},
              [&](const DbRow& r) { starSummaries.emplace(r[0], r[1]); }) < 0)  // the first summary stays
    return 0;
  return 1;
}

// Runs one query per criteria record, appends every match to out, and returns the total row count.
// A failed query returns 0 at once, and rows from earlier criteria stay in out.
int CBaziDbAccess::GetResultSiZhuAnalysis(SiZhuAnalysisList& out, const SiZhuAnalysisList& criteria) {
  out.clear();
  int total = 0;
  for (const SiZhuAnalysisRec& c : criteria) {
    const int n = EachRow(
        "select * from ResultSiZhuAnalysis where iMode = ? and sTgShiShen = ? and sWz = ? and sDzShiShen = "
        "?;",
        {c.iMode, c.sTgShiShen, c.sWz, c.sDzShiShen}, [&](const DbRow& r) {
          // select * relies on the table's column order: positions 0, 1 and 5 are read as numbers
          // and the rest as texts.
          out.push_back({LeadingInt(r[0]), LeadingInt(r[1]), r[2], r[3], r[4], LeadingInt(r[5]), r[6]});
        });
    if (n < 0) return 0;
    total += n;
  }
  return total;
}

int CBaziDbAccess::GetResultShiShenAnalysis(ShiShenAnalysisList& out, const ShiShenAnalysisList& criteria) {
  out.clear();
  int total = 0;
  for (const ShiShenAnalysisRec& c : criteria) {
    // Same loop as GetResultSiZhuAnalysis, with three keys per record; columns 0 and 1 are read as
    // numbers.
    const int n = EachRow("select * from ResultShiShenAnalysis where iMode = ? and sShiShen = ? and sWz = ? ",
                          {c.iMode, c.sShiShen, c.sWz}, [&](const DbRow& r) {
                            out.push_back({LeadingInt(r[0]), LeadingInt(r[1]), r[2], r[3], r[4]});
                          });
    if (n < 0) return 0;
    total += n;
  }
  return total;
}
