#pragma once
// Requests naming one or two signs, blood types or birthdays, and the records of a couple's
// pairing: scores, star ratings of each aspect, the profile and match keys of each partner.
// Code: core/records/unshipped/PairingRecords.cpp.
#include <string>

#include "interfaces/records/DateInfo.h"
#include "interfaces/records/IAstroData.h"
#include "interfaces/records/unshipped/MatchRecords.h"

struct CsConsParam : IAstroData {
  int iConsIdx = 0;  // sign index 0-11
  QTV_ASTRO_RECORD(16100);
};

struct CsConsPairParam : IAstroData {
  int iLtConsIdx = 0;
  int iYtConsIdx = 0;
  QTV_ASTRO_RECORD(16101);
};

struct CsConsBloodParam : IAstroData {
  int iConsIdx = 0;   // sign index 0-11
  int iBloodIdx = 0;  // blood-type index 0-3
  QTV_ASTRO_RECORD(16102);
};

struct CsBirthdayParam : IAstroData {
  int iMon = 0;
  int iDay = 0;
  QTV_ASTRO_RECORD(16103);
};

struct CsBirthdayPairParam : IAstroData {
  int iLtMon = 0;
  int iLtDay = 0;
  int iRtMon = 0;
  int iRtDay = 0;
  QTV_ASTRO_RECORD(16104);
};

struct CsBirthdayBloodParam : IAstroData {
  int iMon = 0;
  int iDay = 0;
  int iBloodIdx = 0;
  QTV_ASTRO_RECORD(16105);
};

struct StructPepBirth : IAstroData {
  DateInfo glDate;
  int iSex = 0;
  QTV_ASTRO_RECORD(16106);
};

struct StructPairDates : IAstroData {
  DateInfo glManDate;
  DateInfo glWoManDate;
  QTV_ASTRO_RECORD(16107);
};

struct StructFriendPair : IAstroData {
  StructFriendInfo pepInfoA;
  StructFriendInfo pepInfoB;
  QTV_ASTRO_RECORD(16108);
};

// The scores of a pairing and its verdict.
struct StructPairScore : IAstroData {
  int iShengXiao = 0;
  int iXingZuo = 0;
  int iBlood = 0;
  int iZwScore = 0;
  int iBzScore = 0;
  int iNameScore = 0;
  int iTotalScore = 0;
  std::string sPdResult;
  QTV_ASTRO_RECORD(16109);
};

// The star rating and text of each aspect of a pairing.
struct StructPairStars : IAstroData {
  int iZwStar = 0;
  std::string sZwResult;
  int iSxStar = 0;
  std::string sSxResult;
  int iXzStar = 0;
  std::string sXzResult;
  int iYzStar = 0;
  std::string sYzResult;
  int iRgStar = 0;
  std::string sRgResult;
  int iWxStar = 0;
  std::string sWxResult;
  int iBirthYearStar = 0;
  std::string sBirthYearResult;
  int iXgStar = 0;
  std::string sXgResult;
  int iTotalStar = 0;
  std::string sTotalResult;
  QTV_ASTRO_RECORD(16110);
};

// The profile of one partner.
struct StructPairPepInfo : IAstroData {
  std::string sBzYearTg;
  std::string sBzYearDz;
  std::string sBzYearTgShen;
  std::string sBzYearDzShen;
  std::string sBzMonthTg;
  std::string sBzMonthDz;
  std::string sBzMonthTgShen;
  std::string sBzMonthDzShen;
  std::string sBzDayTg;
  std::string sBzDayDz;
  std::string sBzDayTgShen;
  std::string sBzDayDzShen;
  std::string sBzHourTg;
  std::string sBzHourDz;
  std::string sBzHourTgShen;
  std::string sBzHourDzShen;
  std::string sZwMainStar;
  std::string sZwMarryStar;
  std::string sSx;
  std::string sXz;
  std::string sHeSx;
  std::string sNoHeSx;
  std::string sHeXz;
  std::string sNoHeXz;
  std::string sHeYz;
  std::string sNoHeYz;
  std::string sHeRg;
  std::string sNoHeRg;
  std::string sRgWx;
  std::string sWangWx;
  std::string sNeedWx;
  std::string sBirthYear;
  std::string sXgType;
  QTV_ASTRO_RECORD(16111);
};

struct StructPairResult : IAstroData {
  StructPairPepInfo manPeoInfo;
  StructPairPepInfo womanPeoInfo;
  StructPairStars ppInfo;
  QTV_ASTRO_RECORD(16112);
};

// The match keys of one person.
struct StructPepMlInfo : IAstroData {
  std::string sBzInfo;
  std::string sZwStar;
  std::string sXz;
  std::string sSx;
  std::string sYz;
  std::string sRg;
  int iSameBz = 0;
  int iSameDay = 0;
  int iSameBirthday = 0;
  int iSameSx = 0;
  int iSameYz = 0;
  int iSameRg = 0;
  int iSameXz = 0;
  int iGoodXz = 0;
  int iGoodSx1 = 0;
  int iGoodSx2 = 0;
  int iGoodYz1 = 0;
  int iGoodYz2 = 0;
  int iGoodRg1 = 0;
  int iGoodRg2 = 0;
  QTV_ASTRO_RECORD(16113);
};
