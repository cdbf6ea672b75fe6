/*
 * Serves text readings from the Ziwei tables: star portraits, palace readings, flow-year texts,
 * and love, career and wealth texts. Palace readings share one path. A Get method binds its base
 * keys and adds AddConditionClause criteria, then QueryPalaceRecs runs the query. MatchPalaceRow
 * filters each row by its star-condition columns and FillPlaceholders substitutes the gathered
 * values. Neighbouring duplicates are dropped before the records join the caller's list. Love
 * readings call db_->Query directly and test rows with LoveRowAccepted, and single-row lookups go
 * through FirstRow.
 */
#include "core/db/unshipped/ZiweiDbAccess.h"

#include "core/calendar/ZiweiVocabulary.h"
#include "core/db/DbText.h"
#include "core/db/unshipped/ZiweiStarConditions.h"
#include "platform/strings/StringHelpers.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The star name with "星" added unless it has one.
std::string StarWord(const std::string& star) {
  return Contains(star, "星") ? star : star + "星";
}

// Accepts rows whose column equals value or is blank or null, so a row that sets no condition on
// that column matches any query. Exactly one parameter is pushed, which keeps params in step with
// the placeholders in sql.
void AddEqualOrBlank(std::string& sql, DbParams& params, const std::string& column,
                     const std::string& value) {
  sql += " and ( " + column + " = ? or " + column + " = '' or " + column + " is null) ";
  params.emplace_back(value);
}

// The scalar criteria of the joined palace readings and their order.
void AddConditionClause(std::string& sql, DbParams& params, const ZwPalaceQuery& q) {
  // Each clause and its parameter are appended together, so the caller must push the base
  // where-clause parameters before calling.
  AddMatchOrBlank(sql, params, "sStarState", q.sStarState);
  AddMatchOrBlank(sql, params, "sBornMonth", q.sBornMonth);
  AddMatchOrBlank(sql, params, "sPalaceDz", q.sPalaceDz);
  AddMatchOrBlank(sql, params, "sBirthdayTg", q.sBirthdayTg);
  // An empty value does not widen the match here: only rows with a blank or null sFourVary remain,
  // and no parameter is pushed.
  if (q.sFourVary.empty())
    sql += " and (sFourVary = '' or sFourVary is null) ";
  else
    AddMatchOrBlank(sql, params, "sFourVary", q.sFourVary);
  AddEqualOrBlank(sql, params, "sSex", q.sSex);
  AddEqualOrBlank(sql, params, "sAlone", q.sAlone);
  // This ordering matters to QueryPalaceRecs, which drops duplicates only when they arrive next to
  // each other.
  sql += " order by iStarInfo desc,iSort asc";
}

// MatchPalaceRow reads these by index, from r[0] sResult to r[14] iStarInfo, so any change in
// order must be mirrored there.
const char* const kPalaceColumns =
    "sResult,sPalaceJx,sSamePalaceStar,sOppPalaceStar,sJoinStar,sFoldStar,sFourVary,sStarState,sSex,"
    "sPalaceDz,"
    "sBirthdayTg,sBornMonth,sCondition,sIsGood,iStarInfo";

// The star tests of a love reading row: columns same-palace, opposite, joining, flanking, life.
bool LoveRowAccepted(const DbRow& r, const ZwPalaceQuery& q, const ZwTextList& lifeStars, StarList& found) {
  if (!MatchStarConditionGroups(r[1], q.vecSamePalaceStars, found)) return false;
  if (!MatchStarConditionGroups(r[2], q.vecOppPalaceStars, found)) return false;
  bool joined = false;
  // Each join group is tested even after one has matched, because the call sits before the ||;
  // found therefore collects from all three. One matching group is enough.
  for (const auto* stars : {&q.vecJoinStars1, &q.vecJoinStars2, &q.vecJoinStars3})
    joined = MatchStarConditionGroups(r[3], *stars, found) || joined;
  if (!joined) return false;
  // Both flanking groups are tested against the same column, and both must match.
  if (!MatchStarConditionGroups(r[4], q.vecFoldStars1, found)) return false;
  if (!MatchStarConditionGroups(r[4], q.vecFoldStars2, found)) return false;
  return MatchStarConditionGroups(r[5], lifeStars, found);
}

}  // namespace

