/*
 * Gives each record type declared in the almanac records header a ToJson that builds its
 * Json::Value from a field table rather than from hand-written key assignments. Every method
 * declares a static constexpr std::tuple of F(key, pointer-to-member) descriptors and passes *this
 * with that tuple to Write, which reads the listed members and emits them. Each key string here
 * matches its member name exactly, so renaming a member changes the JSON name only if the string
 * is edited too. Write is handed only the tuple, so a member left out of a table does not reach
 * the output.
 */
#include "interfaces/records/unshipped/AlmanacRecords.h"

#include <tuple>

#include "core/records/JsonFields.h"

using records::json::F;
using records::json::Shared;
using records::json::Write;

// The table names two members, so the output is built from exactly sDetailOriginalName and
// sDetailModernName and nothing else on the object.
Json::Value ZMT_COMUSENAME::ToJson() const {
  using R = ZMT_COMUSENAME;
  // Because the table is static constexpr, it is built once at compile time and each call only
  // pays for Write. It is a tuple rather than an array, so every F entry keeps its own
  // member-pointer type and members of different types can share one table.
  static constexpr auto kFields = std::tuple{F("sDetailOriginalName", &R::sDetailOriginalName),
                                             F("sDetailModernName", &R::sDetailModernName)};
  // Write takes the object by reference along with the descriptors, and the tuple order (original
  // name, then modern name) is the order in which it receives the fields.
  return Write(*this, kFields);
}

// The table holds one entry, so the list member reaches the output only through the vecComUseName
// key.
Json::Value COMUSENAME_LIST::ToJson() const {
  using R = COMUSENAME_LIST;
  static constexpr auto kFields = std::tuple{F("vecComUseName", &R::vecComUseName)};
  return Write(*this, kFields);
}

// Uses the same single-entry pattern as COMUSENAME_LIST, so vecDetailOrgName is the only key this
// record contributes.
Json::Value DETAIL_ORGNAME_LIST::ToJson() const {
  using R = DETAIL_ORGNAME_LIST;
  static constexpr auto kFields = std::tuple{F("vecDetailOrgName", &R::vecDetailOrgName)};
  return Write(*this, kFields);
}

// Three entries, given to Write in the order sSort, sDream, sResult.
Json::Value ZHOUGONG::ToJson() const {
  using R = ZHOUGONG;
  static constexpr auto kFields =
      std::tuple{F("sSort", &R::sSort), F("sDream", &R::sDream), F("sResult", &R::sResult)};
  return Write(*this, kFields);
}

Json::Value ZHOUGONG_LIST::ToJson() const {
  using R = ZHOUGONG_LIST;
  static constexpr auto kFields = std::tuple{F("vecZhouGong", &R::vecZhouGong)};
  return Write(*this, kFields);
}

// Five string-keyed entries. The key sJiContent also appears in YJ_TO_SHENSHA; keys only need to
// be distinct within one table, so the reuse across the two types is allowed.
Json::Value SHENSHA_TO_YJ::ToJson() const {
  using R = SHENSHA_TO_YJ;
  static constexpr auto kFields = std::tuple{F("sShenShaName", &R::sShenShaName),
                                             F("sYiContent", &R::sYiContent), F("sJiContent", &R::sJiContent),
                                             F("sJx", &R::sJx), F("sShenShaExplain", &R::sShenShaExplain)};
  return Write(*this, kFields);
}

// Holds sJiContent, the same key used by SHENSHA_TO_YJ, next to four keys of its own. Editing one
// table's keys does not affect the other's.
Json::Value YJ_TO_SHENSHA::ToJson() const {
  using R = YJ_TO_SHENSHA;
  static constexpr auto kFields =
      std::tuple{F("sYiJiOld", &R::sYiJiOld), F("sYiJiNew", &R::sYiJiNew), F("sJiContent", &R::sJiContent),
                 F("sXiongContent", &R::sXiongContent), F("sYiJiExplain", &R::sYiJiExplain)};
  return Write(*this, kFields);
}

