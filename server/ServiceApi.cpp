#include "server/ServiceApi.h"

#include <httplib.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <ctime>
#include <map>

#include "app/account/Digest.h"
#include "app/db/ResultDbKey.h"
#include "app/nameapi/NameChecks.h"
#include "platform/core/AppPaths.h"
#include "server/AccountPlatform.h"
#include "server/NameTestAnswers.h"

namespace server {

namespace {

std::string DateText(int dayOffset, const char* format) {
  std::time_t t = std::time(nullptr) + static_cast<std::time_t>(dayOffset) * 86400;
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[40];
  std::strftime(text, sizeof text, format, &tm);
  return text;
}

// Upload option -> the download option that returns the data.
const std::map<std::string, std::string>& UploadTargets() {
  static const std::map<std::string, std::string> table = {
      {"ZukUl_AtRdUserInfo", "ZukDl_AtRdUserInfo"},
      {"ZukUl_AtRdRcdDataList", "ZukDl_AtRdRcdDataList"},
      {"ZukUl_AtRdDtRcdDataList", "ZukDl_AtRdDtRcdDataList"},
      {"ZukUl_PepList", "ZukDl_PepList"}};
  return table;
}

// An uploaded record under the keys the download answers with ("m_sX" -> "szX", "m_iX" -> "iX").
Json::Value DownloadForm(const Json::Value& in) {
  Json::Value out(Json::objectValue);
  if (!in.isObject()) return out;
  for (const std::string& key : in.getMemberNames()) {
    const Json::Value& value = in[key];
    if (key == "iDataOpt") continue;
    if (key == "m_sCity" || key == "m_sTqCity")
      out["sTqCity"] = value;
    else if (key == "m_iAutoCode")
      out["code"] = value;
    else if (key.rfind("m_iGl", 0) == 0)
      out[key.substr(2)] =
          value.isInt() ? Json::Value(std::to_string(value.asInt())) : value;  // dates as text
    else if (key.rfind("m_s", 0) == 0)
      out["sz" + key.substr(3)] = value;
    else if (key.rfind("m_i", 0) == 0)
      out[key.substr(2)] = value;
    else if (value.isBool())
      out[key] = value.asBool() ? 1 : 0;  // flags travel down as numbers
    else
      out[key] = value;
  }
  return out;
}

// Fortunes of the stand-in service: texts picked by the request's content, stable for a request.
Json::Value Fortune(const std::string& option, const Json::Value& param) {
  static const char* kNotes[] = {"贵人相助，诸事顺遂。", "宜守不宜攻，稳中求进。", "心想事成，机会在前。",
                                 "小有波折，耐心可解。"};
  static const char* kColours[] = {"红色", "金色", "蓝色", "绿色"};
  unsigned hash = 2166136261u;
  for (char c : option + WriteJson(param)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  int index = static_cast<int>(hash % 4);
  int score = 60 + static_cast<int>(hash % 40);
  Json::Value record(Json::objectValue);
  if (option == "ZukDl_AstroFortuneDayInfo") {
    record["sXZ_Note"] = kNotes[index];
    record["iZS_ZongH"] = score;
    record["iZS_AiQ"] = score - 5;
    record["iZS_GongZ"] = score - 3;
    record["iZS_CaiY"] = score - 8;
    record["iZS_JianK"] = score - 1;
    record["sXY_YanSe"] = kColours[index];
  } else if (option == "ZukDl_AstroFortuneWeekInfo") {
    record["sXZ_Note"] = kNotes[index];
    record["iYS_ZongH"] = score;
    record["sYS_ZongH"] = kNotes[(index + 1) % 4];
  } else if (option == "ZukDl_AstroFortuneMonthInfo") {
    record["iYS_ZongH"] = score;
    record["sYS_ZongH"] = kNotes[index];
  } else {
    record["sXZ_Note"] = kNotes[index];
    record["iZS_ZongH"] = score;
    record["sZS_ZongH"] = kNotes[(index + 2) % 4];
  }
  Json::Value list(Json::arrayValue);
  list.append(record);
  return list;
}

bool IsSex(const std::string& sex) {
  return sex == "男" || sex == "女";
}

PEP_NAME NameOf(const std::string& surname, const std::string& given) {
  PEP_NAME name;
  name.sFamilyName = surname;
  name.sSecondName = given;
  return name;
}

}  // namespace

ServiceApi::ServiceApi(std::shared_ptr<AccountStore> store, AccountOptions options)
    : store_(std::move(store)),
      options_(std::move(options)),
      nameDatabases_(options_.nameProgramDir.empty() ? platform::ProgramDir() : options_.nameProgramDir,
                     std::string(), ResultDbKey()) {
  names_.Init();
}

ServiceApi::~ServiceApi() {
  names_.UnInit();
}

void ServiceApi::Register(httplib::Server& http) {
  http.Post("/loginsmuc", [this](const auto& req, auto& res) { HandleLoginSmuc(req, res); });
  const std::pair<const char*, void (ServiceApi::*)(int64_t, const httplib::Request&, httplib::Response&)>
      withSession[] = {
          {"/userinit", &ServiceApi::HandleUserInit},      {"/logout", &ServiceApi::HandleLogout},
          {"/getverinfo", &ServiceApi::HandleVerInfo},     {"/uploaddata", &ServiceApi::HandleUpload},
          {"/downloaddata", &ServiceApi::HandleDownload},  {"/nametestds", &ServiceApi::HandleNameTestDs},
          {"/nametestpd", &ServiceApi::HandleNameTestPd},  {"/suggestanswer", &ServiceApi::HandleFeedback},
          {"/invitetoken", &ServiceApi::HandleInviteToken}};
  for (const auto& [path, handler] : withSession) {
    auto h = handler;
    http.Post(path, [this, h](const auto& req, auto& res) { WithSession(req, res, h); });
  }
  http.Get("/QarnAstro/GetVersion.asp", [this](const auto& req, auto& res) { HandleVersion(req, res); });
  http.Get("/location/ip", [this](const auto& req, auto& res) { HandleLocation(req, res); });
}

bool ServiceApi::CheckCodeValid(const std::string& middle, const std::string& chkcode) const {
  for (int offset : {0, -1, 1}) {
    std::string text = "1000|" + middle + "|" + DateText(offset, "%Y-%m-%d") + "|" + options_.signingKey;
    if (CMD5Checksum::GetMD5(text) == chkcode) return true;
  }
  return false;
}

void ServiceApi::HandleLoginSmuc(const httplib::Request& req, httplib::Response& res) {
  if (req.get_param_value("appid") != options_.appId) return SendError(res, 403, "应用未授权");
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  Json::Value out(Json::objectValue);
  std::string code = Str(body, "code");
  if (Str(body, "productid") != "1000" || !CheckCodeValid(code, Str(body, "chkcode"))) {
    out["errcode"] = 403;
    out["errdesc"] = "校验码不正确";
    return SendJson(res, 200, WriteJson(out));
  }
  auto uid = store_->TakeCode(code);
  if (!uid) {
    out["errcode"] = 401;
    out["errdesc"] = "授权码无效或已使用";
    return SendJson(res, 200, WriteJson(out));
  }
  out["errcode"] = 200;
  out["errdesc"] = "";
  out["userid"] = static_cast<Json::Int64>(*uid);
  out["uctoken"] = store_->NewSession(*uid);
  SendJson(res, 200, WriteJson(out));
}

void ServiceApi::WithSession(const httplib::Request& req, httplib::Response& res,
                             void (ServiceApi::*handler)(int64_t, const httplib::Request&,
                                                         httplib::Response&)) {
  std::string sid = req.has_param("sid") ? req.get_param_value("sid") : std::string();
  auto uid = store_->SessionUser(sid);
  if (!uid) return SendError(res, 401, "未登录或登录已过期");
  (this->*handler)(*uid, req, res);
}

void ServiceApi::HandleUserInit(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  Json::Value out(Json::objectValue);
  const Json::Value& userId = body["userid"];
  if (!userId.isIntegral() || userId.asInt64() != uid ||
      !CheckCodeValid(std::to_string(uid), Str(body, "chkcode"))) {
    out["errcode"] = 403;
    out["errdesc"] = "校验码不正确";
    return SendJson(res, 200, WriteJson(out));
  }
  out["errcode"] = 200;
  out["stbname"] = "pep_" + std::to_string(uid);
  out["sysdate"] = DateText(0, "%Y-%m-%d %H:%M:%S");
  SendJson(res, 200, WriteJson(out));
}

void ServiceApi::HandleLogout(int64_t, const httplib::Request& req, httplib::Response& res) {
  store_->EndSession(req.get_param_value("sid"));
  SendJson(res, 200, "{\"errcode\":200}");
}

void ServiceApi::HandleVerInfo(int64_t, const httplib::Request&, httplib::Response& res) {
  Json::Value info(Json::objectValue);
  info["bUpdate"] = 0;
  info["lMinVer"] = options_.minVersion;
  info["bShowInfo"] = 0;
  info["iServerVer"] = options_.serverVersion;
  info["sInfo"] = "";
  Json::Value list(Json::arrayValue);
  list.append(info);
  SendJson(res, 200, WriteJson(list));
}

void ServiceApi::HandleUpload(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  auto target = UploadTargets().find(Str(body, "option"));
  if (target == UploadTargets().end()) return SendError(res, 400, "错误的操作类型");
  const Json::Value& data = body["data"];
  Json::Value stored(Json::arrayValue);
  if (target->second == "ZukDl_PepList") {
    // The people list merges by person: a newer upload of a GUID replaces the older one.
    Json::Value previous;
    if (auto text = store_->GetData(uid, target->second)) ParseJson(*text, previous);
    std::map<std::string, Json::Value> people;
    std::vector<std::string> order;
    for (const Json::Value* list : {static_cast<const Json::Value*>(&previous), &data}) {
      if (!list->isArray()) continue;
      for (const Json::Value& person : *list) {
        Json::Value form = DownloadForm(person);
        std::string guid = Str(form, "dGuid");
        if (guid.empty()) continue;
        if (!people.count(guid)) order.push_back(guid);
        people[guid] = form;
      }
    }
    for (const std::string& guid : order) stored.append(people[guid]);
  } else if (data.isArray()) {
    for (const Json::Value& item : data) stored.append(DownloadForm(item));
  } else if (data.isObject()) {
    stored.append(DownloadForm(data));
  } else {
    return SendError(res, 400, "请求格式错误");
  }
  store_->PutData(uid, target->second, WriteJson(stored));
  SendJson(res, 200, "{\"errcode\":200}");
}

void ServiceApi::HandleDownload(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  std::string option = Str(body, "option");
  if (option.rfind("ZukDl_AstroFortune", 0) == 0) {
    if (option != "ZukDl_AstroFortuneDayInfo" && option != "ZukDl_AstroFortuneWeekInfo" &&
        option != "ZukDl_AstroFortuneMonthInfo" && option != "ZukDl_AstroFortuneYearInfo")
      return SendError(res, 400, "错误的操作类型");
    return SendJson(res, 200, WriteJson(Fortune(option, body["param"])));
  }
  bool known = false;
  for (const auto& entry : UploadTargets()) known = known || entry.second == option;
  if (!known) return SendError(res, 400, "错误的操作类型");
  auto text = store_->GetData(uid, option);
  if (!text || *text == "[]") {
    res.status = 204;
    return;
  }
  SendJson(res, 200, *text);
}

void ServiceApi::HandleNameTestDs(int64_t, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  std::string family = Str(body, "sFamilyName"), given = Str(body, "sSecondName");
  // Refusal codes: -1 no surname, -2 no given name, -3 no sex, -4 not a name of at most two and
  // three Chinese characters.
  if (family.empty()) return res.set_content("-1", "text/plain");
  if (given.empty()) return res.set_content("-2", "text/plain");
  if (!IsSex(Str(body, "sSex"))) return res.set_content("-3", "text/plain");
  if (!nameapi::CheckPepName(NameOf(family, given))) return res.set_content("-4", "text/plain");
  Json::Value result;
  {
    std::lock_guard lock(namesMutex_);
    if (!SingleNameAnswer(names_, family, given, result)) return SendError(res, 503, "姓名测试暂不可用");
  }
  Json::Value list(Json::arrayValue);
  list.append(result);
  SendJson(res, 200, WriteJson(list));
}

void ServiceApi::HandleNameTestPd(int64_t, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  const std::string manXin = Str(body, "sManXin"), manMing = Str(body, "sManMing");
  const std::string womanXin = Str(body, "sWomanXin"), womanMing = Str(body, "sWomanMing");
  // The one refusal code: a missing or unusable name.
  for (const std::string* part : {&manXin, &manMing, &womanXin, &womanMing})
    if (part->empty()) return res.set_content("-6", "text/plain");
  if (!nameapi::CheckPepName(NameOf(manXin, manMing)) || !nameapi::CheckPepName(NameOf(womanXin, womanMing)))
    return res.set_content("-6", "text/plain");
  Json::Value out;
  {
    std::lock_guard lock(namesMutex_);
    if (!CoupleNamesAnswer(names_, manXin, manMing, womanXin, womanMing, out))
      return SendError(res, 503, "姓名测试暂不可用");
  }
  SendJson(res, 200, WriteJson(out));
}

void ServiceApi::HandleFeedback(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  const Json::Value& param = body["param"];
  std::string flag = Str(body, "opflag");
  std::string user = store_->UserName(uid).value_or("");
  if (flag == "post") {
    std::string text = Str(param, "suggest");
    if (text.empty() || text.size() > 8000) return SendError(res, 400, "反馈内容为空或过长");
    store_->AddFeedback(uid, user, text);
    return SendJson(res, 200, "{\"code\":0,\"msg\":\"成功\"}");
  }
  if (flag != "get") return SendError(res, 400, "错误的操作类型");
  int count = std::atoi(Str(param, "count").c_str());
  if (count <= 0 || count > 100) count = 10;
  Json::Value out(Json::objectValue);
  out["code"] = 0;
  out["msg"] = "成功";
  Json::Value data(Json::arrayValue);
  for (const FeedbackRow& row : store_->Feedback(uid, count)) {
    Json::Value entry(Json::objectValue);
    entry["USER_NAME"] = row.user;
    entry["CONTENT"] = row.content;
    entry["SUBMIT_TIME"] = row.submitted;
    entry["REPLY"] = Json::Value(Json::arrayValue);
    data.append(entry);
  }
  out["data"] = data;
  SendJson(res, 200, WriteJson(out));
}

void ServiceApi::HandleInviteToken(int64_t uid, const httplib::Request&, httplib::Response& res) {
  Json::Value out(Json::objectValue);
  out["token"] = store_->NewInviteToken(uid);
  SendJson(res, 200, WriteJson(out));
}

void ServiceApi::HandleVersion(const httplib::Request&, httplib::Response& res) {
  res.set_content(std::to_string(options_.serverVersion), "text/plain");
}

void ServiceApi::HandleLocation(const httplib::Request& req, httplib::Response& res) {
  if (req.get_param_value("ak") != options_.locationKey)
    return SendJson(res, 200, "{\"status\":200,\"message\":\"APP不存在，AK有误请检查再重试\"}");
  // The stand-in cannot look up public addresses: it answers with the default city.
  Json::Value detail(Json::objectValue);
  detail["city"] = "北京市";
  detail["city_code"] = 131;
  detail["district"] = "";
  detail["province"] = "北京市";
  detail["street"] = "";
  detail["street_number"] = "";
  Json::Value point(Json::objectValue);
  point["x"] = "116.40387397";
  point["y"] = "39.91488908";
  Json::Value content(Json::objectValue);
  content["address"] = "北京市";
  content["address_detail"] = detail;
  content["point"] = point;
  Json::Value out(Json::objectValue);
  out["address"] = "CN|北京|北京|None|CHINANET|0|0";
  out["status"] = 0;
  out["content"] = content;
  SendJson(res, 200, WriteJson(out));
}

}  // namespace server
