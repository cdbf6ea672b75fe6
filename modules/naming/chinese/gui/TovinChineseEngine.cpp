#include "modules/naming/chinese/gui/TovinChineseEngine.h"

#include "core/namerules/NameDbShape.h"
#include "interfaces/engine/TovinFuns.h"
#include "modules/naming/frame/HostAccess.h"

namespace naming {

std::vector<TOVIN_GROUP> TovinChineseEngine::Generate(const TOVIN_USER_INFO& request) {
  return TqModule_SetUserTQInfo(request);
}

bool TovinChineseEngine::DatabaseAnswers() {
  return namerules::ProbeNameDb(GetCtxDbAccess(4)).CanName();
}

std::optional<FixedCharClash> TovinChineseEngine::LastFixedCharClash() {
  FixedCharClash clash;
  if (!TqModule_GetFixedCharClash(clash)) return std::nullopt;
  return clash;
}

void TovinChineseEngine::ApplyFilter(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter) {
  TqModule_SetUserFilterInfo(out, filter);
}

void TovinChineseEngine::FillPageNames(std::vector<TOVIN_GROUP>& page) {
  TqModule_GetShowNameByPage(page);
}

void TovinChineseEngine::FillAllNames(TOVIN_GROUP& group) {
  TqModule_GetAllNameByGroup(group);
}

void TovinChineseEngine::FillCompareData(TOVIN_GROUP& group) {
  TqModule_GetCompareDateByName(group);
}

PEP_NAME_INFO_DETAIL TovinChineseEngine::SimpleDetail(const PEP_NAME& name) {
  return TqModule_GetNameInfoSimple(name);
}

PEP_NAME_INFO_DETAIL TovinChineseEngine::FullDetail(const PEP_NAME& name, const std::string& zodiac,
                                                    const TOVIN_USER_DETAIL& child) {
  return TqModule_GetNameInfoDetail(name, zodiac, child, true);
}

}  // namespace naming