bool CZiweiDbAccess::GetZwPeople(const std::string& star, ZwStarPeople& out) {
  // Copies the seven selected columns, in order, into the fields of out; on a miss the callback
  // never runs and out is unchanged.
  return FirstRow(
      "select distinct sStarName,sSummary,sFeature,sAstronomyName,sGoodMean,sBadMean,sStory from zwPeople "
      "where "
      "sStarName = ? ",
      {star}, [&](const DbRow& r) { out = {r[0], r[1], r[2], r[3], r[4], r[5], r[6]}; });
}

bool CZiweiDbAccess::GetResultGeJuExplain(int code, ZwGeJuExplain& out) {
  return FirstRow("select sName,sResult,sJiXiong from resultGeJuExplain where code = ? ", {code},
                  [&](const DbRow& r) {
                    out = {r[0], r[1], r[2]};
                  });
}

// ---- Palace readings ----

bool CZiweiDbAccess::MatchPalaceRow(const DbRow& r, const ZwPalaceQuery& q, ZwPalaceRec& rec) {
  // Each star-condition column must satisfy the query's groups. The stars that match are gathered
  // into the record's lists for later placeholder filling.
  if (!MatchStarConditionGroups(r[1], q.vecPalaceStars, rec.vecPalaceJxList)) return false;
  if (!MatchStarConditionGroups(r[2], q.vecSamePalaceStars, rec.vecTgStarList)) return false;
  if (!MatchStarConditionGroups(r[3], q.vecOppPalaceStars, rec.vecDgStarList)) return false;
  // All three join groups are run against r[4], each filling its own list, and the row fails only
  // when none of them matches.
  const bool join1 = MatchStarConditionGroups(r[4], q.vecJoinStars1, rec.vecJhStarList1);
  const bool join2 = MatchStarConditionGroups(r[4], q.vecJoinStars2, rec.vecJhStarList2);
  const bool join3 = MatchStarConditionGroups(r[4], q.vecJoinStars3, rec.vecJhStarList3);
  if (!join1 && !join2 && !join3) return false;
  StarList foldA, foldB;
  // Flanking matches go into temporaries and reach the record only when both groups yielded stars,
  // so a one-sided match adds nothing to vecFoldStarList.
  if (!MatchStarConditionGroups(r[5], q.vecFoldStars1, foldA)) return false;
  if (!MatchStarConditionGroups(r[5], q.vecFoldStars2, foldB)) return false;
  if (!foldA.empty() && !foldB.empty()) {
    rec.vecFoldStarList.insert(rec.vecFoldStarList.end(), foldA.begin(), foldA.end());
    rec.vecFoldStarList.insert(rec.vecFoldStarList.end(), foldB.begin(), foldB.end());
  }
  // When the row sets a condition on one of these columns, the SQL has already matched it to the
  // query, so the record echoes the query's value.
  if (!r[6].empty()) rec.sStarChange = q.sFourVary;
  if (!r[7].empty()) rec.sStarState = q.sStarState;
  if (!r[8].empty()) rec.sSex = q.sSex;
  if (!r[9].empty()) rec.sPalaceDz = q.sPalaceDz;
  if (!r[10].empty()) rec.sBirthdayTg = q.sBirthdayTg;
  if (!r[11].empty()) rec.sBornMonth = q.sBornMonth;
  rec.sResultCondtion = r[12];
  rec.sResultGood = r[13];
  rec.iResultType = LeadingInt(r[14]);
  // Example: sResult "abc" with sIsGood "x" gives "abc[x]". This string is what FillPlaceholders
  // edits and what the duplicate check compares.
  rec.sResultDetail = r[0] + "[" + r[13] + "]";
  return true;
}

