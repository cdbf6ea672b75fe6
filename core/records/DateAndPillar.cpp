// The JSON forms of the date record and the pillar record.
#include <tuple>

#include "core/records/JsonFields.h"
#include "interfaces/records/DateInfo.h"
#include "interfaces/records/PillarInfo.h"

using records::json::F;

Json::Value DateInfo::ToJson() const {
  static constexpr auto kFields = std::tuple{
      F("year", &DateInfo::year), F("month", &DateInfo::month),   F("day", &DateInfo::day),
      F("hour", &DateInfo::hour), F("minute", &DateInfo::minute), F("isRunYue", &DateInfo::isRunYue)};
  return records::json::Write(*this, kFields);
}

// Each hidden-stem list has a working value of its own: an empty one is written as null.
Json::Value PillarInfo::ToJson() const {
  using P = PillarInfo;
  static constexpr auto kFields = std::tuple{F("sGan", &P::sGan),
                                             F("sZhi", &P::sZhi),
                                             F("vecsCangGan", &P::vecsCangGan),
                                             F("sGanShishen", &P::sGanShishen),
                                             F("vecsCGShiShen", &P::vecsCGShiShen),
                                             F("sWangShuai", &P::sWangShuai),
                                             F("sNaYin", &P::sNaYin)};
  return records::json::Write(*this, kFields);
}
