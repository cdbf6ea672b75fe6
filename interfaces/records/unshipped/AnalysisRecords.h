#pragma once
// Results and queries of the fortune-telling side: wealth and career analyses, lucky numbers and
// colours, character and fate-pattern readings, period readings, marriage and compatibility
// readings, and the small parameter records of such requests.
// Code: core/records/unshipped/AnalysisRecords.cpp.
#include <string>
#include <vector>

#include "interfaces/records/DateInfo.h"
#include "interfaces/records/IAstroData.h"
#include "interfaces/records/PeopleInfo.h"
#include "interfaces/records/PillarInfo.h"
#include "interfaces/records/unshipped/AnyAstroData.h"

// The cooperation and money-seeking advice of a wealth analysis.
struct CAIFU_COOPERATE : IAstroData {
  std::string sCooperateFromBiJie;
  std::string sShengXiaoGood;
  std::string sShengXiaoBad;
  std::string sMonthBad;
  std::string sMonthGood;
  std::string sQiuCaiSuggest;
  std::string sQiuCaiPossion;
  std::string sLuckyColor;
  QTV_ASTRO_RECORD(11001);
};

// A wealth analysis.
struct CAIFU_ANALYSIS : IAstroData {
  std::string sBzCaifuInfo;
  std::string sZwCaifuInfo;
  std::string sZwCBGExp;
  std::vector<std::string> vecSiZhu;
  std::string sZiWeiMainStar;
  int iRichValue = 0;
  int iGetMoneyPower = 0;
  std::string sRichValueExp;
  std::string sCaifuAttitude;
  std::string sCaifuType;
  std::vector<int> vecUserCFValue;
  int iCurveBeginYear = 0;
  std::vector<int> vecTrapForMoney;
  CAIFU_COOPERATE sEarnAndCoop;
  std::vector<double> vecShiShenPower;
  QTV_ASTRO_RECORD(11000);
};

// A career analysis.
struct CAREER_ANALYSIS : IAstroData {
  std::string sBestCareerType;
  std::string sBestWork;
  std::string sBestWordReason;
  std::string sBetterWork;
  std::string sBetterWorkReason;
  std::vector<std::string> vecSiZhu;
  std::string sZiWeiMainStar;
  std::string sWorkQianZhi;
  std::vector<int> vecWorkBestYear;
  std::vector<int> vecWorkWorstYear;
  std::string sZhuYiShiXiang;
  std::string sShiYeZongPing;
  std::vector<double> vecShiShenPower;
  QTV_ASTRO_RECORD(11002);
};

// Lucky number, colour and position of a star.
struct LUCKY_STAR_INFO : IAstroData {
  int nStarNumber = 0;
  int iKyType = 0;
  std::string sLuckyNumber;
  std::string sLuckyColor;
  std::string sLuckyPosition;
  std::string sExplain;
  QTV_ASTRO_RECORD(11003);
};

// Lucky number, colour and position.
struct LUCKY_INFO : IAstroData {
  int iKyType = 0;
  std::string sLuckyNumber;
  std::string sLuckyColor;
  std::string sLuckyPosition;
  QTV_ASTRO_RECORD(11004);
};

// One character reading.
struct NATURE_ANALYSE {
  std::string sMerit;
  std::string sWeak;
  std::string sAdvice;
  QTV_PLAIN_RECORD();
};

// Character scores.
struct NATURE_SCORE {
  int iWitScore = 0;
  int iJustScore = 0;
  int iKindScore = 0;
  int iSteadyScore = 0;
  int iContactScore = 0;
  QTV_PLAIN_RECORD();
};

// A character and fate reading.
struct NATURE_FATE_RESULT : IAstroData {
  NATURE_ANALYSE strMainResult;
  NATURE_SCORE strNatureScore;
  std::string sZwFateInfo;
  std::string sBzFateInfo;
  QTV_ASTRO_RECORD(11005);
};

// One score per element.
struct WUXING_SCORE {
  int iShuiScore = 0;  // water
  int iMuScore = 0;    // wood
  int iHuoScore = 0;   // fire
  int iTuScore = 0;    // earth
  int iJinScore = 0;   // metal
  QTV_PLAIN_RECORD();
};

