/*
 * Serializes the chart, palace, star, love, marriage and flow-year records into Json::Value
 * through compile-time key tables passed to Write. Besides plain F entries it uses Shared, for the
 * tables marked above their methods, and Each, which ZwSimplePalace pairs with the local
 * StarNameObject to map every element of zwstars. Larger results such as ZwLoveResult and
 * ZwHeHunResult list their member records and lists as ordinary entries and leave their rendering
 * to Write. The tables are constant data, so no method keeps state between calls or needs another
 * to run first. A member reaches the JSON only if its table lists it.
 */
#include "interfaces/records/unshipped/ZiweiRecords.h"

#include <tuple>

#include "core/records/JsonFields.h"

using records::json::Each;
using records::json::F;
using records::json::Shared;
using records::json::Write;

Json::Value ZwPlateStar::ToJson() const {
  using R = ZwPlateStar;
  // Eight entries: starName and starStatus, then six change keys, starChange, gwChange, dyChange,
  // liunChange, liuyChange and liurChange, each written under its own member name.
  static constexpr auto kFields = std::tuple{
      F("starName", &R::starName),     F("starStatus", &R::starStatus), F("starChange", &R::starChange),
      F("gwChange", &R::gwChange),     F("dyChange", &R::dyChange),     F("liunChange", &R::liunChange),
      F("liuyChange", &R::liuyChange), F("liurChange", &R::liurChange)};
  return Write(*this, kFields);
}

Json::Value ZwPlatePalace::ToJson() const {
  using R = ZwPlatePalace;
  // There are 29 entries; the last nine come in three groups, gx, zx and sx, each in liunian,
  // liuyue, liuri order, so a new flow period needs one key in every group.
  static constexpr auto kFields = std::tuple{F("index", &R::index),
                                             F("twelvegong", &R::twelvegong),
                                             F("bodygong", &R::bodygong),
                                             F("twelvegtg", &R::twelvegtg),
                                             F("zwstars", &R::zwstars),
                                             F("gxstars", &R::gxstars),
                                             F("yxstars", &R::yxstars),
                                             F("sxstars", &R::sxstars),
                                             F("rxstars", &R::rxstars),
                                             F("zxstars", &R::zxstars),
                                             F("jlkmstar", &R::jlkmstar),
                                             F("xzkmstar", &R::xzkmstar),
                                             F("tshstar", &R::tshstar),
                                             F("tsstar", &R::tsstar),
                                             F("twelveshen", &R::twelveshen),
                                             F("twelveboshi", &R::twelveboshi),
                                             F("liuniansstar", &R::liuniansstar),
                                             F("liunianjstar", &R::liunianjstar),
                                             F("dyyears", &R::dyyears),
                                             F("dxyunstars", &R::dxyunstars),
                                             F("liuniangxstars", &R::liuniangxstars),
                                             F("liuyuegxstars", &R::liuyuegxstars),
                                             F("liurigxstars", &R::liurigxstars),
                                             F("liunianzxstars", &R::liunianzxstars),
                                             F("liuyuezxstars", &R::liuyuezxstars),
                                             F("liurizxstars", &R::liurizxstars),
                                             F("liuniansxstars", &R::liuniansxstars),
                                             F("liuyuesxstars", &R::liuyuesxstars),
                                             F("liurisxstars", &R::liurisxstars)};
  return Write(*this, kFields);
}

