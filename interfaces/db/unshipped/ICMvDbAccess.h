#pragma once
// The simple result database (type 11): short readings keyed by palace, star, stem and branch
// terms, zodiac and character pairs, and the almanac advice of a day.
#include <string>
#include <vector>

#include "interfaces/db/IResultAccessor.h"
#include "interfaces/records/DateInfo.h"
#include "interfaces/records/unshipped/AlmanacRecords.h"
#include "interfaces/records/unshipped/AnalysisRecords.h"

struct TgDzZuHeQuery {
  int iReserved1 = 0;
  int iReserved2 = 0;
  std::string sAge, sSex, sTianGan, sDiZhi;
  std::string sReserved;
  std::string sXiYongSheng, sXiSheng, sYongSheng;
};

struct ShengXiaoPair {
  int iLevel = 0;
  std::string sSummary;
  std::string sReserved1, sReserved2;
  std::string sFirst, sSecond;
};

// One half of the key of a ziwei fortune reading.
struct ZwKeyArg {
  std::string sGong, sStar, sSh;
  int iGong = 0;
};

class ICMvDbAccess : public IResultAccessor {
public:
  virtual bool IsReady() = 0;
  virtual bool GetNatureAnalyse(const PALACE_STARS& criteria, NATURE_ANALYSE& out) = 0;
  virtual bool GetTgOrDzBiaoXiang(int tableType, const std::string& condition, std::string& out) = 0;
  virtual bool GetOtherHeOrHuiBiaoXiang(const std::string& sex, const std::string& age,
                                        const std::string& condition, std::string& out) = 0;
  virtual bool GetDzSanHuiOrHeBiaoXiang(int tableType, const std::string& element, const std::string& sheng,
                                        std::string& out) = 0;
  virtual bool GetTgDzZuHe(int tableType, const TgDzZuHeQuery& query,
                           std::vector<STEM_BRANCH_RESULT>& out) = 0;
  virtual bool GetShengXiao(const std::string& first, const std::string& second, ShengXiaoPair& out) = 0;
  virtual bool GetCharacterInfo(const std::string& boy1, const std::string& girl1, const std::string& boy2,
                                const std::string& girl2, std::string& text, int& star) = 0;
  virtual bool GetZwLoveAnalyse(const std::string& starA, const std::string& starB, std::string& out) = 0;
  virtual bool GetYsHealthResult(const std::string& mainStar, const std::string& palaceDz,
                                 std::string& result, std::string& verdict) = 0;
  virtual bool GetYsLoveResult(const std::string& mainStar, const std::string& palaceDz,
                               std::string& out) = 0;
  virtual bool GetYsWorkResult(const std::string& mainStar, const std::string& palaceDz,
                               const std::string& flowTg, std::string& result, std::string& verdict) = 0;
  virtual bool GetZwLoveStarInFQGthd(const std::string& sex, const std::string& star, std::string& out) = 0;
  virtual bool GetDayAdvices(const DateInfo& solar, ALMANAC_DAY& out) = 0;
  virtual bool GetZwFlowDayResult(const std::string& branch, const std::string& mainStar,
                                  const std::string& stem, std::string& out, int& grade) = 0;
  virtual bool GetZwFlowMonthResult(const std::string& branch, const std::string& mainStar,
                                    const std::string& stem, std::string& out, int& grade) = 0;
  // period 0 reads the year text, 1 the month text, anything else the day text.
  virtual bool GetZwKeyYsResult(const ZwKeyArg& base, const ZwKeyArg& flow, int period, std::string& out) = 0;
};