// A palace's branch and its stars (the criteria of a simple result query).
struct PALACE_STARS {
  std::string sPalaceDz;  // the palace's earthly branch
  std::vector<std::string> vecStarName;
  std::string sBzInfo;
  QTV_PLAIN_RECORD();
};

// The fate pattern of a chart.
struct MINGGE_RESULT : IAstroData {
  PALACE_STARS strFateCd;
  WUXING_SCORE strWxScore;
  std::vector<std::string> vecMingG;
  std::vector<std::string> vecJiaMingG;
  bool bMiaoWang = false;
  QTV_ASTRO_RECORD(11006);
};

// The fate of the eight characters and the star of the ziwei chart.
struct FATE_STAR_INFO {
  std::string sBzFate;
  std::string sBzFateExp;
  std::string sZwStar;
  std::string sZwStarExp;
  QTV_PLAIN_RECORD();
};

// One verdict on a stem-branch combination.
struct STEM_BRANCH_RESULT {
  std::string sResult;
  std::string sType;
  std::string sJiXiong;
  QTV_PLAIN_RECORD();
};

// A reading by eight characters or by ziwei.
struct BZZW_TYPE_RESULT : IAstroData {
  std::string sBzOrZwType;
  int MVYS_TYPE = 0;
  std::string sResult;
  std::vector<STEM_BRANCH_RESULT> zwstars;
  QTV_ASTRO_RECORD(11007);
};

// One sub-period of a period reading.
struct DATE_TITLE_VALUE {
  std::string sDateTile;
  std::string sDateTileExp;
  int iJxValue = 0;
  QTV_PLAIN_RECORD();
};

// A period reading with its sub-periods.
struct TIME_FATE_INFO : IAstroData {
  std::string sTimeTitle;
  FATE_STAR_INFO mvFateInfo;
  std::vector<DATE_TITLE_VALUE> vecChildJxValue;
  AnyAstroData palaceValue;  // any IAstroData record
  QTV_ASTRO_RECORD(11008);
};

// A period reading with its sub-periods and explanations.
struct TIME_FATE_DETAIL : IAstroData {
  std::string sTimeTitle;
  FATE_STAR_INFO mvFateInfo;
  std::vector<DATE_TITLE_VALUE> vecChildJxValue;
  std::vector<AnyAstroData> vecYunShiExp;  // any IAstroData records
  AnyAstroData palaceValue;                // any IAstroData record
  QTV_ASTRO_RECORD(11009);
};

// A fortune result and its explanation.
struct YUNSHI_RESULT_PAIR : IAstroData {
  AnyAstroData ysInfoResult;  // any IAstroData records
  AnyAstroData ysExpResult;
  QTV_ASTRO_RECORD(11010);
};

// One peach-blossom (romance) sign.
struct TAOHUA_ITEM {
  std::string sTaoHua;
  int iNum = 0;
  std::string sMean;
  QTV_PLAIN_RECORD();
};

// Peach-blossom years.
struct TAOHUA_YEARS {
  std::vector<int> veciYear;
  std::vector<std::string> vecsTaoHua;
  QTV_PLAIN_RECORD();
};

// A marriage reading.
struct MARRIAGE_ANALYSIS : IAstroData {
  std::string lagResult;
  std::vector<TAOHUA_ITEM> vecMingJuTaoHua;
  std::vector<TAOHUA_YEARS> vecXingYunTaoHua;
  std::string sXiangPei;
  std::string sBuHe;
  std::string sPeiOuSrc;
  std::string sPeiOuPos;
  std::string sPeiOulooks;
  std::string sPeiOuRel;
  std::string sSynAna;
  std::string sMarryTime;
  std::vector<int> veciMarryWang;
  std::vector<int> veciMarryRuo;
  std::string sMainStar;
  std::string sFuQiStar;
  std::vector<PillarInfo> vecZhu;
  QTV_ASTRO_RECORD(11011);
};

