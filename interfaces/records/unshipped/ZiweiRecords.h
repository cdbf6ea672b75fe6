#pragma once
// The purple-star (ziwei) records: a chart with its palaces and stars, readings of a star in a
// palace, love, marriage and compatibility readings, and flow-year readings.
// Code: core/records/unshipped/ZiweiRecords.cpp.
#include <array>
#include <string>
#include <vector>

#include "interfaces/records/DateInfo.h"
#include "interfaces/records/IAstroData.h"
#include "interfaces/records/NameRecords.h"

// One star of a palace with its state and transformations.
struct ZwPlateStar {
  std::string starName;
  std::string starStatus;
  std::string starChange;
  std::string gwChange;
  std::string dyChange;
  std::string liunChange;
  std::string liuyChange;
  std::string liurChange;
  QTV_PLAIN_RECORD();
};

// One palace of a chart.
struct ZwPlatePalace {
  std::string index;
  std::string twelvegong;
  std::string bodygong;
  std::string twelvegtg;
  std::vector<ZwPlateStar> zwstars;
  std::vector<ZwPlateStar> gxstars;
  std::vector<ZwPlateStar> yxstars;
  std::vector<ZwPlateStar> sxstars;
  std::vector<ZwPlateStar> rxstars;
  std::vector<ZwPlateStar> zxstars;
  ZwPlateStar jlkmstar;
  ZwPlateStar xzkmstar;
  ZwPlateStar tshstar;
  ZwPlateStar tsstar;
  std::string twelveshen;
  std::string twelveboshi;
  std::string liuniansstar;
  std::string liunianjstar;
  std::string dyyears;
  std::vector<std::string> dxyunstars;
  std::vector<std::string> liuniangxstars;
  std::vector<std::string> liuyuegxstars;
  std::vector<std::string> liurigxstars;
  std::vector<std::string> liunianzxstars;
  std::vector<std::string> liuyuezxstars;
  std::vector<std::string> liurizxstars;
  std::vector<std::string> liuniansxstars;
  std::vector<std::string> liuyuesxstars;
  std::vector<std::string> liurisxstars;
  QTV_PLAIN_RECORD();
};

// One person's ziwei chart.
struct ZwPlate : IAstroData {
  std::string username;
  std::string sexstate;
  std::string sex;
  std::string ndate;
  std::string gdate;
  std::string timeavgsub;
  std::string timeavgaddress;
  std::string jw;
  std::string begintime;
  std::string endtime;
  std::string fivex;
  std::string mgPos;
  std::string mingzhu;
  std::string shenzhu;
  std::string zndj;
  std::string sgPos;
  std::string zwPos;
  std::string tfPos;
  std::vector<ZwPlatePalace> AllPalace;
  std::string plateKind;
  std::string dyyear;
  std::string xyPalaceDz;
  std::string gzyear;
  std::string gzmonth;
  std::string gzday;
  std::string gzhour;
  QTV_ASTRO_RECORD(12000);
};

// One palace of a short chart.
struct ZwSimplePalace {
  std::string index;
  std::string twelvegong;
  std::string twelvegtg;
  std::vector<std::string> zwstars;  // written as objects {"starName": star}
  QTV_PLAIN_RECORD();
};

// A short chart.
struct ZwSimplePlate : IAstroData {
  std::string username;
  int iMgPos = 0;
  std::vector<ZwSimplePalace> vecPalaceList;  // not in the JSON form
  QTV_ASTRO_RECORD(12001);
};

// Four palaces with their stars.
struct ZwFourPalaceInfo : IAstroData {
  int iMgPos = 0;
  int iDz0 = 0;
  std::string sStar0;
  std::string sGong0;
  std::string sGoodStar0;
  std::string sBadStar0;
  int iDz1 = 0;
  std::string sStar1;
  std::string sGong1;
  std::string sGoodStar1;
  std::string sBadStar1;
  int iDz2 = 0;
  std::string sStar2;
  std::string sGong2;
  std::string sGoodStar2;
  std::string sBadStar2;
  int iDz3 = 0;
  std::string sStar3;
  std::string sGong3;
  std::string sGoodStar3;
  std::string sBadStar3;
  QTV_ASTRO_RECORD(12002);
};

// A ziwei query: a person's birth date and a date to read.
struct ZwQueryParam : IAstroData {
  int iType = 0;
  int iSimple = 0;
  DateInfo sPeoDateInfo;
  int iSex = 0;
  DateInfo sDateInfo;
  QTV_ASTRO_RECORD(12003);
};

