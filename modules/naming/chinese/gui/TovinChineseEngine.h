#pragma once
// The Chinese naming workspace's engine: the engine library's entry points.
#include "modules/naming/chinese/ChineseEngine.h"

namespace naming {

class TovinChineseEngine : public ChineseEngine {
public:
  std::vector<TOVIN_GROUP> Generate(const TOVIN_USER_INFO& request) override;
  // Probes the host's name database (type 4).
  bool DatabaseAnswers() override;
  std::optional<FixedCharClash> LastFixedCharClash() override;
  void ApplyFilter(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter) override;
  void FillPageNames(std::vector<TOVIN_GROUP>& page) override;
  void FillAllNames(TOVIN_GROUP& group) override;
  void FillCompareData(TOVIN_GROUP& group) override;
  PEP_NAME_INFO_DETAIL SimpleDetail(const PEP_NAME& name) override;
  PEP_NAME_INFO_DETAIL FullDetail(const PEP_NAME& name, const std::string& zodiac,
                                  const TOVIN_USER_DETAIL& child) override;
};

}  // namespace naming
