#pragma once
// The naming engine's entry points (shared library TovinFuns). Every function catches every
// exception inside and returns its failure value; none throws into the caller. Calls must not overlap.
#include <string>
#include <vector>

#include "interfaces/engine/ISynchQuery.h"
#include "interfaces/engine/TovinRecords.h"

class IAstroContext;

#define TOVINFUNS_API __attribute__((visibility("default")))

TOVINFUNS_API bool TqModule_SetAstroContext(IAstroContext* context);

// Company names.
TOVINFUNS_API void TqModule_SetBroaden(bool broaden);
TOVINFUNS_API int TqModule_GetAllCharacterData();
TOVINFUNS_API bool TqModule_GetBiHuaCharacter(std::vector<std::string>& out, int strokes);
TOVINFUNS_API bool TqModule_GetPepNameGeJu(FIVE_PATTERN_NUMS& patterns);
TOVINFUNS_API bool TqModule_GetBaZiInfo(COMPANY_BOSS_BAZI& bazi);
TOVINFUNS_API void TqModule_SetIniData(const COMPANY_PEOPLE_INFO& person, const COMPANY_TOVIN_PARAM& param);
TOVINFUNS_API bool TqModule_GetCompanyNameDetail(COMPANY_TOVIN_INFO& info);
TOVINFUNS_API void TqModule_BestGroup(int step, ISynchQuery* queue);

// English names.
TOVINFUNS_API void TqModule_GetEgNameInfoDetail(int mode, const EngNameInfo& query,
                                                std::vector<EngNameInfo>& out, int kind);

// Chinese names.
TOVINFUNS_API std::vector<TOVIN_GROUP> TqModule_SetUserTQInfo(const TOVIN_USER_INFO& request);
TOVINFUNS_API void TqModule_SetUserFilterInfo(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter);
TOVINFUNS_API void TqModule_GetAllNameByGroup(TOVIN_GROUP& group);
TOVINFUNS_API void TqModule_GetShowNameByPage(std::vector<TOVIN_GROUP>& page);
TOVINFUNS_API void TqModule_GetCompareDateByName(TOVIN_GROUP& group);
TOVINFUNS_API bool TqModule_GetCharacterInfoByText(std::vector<CHARACTER>& chars);
TOVINFUNS_API PEP_NAME_INFO_DETAIL TqModule_GetNameInfoSimple(const PEP_NAME& name);
TOVINFUNS_API PEP_NAME_INFO_DETAIL TqModule_GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                                              const TOVIN_USER_DETAIL& child, bool explain);
TOVINFUNS_API PEP_NAME_INFO_DETAIL TqModule_GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                                              int explain);
// Whether the last TqModule_SetUserTQInfo found no names because its fixed character clashes with
// the surname; `clash` says how. False too when no request came so far or the call failed.
TOVINFUNS_API bool TqModule_GetFixedCharClash(FixedCharClash& clash);
