// Data sync: the two generic requests and the typed operations over them.
#include <map>

#include "app/account/DivClient.h"
#include "app/account/JsonRead.h"
#include "interfaces/records/ConstellationRecords.h"
#include "platform/core/Guid.h"
#include "platform/json/JsonText.h"

namespace {

struct Operation {
  const char* option;
  const char* version;
};

const std::map<int, Operation>& Downloads() {
  static const std::map<int, Operation> table = {
      {100, {"ZukDl_AtRdUserInfo", "1.0"}},          {101, {"ZukDl_AtRdRcdDataList", "1.0"}},
      {102, {"ZukDl_AtRdDtRcdDataList", "1.0"}},     {103, {"ZukDl_PepList", "1.1"}},
      {105, {"ZukDl_AstroFortuneDayInfo", "1.0"}},   {106, {"ZukDl_AstroFortuneWeekInfo", "1.0"}},
      {107, {"ZukDl_AstroFortuneMonthInfo", "1.0"}}, {108, {"ZukDl_AstroFortuneYearInfo", "1.0"}}};
  return table;
}

const std::map<int, Operation>& Uploads() {
  static const std::map<int, Operation> table = {{200, {"ZukUl_AtRdUserInfo", "3001"}},
                                                 {201, {"ZukUl_AtRdRcdDataList", "1.0"}},
                                                 {202, {"ZukUl_AtRdDtRcdDataList", "1.0"}},
                                                 {203, {"ZukUl_PepList", "2.0"}},
                                                 {204, {"ZukUl_AtRdUserInfo", "1.0"}}};
  return table;
}

Json::Value UserInfoJson(const account::ServiceUserInfo& u, const char* cityKey) {
  Json::Value o(Json::objectValue);
  o["m_sUserName"] = u.sUserName;
  o["m_sLoginID"] = u.sLoginID;
  o["m_sSex"] = u.sSex;
  o["m_sCountry"] = u.sCountry;
  o["m_sProvince"] = u.sProvince;
  o[cityKey] = u.sCity;
  o["m_sProvince1"] = u.sProvince1;
  o["m_sPlusCity1"] = u.sPlusCity1;
  o["m_sProvince2"] = u.sProvince2;
  o["m_sPlusCity2"] = u.sPlusCity2;
  o["m_sTelephone"] = u.sTelephone;
  o["m_sEmail"] = u.sEmail;
  o["m_iGlYear"] = u.iGlYear;
  o["m_iGlMon"] = u.iGlMon;
  o["m_iGlDay"] = u.iGlDay;
  o["m_iGlHour"] = u.iGlHour;
  o["sHeadPor"] = u.sHeadPor;
  o["iDataOpt"] = u.iDataOpt;
  return o;
}

Json::Value PersonJson(const PepInfoComm& p) {
  Json::Value o(Json::objectValue);
  o["dGuid"] = platform::GuidToText(p.dGuid);
  o["sPersonName"] = p.sPersonName;
  o["sPersonTitle"] = p.sPersonTitle;
  o["sSex"] = p.sSex;
  o["sBirthplace"] = p.sBirthplace;
  o["sTimeZone"] = p.sTimeZone;
  o["sWdZone"] = p.sWdZone;
  o["sLlHour"] = p.sLlHour;
  o["sSaveUserInput"] = p.sSaveUserInput;
  o["sHeadPor"] = p.sHeadPor;
  o["iTimeZone"] = p.iTimeZone;
  o["iLongitude"] = p.iLongitude;
  o["iLongitude_ex"] = p.iLongitude_ex;
  o["iLatitude"] = p.iLatitude;
  o["iLatitude_ex"] = p.iLatitude_ex;
  o["iDifRealTime"] = p.iDifRealTime;
  o["iYear"] = p.iYear;
  o["iMonth"] = p.iMonth;
  o["iDay"] = p.iDay;
  o["iHour"] = p.iHour;
  o["iMinute"] = p.iMinute;
  o["iLlYear"] = p.iLlYear;
  o["iLlMonth"] = p.iLlMonth;
  o["iLlDay"] = p.iLlDay;
  o["iGroupId"] = p.iGroupId;
  o["iDelFlag"] = p.iDelFlag;
  o["iVersion"] = p.iVersion;
  o["bLeap"] = p.bLeap;
  o["bIsHost"] = p.bIsHost;
  o["iVerType"] = 0;
  return o;
}

PepInfoComm PersonFromJson(const Json::Value& o) {
  using namespace account::json;
  PepInfoComm p;
  p.dGuid = platform::TextToGuid(Text(o, "dGuid"));
  p.sPersonName = Text(o, "sPersonName");
  p.sPersonTitle = Text(o, "sPersonTitle");
  p.sSex = Text(o, "sSex");
  p.sBirthplace = Text(o, "sBirthplace");
  p.sTimeZone = Text(o, "sTimeZone");
  p.sWdZone = Text(o, "sWdZone");
  p.sLlHour = Text(o, "sLlHour");
  p.sSaveUserInput = Text(o, "sSaveUserInput");
  p.sHeadPor = Text(o, "sHeadPor");
  p.iTimeZone = Int(o, "iTimeZone");
  p.iLongitude = Int(o, "iLongitude");
  p.iLongitude_ex = Int(o, "iLongitude_ex");
  p.iLatitude = Int(o, "iLatitude");
  p.iLatitude_ex = Int(o, "iLatitude_ex");
  p.iDifRealTime = Int(o, "iDifRealTime");
  p.iYear = Int(o, "iYear");
  p.iMonth = Int(o, "iMonth");
  p.iDay = Int(o, "iDay");
  p.iHour = Int(o, "iHour");
  p.iMinute = Int(o, "iMinute");
  p.iLlYear = Int(o, "iLlYear");
  p.iLlMonth = Int(o, "iLlMonth");
  p.iLlDay = Int(o, "iLlDay");
  p.iGroupId = Int(o, "iGroupId");
  p.iDelFlag = Int(o, "iDelFlag");
  p.iVersion = Int(o, "iVersion");
  p.bLeap = Flag(o, "bLeap");
  p.bIsHost = Flag(o, "bIsHost");
  p.iVerType = Flag(o, "iVerType");
  return p;
}

Json::Value LoginParam(const std::string& user) {
  Json::Value param(Json::objectValue);
  param["szLoginID"] = user;
  return param;
}

// Calls `read` on each element of a reply array up to its first non-object element.
template <class Read>
void ForEachElement(const Json::Value& reply, Read read) {
  for (Json::ArrayIndex i = 0;; ++i) {
    const Json::Value& element = account::json::Element(reply, i);
    if (!element.isObject()) return;
    read(element);
  }
}

}  // namespace

