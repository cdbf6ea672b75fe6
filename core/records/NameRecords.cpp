/*
 * Gives the naming-test records their JSON forms through JsonFields.h field tables. PEP_NAME,
 * SP_CHARACTER_PARAM and NAME_MOBILE_PARAM are read as well as written, so their tables live at
 * namespace scope and serve both the JSON constructor and ToJson. Every other record here is only
 * written, with a local static table. Members that are themselves records write themselves through
 * their own ToJson as nested objects.
 */
#include "interfaces/records/NameRecords.h"

#include <tuple>

#include "core/records/JsonFields.h"

using records::json::F;
using records::json::ReadReporting;
using records::json::Shared;
using records::json::Write;

namespace {

// A missing key reads as null and takes its reader's null value instead of failing.
constexpr auto kPepNameFields =
    std::tuple{F("sFamilyName", &PEP_NAME::sFamilyName), F("sSecondName", &PEP_NAME::sSecondName)};
constexpr auto kMobileParamFields =
    std::tuple{F("sFamilyName", &NAME_MOBILE_PARAM::sFamilyName),
               F("sSecondName", &NAME_MOBILE_PARAM::sSecondName), F("sSex", &NAME_MOBILE_PARAM::sSex)};
// vecCharacter can be read only as a list of texts, the one list type ReadValue accepts. Null
// gives an empty list, a non-array fails the whole read, and each element follows ReadText.
constexpr auto kCharacterParamFields = std::tuple{F("vecCharacter", &SP_CHARACTER_PARAM::vecCharacter)};

}  // namespace

// iJtWordCount has no key.
Json::Value CHARACTER::ToJson() const {
  using C = CHARACTER;
  static constexpr auto kFields = std::tuple{F("sCharacter", &C::sCharacter),
                                             F("sTraditChar", &C::sTraditChar),
                                             F("sPhonetic", &C::sPhonetic),
                                             F("sFiveElement", &C::sFiveElement),
                                             F("sGoodAndBad", &C::sGoodAndBad),
                                             F("iWordCount", &C::iWordCount),
                                             F("sTone", &C::sTone),
                                             F("iUseFrequency", &C::iUseFrequency),
                                             F("iWordKind", &C::iWordKind),
                                             F("sWordMean", &C::sWordMean),
                                             F("sPronunciation", &C::sPronunciation),
                                             F("sSimpleWordMean", &C::sSimpleWordMean),
                                             F("sBuShou", &C::sBuShou)};
  return Write(*this, kFields);
}

Json::Value SIMPLE_CHARACTER::ToJson() const {
  using C = SIMPLE_CHARACTER;
  static constexpr auto kFields =
      std::tuple{F("sCharacter", &C::sCharacter), F("sTraditChar", &C::sTraditChar),
                 F("iJtCount", &C::iJtCount), F("iFtCount", &C::iFtCount)};
  return Write(*this, kFields);
}

// ok gets false only on a type error, such as an array under one of the keys. The name then keeps
// its default members.
PEP_NAME::PEP_NAME(const Json::Value& json, bool* ok) {
  ReadReporting(json, *this, kPepNameFields, ok);
}
Json::Value PEP_NAME::ToJson() const {
  return Write(*this, kPepNameFields);
}

// The output depends on the field types: a list becomes an array and a record becomes a nested
// object.
Json::Value PEP_KXNAME::ToJson() const {
  static constexpr auto kFields = std::tuple{F("chrKxFamilyName", &PEP_KXNAME::chrKxFamilyName),
                                             F("chrKxSecondName", &PEP_KXNAME::chrKxSecondName)};
  return Write(*this, kFields);
}

// The five pattern numbers come first, then their five element texts, in table order.
Json::Value FIVE_PATTERN_NUMS::ToJson() const {
  using R = FIVE_PATTERN_NUMS;
  static constexpr auto kFields =
      std::tuple{F("iTianPatternNum", &R::iTianPatternNum),   F("iDiPatternNum", &R::iDiPatternNum),
                 F("iRenPatternNum", &R::iRenPatternNum),     F("iWaiPatternNum", &R::iWaiPatternNum),
                 F("iZongPatternNum", &R::iZongPatternNum),   F("sTianPatternFiveE", &R::sTianPatternFiveE),
                 F("sDiPatternFiveE", &R::sDiPatternFiveE),   F("sRenPatternFiveE", &R::sRenPatternFiveE),
                 F("sWaiPatternFiveE", &R::sWaiPatternFiveE), F("sZongPatternFiveE", &R::sZongPatternFiveE)};
  return Write(*this, kFields);
}

Json::Value TITLE_EXP::ToJson() const {
  static constexpr auto kFields =
      std::tuple{F("sTitle", &TITLE_EXP::sTitle), F("sExplain", &TITLE_EXP::sExplain)};
  return Write(*this, kFields);
}

