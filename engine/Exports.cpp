// The TqModule_* entry points: each forwards to the module object and catches every exception, so
// that none crosses the library boundary; the failure values are those of the contract.
#include "engine/TqModule.h"
#include "interfaces/engine/TovinFuns.h"

namespace {
template <typename Result, typename Body>
Result Guarded(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

template <typename Body>
void Guarded(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

CNameEngine& Names() {
  return tovin::Module().NameEngine();
}
CCompanyNameEngine& Company() {
  return tovin::Module().CompanyEngine();
}
IDbAccess* Db() {
  return tovin::Module().DbAccess();
}
}  // namespace

bool TqModule_SetAstroContext(IAstroContext* context) {
  return Guarded(false, [&] { return tovin::Module().SetAstroContext(context); });
}

void TqModule_SetBroaden(bool broaden) {
  Guarded([&] { Company().SetBroaden(broaden); });
}

int TqModule_GetAllCharacterData() {
  return Guarded(0, [] {
    tovin::ReadSnapshot snapshot(Db());
    return Company().LoadAllCharacters();
  });
}

bool TqModule_GetBiHuaCharacter(std::vector<std::string>& out, int strokes) {
  return Guarded(false, [&] { return Company().GetCharactersByStrokes(out, strokes); });
}

bool TqModule_GetPepNameGeJu(FIVE_PATTERN_NUMS& patterns) {
  return Guarded(false, [&] { return Company().GetPersonPatterns(patterns); });
}

bool TqModule_GetBaZiInfo(COMPANY_BOSS_BAZI& bazi) {
  return Guarded(false, [&] { return Company().GetBossBaZi(bazi); });
}

void TqModule_SetIniData(const COMPANY_PEOPLE_INFO& person, const COMPANY_TOVIN_PARAM& param) {
  Guarded([&] { Company().SetIniData(person, param); });
}

bool TqModule_GetCompanyNameDetail(COMPANY_TOVIN_INFO& info) {
  return Guarded(false, [&] { return Company().GetCompanyNameDetail(info); });
}

void TqModule_BestGroup(int step, ISynchQuery* queue) {
  Guarded([&] { Company().BestGroup(step, queue); });
}

void TqModule_GetEgNameInfoDetail(int mode, const EngNameInfo& query, std::vector<EngNameInfo>& out,
                                  int kind) {
  Guarded([&] {
    tovin::ReadSnapshot snapshot(Db());
    CEngNameEngine& english = tovin::Module().EngEngine();
    english.LoadNames();
    english.Query(mode, query, out, kind);
  });
}

std::vector<TOVIN_GROUP> TqModule_SetUserTQInfo(const TOVIN_USER_INFO& request) {
  return Guarded(std::vector<TOVIN_GROUP>(), [&] {
    tovin::ReadSnapshot snapshot(Db());
    return Names().SetUserTQInfo(request);
  });
}

void TqModule_SetUserFilterInfo(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter) {
  Guarded([&] {
    tovin::ReadSnapshot snapshot(Db());
    Names().SetFilterInfo(out, filter);
  });
}

void TqModule_GetAllNameByGroup(TOVIN_GROUP& group) {
  Guarded([&] {
    tovin::ReadSnapshot snapshot(Db());
    Names().GetAllNameByGroup(group);
  });
}

void TqModule_GetShowNameByPage(std::vector<TOVIN_GROUP>& page) {
  Guarded([&] {
    tovin::ReadSnapshot snapshot(Db());
    Names().GetShowNameByPage(page);
  });
}

void TqModule_GetCompareDateByName(TOVIN_GROUP& group) {
  Guarded([&] { Names().GetCompareDataByName(group); });
}

bool TqModule_GetCharacterInfoByText(std::vector<CHARACTER>& chars) {
  return Guarded(false, [&] {
    tovin::ReadSnapshot snapshot(Db());
    return Names().GetCharacterInfoByText(chars);
  });
}

PEP_NAME_INFO_DETAIL TqModule_GetNameInfoSimple(const PEP_NAME& name) {
  return Guarded(PEP_NAME_INFO_DETAIL(), [&] {
    tovin::ReadSnapshot snapshot(Db());
    return Names().GetNameInfoSimple(name);
  });
}

PEP_NAME_INFO_DETAIL TqModule_GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                                const TOVIN_USER_DETAIL& child, bool explain) {
  return Guarded(PEP_NAME_INFO_DETAIL(), [&] {
    tovin::ReadSnapshot snapshot(Db());
    return Names().GetNameInfoDetail(name, zodiac, child, explain);
  });
}

PEP_NAME_INFO_DETAIL TqModule_GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                                int explain) {
  return Guarded(PEP_NAME_INFO_DETAIL(), [&] {
    tovin::ReadSnapshot snapshot(Db());
    return Names().GetNameInfoDetail(name, zodiac, explain != 0);
  });
}

bool TqModule_GetFixedCharClash(FixedCharClash& clash) {
  return Guarded(false, [&] {
    const auto& refusal = Names().LastFixedCharClash();
    if (!refusal) return false;
    clash = FixedCharClash{refusal->written, refusal->word, refusal->kind, refusal->unanswered,
                           Names().LastFixedCharClashIsNear()};
    return true;
  });
}
