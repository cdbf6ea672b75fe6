/*
 * Serializes the analysis, compatibility, query and result records declared in the analysis
 * records header into Json::Value. Each method builds a static constexpr tuple of field
 * descriptors and passes it with *this to Write. Most descriptors are made with F. Some types
 * instead wrap particular list members with Shared, and those types carry the note about lists
 * sharing one working value. F and Shared entries can be mixed in one tuple, so each Shared member
 * is marked individually while the type's other fields stay plain. Key strings match member names
 * exactly, including MVYS_TYPE and zva_value, and a member missing from a table is left out of the
 * output.
 */
#include "interfaces/records/unshipped/AnalysisRecords.h"

#include <tuple>

#include "core/records/JsonFields.h"

using records::json::F;
using records::json::Shared;
using records::json::Write;

// Eight entries. Keys are copied from the member names exactly as spelled (for example
// sQiuCaiPossion), and consumers depend on that spelling.
Json::Value CAIFU_COOPERATE::ToJson() const {
  using R = CAIFU_COOPERATE;
  static constexpr auto kFields = std::tuple{F("sCooperateFromBiJie", &R::sCooperateFromBiJie),
                                             F("sShengXiaoGood", &R::sShengXiaoGood),
                                             F("sShengXiaoBad", &R::sShengXiaoBad),
                                             F("sMonthBad", &R::sMonthBad),
                                             F("sMonthGood", &R::sMonthGood),
                                             F("sQiuCaiSuggest", &R::sQiuCaiSuggest),
                                             F("sQiuCaiPossion", &R::sQiuCaiPossion),
                                             F("sLuckyColor", &R::sLuckyColor)};
  return Write(*this, kFields);
}

// Fifteen entries, all made with F. vecSiZhu, sZiWeiMainStar and vecShiShenPower also appear under
// the same key names in CAREER_ANALYSIS, so both outputs expose these fields alike.
Json::Value CAIFU_ANALYSIS::ToJson() const {
  using R = CAIFU_ANALYSIS;
  static constexpr auto kFields = std::tuple{F("sBzCaifuInfo", &R::sBzCaifuInfo),
                                             F("sZwCaifuInfo", &R::sZwCaifuInfo),
                                             F("sZwCBGExp", &R::sZwCBGExp),
                                             F("vecSiZhu", &R::vecSiZhu),
                                             F("sZiWeiMainStar", &R::sZiWeiMainStar),
                                             F("iRichValue", &R::iRichValue),
                                             F("iGetMoneyPower", &R::iGetMoneyPower),
                                             F("sRichValueExp", &R::sRichValueExp),
                                             F("sCaifuAttitude", &R::sCaifuAttitude),
                                             F("sCaifuType", &R::sCaifuType),
                                             F("vecUserCFValue", &R::vecUserCFValue),
                                             F("iCurveBeginYear", &R::iCurveBeginYear),
                                             F("vecTrapForMoney", &R::vecTrapForMoney),
                                             F("sEarnAndCoop", &R::sEarnAndCoop),
                                             F("vecShiShenPower", &R::vecShiShenPower)};
  return Write(*this, kFields);
}

Json::Value CAREER_ANALYSIS::ToJson() const {
  using R = CAREER_ANALYSIS;
  // Thirteen entries. The key sBestWordReason is written exactly as the member is named, even
  // though the neighbouring entry is sBestWork.
  static constexpr auto kFields =
      std::tuple{F("sBestCareerType", &R::sBestCareerType),     F("sBestWork", &R::sBestWork),
                 F("sBestWordReason", &R::sBestWordReason),     F("sBetterWork", &R::sBetterWork),
                 F("sBetterWorkReason", &R::sBetterWorkReason), F("vecSiZhu", &R::vecSiZhu),
                 F("sZiWeiMainStar", &R::sZiWeiMainStar),       F("sWorkQianZhi", &R::sWorkQianZhi),
                 F("vecWorkBestYear", &R::vecWorkBestYear),     F("vecWorkWorstYear", &R::vecWorkWorstYear),
                 F("sZhuYiShiXiang", &R::sZhuYiShiXiang),       F("sShiYeZongPing", &R::sShiYeZongPing),
                 F("vecShiShenPower", &R::vecShiShenPower)};
  return Write(*this, kFields);
}

