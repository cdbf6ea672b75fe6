/*
 * Declares CMvDbAccess, the ICMvDbAccess lookups built on CResultAccessor. Each lookup writes into
 * outputs passed by reference and returns a success flag. The private LastText serves the three
 * single-text lookups where the last matching row is the answer.
 */
#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/unshipped/ICMvDbAccess.h"

class CMvDbAccess : public CResultAccessor<ICMvDbAccess> {
public:
  // Always reports ready; no connection or table check is made here.
  bool IsReady() override { return true; }
  bool GetNatureAnalyse(const PALACE_STARS& criteria, NATURE_ANALYSE& out) override;
  bool GetTgOrDzBiaoXiang(int tableType, const std::string& condition, std::string& out) override;
  bool GetOtherHeOrHuiBiaoXiang(const std::string& sex, const std::string& age, const std::string& condition,
                                std::string& out) override;
  bool GetDzSanHuiOrHeBiaoXiang(int tableType, const std::string& element, const std::string& sheng,
                                std::string& out) override;
  // Results are appended to out, not replacing what the caller already holds.
  bool GetTgDzZuHe(int tableType, const TgDzZuHeQuery& query, std::vector<STEM_BRANCH_RESULT>& out) override;
  bool GetShengXiao(const std::string& first, const std::string& second, ShengXiaoPair& out) override;
  bool GetCharacterInfo(const std::string& boy1, const std::string& girl1, const std::string& boy2,
                        const std::string& girl2, std::string& text, int& star) override;
  bool GetZwLoveAnalyse(const std::string& starA, const std::string& starB, std::string& out) override;
  bool GetYsHealthResult(const std::string& mainStar, const std::string& palaceDz, std::string& result,
                         std::string& verdict) override;
  bool GetYsLoveResult(const std::string& mainStar, const std::string& palaceDz, std::string& out) override;
  bool GetYsWorkResult(const std::string& mainStar, const std::string& palaceDz, const std::string& flowTg,
                       std::string& result, std::string& verdict) override;
  bool GetZwLoveStarInFQGthd(const std::string& sex, const std::string& star, std::string& out) override;
  bool GetDayAdvices(const DateInfo& solar, ALMANAC_DAY& out) override;
  bool GetZwFlowDayResult(const std::string& branch, const std::string& mainStar, const std::string& stem,
                          std::string& out, int& grade) override;
  bool GetZwFlowMonthResult(const std::string& branch, const std::string& mainStar, const std::string& stem,
                            std::string& out, int& grade) override;
  // period 0 selects the year text, 1 the month text, and any other value the day text.
  bool GetZwKeyYsResult(const ZwKeyArg& base, const ZwKeyArg& flow, int period, std::string& out) override;

private:
  // Every row overwrites the text (the last row wins); false only when the query fails.
  bool LastText(const std::string& sql, const DbParams& params, std::string& out);
};
