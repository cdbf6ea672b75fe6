/*
 * Declares the result-database accessor for the bazi tables. Each override of IBaziDbAccess runs
 * parameterized queries through the CResultAccessor base and fills the caller's record vectors.
 * Three static helpers do the text and digit work the queries need. SplitText breaks a '$'-joined
 * cell into a vector, and DigitSum with ReduceToDigit turns three numbers into the single digit
 * that keys the number-fate table. The helpers use no members, so they can be called without an
 * open database.
 */
#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/unshipped/IBaziDbAccess.h"

class CBaziDbAccess : public CResultAccessor<IBaziDbAccess> {
public:
  int GetResultDayTg(std::vector<DayTgResultRec>& out, const std::string& dayTg,
                     const std::string& resultCls) override;
  int GetResultDayTgs(std::vector<DayTgResultRec>& out, const DayTgResultRec& criteria) override;
  int GetShenSha(std::vector<ShenShaRec>& out, const ShenShaRec& criteria, bool byCode) override;
  void GetResultData(std::vector<ResultDataRec>& out, bool bestSpouseOnly) override;
  int GetResultNumFate(std::vector<NumFateRec>& out, int a, int b, int c) override;
  int GetResultMingGong(std::vector<MingGongRec>& out, const MingGongRec& criteria) override;
  int GetResultSaMiTonghui(std::vector<SaMiTonghuiRec>& out, const SaMiTonghuiRec& criteria) override;
  int GetResultQiTgBaoJian(std::vector<QiTgBaoJianRec>& out, const QiTgBaoJianRec& criteria) override;
  int GetResultCharacter(std::vector<CharacterRec>& out, const CharacterRec& criteria) override;
  int GetResultMarriage(std::vector<MarriageRec>& out, const MarriageRec& criteria) override;
  int LoadStrengthTables(std::vector<RiGanPowerRec>& power, std::vector<YinYangPropRec>& yinYang,
                         std::map<std::string, std::string>& starSummaries) override;
  int GetResultSiZhuAnalysis(SiZhuAnalysisList& out, const SiZhuAnalysisList& criteria) override;
  int GetResultShiShenAnalysis(ShiShenAnalysisList& out, const ShiShenAnalysisList& criteria) override;

  // Cuts at every '$', keeping non-empty pieces; a text without '$' gives one empty text.
  static void SplitText(const std::string& text, std::vector<std::string>& out);
  static int DigitSum(int n);  // of the magnitude
  // Digit sums of the three numbers, folded to one digit (0-9).
  static int ReduceToDigit(int a, int b, int c);
};
