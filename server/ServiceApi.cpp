#include "server/ServiceApi.h"

#include <httplib.h>
#include <json/value.h>

#include <ctime>
#include <map>

#include "app/account/Digest.h"
#include "app/account/WireMessages.h"
#include "interfaces/records/ConstellationRecords.h"
#include "platform/core/Codepage.h"
#include "server/AccountPlatform.h"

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

// An uploaded record under the keys the download answers with, through the two tables of its
// message.
template <class Upload, class Download = Upload>
Json::Value DownloadForm(const Json::Value& in, account::wire::Table<Upload> upload,
                         account::wire::Table<Download> download) {
  Upload message;
  account::wire::Read(in, message, upload);
  return account::wire::Write<Download>(message, download, true);  // flags travel down as numbers
}

Json::Value DownloadForm(const std::string& option, const Json::Value& in) {
  namespace wire = account::wire;
  if (option == "ZukDl_AtRdUserInfo") {
    Json::Value form = DownloadForm(in, wire::kUserInfoUpload, wire::kUserInfoDownload);
    // The extended upload names the city differently.
    if (in.isObject() && in.isMember(wire::kUserInfoExCityKey))
      form["sTqCity"] = account::json::Text(in, wire::kUserInfoExCityKey);
    return form;
  }
  if (option == "ZukDl_AtRdRcdDataList") return DownloadForm(in, wire::kRemindUpload, wire::kRemindDownload);
  if (option == "ZukDl_AtRdDtRcdDataList")
    return DownloadForm(in, wire::kRemindDateUpload, wire::kRemindDateDownload);
  return DownloadForm(in, wire::kPerson, wire::kPerson);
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
  // Each fortune is the client's own record, written by its own table.
  Json::Value record;
  if (option == "ZukDl_AstroFortuneDayInfo") {
    ASTRO_DAY day;
    day.sXZ_Note = kNotes[index];
    day.iZS_ZongH = score;
    day.iZS_AiQ = score - 5;
    day.iZS_GongZ = score - 3;
    day.iZS_CaiY = score - 8;
    day.iZS_JianK = score - 1;
    day.sXY_YanSe = kColours[index];
    record = day.ToJson();
  } else if (option == "ZukDl_AstroFortuneWeekInfo") {
    ASTRO_WEEK week;
    week.sXZ_Note = kNotes[index];
    week.iYS_ZongH = score;
    week.sYS_ZongH = kNotes[(index + 1) % 4];
    record = week.ToJson();
  } else if (option == "ZukDl_AstroFortuneMonthInfo") {
    ASTRO_MONTH month;
    month.iYS_ZongH = score;
    month.sYS_ZongH = kNotes[index];
    record = month.ToJson();
  } else {
    ASTRO_YEAR year;
    year.sXZ_Note = kNotes[index];
    year.iZS_ZongH = score;
    year.sZS_ZongH = kNotes[(index + 2) % 4];
    record = year.ToJson();
  }
  Json::Value list(Json::arrayValue);
  list.append(record);
  return list;
}

// Texts of the stand-in name tests, chosen by the name's characters.
const char* Pick(const std::string& text, const char* const* table, unsigned salt) {
  unsigned sum = salt;
  for (unsigned char c : text) sum = sum * 31 + c;
  return table[sum % 4];
}

bool IsSex(const std::string& sex) {
  return sex == "男" || sex == "女";
}

}  // namespace

