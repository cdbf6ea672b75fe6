/*
 * Gives the astrology and ziwei records their JSON forms by handing a field table to the generic
 * Write and Read of JsonFields.h. The day, week, month and year fortune records are the records
 * here that are also built from JSON. Each of those keeps its table at namespace scope, so its
 * constructor and its ToJson use the same keys. The other tables are local statics used only for
 * writing. TripleText has no fixed keys, so the three list records pass adapters to Each that pick
 * the two key names for each list.
 */
#include "interfaces/records/ConstellationRecords.h"

#include <tuple>

#include "core/records/JsonFields.h"

using records::json::Each;
using records::json::F;
using records::json::ReadReporting;
using records::json::Shared;
using records::json::Write;

namespace {
using RASTRO_DAY = ASTRO_DAY;
// The reader and the writer of ASTRO_DAY both walk this table, so renaming a key here changes the
// JSON in both directions.
constexpr auto kASTRO_DAYFields =
    std::tuple{F("sXZ_Note", &RASTRO_DAY::sXZ_Note),  F("iZS_ZongH", &RASTRO_DAY::iZS_ZongH),
               F("iZS_AiQ", &RASTRO_DAY::iZS_AiQ),    F("iZS_GongZ", &RASTRO_DAY::iZS_GongZ),
               F("iZS_CaiY", &RASTRO_DAY::iZS_CaiY),  F("iZS_JianK", &RASTRO_DAY::iZS_JianK),
               F("sXY_YanSe", &RASTRO_DAY::sXY_YanSe)};
}  // namespace
// Reads all seven keys. When ok is given it gets false on a type error, and the record then keeps
// its default member values, because Read assigns only after every field has been read.
ASTRO_DAY::ASTRO_DAY(const Json::Value& json, bool* ok) {
  ReadReporting(json, *this, kASTRO_DAYFields, ok);
}
Json::Value ASTRO_DAY::ToJson() const {
  return Write(*this, kASTRO_DAYFields);
}

namespace {
using RASTRO_WEEK = ASTRO_WEEK;
constexpr auto kASTRO_WEEKFields =
    std::tuple{F("sXZ_Note", &RASTRO_WEEK::sXZ_Note),       F("iYS_ZongH", &RASTRO_WEEK::iYS_ZongH),
               F("sYS_ZongH", &RASTRO_WEEK::sYS_ZongH),     F("iYS_AiQ_YES", &RASTRO_WEEK::iYS_AiQ_YES),
               F("sYS_AiQ_YES", &RASTRO_WEEK::sYS_AiQ_YES), F("iYS_AiQ_NO", &RASTRO_WEEK::iYS_AiQ_NO),
               F("sYS_AiQ_NO", &RASTRO_WEEK::sYS_AiQ_NO),   F("iYS_JianK", &RASTRO_WEEK::iYS_JianK),
               F("sYS_JianK", &RASTRO_WEEK::sYS_JianK),     F("iGongZ_XueY", &RASTRO_WEEK::iGongZ_XueY),
               F("sGongZ_XueY", &RASTRO_WEEK::sGongZ_XueY), F("sXZ_CaiS", &RASTRO_WEEK::sXZ_CaiS),
               F("sCaiY_Note", &RASTRO_WEEK::sCaiY_Note)};
}  // namespace
// Member gives null for every key of a null input, so each field then takes its reader's result
// for null. A non-object input fails at the first key.
ASTRO_WEEK::ASTRO_WEEK(const Json::Value& json, bool* ok) {
  ReadReporting(json, *this, kASTRO_WEEKFields, ok);
}
Json::Value ASTRO_WEEK::ToJson() const {
  return Write(*this, kASTRO_WEEKFields);
}

namespace {
using RASTRO_MONTH = ASTRO_MONTH;
// Unlike the day, week and year tables, this one has no sXZ_Note key.
constexpr auto kASTRO_MONTHFields =
    std::tuple{F("iYS_ZongH", &RASTRO_MONTH::iYS_ZongH), F("sYS_ZongH", &RASTRO_MONTH::sYS_ZongH),
               F("iYS_AiQ", &RASTRO_MONTH::iYS_AiQ),     F("sYS_AiQ", &RASTRO_MONTH::sYS_AiQ),
               F("iLC_TouZ", &RASTRO_MONTH::iLC_TouZ),   F("sLC_TouZ", &RASTRO_MONTH::sLC_TouZ),
               F("sXY_GuiR", &RASTRO_MONTH::sXY_GuiR),   F("iZS_JianK", &RASTRO_MONTH::iZS_JianK)};
}  // namespace
ASTRO_MONTH::ASTRO_MONTH(const Json::Value& json, bool* ok) {
  ReadReporting(json, *this, kASTRO_MONTHFields, ok);
}
Json::Value ASTRO_MONTH::ToJson() const {
  return Write(*this, kASTRO_MONTHFields);
}

