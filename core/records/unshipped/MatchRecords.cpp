/*
 * Turns each blood-result, constellation and friend record into a Json::Value. Each type lists a
 * fixed table of JSON keys paired with its own member pointers and hands that table, together with
 * the record, to Write. No method here formats a value itself: how a member is rendered, whether
 * it is a number, a string, a nested record or a list, is left to Write and the helpers from
 * JsonFields.h. The tables are compile-time constants, so the methods keep no state and need no
 * order of calls. Keys are spelled out apart from the members, so renaming a member does not
 * rename its key.
 */
#include "interfaces/records/unshipped/MatchRecords.h"

#include <tuple>

#include "core/records/JsonFields.h"

using records::json::F;
using records::json::Shared;
using records::json::Write;

// R is a per-method alias, so a table copied into another ToJson names that type's members instead
// and fails to compile if one is missing, rather than silently reading another record.
Json::Value CsABloodResult::ToJson() const {
  using R = CsABloodResult;
  // As a static constexpr local, the tuple is a constant expression fixed once for all calls, so F
  // must be callable at compile time with a string literal and a member pointer; the entries reach
  // Write in the order listed.
  static constexpr auto kFields = std::tuple{F("sType", &R::sType), F("sResult", &R::sResult)};
  return Write(*this, kFields);
}

Json::Value BLOOD_RESULT_LIST::ToJson() const {
  using R = BLOOD_RESULT_LIST;
  // vecResultList gets the same plain F entry as a scalar member; this method never walks its
  // elements, so how each element is written is decided outside this method.
  static constexpr auto kFields = std::tuple{F("vecResultList", &R::vecResultList)};
  return Write(*this, kFields);
}

Json::Value CsConstellationInfo::ToJson() const {
  using R = CsConstellationInfo;
  static constexpr auto kFields = std::tuple{
      F("sNumen", &R::sNumen),     F("sProperty", &R::sProperty),   F("sSign", &R::sSign),
      F("sDeputy", &R::sDeputy),   F("sSweetie", &R::sSweetie),     F("sPersonality", &R::sPersonality),
      F("sLegend", &R::sLegend),   F("sCharacter", &R::sCharacter), F("sLove", &R::sLove),
      F("sSuccess", &R::sSuccess), F("sStyle", &R::sStyle),         F("sLoveBread", &R::sLoveBread),
      F("sAffect", &R::sAffect),   F("sBlackly", &R::sBlackly),     F("sMan", &R::sMan),
      F("sWoman", &R::sWoman)};
  return Write(*this, kFields);
}

Json::Value CsConsMatchInfo::ToJson() const {
  using R = CsConsMatchInfo;
  static constexpr auto kFields = std::tuple{F("sScore", &R::sScore), F("sProportion", &R::sProportion),
                                             F("sExplain", &R::sExplain), F("sAttention", &R::sAttention)};
  return Write(*this, kFields);
}

Json::Value StructFriendInfo::ToJson() const {
  using R = StructFriendInfo;
  // Every key repeats its member name character for character, e.g. "glDate" for glDate and "sQQ"
  // for sQQ; readers of the JSON match these exact strings, so change a key only together with
  // them.
  static constexpr auto kFields =
      std::tuple{F("sLoginID", &R::sLoginID), F("lUid", &R::lUid),         F("sPepName", &R::sPepName),
                 F("glDate", &R::glDate),     F("iSex", &R::iSex),         F("sPepXing", &R::sPepXing),
                 F("sPepMing", &R::sPepMing), F("sCountry", &R::sCountry), F("sProvince", &R::sProvince),
                 F("sCity", &R::sCity),       F("sBlood", &R::sBlood),     F("sQQ", &R::sQQ),
                 F("sQarnU", &R::sQarnU),     F("sPhone", &R::sPhone),     F("sEmail", &R::sEmail)};
  return Write(*this, kFields);
}

Json::Value StructFriendKey::ToJson() const {
  using R = StructFriendKey;
  // These two keys are also the first two entries of StructFriendInfo and StructFriendQuery, but
  // each table lists them on its own, so editing one does not carry over to the others.
  static constexpr auto kFields = std::tuple{F("sLoginID", &R::sLoginID), F("lUid", &R::lUid)};
  return Write(*this, kFields);
}

Json::Value StructFriendResult::ToJson() const {
  using R = StructFriendResult;
  static constexpr auto kFields = std::tuple{F("iSuccess", &R::iSuccess), F("iErrCode", &R::iErrCode),
                                             F("sErrInfo", &R::sErrInfo), F("pepInfo", &R::pepInfo)};
  return Write(*this, kFields);
}

Json::Value StructFriendQuery::ToJson() const {
  using R = StructFriendQuery;
  static constexpr auto kFields = std::tuple{F("sLoginID", &R::sLoginID), F("lUid", &R::lUid),
                                             F("iSex", &R::iSex), F("iOpMode", &R::iOpMode)};
  return Write(*this, kFields);
}

Json::Value StructFriendListResult::ToJson() const {
  using R = StructFriendListResult;
  static constexpr auto kFields = std::tuple{F("iSuccess", &R::iSuccess), F("iErrCode", &R::iErrCode),
                                             F("sErrInfo", &R::sErrInfo), F("vecpepInfo", &R::vecpepInfo)};
  return Write(*this, kFields);
}

Json::Value StructOpResult::ToJson() const {
  using R = StructOpResult;
  // The same three keys open StructFriendResult and StructFriendListResult, which add pepInfo or
  // vecpepInfo after them.
  static constexpr auto kFields =
      std::tuple{F("iSuccess", &R::iSuccess), F("iErrCode", &R::iErrCode), F("sErrInfo", &R::sErrInfo)};
  return Write(*this, kFields);
}

Json::Value StructFriendSave::ToJson() const {
  using R = StructFriendSave;
  static constexpr auto kFields =
      std::tuple{F("iSour", &R::iSour), F("pepInfo", &R::pepInfo), F("dLastDate", &R::dLastDate)};
  return Write(*this, kFields);
}

Json::Value StructFriendMlInfo::ToJson() const {
  using R = StructFriendMlInfo;
  // Apart from lUid, all 13 keys here also appear in StructPepMlInfo in PairingRecords.cpp, which
  // writes seven more, such as sYz and iGoodRg2, and has no lUid; the two tables are kept by hand
  // and do not follow each other.
  static constexpr auto kFields = std::tuple{
      F("lUid", &R::lUid),         F("sBzInfo", &R::sBzInfo),   F("sZwStar", &R::sZwStar),
      F("sXz", &R::sXz),           F("sSx", &R::sSx),           F("sRg", &R::sRg),
      F("iSameBz", &R::iSameBz),   F("iSameDay", &R::iSameDay), F("iSameBirthday", &R::iSameBirthday),
      F("iSameSx", &R::iSameSx),   F("iSameXz", &R::iSameXz),   F("iGoodXz", &R::iGoodXz),
      F("iGoodSx1", &R::iGoodSx1), F("iGoodSx2", &R::iGoodSx2)};
  return Write(*this, kFields);
}