Json::Value ZwPlate::ToJson() const {
  using R = ZwPlate;
  // There are 26 entries; AllPalace is the only key here that starts with a capital letter, and
  // since keys are matched case-sensitively its readers depend on that spelling.
  static constexpr auto kFields = std::tuple{F("username", &R::username),
                                             F("sexstate", &R::sexstate),
                                             F("sex", &R::sex),
                                             F("ndate", &R::ndate),
                                             F("gdate", &R::gdate),
                                             F("timeavgsub", &R::timeavgsub),
                                             F("timeavgaddress", &R::timeavgaddress),
                                             F("jw", &R::jw),
                                             F("begintime", &R::begintime),
                                             F("endtime", &R::endtime),
                                             F("fivex", &R::fivex),
                                             F("mgPos", &R::mgPos),
                                             F("mingzhu", &R::mingzhu),
                                             F("shenzhu", &R::shenzhu),
                                             F("zndj", &R::zndj),
                                             F("sgPos", &R::sgPos),
                                             F("zwPos", &R::zwPos),
                                             F("tfPos", &R::tfPos),
                                             F("AllPalace", &R::AllPalace),
                                             F("plateKind", &R::plateKind),
                                             F("dyyear", &R::dyyear),
                                             F("xyPalaceDz", &R::xyPalaceDz),
                                             F("gzyear", &R::gzyear),
                                             F("gzmonth", &R::gzmonth),
                                             F("gzday", &R::gzday),
                                             F("gzhour", &R::gzhour)};
  return Write(*this, kFields);
}

namespace {
// Internal to this file through the unnamed namespace; it is the element mapper Each receives for
// ZwSimplePalace, called with one star name and returning a new object built from it.
Json::Value StarNameObject(const std::string& star) {
  // Building from Json::objectValue gives an empty object instead of a null value, so the result
  // is an object from the start.
  Json::Value object(Json::objectValue);
  // The key is the same "starName" that ZwPlateStar writes for its member, so for a star "A" the
  // element has the key a ZwPlateStar would use for the same name.
  object["starName"] = star;
  return object;
}
}  // namespace

// Each star is written as an object {"starName": star}.
Json::Value ZwSimplePalace::ToJson() const {
  using R = ZwSimplePalace;
  // Each takes a third argument, StarNameObject's address; a function's address is a constant
  // expression, so the table can still be static constexpr while index, twelvegong and twelvegtg
  // stay plain entries.
  static constexpr auto kFields =
      std::tuple{F("index", &R::index), F("twelvegong", &R::twelvegong), F("twelvegtg", &R::twelvegtg),
                 Each("zwstars", &R::zwstars, &StarNameObject)};
  return Write(*this, kFields);
}

// vecPalaceList has no key.
Json::Value ZwSimplePlate::ToJson() const {
  using R = ZwSimplePlate;
  // Because the table has two entries, the output holds username and iMgPos only, whatever the
  // other members of the plate contain.
  static constexpr auto kFields = std::tuple{F("username", &R::username), F("iMgPos", &R::iMgPos)};
  return Write(*this, kFields);
}

Json::Value ZwFourPalaceInfo::ToJson() const {
  using R = ZwFourPalaceInfo;
  // There are 21 entries: iMgPos, then four groups numbered 0 to 3, each with iDz, sStar, sGong,
  // sGoodStar and sBadStar; every key's digit must match its member's digit, since a crossed
  // pointer still compiles.
  static constexpr auto kFields = std::tuple{F("iMgPos", &R::iMgPos),
                                             F("iDz0", &R::iDz0),
                                             F("sStar0", &R::sStar0),
                                             F("sGong0", &R::sGong0),
                                             F("sGoodStar0", &R::sGoodStar0),
                                             F("sBadStar0", &R::sBadStar0),
                                             F("iDz1", &R::iDz1),
                                             F("sStar1", &R::sStar1),
                                             F("sGong1", &R::sGong1),
                                             F("sGoodStar1", &R::sGoodStar1),
                                             F("sBadStar1", &R::sBadStar1),
                                             F("iDz2", &R::iDz2),
                                             F("sStar2", &R::sStar2),
                                             F("sGong2", &R::sGong2),
                                             F("sGoodStar2", &R::sGoodStar2),
                                             F("sBadStar2", &R::sBadStar2),
                                             F("iDz3", &R::iDz3),
                                             F("sStar3", &R::sStar3),
                                             F("sGong3", &R::sGong3),
                                             F("sGoodStar3", &R::sGoodStar3),
                                             F("sBadStar3", &R::sBadStar3)};
  return Write(*this, kFields);
}