bool DivClient::UploadData(int operation, const Json::Value& param, const Json::Value& data,
                           std::string* error) {
  auto found = Uploads().find(operation);
  if (found == Uploads().end()) {
    if (error) *error = "错误的操作类型";
    return false;
  }
  Json::Value body(Json::objectValue);
  body["option"] = found->second.option;
  body["vercode"] = found->second.version;
  body["param"] = param;
  body["data"] = data;
  std::string reply;
  if (Call("uploaddata", body, reply)) return true;
  if (error) *error = ClientError("上传数据错误：");
  return false;
}

bool DivClient::DownloadData(int operation, const Json::Value& param, Json::Value& reply,
                             std::string* error) {
  auto found = Downloads().find(operation);
  if (found == Downloads().end()) {
    if (error) *error = "错误的操作类型";
    return false;
  }
  Json::Value body(Json::objectValue);
  body["option"] = found->second.option;
  body["vercode"] = found->second.version;
  body["param"] = param;
  std::string text;
  if (Call("downloaddata", body, text)) {
    if (text.empty()) return true;
    Json::Value parsed;
    if (!platform::json::Read(text, parsed)) return false;
    reply = std::move(parsed);
    return true;
  }
  return NoDataOrFail("下载数据错误：", error);
}

bool DivClient::UploadUserInfo(const account::ServiceUserInfo& info) {
  return UploadData(204, Json::Value(), UserInfoJson(info, "m_sCity"), nullptr);
}

