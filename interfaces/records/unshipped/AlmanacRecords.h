#pragma once
// Rows of the custom result database: a day's appropriate and avoided activities and its other
// almanac texts, activity names, spirits and activities, the taboo-check switches, wedding
// taboos, sign and animal fortunes, sign-pair matches and dream interpretations.
// Code: core/records/unshipped/AlmanacRecords.cpp.
#include <string>
#include <vector>

#include "interfaces/records/IAstroData.h"

// An activity's traditional name and its modern wording.
struct ZMT_COMUSENAME {
  virtual ~ZMT_COMUSENAME() = default;
  std::string sDetailOriginalName;
  std::string sDetailModernName;
  QTV_PLAIN_RECORD();
};

struct COMUSENAME_LIST : IAstroData {
  std::vector<ZMT_COMUSENAME> vecComUseName;
  QTV_ASTRO_RECORD(13000);
};

struct DETAIL_ORGNAME_LIST : IAstroData {
  std::vector<std::string> vecDetailOrgName;  // traditional activity names
  QTV_ASTRO_RECORD(13001);
};

// A dream and its interpretation.
struct ZHOUGONG {
  virtual ~ZHOUGONG() = default;
  std::string sSort;  // category of the dream
  std::string sDream;
  std::string sResult;
  QTV_PLAIN_RECORD();
};

struct ZHOUGONG_LIST : IAstroData {
  std::vector<ZHOUGONG> vecZhouGong;
  QTV_ASTRO_RECORD(13002);
};

// What a spirit favours and forbids.
struct SHENSHA_TO_YJ : IAstroData {
  std::string sShenShaName;
  std::string sYiContent;
  std::string sJiContent;
  std::string sJx;
  std::string sShenShaExplain;
  QTV_ASTRO_RECORD(13003);
};

// The spirits of an activity.
struct YJ_TO_SHENSHA : IAstroData {
  std::string sYiJiOld;
  std::string sYiJiNew;
  std::string sJiContent;
  std::string sXiongContent;
  std::string sYiJiExplain;
  QTV_ASTRO_RECORD(13004);
};

// The switches of the taboo check: ten wedding taboos, six, twelve day officers, six others.
struct TABOO_CHECK_CONFIG : IAstroData {
  int iYxj_jxzr = 0;
  int iYxj_zyxx = 0;
  int iYxj_ssr = 0;
  int iYxj_xhsr = 0;
  int iYxj_dh = 0;
  int iYxj_pms = 0;
  int iYxj_gjr = 0;
  int iYxj_wwr = 0;
  int iYxj_cs = 0;
  int iYxj_cfj = 0;
  int iXph_sx = 0;
  int iXph_sh = 0;
  int iXph_sp = 0;
  int iXph_yx = 0;
  int iXph_yh = 0;
  int iXph_yp = 0;
  int iJc_jian = 0;
  int iJc_chu = 0;
  int iJc_man = 0;
  int iJc_ping = 0;
  int iJc_ding = 0;
  int iJc_zhi = 0;
  int iJc_po = 0;
  int iJc_wei = 0;
  int iJc_cheng = 0;
  int iJc_shou = 0;
  int iJc_kai = 0;
  int iJc_bi = 0;
  int iOther_sili = 0;
  int iOther_sijue = 0;
  int iOther_sifei = 0;
  int iOther_ygjr = 0;
  int iOther_jsqs = 0;
  int iOther_seds = 0;
  QTV_ASTRO_RECORD(13005);
};

// The wedding taboos of a day: 0 when the day is inauspicious for that taboo, else 1.
struct WEDDING_TABOO_FLAGS {
  int iJiuXingZhiRi = 0;
  int iZhuYueXiongXing = 0;
  int iShouSiRi = 0;
  int iXiaoHongSha = 0;
  int iDaHao = 0;
  int iPiMaSha = 0;
  int iGouJiaoRi = 0;
  int iWangWangRi = 0;
  int iChongSang = 0;
  int iChongFuJiHunYin = 0;
};