namespace {
using RASTRO_YEAR = ASTRO_YEAR;
constexpr auto kASTRO_YEARFields =
    std::tuple{F("sXZ_Note", &RASTRO_YEAR::sXZ_Note),         F("iZS_ZongH", &RASTRO_YEAR::iZS_ZongH),
               F("sZS_ZongH", &RASTRO_YEAR::sZS_ZongH),       F("sGongZ_XueY", &RASTRO_YEAR::sGongZ_XueY),
               F("iLC_JinQ", &RASTRO_YEAR::iLC_JinQ),         F("sLC_JinQ", &RASTRO_YEAR::sLC_JinQ),
               F("iLianAi_HunY", &RASTRO_YEAR::iLianAi_HunY), F("sLianAi_HunY", &RASTRO_YEAR::sLianAi_HunY)};
}  // namespace
ASTRO_YEAR::ASTRO_YEAR(const Json::Value& json, bool* ok) {
  ReadReporting(json, *this, kASTRO_YEARFields, ok);
}
Json::Value ASTRO_YEAR::ToJson() const {
  return Write(*this, kASTRO_YEARFields);
}

Json::Value ASTRO_QUERY::ToJson() const {
  using R = ASTRO_QUERY;
  // A function-local static constexpr table is built once at compile time, so each call only walks
  // the entries.
  static constexpr auto kFields =
      std::tuple{F("AstroType", &R::AstroType), F("iafYear", &R::iafYear), F("iafMonth", &R::iafMonth),
                 F("iafDay", &R::iafDay),       F("iYear", &R::iYear),     F("iMonth", &R::iMonth),
                 F("iDay", &R::iDay),           F("iHour", &R::iHour)};
  return Write(*this, kFields);
}

Json::Value XZ_DMS_VALUE::ToJson() const {
  using R = XZ_DMS_VALUE;
  static constexpr auto kFields =
      std::tuple{F("iDNum", &R::iDNum), F("iFNum", &R::iFNum), F("iMNum", &R::iMNum)};
  return Write(*this, kFields);
}

Json::Value XZ_SIGN_POS::ToJson() const {
  using R = XZ_SIGN_POS;
  static constexpr auto kFields =
      std::tuple{F("sAstroName", &R::sAstroName), F("iDNum", &R::iDNum), F("iFNum", &R::iFNum)};
  return Write(*this, kFields);
}

Json::Value XZ_STAR_FNUM::ToJson() const {
  using R = XZ_STAR_FNUM;
  static constexpr auto kFields = std::tuple{F("sSeName", &R::sSeName), F("iFNum", &R::iFNum)};
  return Write(*this, kFields);
}

Json::Value XZ_STAR_POS::ToJson() const {
  using R = XZ_STAR_POS;
  static constexpr auto kFields =
      std::tuple{F("sSeName", &R::sSeName), F("sAstroName", &R::sAstroName), F("iDNum", &R::iDNum),
                 F("iFNum", &R::iFNum), F("iZnGong", &R::iZnGong)};
  return Write(*this, kFields);
}

Json::Value XZ_ASPECT::ToJson() const {
  using R = XZ_ASPECT;
  static constexpr auto kFields =
      std::tuple{F("seXw1", &R::seXw1), F("seXw2", &R::seXw2), F("iXwType", &R::iXwType),
                 F("iPower", &R::iPower), F("iJxCls", &R::iJxCls)};
  return Write(*this, kFields);
}

Json::Value XZ_CHART_QUERY::ToJson() const {
  using R = XZ_CHART_QUERY;
  static constexpr auto kFields =
      std::tuple{F("pepName", &R::pepName), F("sSex", &R::sSex),       F("sDateInfo", &R::sDateInfo),
                 F("sJdInfo", &R::sJdInfo), F("sWdInfo", &R::sWdInfo), F("iTimeZone", &R::iTimeZone)};
  return Write(*this, kFields);
}

