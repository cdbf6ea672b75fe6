#pragma once
// Western-sign fortunes for a day, week, month and year as the service delivers them, the birth-chart
// records and the explanation texts of a chart, and the texts of a saved fate-book result.
// Code: core/records/ConstellationRecords.cpp.
#include <array>
#include <string>
#include <vector>

#include "interfaces/records/DateInfo.h"
#include "interfaces/records/IAstroData.h"

// A sign's fortune for one day, as the service delivers it.
struct ASTRO_DAY : IAstroData {
  std::string sXZ_Note;   // note on the sign's day
  int iZS_ZongH = 0;      // overall index
  int iZS_AiQ = 0;        // love index
  int iZS_GongZ = 0;      // work index
  int iZS_CaiY = 0;       // wealth index
  int iZS_JianK = 0;      // health index
  std::string sXY_YanSe;  // lucky colour

  ASTRO_DAY() = default;
  // Reads every key (a missing key gives the empty text or 0); on a value of the wrong type the
  // record keeps its defaults and *ok, when given, is set false.
  explicit ASTRO_DAY(const Json::Value& json, bool* ok = nullptr);
  QTV_ASTRO_RECORD(18011);
};

// A sign's fortune for one week.
struct ASTRO_WEEK : IAstroData {
  std::string sXZ_Note;
  int iYS_ZongH = 0;  // overall rating
  std::string sYS_ZongH;
  int iYS_AiQ_YES = 0;  // love, YES variant
  std::string sYS_AiQ_YES;
  int iYS_AiQ_NO = 0;  // love, NO variant
  std::string sYS_AiQ_NO;
  int iYS_JianK = 0;  // health
  std::string sYS_JianK;
  int iGongZ_XueY = 0;  // work and study
  std::string sGongZ_XueY;
  std::string sXZ_CaiS;    // wealth text of the sign
  std::string sCaiY_Note;  // note on wealth

  ASTRO_WEEK() = default;
  // Reads every key (a missing key gives the empty text or 0); on a value of the wrong type the
  // record keeps its defaults and *ok, when given, is set false.
  explicit ASTRO_WEEK(const Json::Value& json, bool* ok = nullptr);
  QTV_ASTRO_RECORD(18012);
};

// A sign's fortune for one month.
struct ASTRO_MONTH : IAstroData {
  int iYS_ZongH = 0;  // overall rating
  std::string sYS_ZongH;
  int iYS_AiQ = 0;  // love
  std::string sYS_AiQ;
  int iLC_TouZ = 0;  // investment
  std::string sLC_TouZ;
  std::string sXY_GuiR;  // lucky benefactor
  int iZS_JianK = 0;     // health index

  ASTRO_MONTH() = default;
  // Reads every key (a missing key gives the empty text or 0); on a value of the wrong type the
  // record keeps its defaults and *ok, when given, is set false.
  explicit ASTRO_MONTH(const Json::Value& json, bool* ok = nullptr);
  QTV_ASTRO_RECORD(18013);
};

// A sign's fortune for one year.
struct ASTRO_YEAR : IAstroData {
  std::string sXZ_Note;
  int iZS_ZongH = 0;  // overall index
  std::string sZS_ZongH;
  std::string sGongZ_XueY;  // work and study
  int iLC_JinQ = 0;         // money
  std::string sLC_JinQ;
  int iLianAi_HunY = 0;  // love and marriage
  std::string sLianAi_HunY;

  ASTRO_YEAR() = default;
  // Reads every key (a missing key gives the empty text or 0); on a value of the wrong type the
  // record keeps its defaults and *ok, when given, is set false.
  explicit ASTRO_YEAR(const Json::Value& json, bool* ok = nullptr);
  QTV_ASTRO_RECORD(18014);
};

// A fortune request; its JSON form is the request body of the fortune download.
struct ASTRO_QUERY : IAstroData {
  int AstroType = 0;
  int iafYear = 0;
  int iafMonth = 0;
  int iafDay = 0;
  int iYear = 0;
  int iMonth = 0;
  int iDay = 0;
  int iHour = 0;
  QTV_ASTRO_RECORD(18015);
};

// An angle as degrees, minutes and seconds.
struct XZ_DMS_VALUE : IAstroData {
  int iDNum = 0;
  int iFNum = 0;
  int iMNum = 0;
  QTV_ASTRO_RECORD(18030);
};