// The largest table in this file has 34 entries in four prefix groups: 10 iYxj_, 6 iXph_, 12 iJc_
// and 6 iOther_ (10 + 6 + 12 + 6 = 34). A member added to the struct needs a matching F line here,
// or it is silently left out of the JSON.
Json::Value TABOO_CHECK_CONFIG::ToJson() const {
  using R = TABOO_CHECK_CONFIG;
  // The entries are grouped by prefix, and within each group the tuple order is the order Write
  // visits the keys. Keep the grouping when inserting a new flag so the table stays easy to check
  // against the struct.
  static constexpr auto kFields = std::tuple{F("iYxj_jxzr", &R::iYxj_jxzr),
                                             F("iYxj_zyxx", &R::iYxj_zyxx),
                                             F("iYxj_ssr", &R::iYxj_ssr),
                                             F("iYxj_xhsr", &R::iYxj_xhsr),
                                             F("iYxj_dh", &R::iYxj_dh),
                                             F("iYxj_pms", &R::iYxj_pms),
                                             F("iYxj_gjr", &R::iYxj_gjr),
                                             F("iYxj_wwr", &R::iYxj_wwr),
                                             F("iYxj_cs", &R::iYxj_cs),
                                             F("iYxj_cfj", &R::iYxj_cfj),
                                             F("iXph_sx", &R::iXph_sx),
                                             F("iXph_sh", &R::iXph_sh),
                                             F("iXph_sp", &R::iXph_sp),
                                             F("iXph_yx", &R::iXph_yx),
                                             F("iXph_yh", &R::iXph_yh),
                                             F("iXph_yp", &R::iXph_yp),
                                             F("iJc_jian", &R::iJc_jian),
                                             F("iJc_chu", &R::iJc_chu),
                                             F("iJc_man", &R::iJc_man),
                                             F("iJc_ping", &R::iJc_ping),
                                             F("iJc_ding", &R::iJc_ding),
                                             F("iJc_zhi", &R::iJc_zhi),
                                             F("iJc_po", &R::iJc_po),
                                             F("iJc_wei", &R::iJc_wei),
                                             F("iJc_cheng", &R::iJc_cheng),
                                             F("iJc_shou", &R::iJc_shou),
                                             F("iJc_kai", &R::iJc_kai),
                                             F("iJc_bi", &R::iJc_bi),
                                             F("iOther_sili", &R::iOther_sili),
                                             F("iOther_sijue", &R::iOther_sijue),
                                             F("iOther_sifei", &R::iOther_sifei),
                                             F("iOther_ygjr", &R::iOther_ygjr),
                                             F("iOther_jsqs", &R::iOther_jsqs),
                                             F("iOther_seds", &R::iOther_seds)};
  // Every one of the 34 descriptors is handed to Write in a single call. No entry is conditional,
  // so each listed member is emitted whatever its value.
  return Write(*this, kFields);
}

// Five entries: the name, the time it corresponds to, and three numbered text members (sYunShiOne,
// sYunShiTwo, sYunShiThree).
Json::Value XINGZUO_YUNSHI::ToJson() const {
  using R = XINGZUO_YUNSHI;
  static constexpr auto kFields = std::tuple{
      F("sXingZuoName", &R::sXingZuoName), F("sCorrespondTime", &R::sCorrespondTime),
      F("sYunShiOne", &R::sYunShiOne), F("sYunShiTwo", &R::sYunShiTwo), F("sYunShiThree", &R::sYunShiThree)};
  return Write(*this, kFields);
}

// Sixteen entries. Index members such as iZongYunIndex and iLoveIndex sit among text members in
// the same tuple, each just before the text it pairs with by name. The tuple allows this because
// each F carries its own member type.
Json::Value XINGZUO_MONTH_YUNSHI::ToJson() const {
  using R = XINGZUO_MONTH_YUNSHI;
  static constexpr auto kFields = std::tuple{F("sXingZuoName", &R::sXingZuoName),
                                             F("sVantage", &R::sVantage),
                                             F("sWeak", &R::sWeak),
                                             F("sGuiRenFangWei", &R::sGuiRenFangWei),
                                             F("sKaiYunWuPin", &R::sKaiYunWuPin),
                                             F("sXiuXianJieYa", &R::sXiuXianJieYa),
                                             F("iZongYunIndex", &R::iZongYunIndex),
                                             F("sYunShi", &R::sYunShi),
                                             F("iLoveIndex", &R::iLoveIndex),
                                             F("sSingleLove", &R::sSingleLove),
                                             F("sDoubleLove", &R::sDoubleLove),
                                             F("iCareerIndex", &R::iCareerIndex),
                                             F("sWorker", &R::sWorker),
                                             F("sStudentGroup", &R::sStudentGroup),
                                             F("iInvestMoneyIndex", &R::iInvestMoneyIndex),
                                             F("sInvestMoney", &R::sInvestMoney)};
  return Write(*this, kFields);
}

