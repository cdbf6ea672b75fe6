#pragma once
// The eight-characters (BaZi) result database (type 3): day-stem verdicts, spirit stars, marriage,
// character, life palace, ten-god and four-pillar analyses, number fate and strength tables.
// Integer fields take the leading number of their cell.
#include <map>
#include <string>
#include <vector>

#include "interfaces/db/IResultAccessor.h"

struct DayTgResultRec {
  int Code = 0;
  int iReserved = 0;
  int bSex = 0;  // 0 in a table row: either sex
  std::string sDayTg, sResultCls, sYearTg, sYearDz, sMonthTg, sMonthDz, sDayDz, sHourTg, sHourDz, sResult;
};

struct ShenShaRec {
  int Code = 0;
  std::string sName, sSetting;
  int bSex = 0, bIsUsed = 0, iReferenceAutoCode = 0;
  std::string sOriginalText, sComment, sCreatedUser, dCreatedDate, sPosition;
};

struct ResultDataRec {
  int iNo = 0;
  std::string sDocNum, sBeforeScript;
  std::vector<std::string> vecAfterScript;
  std::string sReScope, sOpScope, sGoodOrBad, sIsBeizhu, sBeizhu, sOrgTxt, sResult, sAdvice, sExplainTxt,
      sEfeBegin, sEfeEnd, sConTran, sFit;
};

struct NumFateRec {
  int iReserved = 0;
  int iNumber = 0;
  std::string sPreexistence, sResultText, sLucida;
};

struct MingGongRec {
  int iGongId = 0;
  std::string sType, sGong, sOriginalResult, sNowResult;
};

struct SaMiTonghuiRec {
  int iSaMiTonghuiId = 0;
  std::string sYearz, sYearg, sMonthz, sMonthg, sDayz, sDayg, sHourz, sHourg, sMingz, sMingg, sOriginalResult,
      sNowResult;
};

struct QiTgBaoJianRec {
  int iQiTgBaoJianId = 0;
  std::string sDayg, sMonthz, sYongShen, sDuanYu, sNowResult, sWhere;
};

struct CharacterRec {
  int iCharacterId = 0;
  std::string sDayg, sTgWanXiang, sWuHang, sShenSha, sShiShen, sForecast, sOriginalResult, sNowResult, sOut;
};

struct MarriageRec {
  int iMarriageId = 0;
  std::string sSex, sYearTg, sYearDz, sResult, sOut;
};

struct RiGanPowerRec {
  std::string sWangShuai, sSex;
  int iScore = 0;
  std::string sDescribe;
  int iGoodOrBad = 0;
};

struct YinYangPropRec {
  int iYangPower = 0;
  std::string sSex;
  int iScore = 0;
  std::string sDescribe;
  int iGoodOrBad = 0;
};

// Read with "select *": the table's columns come in the order of the fields.
struct ShiShenAnalysisRec {
  int iId = 0;
  int iMode = 0;
  std::string sShiShen, sWz, sText;
};

struct SiZhuAnalysisRec {
  int iId = 0;
  int iMode = 0;
  std::string sTgShiShen, sWz, sDzShiShen;
  int iValue = 0;
  std::string sText;
};

using ShiShenAnalysisList = std::vector<ShiShenAnalysisRec>;
using SiZhuAnalysisList = std::vector<SiZhuAnalysisRec>;

class IBaziDbAccess : public IResultAccessor {
public:
  // Counts are the records added by the call; "clears" operations empty their list first.
  virtual int GetResultDayTg(std::vector<DayTgResultRec>& out, const std::string& dayTg,
                             const std::string& resultCls) = 0;
  virtual int GetResultDayTgs(std::vector<DayTgResultRec>& out,
                              const DayTgResultRec& criteria) = 0;  // appends
  virtual int GetShenSha(std::vector<ShenShaRec>& out, const ShenShaRec& criteria, bool byCode) = 0;
  virtual void GetResultData(std::vector<ResultDataRec>& out, bool bestSpouseOnly) = 0;
  virtual int GetResultNumFate(std::vector<NumFateRec>& out, int a, int b, int c) = 0;
  virtual int GetResultMingGong(std::vector<MingGongRec>& out, const MingGongRec& criteria) = 0;
  virtual int GetResultSaMiTonghui(std::vector<SaMiTonghuiRec>& out, const SaMiTonghuiRec& criteria) = 0;
  virtual int GetResultQiTgBaoJian(std::vector<QiTgBaoJianRec>& out, const QiTgBaoJianRec& criteria) = 0;
  virtual int GetResultCharacter(std::vector<CharacterRec>& out, const CharacterRec& criteria) = 0;
  virtual int GetResultMarriage(std::vector<MarriageRec>& out, const MarriageRec& criteria) = 0;
  virtual int LoadStrengthTables(std::vector<RiGanPowerRec>& power, std::vector<YinYangPropRec>& yinYang,
                                 std::map<std::string, std::string>& starSummaries) = 0;
  virtual int GetResultSiZhuAnalysis(SiZhuAnalysisList& out, const SiZhuAnalysisList& criteria) = 0;
  virtual int GetResultShiShenAnalysis(ShiShenAnalysisList& out, const ShiShenAnalysisList& criteria) = 0;
};
