/*
 * Reads, writes and compares PeopleInfo through a single field table. A field added to the table
 * therefore joins the JSON form, the reader and equality at once, and a field left out of it is
 * ignored by all three.
 */
#include "interfaces/records/PeopleInfo.h"

#include <tuple>

#include "core/records/JsonFields.h"

namespace {

using records::json::F;
using P = PeopleInfo;

// The 29 person fields: the JSON form, the reader and the comparison all walk this table.
constexpr auto kPersonFields = std::tuple{F("ipeopleId", &P::ipeopleId),
                                          F("iGroupId", &P::iGroupId),
                                          F("dGuid", &P::dGuid),
                                          F("sPersonName", &P::sPersonName),
                                          F("sPersonTitle", &P::sPersonTitle),
                                          F("bIsHost", &P::bIsHost),
                                          F("iVerType", &P::iVerType),
                                          F("sHeadPor", &P::sHeadPor),
                                          F("sSex", &P::sSex),
                                          F("sBirthplace", &P::sBirthplace),
                                          F("sTimeZone", &P::sTimeZone),
                                          F("sWdZone", &P::sWdZone),
                                          F("iTimeZone", &P::iTimeZone),
                                          F("iLongitude", &P::iLongitude),
                                          F("iLongitude_ex", &P::iLongitude_ex),
                                          F("iLatitude", &P::iLatitude),
                                          F("iLatitude_ex", &P::iLatitude_ex),
                                          F("iDifRealTime", &P::iDifRealTime),
                                          F("bLeap", &P::bLeap),
                                          F("iYear", &P::iYear),
                                          F("iMonth", &P::iMonth),
                                          F("iDay", &P::iDay),
                                          F("iHour", &P::iHour),
                                          F("iMinute", &P::iMinute),
                                          F("iLlYear", &P::iLlYear),
                                          F("iLlMonth", &P::iLlMonth),
                                          F("iLlDay", &P::iLlDay),
                                          F("sLlHour", &P::sLlHour),
                                          F("sSaveUserInput", &P::sSaveUserInput)};

}  // namespace

// A non-object input fails at the first key, and the person then keeps its default members; ok is
// set as usual.
PeopleInfo::PeopleInfo(const Json::Value& json, bool* ok) {
  // Without this return, every field would go through its reader with a null value instead of
  // keeping its default.
  if (json.isNull()) {  // a null value skips every key and leaves the defaults
    if (ok != nullptr) *ok = true;
    return;
  }
  records::json::ReadReporting(json, *this, kPersonFields, ok);
}

Json::Value PeopleInfo::ToJson() const {
  return records::json::Write(*this, kPersonFields);
}

bool operator==(const PeopleInfo& a, const PeopleInfo& b) {
  // The fold stops at the first unequal field in table order. Each member type needs its own ==,
  // and members outside the table never affect the result.
  return std::apply([&](const auto&... f) { return ((a.*f.member == b.*f.member) && ...); }, kPersonFields);
}