// Fourteen entries, with iYunShiValue first. The tuple order, not the struct's layout, decides the
// order in which Write receives the fields.
Json::Value XINGZUO_YEAR_YUNSHI::ToJson() const {
  using R = XINGZUO_YEAR_YUNSHI;
  static constexpr auto kFields =
      std::tuple{F("iYunShiValue", &R::iYunShiValue),     F("sXingZuoName", &R::sXingZuoName),
                 F("sGongLiTime", &R::sGongLiTime),       F("sXingZuoHistory", &R::sXingZuoHistory),
                 F("sXingZuoTeDian", &R::sXingZuoTeDian), F("sZongTiYunShi", &R::sZongTiYunShi),
                 F("sCareerExpA", &R::sCareerExpA),       F("sCareerExpB", &R::sCareerExpB),
                 F("sCareerExpC", &R::sCareerExpC),       F("sLoveSingle", &R::sLoveSingle),
                 F("sLoveDouble", &R::sLoveDouble),       F("sRenJiGuanXi", &R::sRenJiGuanXi),
                 F("sJianKang", &R::sJianKang),           F("sTouZiLiCai", &R::sTouZiLiCai)};
  return Write(*this, kFields);
}

// Eleven entries. The collection member vecSxLiuNianYunShi is listed last, in the same table as
// the scalar text fields, so one Write call covers both kinds.
Json::Value SHENGXIAO_YUNSHI::ToJson() const {
  using R = SHENGXIAO_YUNSHI;
  static constexpr auto kFields = std::tuple{F("sShengXiaoName", &R::sShengXiaoName),
                                             F("sBornYear", &R::sBornYear),
                                             F("sAssertion", &R::sAssertion),
                                             F("sSummary", &R::sSummary),
                                             F("sWealth", &R::sWealth),
                                             F("sCareer", &R::sCareer),
                                             F("sLove", &R::sLove),
                                             F("sHealth", &R::sHealth),
                                             F("sChangeDestinyWay", &R::sChangeDestinyWay),
                                             F("sBornYearYunShi", &R::sBornYearYunShi),
                                             F("vecSxLiuNianYunShi", &R::vecSxLiuNianYunShi)};
  return Write(*this, kFields);
}

// Five entries. The short keys strA and strB are copied verbatim from the members.
Json::Value CONS_MATCH_LEVEL::ToJson() const {
  using R = CONS_MATCH_LEVEL;
  static constexpr auto kFields =
      std::tuple{F("nLevel", &R::nLevel), F("strExplain", &R::strExplain),
                 F("strAttention", &R::strAttention), F("strA", &R::strA), F("strB", &R::strB)};
  return Write(*this, kFields);
}

// Its three keys, sCrash, sAppropriate and sQuit, are the same names ALMANAC_DAY uses, so both
// records label these fields the same way in their output.
Json::Value DAY_YIJI::ToJson() const {
  using R = DAY_YIJI;
  static constexpr auto kFields =
      std::tuple{F("sCrash", &R::sCrash), F("sAppropriate", &R::sAppropriate), F("sQuit", &R::sQuit)};
  return Write(*this, kFields);
}

// Five direction strings, in the order sXsFw, sFsFw, sCsFw, sNanGrFw, sNvGrFw.
Json::Value GOD_DIRECTIONS::ToJson() const {
  using R = GOD_DIRECTIONS;
  static constexpr auto kFields =
      std::tuple{F("sXsFw", &R::sXsFw), F("sFsFw", &R::sFsFw), F("sCsFw", &R::sCsFw),
                 F("sNanGrFw", &R::sNanGrFw), F("sNvGrFw", &R::sNvGrFw)};
  return Write(*this, kFields);
}

// Sixteen entries, including sCrash, sAppropriate and sQuit shared with DAY_YIJI. The unprefixed
// members solarDate and jsPosition also keep their identifiers as keys.
Json::Value ALMANAC_DAY::ToJson() const {
  using R = ALMANAC_DAY;
  static constexpr auto kFields = std::tuple{F("sDateInfo", &R::sDateInfo),
                                             F("sScExp", &R::sScExp),
                                             F("sCrash", &R::sCrash),
                                             F("sJsYqExp", &R::sJsYqExp),
                                             F("sAppropriate", &R::sAppropriate),
                                             F("sXsYqExp", &R::sXsYqExp),
                                             F("sQuit", &R::sQuit),
                                             F("sTsFwExp", &R::sTsFwExp),
                                             F("sPzBjExp", &R::sPzBjExp),
                                             F("sSrXzName", &R::sSrXzName),
                                             F("sSrXzExp", &R::sSrXzExp),
                                             F("solarDate", &R::solarDate),
                                             F("sNaYin", &R::sNaYin),
                                             F("sSingle", &R::sSingle),
                                             F("sJianChu", &R::sJianChu),
                                             F("jsPosition", &R::jsPosition)};
  // Write receives the whole 16-entry table in one call. Dropping a line from kFields removes that
  // key from every day's JSON.
  return Write(*this, kFields);
}