void CZiweiDbAccess::FillPlaceholders(ZwPalaceRec& rec) {
  if (rec.sResultDetail.empty()) return;
  std::vector<std::string> joined = rec.vecJhStarList1;
  joined.insert(joined.end(), rec.vecJhStarList2.begin(), rec.vecJhStarList2.end());
  joined.insert(joined.end(), rec.vecJhStarList3.begin(), rec.vecJhStarList3.end());
  // values[i] replaces the i-th entry of calendar::ZwTextPlaceholders, so that list must hold at
  // most six entries, in this order. The star lists are joined with the list separator; the three
  // join lists are first concatenated in order.
  const std::string values[] = {rec.sPalaceDz,
                                rec.sBirthdayTg,
                                JoinStrings(joined, "、"),
                                JoinStrings(rec.vecTgStarList, "、"),
                                JoinStrings(rec.vecFoldStarList, "、"),
                                JoinStrings(rec.vecDgStarList, "、")};
  for (size_t i = 0; i < calendar::ZwTextPlaceholders.size(); ++i) {
    const std::string placeholder(calendar::ZwTextPlaceholders[i]);
    ReplaceAll(rec.sResultDetail, placeholder, values[i]);
    ReplaceAll(rec.sResultCondtion, placeholder, values[i]);
  }
}

bool CZiweiDbAccess::QueryPalaceRecs(const std::string& sql, const DbParams& params,
                                     const ZwPalaceQuery& query, ZwStarResult& out) {
  std::vector<ZwPalaceRec> accepted;
  // A non-positive result from EachRow returns false before anything is appended to out.
  if (EachRow(sql, params, [&](const DbRow& row) {
        ZwPalaceRec rec;
        if (!MatchPalaceRow(row, query, rec)) return;
        FillPlaceholders(rec);
        // A run of equal readings gives one record.
        const auto& list = accepted.empty() ? out.sResult : accepted;
        if (!list.empty() && list.back().sResultDetail == rec.sResultDetail) return;
        accepted.push_back(std::move(rec));
      }) <= 0)
    return false;
  out.sResult.insert(out.sResult.end(), accepted.begin(), accepted.end());
  // Returns true whenever out holds records, even if this call accepted none and an earlier call
  // did.
  return !out.sResult.empty();
}

bool CZiweiDbAccess::GetResultStarAtLife(const ZwPalaceQuery& q, ZwStarResult& out) {
  // The base where clause binds sStarName first, and AddConditionClause appends its criteria and
  // parameters after it.
  std::string sql = std::string("select distinct ") + kPalaceColumns +
                    " from resultStarAtLife as a inner join resultStarAtLifes as b on a.code = b.code where "
                    "sStarName = ?";
  DbParams params = {q.sStarName};
  AddConditionClause(sql, params, q);
  if (!QueryPalaceRecs(sql, params, q, out)) return false;
  // The title is set only on success; StarWord keeps the star suffix from being doubled.
  out.sTitle = StarWord(q.sStarName) + "坐命宫";
  return true;
}

bool CZiweiDbAccess::GetResultFourVaryAtPalace(const ZwPalaceQuery& q, ZwStarResult& out) {
  std::string sql =
      std::string("select distinct ") + kPalaceColumns +
      " from resultFourVaryAtPalace as a inner join resultFourVaryAtPalaces as b on a.code = b.code "
      "where sStarName = ? and sFourVary = ?";
  // sFourVary is bound here and again by AddConditionClause when non-empty. When empty, both
  // clauses apply, so only rows whose sFourVary is the empty string match.
  DbParams params = {q.sStarName, q.sFourVary};
  AddConditionClause(sql, params, q);
  if (!QueryPalaceRecs(sql, params, q, out)) return false;
  out.sTitle = q.sBirthdayTg + "年生人" + StarWord(q.sStarName) + q.sFourVary;
  return true;
}

bool CZiweiDbAccess::GetResultPalaceStar(const ZwPalaceQuery& q, ZwStarResult& out) {
  std::string sql = std::string("select distinct ") + kPalaceColumns +
                    " from resultPalaceStar as a inner join resultPalaceStars as b on a.code = b.code where "
                    "sPalaceName = ? and sStarName = ?";
  DbParams params = {q.sPalaceName, q.sStarName};
  AddConditionClause(sql, params, q);
  if (!QueryPalaceRecs(sql, params, q, out)) return false;
  out.sTitle = q.sStarName + "坐" + q.sPalaceName + "宫";
  return true;
}