Json::Value NT_PLATE_INFO::ToJson() const {
  static constexpr auto kFields = std::tuple{F("pep_kxname", &NT_PLATE_INFO::pep_kxname),
                                             F("five_pattern_nums", &NT_PLATE_INFO::five_pattern_nums)};
  return Write(*this, kFields);
}

// The four explanation lists share one working value.
Json::Value NT_EXPLAIN_INFO::ToJson() const {
  using R = NT_EXPLAIN_INFO;
  // Example: if vecFivePatternExp has two elements and vecThreeTalentExp has none, the first list
  // writes a two-element array. The shared value is then cleared to an empty array, so
  // vecThreeTalentExp writes [] rather than null. A list that is empty before any non-empty one
  // still writes null.
  static constexpr auto kFields = std::tuple{Shared("vecFivePatternExp", &R::vecFivePatternExp),
                                             Shared("vecThreeTalentExp", &R::vecThreeTalentExp),
                                             Shared("vecMathHintExp", &R::vecMathHintExp),
                                             Shared("vecFiveElementsExp", &R::vecFiveElementsExp),
                                             F("dNameScore", &R::dNameScore),
                                             F("dGejuScore", &R::dGejuScore),
                                             F("iBzAddOrMinus", &R::iBzAddOrMinus),
                                             F("iSymAddOrMinus", &R::iSymAddOrMinus),
                                             F("iZyAddOrMinus", &R::iZyAddOrMinus),
                                             F("iThScore", &R::iThScore),
                                             F("strNameComments", &R::strNameComments)};
  return Write(*this, kFields);
}

Json::Value NtPlateExpInfo::ToJson() const {
  static constexpr auto kFields =
      std::tuple{F("ntPlate", &NtPlateExpInfo::ntPlate), F("ntExplain", &NtPlateExpInfo::ntExplain)};
  return Write(*this, kFields);
}

// Repeats the score fields of NT_EXPLAIN_INFO under the same keys, without the explanation lists.
Json::Value NtSimpleInfo::ToJson() const {
  using R = NtSimpleInfo;
  static constexpr auto kFields = std::tuple{F("pep_kxname", &R::pep_kxname),
                                             F("dNameScore", &R::dNameScore),
                                             F("dGejuScore", &R::dGejuScore),
                                             F("iBzAddOrMinus", &R::iBzAddOrMinus),
                                             F("iSymAddOrMinus", &R::iSymAddOrMinus),
                                             F("iZyAddOrMinus", &R::iZyAddOrMinus),
                                             F("iThScore", &R::iThScore)};
  return Write(*this, kFields);
}

// A null input reads as an empty character list. A non-object input fails, and the list then keeps
// its default.
SP_CHARACTER_PARAM::SP_CHARACTER_PARAM(const Json::Value& json, bool* ok) {
  ReadReporting(json, *this, kCharacterParamFields, ok);
}
Json::Value SP_CHARACTER_PARAM::ToJson() const {
  return Write(*this, kCharacterParamFields);
}

// The list uses its own working value, so an empty vecSimpleCharacter is written as null.
Json::Value SP_CHARACTER_LIST::ToJson() const {
  static constexpr auto kFields = std::tuple{F("vecSimpleCharacter", &SP_CHARACTER_LIST::vecSimpleCharacter)};
  return Write(*this, kFields);
}

// Same reading rules as PEP_NAME, with a third key, sSex.
NAME_MOBILE_PARAM::NAME_MOBILE_PARAM(const Json::Value& json, bool* ok) {
  ReadReporting(json, *this, kMobileParamFields, ok);
}
Json::Value NAME_MOBILE_PARAM::ToJson() const {
  return Write(*this, kMobileParamFields);
}

Json::Value NAME_MOBILE_TEST_RESULT::ToJson() const {
  using R = NAME_MOBILE_TEST_RESULT;
  static constexpr auto kFields =
      std::tuple{F("sXgResult", &R::sXgResult), F("sSyResult", &R::sSyResult), F("sHyResult", &R::sHyResult),
                 F("dNameScore", &R::dNameScore), F("iThScore", &R::iThScore)};
  return Write(*this, kFields);
}

// dSelfGuid goes through WriteValue, so a GUID value is written as text through
// platform::GuidToText.
Json::Value MV_NAEMTEST::ToJson() const {
  static constexpr auto kFields =
      std::tuple{F("dSelfGuid", &MV_NAEMTEST::dSelfGuid), F("sPersonName", &MV_NAEMTEST::sPersonName)};
  return Write(*this, kFields);
}

Json::Value MV_NTPD::ToJson() const {
  static constexpr auto kFields =
      std::tuple{F("dSelfGuid", &MV_NTPD::dSelfGuid), F("sSelfSex", &MV_NTPD::sSelfSex),
                 F("sPersonName", &MV_NTPD::sPersonName)};
  return Write(*this, kFields);
}
