#pragma once
// The naming engine's Chinese entry points as the workspace and its pages use them. The plug-in
// hands them the engine library (TovinChineseEngine); page tests hand them made-up groups and names.
// One call at a time: the engine keeps the run's groups between calls.
#include <optional>
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

namespace naming {

class ChineseEngine {
public:
  virtual ~ChineseEngine() = default;

  // Generates the stroke groups of a request and keeps them; empty when it finds none or fails.
  virtual std::vector<TOVIN_GROUP> Generate(const TOVIN_USER_INFO& request) = 0;
  // Whether the name database can answer a run at all (every table it reads there and readable):
  // what tells a run that found nothing from one the database could not make.
  virtual bool DatabaseAnswers() = 0;
  // Why the last Generate found no names whatever the filter: its fixed character reads with the
  // surname as an ill word (杨 with 伟 as 阳痿). Nothing when it found no such clash.
  virtual std::optional<FixedCharClash> LastFixedCharClash() = 0;
  // Stores the filter and fills `out` with the kept groups that pass it.
  virtual void ApplyFilter(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter) = 0;
  // Fills each group's short list of names (a page of the result list).
  virtual void FillPageNames(std::vector<TOVIN_GROUP>& page) = 0;
  // Fills one group with all of its names.
  virtual void FillAllNames(TOVIN_GROUP& group) = 0;
  // Numbers and verdicts of the stored group whose code the group's first name carries.
  virtual void FillCompareData(TOVIN_GROUP& group) = 0;
  // A name's characters with their elements and its two star ratings.
  virtual PEP_NAME_INFO_DETAIL SimpleDetail(const PEP_NAME& name) = 0;
  // A name's full analysis for the child, with the explanation texts.
  virtual PEP_NAME_INFO_DETAIL FullDetail(const PEP_NAME& name, const std::string& zodiac,
                                          const TOVIN_USER_DETAIL& child) = 0;
};

}  // namespace naming