// Rows get no star filtering, placeholder filling or duplicate check. Each becomes a record that
// carries the query's sPalaceDz and the text.
bool CZiweiDbAccess::GetResultPalaceDz(const ZwPalaceQuery& q, ZwStarResult& out) {
  std::vector<ZwPalaceRec> found;
  if (EachRow("select distinct sResult from resultPalaceDz as a inner join resultPalaceDzs as b on a.code = "
              "b.code "
              "where sPalaceName = ? and sPalaceDz = ?",
              {q.sPalaceName, q.sPalaceDz}, [&](const DbRow& r) {
                ZwPalaceRec rec;
                rec.sPalaceDz = q.sPalaceDz;
                rec.sResultDetail = r[0];
                found.push_back(std::move(rec));
              }) <= 0)
    return false;
  out.sResult.insert(out.sResult.end(), found.begin(), found.end());
  // One palace name gets a shorter connective in the title than all the others.
  out.sTitle = q.sPalaceName + (q.sPalaceName == "命宫" ? "在" : "宫在") + q.sPalaceDz + "宫";
  return true;
}

// ---- Flow-year readings ----

bool CZiweiDbAccess::GetResultFlowYear(const std::string& star, const std::string& flowYearTgPattern,
                                       const std::string& palaceDzPattern, std::string& result,
                                       std::string& type, std::string& verdict) {
  // The patterns go into LIKE as given, so the caller supplies any wildcards. The binding order is
  // star, palace pattern, then flow-year pattern, which differs from the parameter order. sJixiong
  // goes to verdict and sLeiXing to type.
  return FirstRow(
      "select sResult, sJixiong, sLeiXing from resultFlowYear where sStarName=? and (sPalaceDz like ?) and "
      "(sFlowYearTg like ?)",
      {star, palaceDzPattern, flowYearTgPattern}, [&](const DbRow& r) {
        result = r[0];
        verdict = r[1];
        type = r[2];
      });
}

bool CZiweiDbAccess::FlowYearB(const std::string& sql, const std::string& title, std::string& explain,
                               std::string& type, std::string& verdict) {
  // title is the only bound parameter, so sql must have one placeholder and select explanation,
  // verdict and type in that order.
  return FirstRow(sql, {title}, [&](const DbRow& r) {
    explain = r[0];
    verdict = r[1];
    type = r[2];
  });
}

bool CZiweiDbAccess::GetResultFlowYearB(const std::string& title, std::string& explain, std::string& type,
                                        std::string& verdict) {
  return FlowYearB("select sExPlain, sJiXiong, sLeiXing from resultFlowYearB where sTitle=?", title, explain,
                   type, verdict);
}
bool CZiweiDbAccess::GetResultFlowYearB2(const std::string& title, std::string& explain, std::string& type,
                                         std::string& verdict) {
  // Same lookup as GetResultFlowYearB.
  return GetResultFlowYearB(title, explain, type, verdict);
}
bool CZiweiDbAccess::GetResultFlowYearB3(const std::string& title, std::string& explain, std::string& type,
                                         std::string& verdict) {
  // Runs the same statement as GetResultFlowYearB, which differs only in spacing.
  return FlowYearB("select sExPlain,sJiXiong,sLeiXing from resultFlowYearB where sTitle=?", title, explain,
                   type, verdict);
}

bool CZiweiDbAccess::GetResultFlowYearText(const std::string& star, const std::string& palaceDz,
                                           const std::string& flowYearTg, std::string& out) {
  // out is cleared first, so a miss leaves it empty. Both keys are wrapped by ContainsPattern and
  // matched with a backslash escape.
  out.clear();
  return FirstRow(
      "select sResult from resultFlowYear where sStarName=? and (sPalaceDz like ? escape '\\') and "
      "(sFlowYearTg like "
      "? escape '\\')",
      {star, ContainsPattern(palaceDz), ContainsPattern(flowYearTg)}, [&](const DbRow& r) { out = r[0]; });
}

