#pragma once
// Records of the naming engine's interface (TovinFuns): the naming module fills them and passes them
// to the TqModule_* entry points, the engine fills them in return. Plain structures without a
// virtual table; fields are in declaration order because both sides compile this one declaration.
// Texts are UTF-8.
#include <string>
#include <vector>

#include "interfaces/db/IRefusedWords.h"
#include "interfaces/engine/TovinUserDetail.h"
#include "interfaces/records/NameRecords.h"

// The naming request of TqModule_SetUserTQInfo.
struct TOVIN_USER_INFO {
  std::string sFamilyName;  // one or two characters
  std::string sSecondName;  // "？" per free position, the fixed character in its place
  bool bSex = true;         // true = boy
  int iYear = 0;
  int iMonth = 0;
  int iDay = 0;
  int iHour = 0;
  int iMinute = 0;
  int iNameNum = 0;  // 1 or 2; 3 selects the three-character path
  bool bTimeGL = true;
  bool bOneName = false;
  bool bSetName = false;
  bool bFristName = false;
  bool bTackCareNNc = false;  // characters of every use frequency allowed
  bool bUseNameLevel = true;  // curated level tables when no character is fixed
  bool bUseBhNum = true;      // Kangxi strokes (iBhNum) rather than simplified (iJtBhNum)
  bool bConsiderSex = true;
  bool bDislikeWordsFlag = false;
  std::string sSetName;
  std::string sDislikeWords;  // disliked characters run together
  std::string sProvince;
  std::string sCity;
  std::vector<int> vecWishesCode;

  TOVIN_USER_INFO() = default;
  TOVIN_USER_INFO(const TOVIN_USER_INFO&) = default;
  // Assignment keeps the target's run options (bUseNameLevel, bUseBhNum): the naming module owns them.
  TOVIN_USER_INFO& operator=(const TOVIN_USER_INFO& other);

  bool SameBirthData(const TOVIN_USER_INFO& other) const;
  // Whether a new run is needed; the run options and the wishes are not compared.
  bool operator==(const TOVIN_USER_INFO& other) const;
};

// One candidate given name of a group.
struct FIT_NAME_ITEM {
  std::string sNameStr;
  int iFirstNameDetail = -1;
  int iSecondNameDetail = -1;
  int iThirdNameDetail = -1;  // for a name of the gathered codes: that name's stroke code
  double dNameScore = 0.0;
};

// One stroke-code group of candidate names. Luck classes: 2 lucky, 1 half lucky, 0 neither.
struct TOVIN_GROUP {
  std::string sFamilyName;  // "depart" marks the group standing for the gathered codes
  int iFirstFnameNum = 0;
  int iSecondFnameNum = 0;
  int iFirstSnameNum = 0;
  int iSecondSnameNum = 0;
  int iThirdSnameNum = 0;
  double dNameScoreLow = 0.0;
  double dNameScoreHigh = 0.0;
  int iTianGe = 0;
  int iRenGe = 0;
  int iDiGe = 0;
  int iZongGe = 0;
  int iWaiGe = 0;
  int iTianGeJX = 0;
  int iRenGeJX = 0;
  int iDiGeJX = 0;
  int iZongGeJX = 0;
  int iWaiGeJX = 0;
  int iGridCode = 0;
  int iNameNumber = 0;
  std::string sThreeTalent;
  int iThreeTalentJX = 0;
  std::string sRenJiGuanXi;
  int iRenJiGuanXiJX = 0;
  std::string sChengGongYun;
  int iChengGongYunJX = 0;
  std::string sJiChuYun;
  int iJiChuYunJX = 0;
  std::vector<FIT_NAME_ITEM> fit_name_vcr;

  // Strokes, surname, low score and luck classes; numbers, codes and names are not compared.
  bool operator==(const TOVIN_GROUP& other) const;
};