// One reading of a star in a palace.
struct ZwPalaceRec {
  std::string sStarChange;                   // transformation asked for
  std::string sStarState;                    // star state asked for
  std::string sSex;                          // sex asked for
  std::string sPalaceDz;                     // the palace's earthly branch
  std::string sBirthdayTg;                   // stem of the birth year
  std::string sBornMonth;                    // birth month
  std::string sResultDetail;                 // the reading, then its verdict in square brackets
  std::string sResultCondtion;               // condition of the reading
  std::string sResultGood;                   // the verdict
  int iResultType = 0;                       // star-information number of the row
  std::vector<std::string> vecPalaceJxList;  // stars found for the row's palace condition
  std::vector<std::string> vecTgStarList;    // same-palace stars found
  std::vector<std::string> vecDgStarList;    // opposite-palace stars found
  std::vector<std::string> vecFoldStarList;  // flanking stars found; not in the JSON form
  std::vector<std::string> vecJhStarList1;   // joining stars found in the three joining palaces
  std::vector<std::string> vecJhStarList2;
  std::vector<std::string> vecJhStarList3;
  QTV_PLAIN_RECORD();
};

// The readings of one star.
struct ZwStarResult {
  std::string sTitle;
  std::string sStarName;
  std::vector<ZwPalaceRec> sResult;
  QTV_PLAIN_RECORD();
};

// The readings of one palace.
struct ZwPalaceResult : IAstroData {
  int iPalaceIdx = 0;
  std::array<int, 2> iXjPalaceIdx{};
  std::array<int, 3> iJhPalaceIdx{};
  std::string sPalaceName;
  std::vector<ZwStarResult> sResultList;
  QTV_ASTRO_RECORD(12004);
};

struct ZwPalaceResultList : IAstroData {
  std::vector<ZwPalaceResult> PalaceResultList;
  QTV_ASTRO_RECORD(12005);
};

// The portrait of a star.
struct ZwStarPeople {
  std::string sStarName;
  std::string sSummary;
  std::string sFeature;
  std::string sAstronomyName;
  std::string sGoodMean;
  std::string sBadMean;
  std::string sStory;
  QTV_PLAIN_RECORD();
};

struct ZwMainStarInfo : IAstroData {
  std::vector<std::string> vecMainStarName;
  int iStarScore = 0;
  int iStarNum = 0;
  QTV_ASTRO_RECORD(12006);
};

struct ZwMainStarList : IAstroData {
  std::vector<ZwMainStarInfo> vecMainStarInfo;
  QTV_ASTRO_RECORD(12007);
};

struct ZwMainStarResult : IAstroData {
  ZwMainStarInfo mainStarInfo;
  std::vector<ZwStarPeople> vecMainStarResult;
  QTV_ASTRO_RECORD(12008);
};

struct ZwLoveValue {
  std::vector<int> vecFlowLoveTime;
  std::vector<int> vecFlowLoveValue;
  QTV_PLAIN_RECORD();
};

struct ZwBestMarryYear {
  std::vector<int> vecBestMarryYear;
  std::vector<int> vecBestMarryValue;
  QTV_PLAIN_RECORD();
};

struct ZwMarryQuality {
  std::string sMarryGrade;
  std::string sMarryExp;
  QTV_PLAIN_RECORD();
};

// One romance pattern.
struct ZwTaoHuaGeJu {
  std::string sTaoHuaGeJuName;  // the pattern's name
  std::string sTaoHuaGeJuExp;   // its explanation
  QTV_PLAIN_RECORD();
};

struct ZwTaoHuaExp {
  std::string sTaoHuaValueTitle;
  std::string sTaoHuaValueExp;
  std::vector<ZwTaoHuaGeJu> vecTaoHuaTileExp;
  std::string sTaoHuaFuQiTitle;
  std::string sTaoHuaFuQiExp;
  QTV_PLAIN_RECORD();
};

// The love reading of a star.
struct ZwLoveStarInfo {
  std::string sStarName;  // the heading
  std::string sStarExp;   // the star's summary
  std::string sLoveExp;
  std::string sSuggestion;
  std::string sMateExp;
  std::string sStarLightExp;  // the reading for the star's brightness
  std::string sJiXiong;       // power value of the star in its state
  QTV_PLAIN_RECORD();
};

struct ZwTqsaInfo {
  std::vector<ZwLoveStarInfo> vecLoveTQSAInfo;
  QTV_PLAIN_RECORD();
};

struct ZwLoveGridStar {
  std::string sStarName;
  std::string sStarMeans;
  std::string sFitMeans;
  QTV_PLAIN_RECORD();
};

struct ZwLoveGridInfo {
  std::string sDiZhiInfo;
  std::string sBeginEndTimeInfo;
  std::vector<ZwLoveGridStar> vecLoveSGInfo;
  QTV_PLAIN_RECORD();
};

// A love reading.
struct ZwLoveResult : IAstroData {
  ZwLoveValue zwLoveValue;
  ZwLoveGridInfo zwStarGridInfo;
  ZwTqsaInfo zwTQSAInfo;
  ZwTaoHuaExp zwTaoHuaExp;
  ZwMarryQuality zwMarryQua;
  QTV_ASTRO_RECORD(12009);
};