ServiceApi::ServiceApi(std::shared_ptr<AccountStore> store, AccountOptions options)
    : store_(std::move(store)), options_(std::move(options)) {}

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
        Json::Value form = DownloadForm(target->second, person);
        std::string guid = Str(form, "dGuid");
        if (guid.empty()) continue;
        if (!people.count(guid)) order.push_back(guid);
        people[guid] = form;
      }
    }
    for (const std::string& guid : order) stored.append(people[guid]);
  } else if (data.isArray()) {
    for (const Json::Value& item : data) stored.append(DownloadForm(target->second, item));
  } else if (data.isObject()) {
    stored.append(DownloadForm(target->second, data));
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
  static const char* const kXg[] = {"性格温和，待人诚恳，做事踏实。", "聪明机敏，善于表达，富有创意。",
                                    "意志坚定，目标明确，勇于进取。", "心思细腻，重情重义，处事周全。"};
  static const char* const kSy[] = {"事业稳步上升，宜脚踏实地。", "事业多贵人扶持，可望有成。",
                                    "早年辛劳，中年后渐入佳境。", "适合文教、技术类工作。"};
  static const char* const kHy[] = {"婚姻美满，家庭和睦。", "感情专一，宜晚婚。", "夫妻相敬，同心协力。",
                                    "感情丰富，需多沟通。"};
  static const char* const kJk[] = {"身体康健，注意作息。", "宜多运动，少思虑。", "注意脾胃，饮食有节。",
                                    "精力充沛，少病少灾。"};
  static const char* const kTd[] = {"天格吉，根基稳固。", "天格平，宜自强不息。", "天格吉，得祖荫庇。",
                                    "天格半吉，宜守成。"};
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  std::string family = Str(body, "sFamilyName"), given = Str(body, "sSecondName");
  // Refusal codes: -1 no surname, -2 no given name, -3 no sex, -4 a name too long.
  if (family.empty()) return res.set_content("-1", "text/plain");
  if (given.empty()) return res.set_content("-2", "text/plain");
  if (!IsSex(Str(body, "sSex"))) return res.set_content("-3", "text/plain");
  if (platform::GbkWidth(family) > 4 || platform::GbkWidth(given) > 4)
    return res.set_content("-4", "text/plain");
  std::string name = family + given;
  Json::Value result(Json::objectValue);
  result["sXgResult"] = Pick(name, kXg, 1);
  result["sSyResult"] = Pick(name, kSy, 2);
  result["sHyResult"] = Pick(name, kHy, 3);
  result["sJkResult"] = Pick(name, kJk, 4);
  result["sTdResult"] = Pick(name, kTd, 5);
  Json::Value list(Json::arrayValue);
  list.append(result);
  SendJson(res, 200, WriteJson(list));
}

void ServiceApi::HandleNameTestPd(int64_t, const httplib::Request& req, httplib::Response& res) {
  static const char* const kTexts[] = {"性情相投，相处融洽。", "互补互助，相得益彰。", "需多包容，方能长久。",
                                       "志趣相近，携手同心。"};
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  std::string man = Str(body, "sManXin") + Str(body, "sManMing");
  std::string woman = Str(body, "sWomanXin") + Str(body, "sWomanMing");
  for (const char* key : {"sManXin", "sManMing", "sWomanXin", "sWomanMing"})
    if (Str(body, key).empty()) return res.set_content("-6", "text/plain");
  unsigned sum = 0;
  for (unsigned char c : man + "|" + woman) sum = sum * 31 + c;
  Json::Value out(Json::objectValue);
  out["xgnum"] = 60 + static_cast<int>(sum % 40);
  out["yfnum"] = 60 + static_cast<int>((sum / 40) % 40);
  out["qdnum"] = 60 + static_cast<int>((sum / 1600) % 40);
  out["zsnum"] = (out["xgnum"].asInt() + out["yfnum"].asInt() + out["qdnum"].asInt()) / 3;
  const char* keys[] = {"manxg",   "womanxg", "manyf",   "womanyf", "manfd",
                        "womanfd", "manwt",   "womanwt", "manjy",   "womanjy"};
  for (unsigned i = 0; i < 10; ++i) out[keys[i]] = Pick(i % 2 ? woman : man, kTexts, i);
  out["zsstr"] = Pick(man + woman, kTexts, 11);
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
  namespace wire = account::wire;
  Json::Value out = wire::Write(account::FeedbackListInfo{0, "成功", {}}, wire::kFeedbackList);
  Json::Value data(Json::arrayValue);
  for (const FeedbackRow& row : store_->Feedback(uid, count)) {
    Json::Value entry =
        wire::Write(account::FeedbackInfo{row.user, row.content, row.submitted, {}}, wire::kFeedbackEntry);
    entry[wire::kFeedbackRepliesKey] = Json::Value(Json::arrayValue);
    data.append(entry);
  }
  out[wire::kFeedbackEntriesKey] = data;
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
  namespace wire = account::wire;
  account::IpLocationInfo where;
  where.address = "CN|北京|北京|None|CHINANET|0|0";
  where.contentAddress = where.city = where.province = "北京市";
  where.cityCode = 131;
  where.x = "116.40387397";
  where.y = "39.91488908";
  Json::Value content = wire::Write(where, wire::kLocationContent);
  content[wire::kLocationDetailKey] = wire::Write(where, wire::kLocationDetail);
  content[wire::kLocationPointKey] = wire::Write(where, wire::kLocationPoint);
  Json::Value out = wire::Write(where, wire::kLocation);
  out[wire::kLocationContentKey] = content;
  SendJson(res, 200, WriteJson(out));
}

}  // namespace server