Json::Value ZwQueryParam::ToJson() const {
  using R = ZwQueryParam;
  // sPeoDateInfo and sDateInfo are separate keys for separate members, with iSex placed between
  // them.
  static constexpr auto kFields =
      std::tuple{F("iType", &R::iType), F("iSimple", &R::iSimple), F("sPeoDateInfo", &R::sPeoDateInfo),
                 F("iSex", &R::iSex), F("sDateInfo", &R::sDateInfo)};
  return Write(*this, kFields);
}

// The lists share one working value, and vecPalaceJxList is written a second time after
// vecDgStarList (the same entries, but an empty list now comes out as an empty array when one of
// the lists before it had entries). vecFoldStarList has no key.
Json::Value ZwPalaceRec::ToJson() const {
  using R = ZwPalaceRec;
  // The ten plain entries come first, so none of them depends on the shared working value; the
  // seven Shared entries after them depend on their order, so moving one changes which lists
  // precede it and thus how it is written.
  static constexpr auto kFields = std::tuple{F("sStarChange", &R::sStarChange),
                                             F("sStarState", &R::sStarState),
                                             F("sSex", &R::sSex),
                                             F("sPalaceDz", &R::sPalaceDz),
                                             F("sBirthdayTg", &R::sBirthdayTg),
                                             F("sBornMonth", &R::sBornMonth),
                                             F("sResultDetail", &R::sResultDetail),
                                             F("sResultCondtion", &R::sResultCondtion),
                                             F("sResultGood", &R::sResultGood),
                                             F("iResultType", &R::iResultType),
                                             Shared("vecPalaceJxList", &R::vecPalaceJxList),
                                             Shared("vecTgStarList", &R::vecTgStarList),
                                             Shared("vecDgStarList", &R::vecDgStarList),
                                             Shared("vecPalaceJxList", &R::vecPalaceJxList),
                                             Shared("vecJhStarList1", &R::vecJhStarList1),
                                             Shared("vecJhStarList2", &R::vecJhStarList2),
                                             Shared("vecJhStarList3", &R::vecJhStarList3)};
  return Write(*this, kFields);
}

