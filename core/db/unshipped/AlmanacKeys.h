#pragma once
// The keys under which the almanac tables file a day.
#include <string>

#include "interfaces/records/DateInfo.h"

// The branch of the month pillar of a solar date's lunar month (the pillar's second character).
std::string MonthBranchOf(const DateInfo& solar);
// The name of a solar date's lunar month, without the word for month.
std::string LunarMonthNameOf(const DateInfo& solar);