bool DivClient::UploadUserInfoEx(const account::ServiceUserInfo& info) {
  return UploadData(200, Json::Value(), UserInfoJson(info, "m_sTqCity"), nullptr);
}

bool DivClient::DownloadUserInfo(account::ServiceUserInfo& out) {
  using namespace account::json;
  Json::Value reply;
  if (!DownloadData(100, LoginParam(m_userName), reply, nullptr)) return false;
  const Json::Value& first = Element(reply, 0);
  if (!first.isObject()) return false;
  out.sUserName = Text(first, "szUserName");
  out.sLoginID = Text(first, "szLoginID");
  out.sSex = Text(first, "szSex");
  out.sCountry = Text(first, "szCountry");
  out.sProvince = Text(first, "szProvince");
  out.sCity = Text(first, "sTqCity");
  out.sProvince1 = Text(first, "szProvince1");
  out.sPlusCity1 = Text(first, "szPlusCity1");
  out.sProvince2 = Text(first, "szProvince2");
  out.sPlusCity2 = Text(first, "szPlusCity2");
  out.sTelephone = Text(first, "szTelephone");
  out.sEmail = Text(first, "szEmail");
  out.iGlYear = IntFromText(first, "iGlYear");
  out.iGlMon = IntFromText(first, "iGlMon");
  out.iGlDay = IntFromText(first, "iGlDay");
  out.iGlHour = IntFromText(first, "iGlHour");
  out.sHeadPor = Text(first, "sHeadPor");
  return true;
}

bool DivClient::UploadReminds(const std::vector<account::RemindInfo>& reminds) {
  if (reminds.empty()) return true;
  Json::Value data(Json::arrayValue);
  for (const auto& r : reminds) {
    Json::Value o(Json::objectValue);
    o["m_iSubjectType"] = r.iSubjectType;
    o["m_iRemindType"] = r.iRemindType;
    o["m_iEmailRemind"] = r.iEmailRemind;
    o["m_iTeleRemind"] = r.iTeleRemind;
    o["iDataOpt"] = r.iDataOpt;
    data.append(o);
  }
  return UploadData(201, LoginParam(m_userName), data, nullptr);
}

bool DivClient::DownloadReminds(std::vector<account::RemindInfo>& out) {
  using namespace account::json;
  Json::Value reply;
  if (!DownloadData(101, LoginParam(m_userName), reply, nullptr)) return false;
  ForEachElement(reply, [&](const Json::Value& e) {
    account::RemindInfo r;
    r.iSubjectType = Int(e, "iSubjectType");
    r.iRemindType = Int(e, "iRemindType");
    r.iEmailRemind = Int(e, "iEmailRemind");
    r.iTeleRemind = Int(e, "iTeleRemind");
    out.push_back(r);  // the reply carries no save state: 0, unchanged
  });
  return true;
}

bool DivClient::UploadRemindDates(const std::vector<account::RemindDateInfoOpt>& reminds) {
  if (reminds.empty()) return true;
  Json::Value data(Json::arrayValue);
  for (const auto& r : reminds) {
    Json::Value o(Json::objectValue);
    o["m_iAutoCode"] = r.iAutoCode;
    o["m_iSubjectType"] = r.iSubjectType;
    o["m_iEarlyType"] = r.iEarlyType;
    o["m_iEmailRemind"] = r.iEmailRemind;
    o["m_iTeleRemind"] = r.iTeleRemind;
    o["m_sTitle"] = r.sTitle;
    o["m_sSex"] = r.sSex;
    o["m_sRelation"] = r.sRelation;
    o["m_iGlYear"] = r.iGlYear;
    o["m_iGlMon"] = r.iGlMon;
    o["m_iGlDay"] = r.iGlDay;
    o["m_iEarlyDay"] = r.iEarlyDay;
    o["m_iToNowDays"] = r.iToNowDays;
    o["iDataOpt"] = r.iDataOpt;
    data.append(o);
  }
  return UploadData(202, LoginParam(m_userName), data, nullptr);
}