// A position within a sign.
struct XZ_SIGN_POS : IAstroData {
  std::string sAstroName;  // sign
  int iDNum = 0;           // degrees and minutes within the sign
  int iFNum = 0;
  QTV_ASTRO_RECORD(18031);
};

// A planet's position in minutes of arc.
struct XZ_STAR_FNUM : IAstroData {
  std::string sSeName;  // planet
  int iFNum = 0;
  QTV_ASTRO_RECORD(18032);
};

// A planet's sign, position and house.
struct XZ_STAR_POS : IAstroData {
  std::string sSeName;     // planet
  std::string sAstroName;  // sign
  int iDNum = 0;
  int iFNum = 0;
  int iZnGong = 0;  // house
  QTV_ASTRO_RECORD(18033);
};

// An aspect between two planets.
struct XZ_ASPECT : IAstroData {
  XZ_STAR_FNUM seXw1;
  XZ_STAR_FNUM seXw2;
  int iXwType = 0;  // aspect kind
  int iPower = 0;
  int iJxCls = 0;  // luck class
  QTV_ASTRO_RECORD(18034);
};

// The data a birth chart is computed from.
struct XZ_CHART_QUERY : IAstroData {
  std::string pepName;
  std::string sSex;
  DateInfo sDateInfo;
  XZ_DMS_VALUE sJdInfo;  // longitude
  XZ_DMS_VALUE sWdInfo;  // latitude
  int iTimeZone = 0;
  QTV_ASTRO_RECORD(18035);
};

// A birth chart: planets, signs, houses and aspects.
struct XZ_CHART : IAstroData {
  std::string pepName;
  std::string sSex;
  DateInfo sDateInfo;
  XZ_DMS_VALUE sJdInfo;
  XZ_DMS_VALUE sWdInfo;
  int iAscFNum = 0;  // ascendant, minutes of arc
  int iMcFNum = 0;   // midheaven, minutes of arc
  std::vector<int> vecStarGong;
  std::vector<int> vecZnGong;
  std::vector<XZ_STAR_FNUM> vecSeFNum;
  std::vector<XZ_ASPECT> vecXw;
  XZ_SIGN_POS sAscAstro;
  XZ_SIGN_POS sMcAstro;
  std::vector<XZ_SIGN_POS> vecStarGongAstro;
  std::vector<XZ_SIGN_POS> vecZnGongAstro;
  std::vector<XZ_STAR_POS> vecSeAstro;
  QTV_ASTRO_RECORD(18036);
};

// The ten texts of a saved fate-book result (the text columns of the people store's MsResult).
struct MS_RESULT_TEXT : IAstroData {
  std::string strZongL;
  std::string strQinY;
  std::string strHunY;
  std::string strShiY;
  std::string strJianK;
  std::string strCaiFu;
  std::string strLiuN;
  std::string strBz;
  std::string strZw;
  std::string strXm;
  QTV_ASTRO_RECORD(18040);
};
// An explanation keyed by two names. Its JSON keys depend on the list that holds it: house in
// sign (sGongName, sXingZuoName), planet in house (sGongName, sXingXingName), planet in sign
// (sXingZuoName, sXingXingName); the content is always sContent.
struct TripleText {
  std::string sFirstKey;
  std::string sSecondKey;
  std::string sContent;

  Json::Value ToJson(const char* firstKey, const char* secondKey) const;
};

// The explanation of an aspect between two planets.
struct AspectText {
  int iAngle = 0;
  std::string sXingXingNameA;
  std::string sXingXingNameB;
  std::string sContent;
  QTV_PLAIN_RECORD();
};

// Houses in signs.
struct XZDS_GWXZ_LIST : IAstroData {
  std::vector<TripleText> vecXzDsGwXz;
  QTV_ASTRO_RECORD(18020);
};

// Aspects.
struct XZDS_XXXW_LIST : IAstroData {
  std::vector<AspectText> vecXzDsXxXw;
  QTV_ASTRO_RECORD(18021);
};

// Planets in houses.
struct XZDS_XXGW_LIST : IAstroData {
  std::vector<TripleText> vecXzDsXxGw;
  QTV_ASTRO_RECORD(18022);
};

// Planets in signs.
struct XZDS_XXXZ_LIST : IAstroData {
  std::vector<TripleText> vecXzDsXxXz;
  QTV_ASTRO_RECORD(18023);
};