// ---- Love readings ----

bool CZiweiDbAccess::GetZwLoveStarInFQG(const ZwPalaceQuery& q, const ZwTextList& lifeStars,
                                        ZwTextList& out) {
  // The column order matches LoveRowAccepted: r[0] text, then same-palace, opposite, joining,
  // flanking and life-palace stars. The later columns are selected but not read.
  std::string sql =
      "select distinct "
      "sExplain,sSamePalaceStar,sOppPalaceStar,sJoinStar,sJiaStar,sMingGongStar,sStarState,sSex,"
      "sPalaceDz,sBirthdayTg from zwLoveStarInFQG as a inner join zwLoveStarInFQGs as b on a.code = b.code "
      "where "
      "sstarname = ?";
  DbParams params = {q.sStarName};
  AddMatchOrBlank(sql, params, "sStarState", q.sStarState);
  AddMatchOrBlank(sql, params, "sPalaceDz", q.sPalaceDz);
  AddMatchOrBlank(sql, params, "sBirthdayTg", q.sBirthdayTg);
  AddEqualOrBlank(sql, params, "sSex", q.sSex);
  DbRowList rows;
  // All rows are fetched at once so the loop can stop at a marker row. The method returns false
  // only when there is no database, the query fails or no rows come back.
  if (!db_ || !db_->Query(sql, params, rows) || rows.empty()) return false;
  StarList found;
  for (const DbRow& r : rows) {
    // A row whose text holds the fixed marker is added without star tests and ends the scan; later
    // rows are ignored.
    if (Contains(r[0], "【请参看")) {
      out.push_back(r[0]);
      break;
    }
    if (LoveRowAccepted(r, q, lifeStars, found)) out.push_back(r[0]);
  }
  // When no row is accepted, a fixed sentence built from q.sStarName and q.sPalaceDz is added, so
  // success always yields at least one text.
  if (out.empty())
    out.push_back("此时" + q.sStarName + "在" + q.sPalaceDz +
                  "位坐夫妻宫，只增添星曜本身的亮度，并无什么特别的含义。");
  return true;
}

bool CZiweiDbAccess::GetZwLoveStarInFQGNew(const ZwPalaceQuery& q, const ZwTextList& lifeStars,
                                           std::string& out) {
  // Here r[0] is b.sNewExplain and r[10] is b.sType, which picks the output slot.
  std::string sql =
      "select "
      "b.sNewExplain,b.sSamePalaceStar,b.sOppPalaceStar,b.sJoinStar,b.sJiaStar,b.sMingGongStar,b.sStarState,"
      "b.sSex,a.sPalaceDz,b.sBirthdayTg, b.sType, b.sExplain from zwLoveStarInFQG as a inner join "
      "zwLoveStarInFQGs "
      "as b on a.code = b.code where a.sStarName = ?";
  DbParams params = {q.sStarName};
  AddMatchOrBlank(sql, params, "b.sStarState", q.sStarState);
  AddMatchOrBlank(sql, params, "a.sPalaceDz", q.sPalaceDz);
  AddMatchOrBlank(sql, params, "b.sBirthdayTg", q.sBirthdayTg);
  AddEqualOrBlank(sql, params, "b.sSex", q.sSex);
  DbRowList rows;
  if (!db_ || !db_->Query(sql, params, rows) || rows.empty()) return false;
  static const char* const kTypes[] = {"外表气质", "能力", "行业", "发展", "总结", "问题", "建议"};
  std::string texts[7];
  bool lastAcceptedTyped = false;
  StarList found;
  for (const DbRow& r : rows) {
    // The marker row ends the scan without being added.
    if (Contains(r[0], "【请参看")) break;
    if (!LoveRowAccepted(r, q, lifeStars, found)) continue;
    // The flag is reset for each accepted row, so it reflects only the last one. If that row's
    // type is not in kTypes, out is left untouched even when earlier rows filled slots.
    lastAcceptedTyped = false;
    for (int i = 0; i < 7; ++i) {
      if (r[10] == kTypes[i]) {
        // Texts of the same type are concatenated in row order.
        texts[i] += r[0];
        lastAcceptedTyped = true;
      }
    }
  }
  if (lastAcceptedTyped) {
    const std::string indent = "&nbsp;&nbsp;&nbsp;&nbsp;";
    // The first six slots run together in kTypes order after one indent, and the last slot follows
    // on its own indented line.
    out = "</br></br>" + indent + texts[0] + texts[1] + texts[2] + texts[3] + texts[4] + texts[5] + "</br>" +
          indent + texts[6];
  }
  // Returns true once rows exist, whether or not out was written.
  return true;
}