bool DivClient::DownloadRemindDates(std::vector<account::RemindDateInfo>& out) {
  using namespace account::json;
  Json::Value reply;
  if (!DownloadData(102, LoginParam(m_userName), reply, nullptr)) return false;
  ForEachElement(reply, [&](const Json::Value& e) {
    account::RemindDateInfo r;
    r.iAutoCode = Int(e, "code");
    r.iSubjectType = Int(e, "iSubjectType");
    r.iEarlyType = Int(e, "iEarlyType");
    r.iEmailRemind = Int(e, "iEmailRemind");
    r.iTeleRemind = Int(e, "iTeleRemind");
    r.sTitle = Text(e, "szTitle");
    r.sSex = Text(e, "szSex");
    r.sRelation = Text(e, "szRelation");
    r.iGlYear = Int(e, "iGlYear");
    r.iGlMon = Int(e, "iGlMon");
    r.iGlDay = Int(e, "iGlDay");
    r.iEarlyDay = Int(e, "iEarlyDay");
    r.iToNowDays = Int(e, "iToNowDays");
    out.push_back(r);
  });
  return true;
}

bool DivClient::UploadPeopleList(const std::vector<PepInfoComm>& people) {
  if (people.empty()) return true;
  Json::Value data(Json::arrayValue);
  for (const auto& person : people) data.append(PersonJson(person));
  Json::Value param(Json::objectValue);
  param["szTabname"] = m_tableName;
  return UploadData(203, param, data, nullptr);
}

bool DivClient::DownloadPeopleList(std::vector<PepInfoComm>& out, int version) {
  Json::Value param(Json::objectValue);
  param["iVersion"] = version;
  param["szTabname"] = m_tableName;
  param["iVerType"] = 0;
  Json::Value reply;
  if (!DownloadData(103, param, reply, nullptr)) return false;
  ForEachElement(reply, [&](const Json::Value& e) { out.push_back(PersonFromJson(e)); });
  return true;
}

namespace {

// Builds the fortune of the kind from JSON and assigns it to `result` when the types agree.
template <class Record>
bool AssignFortune(const Json::Value& json, IAstroData* result) {
  Record* target = RecordCast<Record>(result);
  if (target == nullptr) return false;
  bool ok = true;
  Record record(json, &ok);
  if (!ok) return false;
  *target = record;
  return true;
}

}  // namespace

bool DivClient::DownloadFortune(int kind, const IAstroData& request, IAstroData* result, int* status,
                                std::string* error) {
  std::string text;
  int code = 0;
  int operation = kind == 1 ? 105 : kind == 3 ? 106 : kind == 4 ? 107 : kind == 5 ? 108 : 0;
  if (result == nullptr || operation == 0) {
    code = 1;
  } else {
    Json::Value reply;
    if (!DownloadData(operation, request.ToJson(), reply, &text)) {
      code = 2;
    } else if (reply.isNull() || ((reply.isArray() || reply.isObject()) && reply.empty())) {
      code = 3;
    } else {
      const Json::Value& first = reply.isArray() ? account::json::Element(reply, 0) : reply;
      bool assigned = false;
      if (!first.isObject()) kind = 0;  // a malformed reply assigns nothing
      switch (kind) {
        case 1:
          assigned = AssignFortune<ASTRO_DAY>(first, result);
          break;
        case 3:
          assigned = AssignFortune<ASTRO_WEEK>(first, result);
          break;
        case 4:
          assigned = AssignFortune<ASTRO_MONTH>(first, result);
          break;
        case 5:
          assigned = AssignFortune<ASTRO_YEAR>(first, result);
          break;
      }
      code = assigned ? 0 : 1;
    }
  }
  if (status) *status = code;
  if (error) *error = text;
  return code == 0;
}
