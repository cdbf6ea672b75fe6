/*
 * Builds the JSON form of the pairing inputs and outputs: constellation, birthday and blood
 * parameters, paired dates, scores, star ratings and per-person details. Every ToJson has one
 * shape, a compile-time tuple of key and member-pointer entries for its own type, passed with
 * *this to Write, whose result is returned unchanged. The methods share no state and can run in
 * any order, and each is const, so serializing never alters the record. The tuple alone decides
 * which members appear and the order in which they reach Write.
 */
#include "interfaces/records/unshipped/PairingRecords.h"

#include <tuple>

#include "core/records/JsonFields.h"

using records::json::F;
using records::json::Shared;
using records::json::Write;

Json::Value CsConsParam::ToJson() const {
  using R = CsConsParam;
  // Even a single field goes through a table and Write, so this type's output follows the same
  // rules as the larger records instead of being built by hand.
  static constexpr auto kFields = std::tuple{F("iConsIdx", &R::iConsIdx)};
  return Write(*this, kFields);
}

Json::Value CsConsPairParam::ToJson() const {
  using R = CsConsPairParam;
  // The key strings and the member pointers are paired entry by entry; swapping only the pointers
  // would put each index under the other key, with no compile error.
  static constexpr auto kFields =
      std::tuple{F("iLtConsIdx", &R::iLtConsIdx), F("iYtConsIdx", &R::iYtConsIdx)};
  return Write(*this, kFields);
}

Json::Value CsConsBloodParam::ToJson() const {
  using R = CsConsBloodParam;
  // This is CsConsParam's iConsIdx plus iBloodIdx, but the tables are separate, so a key added to
  // CsConsParam does not appear here.
  static constexpr auto kFields = std::tuple{F("iConsIdx", &R::iConsIdx), F("iBloodIdx", &R::iBloodIdx)};
  return Write(*this, kFields);
}

Json::Value CsBirthdayParam::ToJson() const {
  using R = CsBirthdayParam;
  // Month comes before day here and in the pair and blood variants below, each listing its own
  // copy of these keys.
  static constexpr auto kFields = std::tuple{F("iMon", &R::iMon), F("iDay", &R::iDay)};
  return Write(*this, kFields);
}

Json::Value CsBirthdayPairParam::ToJson() const {
  using R = CsBirthdayPairParam;
  // The four keys form two sides, iLtMon with iLtDay and iRtMon with iRtDay; each key must point
  // at the member of the same name, since a crossed pointer still compiles.
  static constexpr auto kFields = std::tuple{F("iLtMon", &R::iLtMon), F("iLtDay", &R::iLtDay),
                                             F("iRtMon", &R::iRtMon), F("iRtDay", &R::iRtDay)};
  return Write(*this, kFields);
}

Json::Value CsBirthdayBloodParam::ToJson() const {
  using R = CsBirthdayBloodParam;
  // This is CsBirthdayParam's two keys with iBloodIdx added last, the same layout CsConsBloodParam
  // uses on top of CsConsParam.
  static constexpr auto kFields =
      std::tuple{F("iMon", &R::iMon), F("iDay", &R::iDay), F("iBloodIdx", &R::iBloodIdx)};
  return Write(*this, kFields);
}

Json::Value StructPepBirth::ToJson() const {
  using R = StructPepBirth;
  // glDate and iSex use the same key strings as the matching entries of StructFriendInfo, so both
  // types show those values under the same names.
  static constexpr auto kFields = std::tuple{F("glDate", &R::glDate), F("iSex", &R::iSex)};
  return Write(*this, kFields);
}

Json::Value StructPairDates::ToJson() const {
  using R = StructPairDates;
  // JSON keys are case-sensitive, so "glWoManDate" must keep its capital M to match its readers;
  // both dates are written through plain entries.
  static constexpr auto kFields =
      std::tuple{F("glManDate", &R::glManDate), F("glWoManDate", &R::glWoManDate)};
  return Write(*this, kFields);
}

Json::Value StructFriendPair::ToJson() const {
  using R = StructFriendPair;
  // pepInfoA and pepInfoB are listed like scalars; the JSON for each depends on its member type
  // and on Write, not on this table.
  static constexpr auto kFields = std::tuple{F("pepInfoA", &R::pepInfoA), F("pepInfoB", &R::pepInfoB)};
  return Write(*this, kFields);
}

Json::Value StructPairScore::ToJson() const {
  using R = StructPairScore;
  // The seven integer scores come first and the string sPdResult last; iTotalScore is written as
  // stored and is not recomputed from the six scores before it.
  static constexpr auto kFields = std::tuple{
      F("iShengXiao", &R::iShengXiao),   F("iXingZuo", &R::iXingZuo),  F("iBlood", &R::iBlood),
      F("iZwScore", &R::iZwScore),       F("iBzScore", &R::iBzScore),  F("iNameScore", &R::iNameScore),
      F("iTotalScore", &R::iTotalScore), F("sPdResult", &R::sPdResult)};
  return Write(*this, kFields);
}