bool CZiweiDbAccess::GetZwLoveStarSuitInFQG(const ZwPalaceQuery& q, const ZwTextList& lifeStars,
                                            ZwTextList& out) {
  std::string sql =
      "select distinct sExplain,sSamePalaceStar,sMingGongStar,sStarState,sSex from zwLoveStarSuitInFQG  "
      "where "
      "sstarname = ?";
  DbParams params = {q.sStarName};
  AddMatchOrBlank(sql, params, "sStarState", q.sStarState);
  AddEqualOrBlank(sql, params, "sSex", q.sSex);
  DbRowList rows;
  if (!db_ || !db_->Query(sql, params, rows) || rows.empty()) return false;
  StarList found;
  for (const DbRow& r : rows) {
    // A row is kept when its same-palace column r[1] and its life-palace column r[2] both match.
    // True is returned even when no row is kept.
    if (MatchStarConditionGroups(r[1], q.vecSamePalaceStars, found) &&
        MatchStarConditionGroups(r[2], lifeStars, found))
      out.push_back(r[0]);
  }
  return true;
}

bool CZiweiDbAccess::GetZwLoveTaoHuaValueExp(const ZwTextList& lifeStars, std::string& out) {
  // With no life stars there is nothing to bind, so no query runs.
  if (lifeStars.empty()) return false;
  std::string sql = "select sTaoHuaExplain, iTaoHuaValue from zwLoveTaoHuaValueExp where sMingGongStar = ?";
  DbParams params = {lifeStars[0]};
  // At most the first two life stars are used; the rest are ignored.
  if (lifeStars.size() > 1) {
    sql += " or sMingGongStar = ?";
    params.emplace_back(lifeStars[1]);
  }
  std::string text;
  // Each row's text ends with "<br>". The result is appended to out, which is not cleared, and
  // only when at least one row came back.
  if (EachRow(sql, params, [&](const DbRow& r) { text += r[0] + "<br>"; }) <= 0) return false;
  out += text;
  return true;
}

bool CZiweiDbAccess::GetZwLoveTaoHuaGeJu(const std::string& name, ZwTaoHuaGeJu& out) {
  return FirstRow("select sGeJuExplain from zwLoveTaoHuaGeJu where sGeJuName = ? ", {name},
                  [&](const DbRow& r) {
                    // The name is copied only when a row is found.
                    out.sTaoHuaGeJuName = name;
                    out.sTaoHuaGeJuExp = r[0];
                  });
}

bool CZiweiDbAccess::GetZwLoveStarSuggestFull(const std::string& star, const std::string& state,
                                              ZwLoveStarInfo& out) {
  // An empty state is bound as a fixed default state string. The title wraps the star name and
  // adds the star character only when it is missing.
  return FirstRow(
      "select a.sStarName, sSummary, sLoveExp, sSuggestion, sMateExp,sStarStateMWExp, sStarStateRXExp ,\t  "
      "b.sPowerValue from zwLoveStarSuggest as a inner join zwLoveStarPowerValue as b on a.sStarName = "
      "b.sStarName\t "
      "  where a.sStarName = ? and b.sStarStatus = ? ",
      {star, state.empty() ? std::string("平") : state}, [&](const DbRow& r) {
        out.sStarName = "【" + r[0] + (Contains(r[0], "星") ? "谈情说爱专论】" : "星谈情说爱专论】");
        out.sStarExp = r[1];
        out.sLoveExp = r[2];
        out.sSuggestion = r[3];
        out.sMateExp = r[4];
        // The brightness test uses the caller's state, not the substituted one, so an empty state
        // is queried with the default yet takes the r[6] text.
        const bool bright = state == "庙" || state == "旺" || state == "平";
        out.sStarLightExp = bright ? r[5] : r[6];
        // The joined row's sPowerValue is stored as sJiXiong.
        out.sJiXiong = r[7];
      });
}

