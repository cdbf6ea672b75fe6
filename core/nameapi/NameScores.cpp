// The numbers of a name test besides its texts: the short score and the two person requests,
// which add the fit of the name with the person's eight characters.
#include "core/calendar/BaziChart.h"
#include "core/nameapi/NameChecks.h"
#include "core/nameapi/NameFunsHelper.h"
#include "core/nameapi/NameTestRules.h"
#include "core/namerules/NameRules.h"

using namespace nameapi;

double CNameFunsHelper::GetPatternDeduction(const FIVE_PATTERN_NUMS& nums) const {
  double deduction = 0;
  for (int index = 0; index < kPatternCount; ++index) {
    std::string luck;
    db_->GetResultNumJiXiong(PatternNumber(nums, index), luck);
    deduction += PatternLuckDeduction(luck, index);
  }
  return deduction;
}

double CNameFunsHelper::GetNameScore(const NT_PLATE_INFO& plate) const {
  const PEP_KXNAME& name = plate.pep_kxname;
  std::vector<TITLE_EXP> scratch;
  const double luck = GetFivePatternExp(plate.five_pattern_nums, scratch) +
                      GetThreeTalentExp(plate.five_pattern_nums, scratch);
  return LimitScore(100 + namerules::WordKindPenalty(name) + luck +
                    namerules::ToneBonus(namerules::ToneValue(name)));
}

void CNameFunsHelper::FillMobileResult(const NT_PLATE_INFO& plate, NAME_MOBILE_TEST_RESULT& out) const {
  out.dNameScore = GetNameScore(plate);
  out.iThScore = CountSpecialNumbers(plate.five_pattern_nums);
}

bool CNameFunsHelper::PersonReady() const {
  return person_ != nullptr && personNameOk_ && HasChartDate(*person_);
}

int CNameFunsHelper::PersonBaziBonus(const PEP_KXNAME& name) const {
  calendar::BaziChartText chart;
  calendar::GetBaZiChart(person_->iYear, person_->iMonth, person_->iDay, person_->iHour,
                         person_->sSex == "男", chart);
  return namerules::BaziBonus(name, chart.sBaZiAdvice);
}

bool CNameFunsHelper::FillPersonSimpleInfo(NtSimpleInfo& out) const {
  if (!PersonReady()) return false;
  NtSimpleInfo info;
  GetKxName(info.pep_kxname);
  if (!EveryCharacterKnown(name_, info.pep_kxname)) return false;
  FIVE_PATTERN_NUMS nums;
  FillFivePatterns(info.pep_kxname, nums);
  info.iZyAddOrMinus = namerules::WordKindPenalty(info.pep_kxname);
  info.iSymAddOrMinus = namerules::ToneBonus(namerules::ToneValue(info.pep_kxname));
  std::vector<TITLE_EXP> scratch;
  const double base = 100 + GetPatternDeduction(nums) + GetThreeTalentExp(nums, scratch);
  info.iThScore = CountSpecialNumbers(nums);
  info.iBzAddOrMinus = PersonBaziBonus(info.pep_kxname);
  info.dNameScore = LimitScore(base + info.iZyAddOrMinus + info.iSymAddOrMinus + info.iBzAddOrMinus);
  info.dGejuScore = base;
  out = std::move(info);
  return true;
}

bool CNameFunsHelper::FillPersonPlateExp(NtPlateExpInfo& out) const {
  if (!PersonReady()) return false;
  NtPlateExpInfo info;
  if (!FillPlate(info.ntPlate)) return false;
  const int bonus = PersonBaziBonus(info.ntPlate.pep_kxname);
  FillExplain(info.ntPlate, info.ntExplain, bonus);  // as for 2002: a missing comment fails nothing
  info.ntExplain.iBzAddOrMinus = bonus;
  out = std::move(info);
  return true;
}