// The result filter of TqModule_SetUserFilterInfo; 0 or an empty list sets no condition.
struct TOVIN_FILTER_INFO {
  int iFirstNameNum = 0;
  int iSecondNameNum = 0;
  int iFirstNameWx = 0;  // element digits 1 wood, 3 fire, 5 earth, 7 metal, 9 water, e.g. 135
  int iSecondNameWx = 0;
  int iGjScore = 0;
  int iScJx = 0;
  int iJcJx = 0;
  int iCgJx = 0;
  int iRjJx = 0;
  int iDgJx = 0;
  int iRgJx = 0;
  int iWgJx = 0;
  int iZgJx = 0;
  int iZuHeYh = 0;           // read by the naming module only
  int iGjBihua = 0;          // read by the naming module only
  std::string sFirstNameBs;  // radicals separated by "|"
  std::string sSecondNameBs;

  void Reset() { *this = TOVIN_FILTER_INFO(); }
  // True when a condition is set; the two regeneration options do not count.
  bool IsAnySet() const;
  bool operator==(const TOVIN_FILTER_INFO& other) const = default;
};

// Why the last naming request found no names, whatever the filter (TqModule_GetFixedCharClash): its
// fixed given character reads with the surname as a word the name test refuses, tells firmly, or tells
// as an everyday word or a person's name, so every name would.
struct FixedCharClash {
  std::string written;  // the surname's last character and the fixed one, as the dictionary has them: "杨伟"
  std::string word;     // the word heard: "阳痿"; empty where the fixed one says the surname again (陈宸)
  // kNear: told firmly, not refused: within a tone of the word (燕思 beside 淹死), or a word many real
  // names share (杨伟 as 阳痿)
  HeardKind kind = HeardKind::kNone;
  bool unanswered = false;  // the name database could not say, so the character was refused
  // The name only comes within a tone of the word (燕思 beside 淹死) rather than saying it (杨伟 as 阳痿,
  // however firmly it is told).
  bool near = false;
};

// The analysis of one name.
struct PEP_NAME_INFO_DETAIL {
  PEP_KXNAME KXName;
  std::string sSoundSuggest;
  std::string sBuShouSuggest;
  std::string strNameComments;
  TITLE_EXP sFivePatternExp[5];
  TITLE_EXP sThreeTalentExp[4];
  TITLE_EXP sMathHintExp[4];
  TITLE_EXP sFiveElementsExp[5];
  TITLE_EXP sFamilyNameExp[3];
  int iBzAddOrMinus = 0;
  int iSymAddOrMinus = 0;
  int iZyAddOrMinus = 0;
  int iToneValue = 3;
  int iPopularValue = 3;
};

// One English name; the first ten texts come from the EngLishName columns of the same names (the
// grade as decimal text, the sex with "性" added). The engine never fills the last two: the English
// pages keep the chosen letter position and search category there.
struct EngNameInfo {
  std::string sEngLishName;
  std::string sChineseName;
  std::string sSpell;
  std::string sSex;
  std::string sExplain;
  std::string sFrmCountry;
  std::string sPollux;
  std::string sStarName;
  std::string sGrade;
  std::string sEnglishExplain;
  std::string sPosition;
  std::string sCategory;
};

// The company's responsible person.
struct COMPANY_PEOPLE_INFO {
  std::string sName;  // surname, "-", given name
  std::string sExtra;
  std::string sSex;  // "男" for a man
  int iYear = -1;
  int iMonth = -1;
  int iDay = -1;
  int iHour = -1;
  int iMinute = -1;

  bool operator==(const COMPANY_PEOPLE_INFO& other) const = default;
};

// The company-naming parameters.
struct COMPANY_TOVIN_PARAM {
  std::string sPlaceName;
  std::string sTradeName;
  std::string sFixedChars[10];  // empty = free position
  int iNameLength = -1;
  int iMinScore = 0;
  bool bFixedChars = false;
  bool bCustomTrade = false;
  bool bUseBossBaZi = false;
};

// The responsible person's eight characters.
struct COMPANY_BOSS_BAZI {
  int iYear = -1;
  int iMonth = -1;
  int iDay = -1;
  int iHour = -1;
  int iMinute = -1;
  int iLunarYear = -1;
  int iLunarMonth = -1;
  int iLunarDay = -1;
  int iMinuteCopy = -1;
  std::string sHourText;
  std::string sLunarYearText;
  std::string sLunarMonthText;
  std::string sLunarDayText;
  std::string sLunarHourText;
  std::string sShengXiao;
  std::string sYearWx;
  std::string sMonthWx;
  std::string sDayWx;
  std::string sHourWx;
  std::string sYearPillar;
  std::string sMonthPillar;
  std::string sDayPillar;
  std::string sHourPillar;
  std::string sNaYinElement;
  std::string sNaYin;
  std::string sStrength;
  std::string sFavourable;
  std::string sAvoid;