// A sign's fortune for a period.
struct XINGZUO_YUNSHI : IAstroData {
  std::string sXingZuoName;
  std::string sCorrespondTime;
  std::string sYunShiOne;
  std::string sYunShiTwo;
  std::string sYunShiThree;
  QTV_ASTRO_RECORD(13006);
};

// A sign's fortune for the current month.
struct XINGZUO_MONTH_YUNSHI : IAstroData {
  std::string sXingZuoName;
  std::string sVantage;
  std::string sWeak;
  std::string sGuiRenFangWei;
  std::string sKaiYunWuPin;
  std::string sXiuXianJieYa;
  int iZongYunIndex = 0;
  std::string sYunShi;
  int iLoveIndex = 0;
  std::string sSingleLove;
  std::string sDoubleLove;
  int iCareerIndex = 0;
  std::string sWorker;
  std::string sStudentGroup;
  int iInvestMoneyIndex = 0;
  std::string sInvestMoney;
  QTV_ASTRO_RECORD(13007);
};

// A sign's fortune for a year.
struct XINGZUO_YEAR_YUNSHI : IAstroData {
  int iYunShiValue = 0;
  std::string sXingZuoName;
  std::string sGongLiTime;
  std::string sXingZuoHistory;
  std::string sXingZuoTeDian;
  std::string sZongTiYunShi;
  std::string sCareerExpA;
  std::string sCareerExpB;
  std::string sCareerExpC;
  std::string sLoveSingle;
  std::string sLoveDouble;
  std::string sRenJiGuanXi;
  std::string sJianKang;
  std::string sTouZiLiCai;
  QTV_ASTRO_RECORD(13008);
};

// An animal's fortune for a year.
struct SHENGXIAO_YUNSHI : IAstroData {
  std::string sShengXiaoName;
  std::string sBornYear;
  std::string sAssertion;
  std::string sSummary;
  std::string sWealth;
  std::string sCareer;
  std::string sLove;
  std::string sHealth;
  std::string sChangeDestinyWay;
  std::string sBornYearYunShi;                  // the readings of the birth years, joined
  std::vector<std::string> vecSxLiuNianYunShi;  // one text per lunar month
  QTV_ASTRO_RECORD(13009);
};

// The match of two signs.
struct CONS_MATCH_LEVEL : IAstroData {
  int nLevel = 0;  // the match score folded into a level 1 to 5
  std::string strExplain;
  std::string strAttention;
  std::string strA;  // the two signs as asked
  std::string strB;
  QTV_ASTRO_RECORD(13010);
};

// The activities appropriate and to avoid on a day.
struct DAY_YIJI : IAstroData {
  std::string sCrash;  // the day's clash
  std::string sAppropriate;
  std::string sQuit;
  QTV_ASTRO_RECORD(13011);
};

// Five direction texts of a day.
struct GOD_DIRECTIONS : IAstroData {
  std::string sXsFw;
  std::string sFsFw;
  std::string sCsFw;
  std::string sNanGrFw;
  std::string sNvGrFw;
  QTV_ASTRO_RECORD(13012);
};

// The almanac texts of a day.
struct ALMANAC_DAY : IAstroData {
  std::string sDateInfo;
  std::string sScExp;
  std::string sCrash;
  std::string sJsYqExp;  // favourable spirits
  std::string sAppropriate;
  std::string sXsYqExp;  // unfavourable spirits
  std::string sQuit;
  std::string sTsFwExp;  // fetus spirit
  std::string sPzBjExp;
  std::string sSrXzName;
  std::string sSrXzExp;
  std::string solarDate;
  std::string sNaYin;  // the day's na-yin name
  std::string sSingle;
  std::string sJianChu;  // the day officer
  GOD_DIRECTIONS jsPosition;
  QTV_ASTRO_RECORD(13013);
};