// A marriage reading.
struct ZwMarryResult : IAstroData {
  ZwLoveGridInfo zwStarGridInfo;
  ZwTqsaInfo zwTQSAInfo;
  ZwTaoHuaExp zwTaoHuaExp;
  ZwMarryQuality zwMarryQua;
  ZwBestMarryYear zwBestMarryYear;
  QTV_ASTRO_RECORD(12010);
};

struct ZwMarryBaseInfo {
  std::string sBirthInfo;
  std::string sSex;
  std::string sName;
  std::string sMgStar;
  std::string sFqgStar;
  std::string sLoveGD;
  std::string sFavorite;
  std::string sLoveSuggestion;
  QTV_PLAIN_RECORD();
};

struct ZwMateMarryInfo {
  std::string sHHTitle;
  int iMarryValue = 0;
  ZwMarryBaseInfo zwHhMdBaseInfo;
  std::string sFitGrade;
  std::string sMarryRemark;
  QTV_PLAIN_RECORD();
};

// A compatibility reading.
struct ZwHeHunResult : IAstroData {
  ZwMarryBaseInfo zwMyMarryInfo;
  std::vector<ZwMateMarryInfo> vecZwMatesMarryInfo;
  QTV_ASTRO_RECORD(12011);
};

// A flow year's value and verdict per palace, in the order of the palace names.
struct ZwFlowPalaceJx {
  std::string sTitle;
  int iFlowMingGValue = 0;
  int iFlowFuMuGValue = 0;
  int iFlowFuDeGValue = 0;
  int iFlowTianZaiGValue = 0;
  int iFlowGuanLuGValue = 0;
  int iFlowPuYiGValue = 0;
  int iFlowQianYiGValue = 0;
  int iFlowJiErGValue = 0;
  int iFlowCaiBoGValue = 0;
  int iFlowZiNvGValue = 0;
  int iFlowFuQiGValue = 0;
  int iFlowXiongDiGValue = 0;
  std::string sFlowMingGJiXiong;
  std::string sFlowFuMuGJiXiong;
  std::string sFlowFuDeGJiXiong;
  std::string sFlowTianZaiGJiXiong;
  std::string sFlowGuanLuGJiXiong;
  std::string sFlowPuYiGJiXiong;
  std::string sFlowQianYiGJiXiong;
  std::string sFlowJiErGJiXiong;
  std::string sFlowCaiBoGJiXiong;
  std::string sFlowZiNvGJiXiong;
  std::string sFlowFuQiGJiXiong;
  std::string sFlowXiongDiGJiXiong;
  QTV_PLAIN_RECORD();
};

// A flow year's value per palace.
struct ZwFlowPalaceValue : IAstroData {
  int iFlowMingGValue = 0;
  int iFlowFuMuGValue = 0;
  int iFlowFuDeGValue = 0;
  int iFlowTianZaiGValue = 0;
  int iFlowGuanLuGValue = 0;
  int iFlowPuYiGValue = 0;
  int iFlowQianYiGValue = 0;
  int iFlowJiErGValue = 0;
  int iFlowCaiBoGValue = 0;
  int iFlowZiNvGValue = 0;
  int iFlowFuQiGValue = 0;
  int iFlowXiongDiGValue = 0;
  QTV_ASTRO_RECORD(12012);
};

struct ZwFlowValueList : IAstroData {
  int iErrType = 0;
  std::vector<ZwFlowPalaceValue> vecJxValue;
  QTV_ASTRO_RECORD(12013);
};

struct ZwSmallJxInfo {
  std::string sTitle;
  std::vector<int> vecSmallJxValue;
  std::vector<std::string> vecSmallJxInfo;
  std::vector<std::string> vecSmallJxTitle;
  QTV_PLAIN_RECORD();
};

struct ZwStarGridMean {
  std::string sStarGood;
  std::string sStarBad;
  std::string sStarChange;
  std::string sStarGridMean;
  QTV_PLAIN_RECORD();
};

struct ZwStarGridExp {
  std::string sMainStar;
  std::string sStarGridMean;
  std::vector<TITLE_EXP> sTitleExp;
  QTV_PLAIN_RECORD();
};

struct ZwGeJuExp {
  std::vector<TITLE_EXP> sGeJuGood;
  std::vector<TITLE_EXP> sGeJuBad;
  std::string sGeJuStarExp;
  QTV_PLAIN_RECORD();
};

struct ZwTitleExpList {
  std::string sTitle;
  std::vector<TITLE_EXP> sExplain;
  QTV_PLAIN_RECORD();
};

// A flow-year reading.
struct ZwFlowYearResult : IAstroData {
  std::string sMainTitle;
  std::string sGLTimeTitle;
  ZwFlowPalaceJx sPalaceJXInfo;
  ZwSmallJxInfo sChildJXInfo;
  ZwStarGridMean sStarGridInfo;
  ZwStarGridExp sStarGridExp;
  ZwGeJuExp sGeJuExp;
  ZwTitleExpList sFlowStarExp;
  QTV_ASTRO_RECORD(12014);
};
