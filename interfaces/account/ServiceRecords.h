#pragma once
// Records exchanged through the service client's two faces (data sync, name tests, feedback,
// location). Texts are UTF-8.
#include <string>
#include <vector>

namespace account {

struct ServiceUserInfo {
  std::string sUserName;
  std::string sLoginID;
  std::string sSex;
  std::string sCountry;
  std::string sProvince;
  std::string sCity;
  std::string sProvince1;
  std::string sPlusCity1;
  std::string sProvince2;
  std::string sPlusCity2;
  std::string sTelephone;
  std::string sEmail;
  int iGlYear = 0;
  int iGlMon = 0;
  int iGlDay = 0;
  int iGlHour = 0;
  std::string sHeadPor;
  int iDataOpt = 0;  // caller's bookkeeping, sent unchanged
};

struct RemindInfo {
  int iSubjectType = 0;
  int iRemindType = 0;
  int iEmailRemind = 0;
  int iTeleRemind = 0;
  int iDataOpt = 0;
};

struct RemindDateInfo {
  int iAutoCode = 0;
  int iSubjectType = 0;
  int iEarlyType = 0;
  int iEmailRemind = 0;
  int iTeleRemind = 0;
  std::string sTitle;
  std::string sSex;
  std::string sRelation;
  int iGlYear = 0;
  int iGlMon = 0;
  int iGlDay = 0;
  int iEarlyDay = 0;
  int iToNowDays = 0;
};

struct RemindDateInfoOpt : RemindDateInfo {
  int iDataOpt = 0;
};

struct NameTestParam {
  std::string sFamilyName;
  std::string sSecondName;
  std::string sSex;
  std::string sOption;  // "all" is sent as the empty text
};

struct NameTestResult {
  std::string sXgResult;
  std::string sSyResult;
  std::string sHyResult;
  std::string sJkResult;
  std::string sTdResult;
};

struct CoupleNameParam {
  std::string sManXin;
  std::string sManMing;
  std::string sWomanXin;
  std::string sWomanMing;
};

struct CoupleNameResult {
  int xgnum = 0;
  int yfnum = 0;
  int qdnum = 0;
  int zsnum = 0;
  std::string manxg, womanxg, manyf, womanyf, manfd, womanfd, manwt, womanwt, manjy, womanjy;
  std::string zsstr;
};

struct FeedbackReplyInfo {
  std::string content;
  std::string dateTime;
};

struct FeedbackInfo {
  std::string userName;
  std::string content;
  std::string submitTime;
  std::vector<FeedbackReplyInfo> replies;
};

struct FeedbackListInfo {
  int code = 0;
  std::string msg;
  std::vector<FeedbackInfo> entries;
};

struct IpLocationInfo {
  std::string address;
  int status = 0;
  std::string contentAddress;
  std::string city;
  std::string district;
  int cityCode = 0;
  std::string province;
  std::string street;
  std::string streetNumber;
  std::string x;
  std::string y;
};

}  // namespace account