// The list members use their own working value, so an empty list is written as null rather than as
// an empty array. WriteValue writes each element, and a record element writes itself through its
// own ToJson.
Json::Value XZ_CHART::ToJson() const {
  using R = XZ_CHART;
  static constexpr auto kFields = std::tuple{F("pepName", &R::pepName),
                                             F("sSex", &R::sSex),
                                             F("sDateInfo", &R::sDateInfo),
                                             F("sJdInfo", &R::sJdInfo),
                                             F("sWdInfo", &R::sWdInfo),
                                             F("iAscFNum", &R::iAscFNum),
                                             F("iMcFNum", &R::iMcFNum),
                                             F("vecStarGong", &R::vecStarGong),
                                             F("vecZnGong", &R::vecZnGong),
                                             F("vecSeFNum", &R::vecSeFNum),
                                             F("vecXw", &R::vecXw),
                                             F("sAscAstro", &R::sAscAstro),
                                             F("sMcAstro", &R::sMcAstro),
                                             F("vecStarGongAstro", &R::vecStarGongAstro),
                                             F("vecZnGongAstro", &R::vecZnGongAstro),
                                             F("vecSeAstro", &R::vecSeAstro)};
  return Write(*this, kFields);
}

Json::Value MS_RESULT_TEXT::ToJson() const {
  using R = MS_RESULT_TEXT;
  static constexpr auto kFields =
      std::tuple{F("strZongL", &R::strZongL), F("strQinY", &R::strQinY),   F("strHunY", &R::strHunY),
                 F("strShiY", &R::strShiY),   F("strJianK", &R::strJianK), F("strCaiFu", &R::strCaiFu),
                 F("strLiuN", &R::strLiuN),   F("strBz", &R::strBz),       F("strZw", &R::strZw),
                 F("strXm", &R::strXm)};
  return Write(*this, kFields);
}
// The caller names the first two keys and sContent is always the third. If both names are the
// same, that one member ends up holding sSecondKey, because it is assigned second.
Json::Value TripleText::ToJson(const char* firstKey, const char* secondKey) const {
  Json::Value out(Json::objectValue);
  out[firstKey] = sFirstKey;
  out[secondKey] = sSecondKey;
  out["sContent"] = sContent;
  return out;
}

Json::Value AspectText::ToJson() const {
  using R = AspectText;
  static constexpr auto kFields =
      std::tuple{F("iAngle", &R::iAngle), F("sXingXingNameA", &R::sXingXingNameA),
                 F("sXingXingNameB", &R::sXingXingNameB), F("sContent", &R::sContent)};
  return Write(*this, kFields);
}

namespace {
// Each adapter fixes the two key names for one TripleText list, so the same element type is
// written with different keys in each list.
Json::Value HouseInSign(const TripleText& t) {
  return t.ToJson("sGongName", "sXingZuoName");
}
Json::Value PlanetInHouse(const TripleText& t) {
  return t.ToJson("sGongName", "sXingXingName");
}
Json::Value PlanetInSign(const TripleText& t) {
  return t.ToJson("sXingZuoName", "sXingXingName");
}
}  // namespace

Json::Value XZDS_GWXZ_LIST::ToJson() const {
  // The list is written through HouseInSign instead of TripleText's own writer, which needs key
  // names. An empty list becomes null.
  static constexpr auto kFields = std::tuple{Each("vecXzDsGwXz", &XZDS_GWXZ_LIST::vecXzDsGwXz, &HouseInSign)};
  return Write(*this, kFields);
}

// No adapter is needed here, because WriteValue writes each element and a record element writes
// itself through its own ToJson.
Json::Value XZDS_XXXW_LIST::ToJson() const {
  static constexpr auto kFields = std::tuple{F("vecXzDsXxXw", &XZDS_XXXW_LIST::vecXzDsXxXw)};
  return Write(*this, kFields);
}

// Same shape as XZDS_GWXZ_LIST, with the house and planet key pair.
Json::Value XZDS_XXGW_LIST::ToJson() const {
  static constexpr auto kFields =
      std::tuple{Each("vecXzDsXxGw", &XZDS_XXGW_LIST::vecXzDsXxGw, &PlanetInHouse)};
  return Write(*this, kFields);
}

Json::Value XZDS_XXXZ_LIST::ToJson() const {
  static constexpr auto kFields =
      std::tuple{Each("vecXzDsXxXz", &XZDS_XXXZ_LIST::vecXzDsXxXz, &PlanetInSign)};
  return Write(*this, kFields);
}
