#pragma once
// The English workspace's engine: the engine library's English-name entry point.
#include "modules/naming/english/EnglishEngine.h"

namespace naming {

class TovinEnglishEngine : public EnglishEngine {
public:
  std::vector<EngNameInfo> Search(int mode, const EngNameInfo& query, int kind) override;
  void AddToCompare(const EngNameInfo& name) override;
  void RemoveFromCompare(const EngNameInfo& name) override;
  std::vector<EngNameInfo> CompareList() override;
};

}  // namespace naming