Json::Value StructPairStars::ToJson() const {
  using R = StructPairStars;
  // Nine pairs, each an i…Star key followed by its s…Result key, run from Zw through Total for 18
  // entries; a new rating needs both entries to keep that pairing.
  static constexpr auto kFields = std::tuple{F("iZwStar", &R::iZwStar),
                                             F("sZwResult", &R::sZwResult),
                                             F("iSxStar", &R::iSxStar),
                                             F("sSxResult", &R::sSxResult),
                                             F("iXzStar", &R::iXzStar),
                                             F("sXzResult", &R::sXzResult),
                                             F("iYzStar", &R::iYzStar),
                                             F("sYzResult", &R::sYzResult),
                                             F("iRgStar", &R::iRgStar),
                                             F("sRgResult", &R::sRgResult),
                                             F("iWxStar", &R::iWxStar),
                                             F("sWxResult", &R::sWxResult),
                                             F("iBirthYearStar", &R::iBirthYearStar),
                                             F("sBirthYearResult", &R::sBirthYearResult),
                                             F("iXgStar", &R::iXgStar),
                                             F("sXgResult", &R::sXgResult),
                                             F("iTotalStar", &R::iTotalStar),
                                             F("sTotalResult", &R::sTotalResult)};
  return Write(*this, kFields);
}

Json::Value StructPairPepInfo::ToJson() const {
  using R = StructPairPepInfo;
  // The first 16 keys cover Year, Month, Day and Hour, each as Tg, Dz, TgShen, DzShen in that
  // order; then come the two Zw stars, sSx and sXz, He and NoHe pairs for Sx, Xz, Yz and Rg, and
  // five keys from sRgWx to sXgType: 16+2+2+8+5 gives the 33 entries.
  static constexpr auto kFields = std::tuple{F("sBzYearTg", &R::sBzYearTg),
                                             F("sBzYearDz", &R::sBzYearDz),
                                             F("sBzYearTgShen", &R::sBzYearTgShen),
                                             F("sBzYearDzShen", &R::sBzYearDzShen),
                                             F("sBzMonthTg", &R::sBzMonthTg),
                                             F("sBzMonthDz", &R::sBzMonthDz),
                                             F("sBzMonthTgShen", &R::sBzMonthTgShen),
                                             F("sBzMonthDzShen", &R::sBzMonthDzShen),
                                             F("sBzDayTg", &R::sBzDayTg),
                                             F("sBzDayDz", &R::sBzDayDz),
                                             F("sBzDayTgShen", &R::sBzDayTgShen),
                                             F("sBzDayDzShen", &R::sBzDayDzShen),
                                             F("sBzHourTg", &R::sBzHourTg),
                                             F("sBzHourDz", &R::sBzHourDz),
                                             F("sBzHourTgShen", &R::sBzHourTgShen),
                                             F("sBzHourDzShen", &R::sBzHourDzShen),
                                             F("sZwMainStar", &R::sZwMainStar),
                                             F("sZwMarryStar", &R::sZwMarryStar),
                                             F("sSx", &R::sSx),
                                             F("sXz", &R::sXz),
                                             F("sHeSx", &R::sHeSx),
                                             F("sNoHeSx", &R::sNoHeSx),
                                             F("sHeXz", &R::sHeXz),
                                             F("sNoHeXz", &R::sNoHeXz),
                                             F("sHeYz", &R::sHeYz),
                                             F("sNoHeYz", &R::sNoHeYz),
                                             F("sHeRg", &R::sHeRg),
                                             F("sNoHeRg", &R::sNoHeRg),
                                             F("sRgWx", &R::sRgWx),
                                             F("sWangWx", &R::sWangWx),
                                             F("sNeedWx", &R::sNeedWx),
                                             F("sBirthYear", &R::sBirthYear),
                                             F("sXgType", &R::sXgType)};
  return Write(*this, kFields);
}

Json::Value StructPairResult::ToJson() const {
  using R = StructPairResult;
  // Three nested values; the key for each matches its member, manPeoInfo, womanPeoInfo and ppInfo.
  static constexpr auto kFields = std::tuple{F("manPeoInfo", &R::manPeoInfo),
                                             F("womanPeoInfo", &R::womanPeoInfo), F("ppInfo", &R::ppInfo)};
  return Write(*this, kFields);
}

Json::Value StructPepMlInfo::ToJson() const {
  using R = StructPepMlInfo;
  // Twenty entries: six s… strings, then iSame… flags for Bz, Day, Birthday, Sx, Yz, Rg and Xz,
  // then iGood… keys where the numbered forms, such as iGoodYz1 and iGoodYz2, are separate keys
  // each tied to its own member.
  static constexpr auto kFields = std::tuple{
      F("sBzInfo", &R::sBzInfo),   F("sZwStar", &R::sZwStar),   F("sXz", &R::sXz),
      F("sSx", &R::sSx),           F("sYz", &R::sYz),           F("sRg", &R::sRg),
      F("iSameBz", &R::iSameBz),   F("iSameDay", &R::iSameDay), F("iSameBirthday", &R::iSameBirthday),
      F("iSameSx", &R::iSameSx),   F("iSameYz", &R::iSameYz),   F("iSameRg", &R::iSameRg),
      F("iSameXz", &R::iSameXz),   F("iGoodXz", &R::iGoodXz),   F("iGoodSx1", &R::iGoodSx1),
      F("iGoodSx2", &R::iGoodSx2), F("iGoodYz1", &R::iGoodYz1), F("iGoodYz2", &R::iGoodYz2),
      F("iGoodRg1", &R::iGoodRg1), F("iGoodRg2", &R::iGoodRg2)};
  return Write(*this, kFields);
}