// Six entries: the four keys of LUCKY_INFO (iKyType, sLuckyNumber, sLuckyColor, sLuckyPosition)
// plus nStarNumber and sExplain.
Json::Value LUCKY_STAR_INFO::ToJson() const {
  using R = LUCKY_STAR_INFO;
  static constexpr auto kFields =
      std::tuple{F("nStarNumber", &R::nStarNumber),       F("iKyType", &R::iKyType),
                 F("sLuckyNumber", &R::sLuckyNumber),     F("sLuckyColor", &R::sLuckyColor),
                 F("sLuckyPosition", &R::sLuckyPosition), F("sExplain", &R::sExplain)};
  return Write(*this, kFields);
}

// Emits the four keys it shares with LUCKY_STAR_INFO under the same names, so both records can be
// read with the same four key names.
Json::Value LUCKY_INFO::ToJson() const {
  using R = LUCKY_INFO;
  static constexpr auto kFields =
      std::tuple{F("iKyType", &R::iKyType), F("sLuckyNumber", &R::sLuckyNumber),
                 F("sLuckyColor", &R::sLuckyColor), F("sLuckyPosition", &R::sLuckyPosition)};
  return Write(*this, kFields);
}

// Three text entries, given to Write in the order sMerit, sWeak, sAdvice.
Json::Value NATURE_ANALYSE::ToJson() const {
  using R = NATURE_ANALYSE;
  static constexpr auto kFields =
      std::tuple{F("sMerit", &R::sMerit), F("sWeak", &R::sWeak), F("sAdvice", &R::sAdvice)};
  return Write(*this, kFields);
}

Json::Value NATURE_SCORE::ToJson() const {
  using R = NATURE_SCORE;
  // Five score entries. Their order in the tuple is the order Write receives them.
  static constexpr auto kFields = std::tuple{
      F("iWitScore", &R::iWitScore), F("iJustScore", &R::iJustScore), F("iKindScore", &R::iKindScore),
      F("iSteadyScore", &R::iSteadyScore), F("iContactScore", &R::iContactScore)};
  return Write(*this, kFields);
}

Json::Value NATURE_FATE_RESULT::ToJson() const {
  using R = NATURE_FATE_RESULT;
  // Four entries combining the main result and score string with two separate fate-info texts.
  static constexpr auto kFields =
      std::tuple{F("strMainResult", &R::strMainResult), F("strNatureScore", &R::strNatureScore),
                 F("sZwFateInfo", &R::sZwFateInfo), F("sBzFateInfo", &R::sBzFateInfo)};
  return Write(*this, kFields);
}

Json::Value WUXING_SCORE::ToJson() const {
  using R = WUXING_SCORE;
  // Five score members, one per key, listed in the order Shui, Mu, Huo, Tu, Jin.
  static constexpr auto kFields =
      std::tuple{F("iShuiScore", &R::iShuiScore), F("iMuScore", &R::iMuScore), F("iHuoScore", &R::iHuoScore),
                 F("iTuScore", &R::iTuScore), F("iJinScore", &R::iJinScore)};
  return Write(*this, kFields);
}