bool CZiweiDbAccess::GetZwLoveMarryQuality(int code, std::string& out) {
  return FirstRow("select sMarryQualityExp from zwLoveMarryExp where iCode=?", {code},
                  [&](const DbRow& r) { out = r[0]; });
}

bool CZiweiDbAccess::GetZwLoveHeHunExp(int code, std::string& out) {
  // Same table and key as GetZwLoveMarryQuality, reading another column.
  return FirstRow("select sHeHunExp from zwLoveMarryExp where iCode=?", {code},
                  [&](const DbRow& r) { out = r[0]; });
}

bool CZiweiDbAccess::GetZwLoveStarSuggest(const std::string& star, bool withSuggestion, std::string& love,
                                          std::string& mate, std::string& suggestion) {
  const char* sql = withSuggestion
                        ? "select sLoveExp, sMateExp, sSuggestion from zwLoveStarSuggest where sStarName=?"
                        : "select sLoveExp, sMateExp from zwLoveStarSuggest where sStarName=?";
  return FirstRow(sql, {star}, [&](const DbRow& r) {
    love = r[0];
    mate = r[1];
    // r[2] is read only when it was selected; otherwise a hit clears suggestion.
    suggestion = withSuggestion ? r[2] : std::string();
  });
}

// ---- Portraits, career, wealth ----

bool CZiweiDbAccess::GetZwPeopleText(const std::string& star, std::string& out) {
  return FirstRow("select sPeople from zwPeople where sStarName=?", {star},
                  [&](const DbRow& r) { out = r[0]; });
}

bool CZiweiDbAccess::WorkText(const char* firstSql, const char* secondSql, const std::string& star,
                              const std::string& state, std::string& out) {
  // Works in two steps. The first query gives the base text and a code, and the second appends the
  // state-specific addition for that code. If the second query misses, out keeps the base text but
  // false is returned.
  int code = 0;
  if (!FirstRow(firstSql, {star}, [&](const DbRow& r) {
        out = r[0];
        code = LeadingInt(r[1]);
      }))
    return false;
  // state is wrapped by ContainsPattern and matched with a backslash escape.
  return FirstRow(secondSql, {code, ContainsPattern(state)}, [&](const DbRow& r) { out += r[0]; });
}

bool CZiweiDbAccess::GetZwWorkSummary(const std::string& star, const std::string& state, std::string& out) {
  return WorkText("select sZongPing,iCode from zwWorkResult where sStarName=?",
                  "select sZpAdd from zwWorkResults where iCode=? and sStarState like ? escape '\\' ", star,
                  state, out);
}

bool CZiweiDbAccess::GetZwWorkAdvice(const std::string& star, const std::string& state, std::string& out) {
  return WorkText("select sJianYi,iCode from zwWorkResult where sStarName=?",
                  "select sJyAdd from zwWorkResults where iCode=? and sStarState like ? escape '\\' ", star,
                  state, out);
}

bool CZiweiDbAccess::GetZwCaiFuResult(const std::string& star, const std::string& state, std::string& out) {
  // state is matched as a contained substring through ContainsPattern with a backslash escape.
  return FirstRow("select sResult from zwCaiFuResult where sStarName=? and sStarState like ? escape '\\' ",
                  {star, ContainsPattern(state)}, [&](const DbRow& r) { out = r[0]; });
}

bool CZiweiDbAccess::HasRows(const std::string& sql, int /*reserved*/) {
  // The int argument is ignored. The statement runs with no bound parameters, its rows are
  // discarded, and the result is whatever FirstRow reports.
  return FirstRow(sql, {}, [](const DbRow&) {});
}
