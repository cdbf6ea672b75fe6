#pragma once
// The company pages' engine: the engine library's company entry points.
#include "modules/naming/company/CompanyEngine.h"

namespace naming {

class TovinCompanyEngine : public CompanyEngine {
public:
  int LoadCharacters() override;
  void SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param) override;
  void Search(int step, ISynchQuery& queue) override;
  std::vector<std::string> CharactersOfStrokes(int strokes) override;
  bool Analyse(COMPANY_TOVIN_INFO& info) override;
};

}  // namespace naming