Json::Value PALACE_STARS::ToJson() const {
  using R = PALACE_STARS;
  // Three entries: a key string, a list of names and a text field.
  static constexpr auto kFields =
      std::tuple{F("sPalaceDz", &R::sPalaceDz), F("vecStarName", &R::vecStarName), F("sBzInfo", &R::sBzInfo)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value MINGGE_RESULT::ToJson() const {
  using R = MINGGE_RESULT;
  // Only vecMingG and vecJiaMingG go through Shared; strFateCd, strWxScore and bMiaoWang are still
  // plain F entries in the same tuple.
  static constexpr auto kFields = std::tuple{
      F("strFateCd", &R::strFateCd), F("strWxScore", &R::strWxScore), Shared("vecMingG", &R::vecMingG),
      Shared("vecJiaMingG", &R::vecJiaMingG), F("bMiaoWang", &R::bMiaoWang)};
  return Write(*this, kFields);
}

Json::Value FATE_STAR_INFO::ToJson() const {
  using R = FATE_STAR_INFO;
  // Four entries, in two pairs: the Bz value with its explanation, then the Zw value with its
  // explanation.
  static constexpr auto kFields = std::tuple{F("sBzFate", &R::sBzFate), F("sBzFateExp", &R::sBzFateExp),
                                             F("sZwStar", &R::sZwStar), F("sZwStarExp", &R::sZwStarExp)};
  return Write(*this, kFields);
}

Json::Value STEM_BRANCH_RESULT::ToJson() const {
  using R = STEM_BRANCH_RESULT;
  // Three entries: sResult, sType, sJiXiong.
  static constexpr auto kFields =
      std::tuple{F("sResult", &R::sResult), F("sType", &R::sType), F("sJiXiong", &R::sJiXiong)};
  return Write(*this, kFields);
}

Json::Value BZZW_TYPE_RESULT::ToJson() const {
  using R = BZZW_TYPE_RESULT;
  // The key MVYS_TYPE stays uppercase because it is copied from the member, while the neighbouring
  // keys use the camel-case names of their members.
  static constexpr auto kFields = std::tuple{F("sBzOrZwType", &R::sBzOrZwType), F("MVYS_TYPE", &R::MVYS_TYPE),
                                             F("sResult", &R::sResult), F("zwstars", &R::zwstars)};
  return Write(*this, kFields);
}

Json::Value DATE_TITLE_VALUE::ToJson() const {
  using R = DATE_TITLE_VALUE;
  // The key sDateTile is spelled exactly as the member is, so consumers must use that spelling.
  static constexpr auto kFields = std::tuple{
      F("sDateTile", &R::sDateTile), F("sDateTileExp", &R::sDateTileExp), F("iJxValue", &R::iJxValue)};
  return Write(*this, kFields);
}

Json::Value TIME_FATE_INFO::ToJson() const {
  using R = TIME_FATE_INFO;
  // vecChildJxValue is a plain F entry here, whereas TIME_FATE_DETAIL writes the same key through
  // Shared. Changing how one type writes it does not affect the other.
  static constexpr auto kFields =
      std::tuple{F("sTimeTitle", &R::sTimeTitle), F("mvFateInfo", &R::mvFateInfo),
                 F("vecChildJxValue", &R::vecChildJxValue), F("palaceValue", &R::palaceValue)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value TIME_FATE_DETAIL::ToJson() const {
  using R = TIME_FATE_DETAIL;
  // The first, second and last keys match TIME_FATE_INFO. vecChildJxValue and the extra
  // vecYunShiExp are the two entries wrapped in Shared.
  static constexpr auto kFields =
      std::tuple{F("sTimeTitle", &R::sTimeTitle), F("mvFateInfo", &R::mvFateInfo),
                 Shared("vecChildJxValue", &R::vecChildJxValue), Shared("vecYunShiExp", &R::vecYunShiExp),
                 F("palaceValue", &R::palaceValue)};
  return Write(*this, kFields);
}

Json::Value YUNSHI_RESULT_PAIR::ToJson() const {
  using R = YUNSHI_RESULT_PAIR;
  // Two entries naming the info result and the explanation result.
  static constexpr auto kFields =
      std::tuple{F("ysInfoResult", &R::ysInfoResult), F("ysExpResult", &R::ysExpResult)};
  return Write(*this, kFields);
}

Json::Value TAOHUA_ITEM::ToJson() const {
  using R = TAOHUA_ITEM;
  // Three entries: sTaoHua, iNum, sMean.
  static constexpr auto kFields =
      std::tuple{F("sTaoHua", &R::sTaoHua), F("iNum", &R::iNum), F("sMean", &R::sMean)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value TAOHUA_YEARS::ToJson() const {
  using R = TAOHUA_YEARS;
  // Both of its entries are Shared, so no member of this record is written through plain F.
  static constexpr auto kFields =
      std::tuple{Shared("veciYear", &R::veciYear), Shared("vecsTaoHua", &R::vecsTaoHua)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value MARRIAGE_ANALYSIS::ToJson() const {
  using R = MARRIAGE_ANALYSIS;
  // Sixteen entries: five go through Shared (vecMingJuTaoHua, vecXingYunTaoHua, veciMarryWang,
  // veciMarryRuo, vecZhu) and eleven through F (5 + 11 = 16).
  static constexpr auto kFields = std::tuple{F("lagResult", &R::lagResult),
                                             Shared("vecMingJuTaoHua", &R::vecMingJuTaoHua),
                                             Shared("vecXingYunTaoHua", &R::vecXingYunTaoHua),
                                             F("sXiangPei", &R::sXiangPei),
                                             F("sBuHe", &R::sBuHe),
                                             F("sPeiOuSrc", &R::sPeiOuSrc),
                                             F("sPeiOuPos", &R::sPeiOuPos),
                                             F("sPeiOulooks", &R::sPeiOulooks),
                                             F("sPeiOuRel", &R::sPeiOuRel),
                                             F("sSynAna", &R::sSynAna),
                                             F("sMarryTime", &R::sMarryTime),
                                             Shared("veciMarryWang", &R::veciMarryWang),
                                             Shared("veciMarryRuo", &R::veciMarryRuo),
                                             F("sMainStar", &R::sMainStar),
                                             F("sFuQiStar", &R::sFuQiStar),
                                             Shared("vecZhu", &R::vecZhu)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value HEHUN_PERSON::ToJson() const {
  using R = HEHUN_PERSON;
  // Fourteen entries: five Shared (vecZhu and the four vecs lists) and nine F. The birth keys
  // iBronYear through iBronHour follow the members' spelling.
  static constexpr auto kFields = std::tuple{Shared("vecZhu", &R::vecZhu),
                                             F("sShengXiao", &R::sShengXiao),
                                             Shared("vecsSxXiangHe", &R::vecsSxXiangHe),
                                             Shared("vecsSxXiangKe", &R::vecsSxXiangKe),
                                             Shared("vecsWwx", &R::vecsWwx),
                                             Shared("vecsQwx", &R::vecsQwx),
                                             F("iBronYear", &R::iBronYear),
                                             F("iBronMonth", &R::iBronMonth),
                                             F("iBronDay", &R::iBronDay),
                                             F("iBronHour", &R::iBronHour),
                                             F("sSex", &R::sSex),
                                             F("sName", &R::sName),
                                             F("sCharA", &R::sCharA),
                                             F("sCharB", &R::sCharB)};
  return Write(*this, kFields);
}

// The lists share one working value.
Json::Value HEHUN_RESULT::ToJson() const {
  using R = HEHUN_RESULT;
  // Fourteen entries, of which only mingZhuInfo uses F and the other thirteen use Shared (1 + 13 =
  // 14).
  static constexpr auto kFields =
      std::tuple{F("mingZhuInfo", &R::mingZhuInfo),    Shared("vecHeHunInfo", &R::vecHeHunInfo),
                 Shared("veciSxStar", &R::veciSxStar), Shared("vecsSxPy", &R::vecsSxPy),
                 Shared("vecsYsDis", &R::vecsYsDis),   Shared("vecsYsPy", &R::vecsYsPy),
                 Shared("veciYsStar", &R::veciYsStar), Shared("vecsAgeDis", &R::vecsAgeDis),
                 Shared("vecsAgePy", &R::vecsAgePy),   Shared("veciAgeStar", &R::veciAgeStar),
                 Shared("veciXgStar", &R::veciXgStar), Shared("vecsXgPy", &R::vecsXgPy),
                 Shared("veciSum", &R::veciSum),       Shared("vecsSummarize", &R::vecsSummarize)};
  return Write(*this, kFields);
}

Json::Value PEP_DATE::ToJson() const {
  using R = PEP_DATE;
  // Two entries: the person data and the date data.
  static constexpr auto kFields = std::tuple{F("pepInfo", &R::pepInfo), F("dateInfo", &R::dateInfo)};
  return Write(*this, kFields);
}

Json::Value PEP_DATE_DAYS::ToJson() const {
  using R = PEP_DATE_DAYS;
  // Repeats PEP_DATE's two keys under the same names and adds iCountDays and zva_value.
  static constexpr auto kFields = std::tuple{F("pepInfo", &R::pepInfo), F("dateInfo", &R::dateInfo),
                                             F("iCountDays", &R::iCountDays), F("zva_value", &R::zva_value)};
  return Write(*this, kFields);
}

Json::Value PEP_QUERY_DATES::ToJson() const {
  using R = PEP_QUERY_DATES;
  // Three entries: the sex flag plus two nested dates, datePep before dateQue.
  static constexpr auto kFields =
      std::tuple{F("iSex", &R::iSex), F("datePep", &R::datePep), F("dateQue", &R::dateQue)};
  return Write(*this, kFields);
}

Json::Value XINGZUO_BASE_INFO::ToJson() const {
  using R = XINGZUO_BASE_INFO;
  // Seven text entries, from strXingZuo through strBirth.
  static constexpr auto kFields = std::tuple{
      F("strXingZuo", &R::strXingZuo), F("strAttribute", &R::strAttribute), F("strShouHu", &R::strShouHu),
      F("strZwZx", &R::strZwZx),       F("strZwRw", &R::strZwRw),           F("strDaBiao", &R::strDaBiao),
      F("strBirth", &R::strBirth)};
  return Write(*this, kFields);
}

Json::Value XINGZUO_NAME_PARAM::ToJson() const {
  using R = XINGZUO_NAME_PARAM;
  // A single entry, so the output carries only sXingZuoName.
  static constexpr auto kFields = std::tuple{F("sXingZuoName", &R::sXingZuoName)};
  return Write(*this, kFields);
}

Json::Value SHENGXIAO_NAME_PARAM::ToJson() const {
  using R = SHENGXIAO_NAME_PARAM;
  // Like XINGZUO_NAME_PARAM, this has a single-entry table; only sShengXiaoName is emitted.
  static constexpr auto kFields = std::tuple{F("sShengXiaoName", &R::sShengXiaoName)};
  return Write(*this, kFields);
}

Json::Value COUPLE_INFO_PARAM::ToJson() const {
  using R = COUPLE_INFO_PARAM;
  // Two entries, strMenInfoA then strWomInfoB, written under their exact member names.
  static constexpr auto kFields =
      std::tuple{F("strMenInfoA", &R::strMenInfoA), F("strWomInfoB", &R::strWomInfoB)};
  return Write(*this, kFields);
}

Json::Value INFO_TEXT_PARAM::ToJson() const {
  using R = INFO_TEXT_PARAM;
  // A single entry, so the output carries only strInfo.
  static constexpr auto kFields = std::tuple{F("strInfo", &R::strInfo)};
  return Write(*this, kFields);
}

Json::Value TEL_FORTUNE_RESULT::ToJson() const {
  using R = TEL_FORTUNE_RESULT;
  // Two entries: strPctemp and strTelResult.
  static constexpr auto kFields =
      std::tuple{F("strPctemp", &R::strPctemp), F("strTelResult", &R::strTelResult)};
  return Write(*this, kFields);
}

Json::Value TWELVE_JIXIONG::ToJson() const {
  using R = TWELVE_JIXIONG;
  // The only entry's key begins with a digit after the prefix (vec12JiXiong), copied verbatim from
  // the member.
  static constexpr auto kFields = std::tuple{F("vec12JiXiong", &R::vec12JiXiong)};
  return Write(*this, kFields);
}

Json::Value TABOO_CHECK_QUERY::ToJson() const {
  using R = TABOO_CHECK_QUERY;
  // The two range dates come before iCheckTypeId in the tuple, which is the order Write receives
  // them.
  static constexpr auto kFields = std::tuple{F("glDateBegin", &R::glDateBegin), F("glDateEnd", &R::glDateEnd),
                                             F("iCheckTypeId", &R::iCheckTypeId)};
  return Write(*this, kFields);
}

Json::Value TABOO_CHECK_RESULT::ToJson() const {
  using R = TABOO_CHECK_RESULT;
  // Pairs iCheckTypeId with vecReason, reusing the key name that TABOO_CHECK_QUERY also emits.
  static constexpr auto kFields =
      std::tuple{F("iCheckTypeId", &R::iCheckTypeId), F("vecReason", &R::vecReason)};
  return Write(*this, kFields);
}

Json::Value TABOO_CHECK_RESULT_LIST::ToJson() const {
  using R = TABOO_CHECK_RESULT_LIST;
  // A single list entry, vecTabooCheckRes, is the whole serialized content of this record.
  static constexpr auto kFields = std::tuple{F("vecTabooCheckRes", &R::vecTabooCheckRes)};
  return Write(*this, kFields);
}

Json::Value YIJI_DAY_QUERY::ToJson() const {
  using R = YIJI_DAY_QUERY;
  // Four entries: beginDate and endDate for the range, bAppropriate, then sContent.
  static constexpr auto kFields =
      std::tuple{F("beginDate", &R::beginDate), F("endDate", &R::endDate),
                 F("bAppropriate", &R::bAppropriate), F("sContent", &R::sContent)};
  return Write(*this, kFields);
}
