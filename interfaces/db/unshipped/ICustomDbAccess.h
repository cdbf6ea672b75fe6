#pragma once
// The custom result database (type 6): the almanac, sign and animal fortunes, sign matches and
// dream interpretations. Every query is false without a database or when it fails.
#include <string>
#include <vector>

#include "interfaces/db/IResultAccessor.h"
#include "interfaces/records/DateInfo.h"
#include "interfaces/records/unshipped/AlmanacRecords.h"

class ICustomDbAccess : public IResultAccessor {
public:
  virtual bool GetDayYiJi(const DateInfo& solar, DAY_YIJI& out) = 0;
  virtual bool GetDayAdvices(const DateInfo& solar, ALMANAC_DAY& out) = 0;
  virtual bool FindZhouGong(const std::string& word, std::vector<ZHOUGONG>& out) = 0;
  virtual bool GetConstellationMatch(const std::string& first, const std::string& second,
                                     CONS_MATCH_LEVEL& out) = 0;
  // The animal's fortune of the current year.
  virtual bool GetShengXiaoYunShi(const std::string& animal, SHENGXIAO_YUNSHI& out) = 0;
  virtual bool GetXingZuoYunShi(const std::string& sign, XINGZUO_YUNSHI& out) = 0;
  virtual bool GetXingZuoYunShi2012(const std::string& sign, XINGZUO_YEAR_YUNSHI& out) = 0;
  virtual bool GetXzCurMonthYunShi(const std::string& sign, XINGZUO_MONTH_YUNSHI& out) = 0;
  virtual bool FindHuangDaoJiRi(const std::string& word, DETAIL_ORGNAME_LIST& out) = 0;
  virtual bool GetHuangDaoJiRiList(const std::string& flag, COMUSENAME_LIST& out) = 0;
  virtual bool GetDayYiJiOriginal(const DateInfo& solar, DAY_YIJI& out) = 0;
  virtual bool GetDayYiJiModern(const DateInfo& solar, DAY_YIJI& out) = 0;
  virtual bool GetDayYiJiOrder(const DateInfo& solar, DAY_YIJI& out) = 0;
  virtual bool GetTabooCheckConfig(int code, TABOO_CHECK_CONFIG& out) = 0;
  virtual bool GetWedYXJ(int monthCode, const std::string& dayGanZhi, WEDDING_TABOO_FLAGS& out) = 0;
  virtual bool GetYjToShenSha(const std::string& activity, YJ_TO_SHENSHA& out) = 0;
  virtual bool GetShenShaToYj(const std::string& spirit, SHENSHA_TO_YJ& out) = 0;
  virtual bool GetXingZuoYunShiYear(int year, const std::string& sign, XINGZUO_YEAR_YUNSHI& out) = 0;
};