Json::Value ZwStarResult::ToJson() const {
  using R = ZwStarResult;
  // sStarName is also a key in ZwStarPeople, ZwLoveStarInfo and ZwLoveGridStar; each table lists
  // it on its own.
  static constexpr auto kFields =
      std::tuple{F("sTitle", &R::sTitle), F("sStarName", &R::sStarName), F("sResult", &R::sResult)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value ZwPalaceResult::ToJson() const {
  using R = ZwPalaceResult;
  // iPalaceIdx is plain, but the two index members around it are Shared, and the plain sPalaceName
  // sits between them and sResultList; reordering these entries changes which Shared members come
  // before sResultList.
  static constexpr auto kFields =
      std::tuple{F("iPalaceIdx", &R::iPalaceIdx), Shared("iXjPalaceIdx", &R::iXjPalaceIdx),
                 Shared("iJhPalaceIdx", &R::iJhPalaceIdx), F("sPalaceName", &R::sPalaceName),
                 Shared("sResultList", &R::sResultList)};
  return Write(*this, kFields);
}

Json::Value ZwPalaceResultList::ToJson() const {
  using R = ZwPalaceResultList;
  // The single key PalaceResultList starts with a capital letter, matching its member.
  static constexpr auto kFields = std::tuple{F("PalaceResultList", &R::PalaceResultList)};
  return Write(*this, kFields);
}

Json::Value ZwStarPeople::ToJson() const {
  using R = ZwStarPeople;
  // Seven keys, sStarName through sStory, each under its member name.
  static constexpr auto kFields =
      std::tuple{F("sStarName", &R::sStarName), F("sSummary", &R::sSummary),
                 F("sFeature", &R::sFeature),   F("sAstronomyName", &R::sAstronomyName),
                 F("sGoodMean", &R::sGoodMean), F("sBadMean", &R::sBadMean),
                 F("sStory", &R::sStory)};
  return Write(*this, kFields);
}

Json::Value ZwMainStarInfo::ToJson() const {
  using R = ZwMainStarInfo;
  // The list vecMainStarName comes first, then the integers iStarScore and iStarNum.
  static constexpr auto kFields = std::tuple{F("vecMainStarName", &R::vecMainStarName),
                                             F("iStarScore", &R::iStarScore), F("iStarNum", &R::iStarNum)};
  return Write(*this, kFields);
}

Json::Value ZwMainStarList::ToJson() const {
  using R = ZwMainStarList;
  // A single list entry; its elements are left to Write.
  static constexpr auto kFields = std::tuple{F("vecMainStarInfo", &R::vecMainStarInfo)};
  return Write(*this, kFields);
}

Json::Value ZwMainStarResult::ToJson() const {
  using R = ZwMainStarResult;
  // One nested record, mainStarInfo, then the list vecMainStarResult.
  static constexpr auto kFields =
      std::tuple{F("mainStarInfo", &R::mainStarInfo), F("vecMainStarResult", &R::vecMainStarResult)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value ZwLoveValue::ToJson() const {
  using R = ZwLoveValue;
  // vecFlowLoveTime goes to Write before vecFlowLoveValue; with one shared working value, that
  // order is part of what the second key comes out as.
  static constexpr auto kFields = std::tuple{Shared("vecFlowLoveTime", &R::vecFlowLoveTime),
                                             Shared("vecFlowLoveValue", &R::vecFlowLoveValue)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value ZwBestMarryYear::ToJson() const {
  using R = ZwBestMarryYear;
  // The same two-list layout as ZwLoveValue: the year list first, then the value list.
  static constexpr auto kFields = std::tuple{Shared("vecBestMarryYear", &R::vecBestMarryYear),
                                             Shared("vecBestMarryValue", &R::vecBestMarryValue)};
  return Write(*this, kFields);
}

Json::Value ZwMarryQuality::ToJson() const {
  using R = ZwMarryQuality;
  // Two plain keys, grade then explanation.
  static constexpr auto kFields =
      std::tuple{F("sMarryGrade", &R::sMarryGrade), F("sMarryExp", &R::sMarryExp)};
  return Write(*this, kFields);
}

Json::Value ZwTaoHuaGeJu::ToJson() const {
  using R = ZwTaoHuaGeJu;
  // Two plain keys, name then explanation, each under its member name.
  static constexpr auto kFields =
      std::tuple{F("sTaoHuaGeJuName", &R::sTaoHuaGeJuName), F("sTaoHuaGeJuExp", &R::sTaoHuaGeJuExp)};
  return Write(*this, kFields);
}

Json::Value ZwTaoHuaExp::ToJson() const {
  using R = ZwTaoHuaExp;
  // vecTaoHuaTileExp, the only list here, sits between the two value keys and the two FuQi keys,
  // and it is written with a plain F, not Shared.
  static constexpr auto kFields =
      std::tuple{F("sTaoHuaValueTitle", &R::sTaoHuaValueTitle), F("sTaoHuaValueExp", &R::sTaoHuaValueExp),
                 F("vecTaoHuaTileExp", &R::vecTaoHuaTileExp), F("sTaoHuaFuQiTitle", &R::sTaoHuaFuQiTitle),
                 F("sTaoHuaFuQiExp", &R::sTaoHuaFuQiExp)};
  return Write(*this, kFields);
}

Json::Value ZwLoveStarInfo::ToJson() const {
  using R = ZwLoveStarInfo;
  // Seven plain keys, from sStarName through sJiXiong.
  static constexpr auto kFields = std::tuple{
      F("sStarName", &R::sStarName),     F("sStarExp", &R::sStarExp), F("sLoveExp", &R::sLoveExp),
      F("sSuggestion", &R::sSuggestion), F("sMateExp", &R::sMateExp), F("sStarLightExp", &R::sStarLightExp),
      F("sJiXiong", &R::sJiXiong)};
  return Write(*this, kFields);
}

Json::Value ZwTqsaInfo::ToJson() const {
  using R = ZwTqsaInfo;
  // A single list entry, vecLoveTQSAInfo.
  static constexpr auto kFields = std::tuple{F("vecLoveTQSAInfo", &R::vecLoveTQSAInfo)};
  return Write(*this, kFields);
}

Json::Value ZwLoveGridStar::ToJson() const {
  using R = ZwLoveGridStar;
  // Three plain keys: the star name, then its two means strings.
  static constexpr auto kFields = std::tuple{F("sStarName", &R::sStarName), F("sStarMeans", &R::sStarMeans),
                                             F("sFitMeans", &R::sFitMeans)};
  return Write(*this, kFields);
}

Json::Value ZwLoveGridInfo::ToJson() const {
  using R = ZwLoveGridInfo;
  // Two strings, then the list vecLoveSGInfo last.
  static constexpr auto kFields =
      std::tuple{F("sDiZhiInfo", &R::sDiZhiInfo), F("sBeginEndTimeInfo", &R::sBeginEndTimeInfo),
                 F("vecLoveSGInfo", &R::vecLoveSGInfo)};
  return Write(*this, kFields);
}

Json::Value ZwLoveResult::ToJson() const {
  using R = ZwLoveResult;
  // Five nested members; four of them, zwStarGridInfo, zwTQSAInfo, zwTaoHuaExp and zwMarryQua, are
  // also in ZwMarryResult, which drops zwLoveValue and adds zwBestMarryYear.
  static constexpr auto kFields = std::tuple{
      F("zwLoveValue", &R::zwLoveValue), F("zwStarGridInfo", &R::zwStarGridInfo),
      F("zwTQSAInfo", &R::zwTQSAInfo), F("zwTaoHuaExp", &R::zwTaoHuaExp), F("zwMarryQua", &R::zwMarryQua)};
  return Write(*this, kFields);
}

Json::Value ZwMarryResult::ToJson() const {
  using R = ZwMarryResult;
  // The same four shared keys in the same order as ZwLoveResult, with zwBestMarryYear last instead
  // of zwLoveValue first.
  static constexpr auto kFields =
      std::tuple{F("zwStarGridInfo", &R::zwStarGridInfo), F("zwTQSAInfo", &R::zwTQSAInfo),
                 F("zwTaoHuaExp", &R::zwTaoHuaExp), F("zwMarryQua", &R::zwMarryQua),
                 F("zwBestMarryYear", &R::zwBestMarryYear)};
  return Write(*this, kFields);
}

Json::Value ZwMarryBaseInfo::ToJson() const {
  using R = ZwMarryBaseInfo;
  // Eight plain keys, from sBirthInfo through sLoveSuggestion.
  static constexpr auto kFields =
      std::tuple{F("sBirthInfo", &R::sBirthInfo), F("sSex", &R::sSex),
                 F("sName", &R::sName),           F("sMgStar", &R::sMgStar),
                 F("sFqgStar", &R::sFqgStar),     F("sLoveGD", &R::sLoveGD),
                 F("sFavorite", &R::sFavorite),   F("sLoveSuggestion", &R::sLoveSuggestion)};
  return Write(*this, kFields);
}

Json::Value ZwMateMarryInfo::ToJson() const {
  using R = ZwMateMarryInfo;
  // The integer iMarryValue comes between two strings, and the nested zwHhMdBaseInfo comes after
  // it.
  static constexpr auto kFields = std::tuple{
      F("sHHTitle", &R::sHHTitle), F("iMarryValue", &R::iMarryValue), F("zwHhMdBaseInfo", &R::zwHhMdBaseInfo),
      F("sFitGrade", &R::sFitGrade), F("sMarryRemark", &R::sMarryRemark)};
  return Write(*this, kFields);
}

Json::Value ZwHeHunResult::ToJson() const {
  using R = ZwHeHunResult;
  // One nested record for the user, then a list for the mates.
  static constexpr auto kFields =
      std::tuple{F("zwMyMarryInfo", &R::zwMyMarryInfo), F("vecZwMatesMarryInfo", &R::vecZwMatesMarryInfo)};
  return Write(*this, kFields);
}

Json::Value ZwFlowPalaceJx::ToJson() const {
  using R = ZwFlowPalaceJx;
  // There are 25 entries: sTitle, then twelve iFlow…GValue keys in the same order
  // ZwFlowPalaceValue uses, then twelve sFlow…GJiXiong keys in that order again, so a new palace
  // needs an entry in both runs.
  static constexpr auto kFields = std::tuple{F("sTitle", &R::sTitle),
                                             F("iFlowMingGValue", &R::iFlowMingGValue),
                                             F("iFlowFuMuGValue", &R::iFlowFuMuGValue),
                                             F("iFlowFuDeGValue", &R::iFlowFuDeGValue),
                                             F("iFlowTianZaiGValue", &R::iFlowTianZaiGValue),
                                             F("iFlowGuanLuGValue", &R::iFlowGuanLuGValue),
                                             F("iFlowPuYiGValue", &R::iFlowPuYiGValue),
                                             F("iFlowQianYiGValue", &R::iFlowQianYiGValue),
                                             F("iFlowJiErGValue", &R::iFlowJiErGValue),
                                             F("iFlowCaiBoGValue", &R::iFlowCaiBoGValue),
                                             F("iFlowZiNvGValue", &R::iFlowZiNvGValue),
                                             F("iFlowFuQiGValue", &R::iFlowFuQiGValue),
                                             F("iFlowXiongDiGValue", &R::iFlowXiongDiGValue),
                                             F("sFlowMingGJiXiong", &R::sFlowMingGJiXiong),
                                             F("sFlowFuMuGJiXiong", &R::sFlowFuMuGJiXiong),
                                             F("sFlowFuDeGJiXiong", &R::sFlowFuDeGJiXiong),
                                             F("sFlowTianZaiGJiXiong", &R::sFlowTianZaiGJiXiong),
                                             F("sFlowGuanLuGJiXiong", &R::sFlowGuanLuGJiXiong),
                                             F("sFlowPuYiGJiXiong", &R::sFlowPuYiGJiXiong),
                                             F("sFlowQianYiGJiXiong", &R::sFlowQianYiGJiXiong),
                                             F("sFlowJiErGJiXiong", &R::sFlowJiErGJiXiong),
                                             F("sFlowCaiBoGJiXiong", &R::sFlowCaiBoGJiXiong),
                                             F("sFlowZiNvGJiXiong", &R::sFlowZiNvGJiXiong),
                                             F("sFlowFuQiGJiXiong", &R::sFlowFuQiGJiXiong),
                                             F("sFlowXiongDiGJiXiong", &R::sFlowXiongDiGJiXiong)};
  return Write(*this, kFields);
}

Json::Value ZwFlowPalaceValue::ToJson() const {
  using R = ZwFlowPalaceValue;
  // These are the same twelve value keys, in the same order, as the middle run of ZwFlowPalaceJx,
  // without the title or JiXiong strings.
  static constexpr auto kFields = std::tuple{
      F("iFlowMingGValue", &R::iFlowMingGValue),     F("iFlowFuMuGValue", &R::iFlowFuMuGValue),
      F("iFlowFuDeGValue", &R::iFlowFuDeGValue),     F("iFlowTianZaiGValue", &R::iFlowTianZaiGValue),
      F("iFlowGuanLuGValue", &R::iFlowGuanLuGValue), F("iFlowPuYiGValue", &R::iFlowPuYiGValue),
      F("iFlowQianYiGValue", &R::iFlowQianYiGValue), F("iFlowJiErGValue", &R::iFlowJiErGValue),
      F("iFlowCaiBoGValue", &R::iFlowCaiBoGValue),   F("iFlowZiNvGValue", &R::iFlowZiNvGValue),
      F("iFlowFuQiGValue", &R::iFlowFuQiGValue),     F("iFlowXiongDiGValue", &R::iFlowXiongDiGValue)};
  return Write(*this, kFields);
}

Json::Value ZwFlowValueList::ToJson() const {
  using R = ZwFlowValueList;
  // iErrType is written first, then the list vecJxValue.
  static constexpr auto kFields = std::tuple{F("iErrType", &R::iErrType), F("vecJxValue", &R::vecJxValue)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value ZwSmallJxInfo::ToJson() const {
  using R = ZwSmallJxInfo;
  // The plain sTitle comes first, then the three Shared lists in value, info, title order.
  static constexpr auto kFields = std::tuple{
      F("sTitle", &R::sTitle), Shared("vecSmallJxValue", &R::vecSmallJxValue),
      Shared("vecSmallJxInfo", &R::vecSmallJxInfo), Shared("vecSmallJxTitle", &R::vecSmallJxTitle)};
  return Write(*this, kFields);
}

Json::Value ZwStarGridMean::ToJson() const {
  using R = ZwStarGridMean;
  // Four plain keys; sStarGridMean is also the key ZwStarGridExp uses for its own member.
  static constexpr auto kFields =
      std::tuple{F("sStarGood", &R::sStarGood), F("sStarBad", &R::sStarBad),
                 F("sStarChange", &R::sStarChange), F("sStarGridMean", &R::sStarGridMean)};
  return Write(*this, kFields);
}

Json::Value ZwStarGridExp::ToJson() const {
  using R = ZwStarGridExp;
  // Three plain keys, with sMainStar first.
  static constexpr auto kFields = std::tuple{
      F("sMainStar", &R::sMainStar), F("sStarGridMean", &R::sStarGridMean), F("sTitleExp", &R::sTitleExp)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value ZwGeJuExp::ToJson() const {
  using R = ZwGeJuExp;
  // The two Shared members come first and the plain sGeJuStarExp last, so that last entry is
  // outside the shared working value.
  static constexpr auto kFields =
      std::tuple{Shared("sGeJuGood", &R::sGeJuGood), Shared("sGeJuBad", &R::sGeJuBad),
                 F("sGeJuStarExp", &R::sGeJuStarExp)};
  return Write(*this, kFields);
}

Json::Value ZwTitleExpList::ToJson() const {
  using R = ZwTitleExpList;
  // Two plain keys, title then explanation.
  static constexpr auto kFields = std::tuple{F("sTitle", &R::sTitle), F("sExplain", &R::sExplain)};
  return Write(*this, kFields);
}

Json::Value ZwFlowYearResult::ToJson() const {
  using R = ZwFlowYearResult;
  // Eight plain keys, from sMainTitle through sFlowStarExp, each under its member name.
  static constexpr auto kFields =
      std::tuple{F("sMainTitle", &R::sMainTitle),       F("sGLTimeTitle", &R::sGLTimeTitle),
                 F("sPalaceJXInfo", &R::sPalaceJXInfo), F("sChildJXInfo", &R::sChildJXInfo),
                 F("sStarGridInfo", &R::sStarGridInfo), F("sStarGridExp", &R::sStarGridExp),
                 F("sGeJuExp", &R::sGeJuExp),           F("sFlowStarExp", &R::sFlowStarExp)};
  return Write(*this, kFields);
}
