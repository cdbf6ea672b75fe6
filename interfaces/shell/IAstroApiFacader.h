#pragma once
// The host's API object that modules reach through IAstroContext::GetAstroApi: one request names an
// API id and passes either two records or two JSON values. The caller owns both records; the
// object only fills the output. Every false answer leaves the output as it was and says nothing.
#include <json/value.h>

#include "interfaces/records/IAstroData.h"

// Name-test requests (ids 2000 to 2500).
enum NameTestApiId {
  kApiNamePlate = 2001,           // PEP_NAME -> NT_PLATE_INFO
  kApiNameExplain = 2002,         // PEP_NAME -> NT_EXPLAIN_INFO
  kApiFivePatternNums = 2003,     // PEP_NAME -> FIVE_PATTERN_NUMS
  kApiNameMobileScore = 2101,     // NAME_MOBILE_PARAM -> NAME_MOBILE_TEST_RESULT
  kApiCharacterStrokes = 2102,    // SP_CHARACTER_PARAM -> SP_CHARACTER_LIST
  kApiPersonPlateExplain = 2103,  // PeopleInfo -> NtPlateExpInfo
  kApiPersonSimpleInfo = 2104,    // PeopleInfo -> NtSimpleInfo
};

class IAstroApiFacader {
public:
  virtual ~IAstroApiFacader() = default;
  virtual bool Init() = 0;
  virtual bool UnInit() = 0;
  // Builds the request's records from `in` (refusing names that do not fit the records), runs
  // Call and, when it answers true, replaces `out` with the output record's JSON form.
  virtual bool CallJson(int apiId, const Json::Value& in, Json::Value& out) = 0;
  // False, with both records untouched, when no facade serves the id or either record is not of
  // the kind the request takes.
  virtual bool Call(int apiId, IAstroData* in, IAstroData* out) = 0;
};
