/*
 * Declares a class that answers the ICustomDbAccess lookups through CResultAccessor. Every
 * override takes its keys by value or const reference, writes the answer into a caller-owned
 * output, and returns a success flag. The three public static helpers need no instance, so other
 * code can call them without holding an accessor.
 */
#pragma once
#include "core/db/ResultAccessor.h"
#include "interfaces/db/unshipped/ICustomDbAccess.h"

class CCustomDbAccess : public CResultAccessor<ICustomDbAccess> {
public:
  bool GetDayYiJi(const DateInfo& solar, DAY_YIJI& out) override;
  bool GetDayAdvices(const DateInfo& solar, ALMANAC_DAY& out) override;
  bool FindZhouGong(const std::string& word, std::vector<ZHOUGONG>& out) override;
  bool GetConstellationMatch(const std::string& first, const std::string& second,
                             CONS_MATCH_LEVEL& out) override;
  bool GetShengXiaoYunShi(const std::string& animal, SHENGXIAO_YUNSHI& out) override;
  bool GetXingZuoYunShi(const std::string& sign, XINGZUO_YUNSHI& out) override;
  bool GetXingZuoYunShi2012(const std::string& sign, XINGZUO_YEAR_YUNSHI& out) override;
  bool GetXzCurMonthYunShi(const std::string& sign, XINGZUO_MONTH_YUNSHI& out) override;
  bool FindHuangDaoJiRi(const std::string& word, DETAIL_ORGNAME_LIST& out) override;
  bool GetHuangDaoJiRiList(const std::string& flag, COMUSENAME_LIST& out) override;
  bool GetDayYiJiOriginal(const DateInfo& solar, DAY_YIJI& out) override;
  bool GetDayYiJiModern(const DateInfo& solar, DAY_YIJI& out) override;
  bool GetDayYiJiOrder(const DateInfo& solar, DAY_YIJI& out) override;
  bool GetTabooCheckConfig(int code, TABOO_CHECK_CONFIG& out) override;
  bool GetWedYXJ(int monthCode, const std::string& dayGanZhi, WEDDING_TABOO_FLAGS& out) override;
  bool GetYjToShenSha(const std::string& activity, YJ_TO_SHENSHA& out) override;
  bool GetShenShaToYj(const std::string& spirit, SHENSHA_TO_YJ& out) override;
  bool GetXingZuoYunShiYear(int year, const std::string& sign, XINGZUO_YEAR_YUNSHI& out) override;

  // A match score folded into a level 1-5 (a negative score gives 5).
  static int ScoreToLevel(int score);
  // Puts the activities of `text` (blank-separated) that occur in `common` first.
  static std::string CommonFirst(const std::string& text, const std::string& common);
  // The year whose fortunes the animal reading shows.
  static int CurrentYear();

private:
  // Private helper with the same solar-date input and DAY_YIJI output as the GetDayYiJi family.
  // Both SQL texts are passed in by the caller, so each caller chooses which statements are read
  // for the names and for the day.
  bool YiJiCommonFirst(const DateInfo& solar, const char* namesSql, const char* daySql, DAY_YIJI& out);
};
