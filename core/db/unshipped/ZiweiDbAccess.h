/*
 * Declares the reader of the ziwei result tables, built on CResultAccessor and implementing
 * IZiweiDbAccess; each lookup writes what it finds into out-parameters and returns a bool. The
 * four palace lookups share one query type (ZwPalaceQuery) and one result type (ZwStarResult). The
 * three flow-year B lookups share one signature, and the work and wealth lookups take the same
 * star and state. The private helpers take these same inputs plus SQL text. The row test and the
 * placeholder filling are static, so they need no open database.
 */
#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/unshipped/IZiweiDbAccess.h"

class CZiweiDbAccess : public CResultAccessor<IZiweiDbAccess> {
public:
  bool GetZwPeople(const std::string& star, ZwStarPeople& out) override;
  bool GetResultGeJuExplain(int code, ZwGeJuExplain& out) override;
  bool GetResultStarAtLife(const ZwPalaceQuery& query, ZwStarResult& out) override;
  bool GetResultFourVaryAtPalace(const ZwPalaceQuery& query, ZwStarResult& out) override;
  bool GetResultPalaceDz(const ZwPalaceQuery& query, ZwStarResult& out) override;
  bool GetResultPalaceStar(const ZwPalaceQuery& query, ZwStarResult& out) override;
  bool GetResultFlowYear(const std::string& star, const std::string& flowYearTgPattern,
                         const std::string& palaceDzPattern, std::string& result, std::string& type,
                         std::string& verdict) override;
  bool GetResultFlowYearB(const std::string& title, std::string& explain, std::string& type,
                          std::string& verdict) override;
  bool GetResultFlowYearB2(const std::string& title, std::string& explain, std::string& type,
                           std::string& verdict) override;
  bool GetResultFlowYearB3(const std::string& title, std::string& explain, std::string& type,
                           std::string& verdict) override;
  bool GetZwLoveStarInFQG(const ZwPalaceQuery& query, const ZwTextList& lifeStars, ZwTextList& out) override;
  bool GetZwLoveStarSuitInFQG(const ZwPalaceQuery& query, const ZwTextList& lifeStars,
                              ZwTextList& out) override;
  bool GetZwLoveTaoHuaValueExp(const ZwTextList& lifeStars, std::string& out) override;
  bool GetZwLoveTaoHuaGeJu(const std::string& name, ZwTaoHuaGeJu& out) override;
  bool GetZwLoveStarSuggestFull(const std::string& star, const std::string& state,
                                ZwLoveStarInfo& out) override;
  bool GetZwLoveMarryQuality(int code, std::string& out) override;
  bool GetZwLoveStarSuggest(const std::string& star, bool withSuggestion, std::string& love,
                            std::string& mate, std::string& suggestion) override;
  bool GetZwLoveHeHunExp(int code, std::string& out) override;
  bool GetResultFlowYearText(const std::string& star, const std::string& palaceDz,
                             const std::string& flowYearTg, std::string& out) override;
  bool GetZwLoveStarInFQGNew(const ZwPalaceQuery& query, const ZwTextList& lifeStars,
                             std::string& out) override;
  bool GetZwPeopleText(const std::string& star, std::string& out) override;
  bool GetZwWorkAdvice(const std::string& star, const std::string& state, std::string& out) override;
  bool GetZwWorkSummary(const std::string& star, const std::string& state, std::string& out) override;
  bool GetZwCaiFuResult(const std::string& star, const std::string& state, std::string& out) override;
  bool HasRows(const std::string& sql, int reserved) override;

  // The row tests and text filling of the palace readings.
  static bool MatchPalaceRow(const DbRow& row, const ZwPalaceQuery& query, ZwPalaceRec& record);
  // Takes the record by non-const reference, so it rewrites the record's text in place instead of
  // returning a new record.
  static void FillPlaceholders(ZwPalaceRec& record);

private:
  // Receives the statement and its parameters apart from the palace query, which is the same query
  // and result pair the four public palace lookups take.
  bool QueryPalaceRecs(const std::string& sql, const DbParams& params, const ZwPalaceQuery& query,
                       ZwStarResult& out);
  // Has the same title and three text outputs as GetResultFlowYearB, B2 and B3, plus the statement
  // to run.
  bool FlowYearB(const std::string& sql, const std::string& title, std::string& explain, std::string& type,
                 std::string& verdict);
  // Takes two statements as C strings alongside the star and state that GetZwWorkAdvice,
  // GetZwWorkSummary and GetZwCaiFuResult also receive.
  bool WorkText(const char* firstSql, const char* secondSql, const std::string& star,
                const std::string& state, std::string& out);
};