// One person of a compatibility reading.
struct HEHUN_PERSON {
  std::vector<PillarInfo> vecZhu;
  std::string sShengXiao;
  std::vector<std::string> vecsSxXiangHe;
  std::vector<std::string> vecsSxXiangKe;
  std::vector<std::string> vecsWwx;
  std::vector<std::string> vecsQwx;
  int iBronYear = 0;
  int iBronMonth = 0;
  int iBronDay = 0;
  int iBronHour = 0;
  std::string sSex;
  std::string sName;
  std::string sCharA;
  std::string sCharB;
  QTV_PLAIN_RECORD();
};

// A compatibility reading of one person against candidates.
struct HEHUN_RESULT : IAstroData {
  HEHUN_PERSON mingZhuInfo;
  std::vector<HEHUN_PERSON> vecHeHunInfo;
  std::vector<int> veciSxStar;
  std::vector<std::string> vecsSxPy;
  std::vector<std::string> vecsYsDis;
  std::vector<std::string> vecsYsPy;
  std::vector<int> veciYsStar;
  std::vector<std::string> vecsAgeDis;
  std::vector<std::string> vecsAgePy;
  std::vector<int> veciAgeStar;
  std::vector<int> veciXgStar;
  std::vector<std::string> vecsXgPy;
  std::vector<int> veciSum;
  std::vector<std::string> vecsSummarize;
  QTV_ASTRO_RECORD(11012);
};

// A person and a date.
struct PEP_DATE : IAstroData {
  PeopleInfo pepInfo;
  DateInfo dateInfo;
  QTV_ASTRO_RECORD(11013);
};

// A person, a date and a number of days.
struct PEP_DATE_DAYS : IAstroData {
  PeopleInfo pepInfo;
  DateInfo dateInfo;
  int iCountDays = 0;
  int zva_value = 0;
  QTV_ASTRO_RECORD(11014);
};

// A sex and two dates.
struct PEP_QUERY_DATES : IAstroData {
  int iSex = 0;
  DateInfo datePep;
  DateInfo dateQue;
  QTV_ASTRO_RECORD(11015);
};

// The base texts of a zodiac sign.
struct XINGZUO_BASE_INFO : IAstroData {
  std::string strXingZuo;
  std::string strAttribute;
  std::string strShouHu;
  std::string strZwZx;
  std::string strZwRw;
  std::string strDaBiao;
  std::string strBirth;
  QTV_ASTRO_RECORD(11016);
};

struct XINGZUO_NAME_PARAM : IAstroData {
  std::string sXingZuoName;
  QTV_ASTRO_RECORD(11017);
};

struct SHENGXIAO_NAME_PARAM : IAstroData {
  std::string sShengXiaoName;
  QTV_ASTRO_RECORD(11018);
};

struct COUPLE_INFO_PARAM : IAstroData {
  std::string strMenInfoA;
  std::string strWomInfoB;
  QTV_ASTRO_RECORD(11019);
};

struct INFO_TEXT_PARAM : IAstroData {
  std::string strInfo;
  QTV_ASTRO_RECORD(11020);
};

struct TEL_FORTUNE_RESULT : IAstroData {
  std::string strPctemp;
  std::string strTelResult;
  QTV_ASTRO_RECORD(11021);
};

struct TWELVE_JIXIONG : IAstroData {
  std::vector<std::string> vec12JiXiong;
  QTV_ASTRO_RECORD(11022);
};

// A taboo check over a date range.
struct TABOO_CHECK_QUERY : IAstroData {
  DateInfo glDateBegin;
  DateInfo glDateEnd;
  int iCheckTypeId = 0;
  QTV_ASTRO_RECORD(11023);
};

// The verdict of a taboo check.
struct TABOO_CHECK_RESULT : IAstroData {
  DateInfo checkDate;  // the day checked; not in the JSON form
  bool iCheckTypeId = false;
  std::vector<std::string> vecReason;
  QTV_ASTRO_RECORD(11024);
};

struct TABOO_CHECK_RESULT_LIST : IAstroData {
  std::vector<TABOO_CHECK_RESULT> vecTabooCheckRes;
  QTV_ASTRO_RECORD(11025);
};

// A search for appropriate (or avoided) days.
struct YIJI_DAY_QUERY : IAstroData {
  DateInfo beginDate;
  DateInfo endDate;
  bool bAppropriate = false;
  std::string sContent;
  QTV_ASTRO_RECORD(11026);
};