  COMPANY_BOSS_BAZI() = default;
  COMPANY_BOSS_BAZI(const COMPANY_BOSS_BAZI&) = default;
  // Assignment keeps the target's iMinuteCopy.
  COMPANY_BOSS_BAZI& operator=(const COMPANY_BOSS_BAZI& other);
};

// The analysis of one company name.
struct COMPANY_TOVIN_INFO {
  COMPANY_BOSS_BAZI bossBaZi;
  FIVE_PATTERN_NUMS personPatterns;
  std::string sCompanyName;
  std::vector<CHARACTER> vecPlaceChars;
  std::vector<CHARACTER> vecBrandChars;
  std::vector<CHARACTER> vecTradeChars;
  int iXingYunGe = -1;
  int iShiYunGe = -1;
  int iZhuYunGe = -1;
  int iPersonRenGe = -1;
  double dScore = 0.0;
  std::string sXingYunText;
  std::string sXingYunLuck;
  std::string sShiYunText;
  std::string sShiYunLuck;
  std::string sZhuYunText;
  std::string sZhuYunLuck;
  std::string sPersonText;
  std::string sPersonLuck;
  std::string sTenGod;
  std::string sXingYunVerdict;
  std::string sShiYunVerdict;
  std::string sZhuYunVerdict;
  std::string sPersonVerdict;
  std::vector<std::string> vecRelationTexts;
  std::string sVerdict;

  COMPANY_TOVIN_INFO() = default;
  COMPANY_TOVIN_INFO(const COMPANY_TOVIN_INFO&) = default;
  // Assignment keeps the target's person grid (iPersonRenGe, sPersonText, sPersonLuck).
  COMPANY_TOVIN_INFO& operator=(const COMPANY_TOVIN_INFO& other);
};

// Out-of-line members, header-only so that the naming module compiles the same definitions.
inline TOVIN_USER_INFO& TOVIN_USER_INFO::operator=(const TOVIN_USER_INFO& other) {
  if (this == &other) return *this;
  const bool keepLevel = bUseNameLevel;
  const bool keepBhNum = bUseBhNum;
  sFamilyName = other.sFamilyName;
  sSecondName = other.sSecondName;
  bSex = other.bSex;
  iYear = other.iYear;
  iMonth = other.iMonth;
  iDay = other.iDay;
  iHour = other.iHour;
  iMinute = other.iMinute;
  iNameNum = other.iNameNum;
  bTimeGL = other.bTimeGL;
  bOneName = other.bOneName;
  bSetName = other.bSetName;
  bFristName = other.bFristName;
  bTackCareNNc = other.bTackCareNNc;
  bConsiderSex = other.bConsiderSex;
  bDislikeWordsFlag = other.bDislikeWordsFlag;
  sSetName = other.sSetName;
  sDislikeWords = other.sDislikeWords;
  sProvince = other.sProvince;
  sCity = other.sCity;
  vecWishesCode = other.vecWishesCode;
  bUseNameLevel = keepLevel;
  bUseBhNum = keepBhNum;
  return *this;
}

inline bool TOVIN_USER_INFO::SameBirthData(const TOVIN_USER_INFO& o) const {
  return iYear == o.iYear && iMonth == o.iMonth && iDay == o.iDay && iHour == o.iHour &&
         iMinute == o.iMinute && bTimeGL == o.bTimeGL && bSex == o.bSex;
}

inline bool TOVIN_USER_INFO::operator==(const TOVIN_USER_INFO& o) const {
  return SameBirthData(o) && sFamilyName == o.sFamilyName && sSecondName == o.sSecondName &&
         iNameNum == o.iNameNum && bOneName == o.bOneName && bSetName == o.bSetName &&
         bFristName == o.bFristName && sSetName == o.sSetName && bTackCareNNc == o.bTackCareNNc &&
         bConsiderSex == o.bConsiderSex && bDislikeWordsFlag == o.bDislikeWordsFlag &&
         sDislikeWords == o.sDislikeWords && sProvince == o.sProvince && sCity == o.sCity;
}

