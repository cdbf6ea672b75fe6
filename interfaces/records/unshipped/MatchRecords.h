#pragma once
// Zodiac-sign and blood-type readings, sign matches, and the friend records of the pro result
// database (a friend's data, its match keys, the lookup and search requests and results).
// Code: core/records/unshipped/MatchRecords.cpp.
#include <string>
#include <vector>

#include "interfaces/records/DateInfo.h"
#include "interfaces/records/IAstroData.h"

// The reading of a sign together with a blood type.
struct CsABloodResult : IAstroData {
  std::string sType;
  std::string sResult;
  QTV_ASTRO_RECORD(9009);
};

struct BLOOD_RESULT_LIST : IAstroData {
  std::vector<CsABloodResult> vecResultList;
  QTV_ASTRO_RECORD(9010);
};

// The reading of a zodiac sign.
struct CsConstellationInfo : IAstroData {
  std::string sNumen;
  std::string sProperty;
  std::string sSign;
  std::string sDeputy;
  std::string sSweetie;
  std::string sPersonality;
  std::string sLegend;
  std::string sCharacter;
  std::string sLove;
  std::string sSuccess;
  std::string sStyle;
  std::string sLoveBread;
  std::string sAffect;
  std::string sBlackly;
  std::string sMan;
  std::string sWoman;
  QTV_ASTRO_RECORD(9011);
};

// The match of two signs.
struct CsConsMatchInfo : IAstroData {
  std::string sScore;  // kept as text
  std::string sProportion;
  std::string sExplain;
  std::string sAttention;
  QTV_ASTRO_RECORD(9012);
};

// A friend's personal data (one row of FriendInfo).
struct StructFriendInfo : IAstroData {
  std::string sLoginID;
  int lUid = 0;  // 32-bit account number, written signed
  std::string sPepName;
  DateInfo glDate;  // birth date and time; the leap flag is not stored
  int iSex = 0;
  std::string sPepXing;  // family name
  std::string sPepMing;  // given name
  std::string sCountry;
  std::string sProvince;
  std::string sCity;
  std::string sBlood;  // blood type
  std::string sQQ;     // QQ number
  std::string sQarnU;  // an account name of the friend
  std::string sPhone;
  std::string sEmail;
  QTV_ASTRO_RECORD(16000);
};

// The key of a friend lookup.
struct StructFriendKey : IAstroData {
  std::string sLoginID;
  int lUid = 0;
  QTV_ASTRO_RECORD(16001);
};

// The result of a friend lookup.
struct StructFriendResult : IAstroData {
  int iSuccess = 0;  // 1 done, 0 failed
  int iErrCode = 0;  // 0, or a negative code
  std::string sErrInfo;
  StructFriendInfo pepInfo;
  QTV_ASTRO_RECORD(16002);
};

// The request of a friend search.
struct StructFriendQuery : IAstroData {
  std::string sLoginID;
  int lUid = 0;
  int iSex = -1;    // -1 any sex, else the sex wanted
  int iOpMode = 0;  // search mode 0-5
  QTV_ASTRO_RECORD(16003);
};

// The result of a friend search.
struct StructFriendListResult : IAstroData {
  int iSuccess = 0;
  int iErrCode = 0;
  std::string sErrInfo;
  std::vector<StructFriendInfo> vecpepInfo;
  QTV_ASTRO_RECORD(16004);
};

struct StructOpResult : IAstroData {
  int iSuccess = 0;
  int iErrCode = 0;
  std::string sErrInfo;
  QTV_ASTRO_RECORD(16005);
};

// A friend row to save.
struct StructFriendSave : IAstroData {
  int iSour = 0;
  StructFriendInfo pepInfo;
  DateInfo dLastDate;
  QTV_ASTRO_RECORD(16006);
};

// The match keys of a friend (one row of FriendMlInfo); equal keys group friends.
struct StructFriendMlInfo : IAstroData {
  int lUid = 0;
  std::string sBzInfo;  // eight characters
  std::string sZwStar;  // star of the ziwei chart
  std::string sXz;      // zodiac sign
  std::string sSx;      // animal
  std::string sRg;      // day stem
  int iSameBz = 0;
  int iSameDay = 0;
  int iSameBirthday = 0;
  int iSameSx = 0;
  int iSameXz = 0;
  int iGoodXz = 0;
  int iGoodSx1 = 0;
  int iGoodSx2 = 0;
  QTV_ASTRO_RECORD(16007);
};
