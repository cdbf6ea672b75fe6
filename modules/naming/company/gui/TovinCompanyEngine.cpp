/*
 * Forwards each CompanyEngine call to the matching TqModule function of the engine library and
 * returns its result unchanged. CharactersOfStrokes collects the characters into a new vector, and
 * Search passes the query queue by address.
 */
#include "modules/naming/company/gui/TovinCompanyEngine.h"

#include "interfaces/engine/TovinFuns.h"

namespace naming {

int TovinCompanyEngine::LoadCharacters() {
  return TqModule_GetAllCharacterData();
}

void TovinCompanyEngine::SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param) {
  TqModule_SetIniData(owner, param);
}

void TovinCompanyEngine::Search(int step, ISynchQuery& queue) {
  TqModule_BestGroup(step, &queue);
}

std::vector<std::string> TovinCompanyEngine::CharactersOfStrokes(int strokes) {
  std::vector<std::string> out;
  TqModule_GetBiHuaCharacter(out, strokes);
  return out;
}

bool TovinCompanyEngine::Analyse(COMPANY_TOVIN_INFO& info) {
  return TqModule_GetCompanyNameDetail(info);
}

}  // namespace naming