inline bool TOVIN_GROUP::operator==(const TOVIN_GROUP& o) const {
  return iFirstFnameNum == o.iFirstFnameNum && iSecondFnameNum == o.iSecondFnameNum &&
         iFirstSnameNum == o.iFirstSnameNum && iSecondSnameNum == o.iSecondSnameNum &&
         iThirdSnameNum == o.iThirdSnameNum && sFamilyName == o.sFamilyName &&
         dNameScoreLow == o.dNameScoreLow && iTianGeJX == o.iTianGeJX && iRenGeJX == o.iRenGeJX &&
         iDiGeJX == o.iDiGeJX && iZongGeJX == o.iZongGeJX && iWaiGeJX == o.iWaiGeJX &&
         sThreeTalent == o.sThreeTalent && iThreeTalentJX == o.iThreeTalentJX &&
         iRenJiGuanXiJX == o.iRenJiGuanXiJX && iChengGongYunJX == o.iChengGongYunJX &&
         iJiChuYunJX == o.iJiChuYunJX;
}

inline bool TOVIN_FILTER_INFO::IsAnySet() const {
  return iFirstNameNum || iSecondNameNum || iFirstNameWx || iSecondNameWx || iGjScore || iScJx || iJcJx ||
         iCgJx || iRjJx || iDgJx || iRgJx || iWgJx || iZgJx || !sFirstNameBs.empty() ||
         !sSecondNameBs.empty();
}

inline COMPANY_BOSS_BAZI& COMPANY_BOSS_BAZI::operator=(const COMPANY_BOSS_BAZI& o) {
  if (this == &o) return *this;
  iYear = o.iYear;
  iMonth = o.iMonth;
  iDay = o.iDay;
  iHour = o.iHour;
  iMinute = o.iMinute;
  iLunarYear = o.iLunarYear;
  iLunarMonth = o.iLunarMonth;
  iLunarDay = o.iLunarDay;
  sHourText = o.sHourText;
  sLunarYearText = o.sLunarYearText;
  sLunarMonthText = o.sLunarMonthText;
  sLunarDayText = o.sLunarDayText;
  sLunarHourText = o.sLunarHourText;
  sShengXiao = o.sShengXiao;
  sYearWx = o.sYearWx;
  sMonthWx = o.sMonthWx;
  sDayWx = o.sDayWx;
  sHourWx = o.sHourWx;
  sYearPillar = o.sYearPillar;
  sMonthPillar = o.sMonthPillar;
  sDayPillar = o.sDayPillar;
  sHourPillar = o.sHourPillar;
  sNaYinElement = o.sNaYinElement;
  sNaYin = o.sNaYin;
  sStrength = o.sStrength;
  sFavourable = o.sFavourable;
  sAvoid = o.sAvoid;
  return *this;
}

inline COMPANY_TOVIN_INFO& COMPANY_TOVIN_INFO::operator=(const COMPANY_TOVIN_INFO& o) {
  if (this == &o) return *this;
  bossBaZi = o.bossBaZi;
  personPatterns = o.personPatterns;
  sCompanyName = o.sCompanyName;
  vecPlaceChars = o.vecPlaceChars;
  vecBrandChars = o.vecBrandChars;
  vecTradeChars = o.vecTradeChars;
  iXingYunGe = o.iXingYunGe;
  iShiYunGe = o.iShiYunGe;
  iZhuYunGe = o.iZhuYunGe;
  dScore = o.dScore;
  sXingYunText = o.sXingYunText;
  sXingYunLuck = o.sXingYunLuck;
  sShiYunText = o.sShiYunText;
  sShiYunLuck = o.sShiYunLuck;
  sZhuYunText = o.sZhuYunText;
  sZhuYunLuck = o.sZhuYunLuck;
  sTenGod = o.sTenGod;
  sXingYunVerdict = o.sXingYunVerdict;
  sShiYunVerdict = o.sShiYunVerdict;
  sZhuYunVerdict = o.sZhuYunVerdict;
  sPersonVerdict = o.sPersonVerdict;
  vecRelationTexts = o.vecRelationTexts;
  sVerdict = o.sVerdict;
  return *this;
}
