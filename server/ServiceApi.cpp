/*
 * Serves the service API. A login exchanges a code, checked against a date-based MD5 checksum, for
 * a session token from the store. The routes listed in Register then run only through WithSession,
 * which turns the "sid" parameter into a user id. Uploads are rewritten into download form and
 * stored per account under their download option, which downloads return, while fortunes are
 * computed from the request. Name tests share `names_`, set up in the constructor and torn down in
 * the destructor, and use it only under `namesMutex_`. Two GET routes answer the version and a
 * fixed location.
 */
#include "server/ServiceApi.h"

#include <httplib.h>
#include <json/value.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "account/Digest.h"
#include "account/WireMessages.h"
#include "core/db/ResultDbKey.h"
#include "core/nameapi/NameChecks.h"
#include "interfaces/records/ConstellationRecords.h"
#include "platform/core/AppPaths.h"
#include "platform/json/JsonText.h"
#include "server/AccountPlatform.h"
#include "server/NameTestAnswers.h"

namespace server {

namespace {

// Local time shifted by whole days; CheckCodeValid uses offsets -1, 0 and 1. The longest format
// used, "%Y-%m-%d %H:%M:%S", needs 19 characters and fits the buffer.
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
  // The values of this table are also the only download options KeptData accepts.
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
  // The record is read with the upload table's keys and written with the download table's keys, so
  // the stored text is already in the form a download returns.
  Upload message;
  account::wire::Read(in, message, upload);
  return account::wire::Write<Download>(message, download, true);  // flags travel down as numbers
}

// Whether a download option asks for data an account keeps (what an upload stored).
bool KeptData(const std::string& option) {
  const auto& targets = UploadTargets();
  return std::any_of(targets.begin(), targets.end(),
                     [&](const auto& entry) { return entry.second == option; });
}

Json::Value DownloadForm(const std::string& option, const Json::Value& in) {
  namespace wire = account::wire;
  if (option == "ZukDl_AtRdUserInfo") {
    // When the extended city key is present, its text overwrites whatever "sTqCity" the table
    // produced.
    Json::Value form = DownloadForm(in, wire::kUserInfoUpload, wire::kUserInfoDownload);
    // The extended upload names the city differently.
    if (in.isObject() && in.isMember(wire::kUserInfoExCityKey))
      form["sTqCity"] = account::json::Text(in, wire::kUserInfoExCityKey);
    return form;
  }
  if (option == "ZukDl_AtRdRcdDataList") return DownloadForm(in, wire::kRemindUpload, wire::kRemindDownload);
  if (option == "ZukDl_AtRdDtRcdDataList")
    return DownloadForm(in, wire::kRemindDateUpload, wire::kRemindDateDownload);
  // The people list, read and written by the same table. HandleUpload passes only this table's
  // four download options, so this is the "ZukDl_PepList" case.
  return DownloadForm(in, wire::kPerson, wire::kPerson);
}

// Fortunes of the stand-in service: texts picked by the request's content, stable for a request.
Json::Value Fortune(const std::string& option, const Json::Value& param) {
  static const char* kNotes[] = {"贵人相助，诸事顺遂。", "宜守不宜攻，稳中求进。", "心想事成，机会在前。",
                                 "小有波折，耐心可解。"};
  static const char* kColours[] = {"红色", "金色", "蓝色", "绿色"};
  // Each byte of the option and the parameter's JSON text is mixed into the hash, so the same
  // request always picks the same texts. `index` lies in 0..3 and `score` in 60..99. For example,
  // a hash with remainder 0 by 40 gives score 60 and day sub-scores 55, 57, 52 and 59.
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
    // HandleDownload lets only four fortune options through, so this branch is the year fortune.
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

// The database path reads `options_`, not `options`, because `options` has been moved from.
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
  // The login is the only POST that needs no session, since it is what creates one.
  http.Post("/loginsmuc", [this](const auto& req, auto& res) { HandleLoginSmuc(req, res); });
  const std::pair<const char*, void (ServiceApi::*)(int64_t, const httplib::Request&, httplib::Response&)>
      withSession[] = {
          {"/userinit", &ServiceApi::HandleUserInit},      {"/logout", &ServiceApi::HandleLogout},
          {"/getverinfo", &ServiceApi::HandleVerInfo},     {"/uploaddata", &ServiceApi::HandleUpload},
          {"/downloaddata", &ServiceApi::HandleDownload},  {"/nametestds", &ServiceApi::HandleNameTestDs},
          {"/nametestpd", &ServiceApi::HandleNameTestPd},  {"/suggestanswer", &ServiceApi::HandleFeedback},
          {"/invitetoken", &ServiceApi::HandleInviteToken}};
  for (const auto& [path, handler] : withSession) {
    // A structured binding cannot be captured by a lambda before C++20, and the array ends when
    // Register returns, so a copy of the member pointer goes into each lambda.
    auto h = handler;
    http.Post(path, [this, h](const auto& req, auto& res) { WithSession(req, res, h); });
  }
  http.Get("/QarnAstro/GetVersion.asp", [this](const auto& req, auto& res) { HandleVersion(req, res); });
  http.Get("/location/ip", [this](const auto& req, auto& res) { HandleLocation(req, res); });
}

std::vector<BodyLimit> ServiceApi::BodyLimits() const {
  // The login carries a code; only the people list upload is large (a family's whole list).
  return {{"/loginsmuc", 16 * 1024}, {"/uploaddata", 2u << 20}};
}

std::vector<ExpectedAnswer> ServiceApi::ExpectedAnswers() const {
  // Only the data download may answer large: what an account keeps, up to kMaxStoredBytes (a family's
  // people list is about 900 KB). Its other answers (a fortune, an empty list, an error) are small.
  return {{"POST", "/downloaddata", [this](const httplib::Request& req) { return ExpectedDownload(req); }}};
}

// Accepts the MD5 of "1000|middle|date|signingKey" for the local date of yesterday, today or
// tomorrow, so a client whose clock or call crosses midnight still passes.
bool ServiceApi::CheckCodeValid(const std::string& middle, const std::string& chkcode) const {
  for (int offset : {0, -1, 1}) {
    std::string text = "1000|" + middle + "|" + DateText(offset, "%Y-%m-%d") + "|" + options_.signingKey;
    if (CMD5Checksum::GetMD5(text) == chkcode) return true;
  }
  return false;
}

void ServiceApi::HandleLoginSmuc(const httplib::Request& req, httplib::Response& res) {
  // A wrong appid is refused with HTTP 403 before the body is parsed. A bad checksum below is
  // instead answered with HTTP 200 and "errcode" 403 in the JSON.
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
  // No user for the code gives "errcode" 401.
  auto uid = store_->TakeCode(code);
  if (!uid) {
    out["errcode"] = 401;
    out["errdesc"] = "授权码无效或已使用";
    return SendJson(res, 200, WriteJson(out));
  }
  out["errcode"] = 200;
  out["errdesc"] = "";
  out["userid"] = static_cast<Json::Int64>(*uid);
  // Whose code it was: the client takes the identity from here, not from what it typed.
  out["username"] = store_->UserName(*uid).value_or("");
  // The client sends this token back as "sid" on the routes that need a session.
  out["uctoken"] = store_->NewSession(*uid);
  SendJson(res, 200, WriteJson(out));
}

std::optional<int64_t> ServiceApi::SessionOf(const httplib::Request& req) const {
  // Without a "sid" parameter the store is asked about an empty token.
  return store_->SessionUser(req.has_param("sid") ? req.get_param_value("sid") : std::string());
}

void ServiceApi::WithSession(const httplib::Request& req, httplib::Response& res,
                             void (ServiceApi::*handler)(int64_t, const httplib::Request&,
                                                         httplib::Response&)) {
  auto uid = SessionOf(req);
  if (!uid) return SendError(res, 401, "未登录或登录已过期");
  (this->*handler)(*uid, req, res);
}

void ServiceApi::HandleUserInit(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  Json::Value out(Json::objectValue);
  // The body's "userid" must be an integer equal to the session's user, and its checksum is
  // computed over that id's decimal text: user 42 signs "1000|42|date|key" and gets table name
  // "pep_42".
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
  // WithSession has already resolved this sid, so it names a live session.
  store_->EndSession(req.get_param_value("sid"));
  SendJson(res, 200, "{\"errcode\":200}");
}

void ServiceApi::HandleVerInfo(int64_t, const httplib::Request&, httplib::Response& res) {
  Json::Value info(Json::objectValue);
  // A fixed answer, in a one-element array like other lists.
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
  // The rate limit is kept per user id; any nonzero wait refuses the upload. RetryAfterSeconds
  // rounds up, so 1,500 ms gives "2" and kNever gives a day.
  if (const int64_t waitMs = uploads_.Take(std::to_string(uid))) {
    res.set_header("Retry-After", std::to_string(RateLimit::RetryAfterSeconds(waitMs)));
    return SendError(res, 429, "上传过于频繁，请稍后再试");
  }
  // Bounded before anything is built: a record's fields, and a little nesting for the envelope.
  const platform::json::ReadRules bounds{.maxValues = kMaxUploadRecords * 48, .maxDepth = 8};
  // The count is made on the raw text, so an oversized body is refused before any tree is built.
  if (!platform::json::WithinBounds(req.body, bounds)) return SendError(res, 413, "数据过多");
  // Read as the program writes it (standard JSON): nothing the count skips, a comment, is taken.
  Json::Value body;
  if (!platform::json::Read(req.body, body, {.strict = true}) || !body.isObject())
    return SendError(res, 400, "请求格式错误");
  // Only the four upload options pass; `target->second` names the download option the data is
  // stored under.
  auto target = UploadTargets().find(Str(body, "option"));
  if (target == UploadTargets().end()) return SendError(res, 400, "错误的操作类型");
  const Json::Value& data = body["data"];
  // Every record is an object: anything else would be stored as a whole record of defaults.
  if (data.isArray()) {
    if (data.size() > kMaxUploadRecords) return SendError(res, 413, "数据过多");
    for (const Json::Value& item : data)
      if (!item.isObject()) return SendError(res, 400, "请求格式错误");
  }
  Json::Value stored(Json::arrayValue);
  // Stored people come first, then the upload. `order` keeps each GUID's first position while a
  // later record replaces its content: stored [A, B] plus uploaded [B', C] becomes [A, B', C].
  // Records without "dGuid" are dropped, and stored text that fails to parse is skipped.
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
        people[guid] = std::move(form);
      }
    }
    // The limit is applied after the merge, so an upload within the limit can still be refused
    // once it is combined with what is already stored.
    if (order.size() > kMaxUploadRecords) return SendError(res, 413, "数据过多");
    for (const std::string& guid : order) stored.append(std::move(people[guid]));
  } else if (data.isArray()) {
    // An empty array stores "[]", which HandleDownload answers with 204.
    for (const Json::Value& item : data) stored.append(DownloadForm(target->second, item));
  } else if (data.isObject()) {
    stored.append(DownloadForm(target->second, data));
  } else {
    return SendError(res, 400, "请求格式错误");
  }
  std::string text = WriteJson(stored);
  // The size is checked on the final text, and nothing is stored when it is too large.
  if (text.size() > kMaxStoredBytes) return SendError(res, 413, "数据过多");
  store_->PutData(uid, target->second, text);
  SendJson(res, 200, "{\"errcode\":200}");
}

void ServiceApi::HandleDownload(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  std::string option = Str(body, "option");
  // Fortunes are computed, never stored. Any other option with this prefix is refused rather than
  // looked up.
  if (option.rfind("ZukDl_AstroFortune", 0) == 0) {
    if (option != "ZukDl_AstroFortuneDayInfo" && option != "ZukDl_AstroFortuneWeekInfo" &&
        option != "ZukDl_AstroFortuneMonthInfo" && option != "ZukDl_AstroFortuneYearInfo")
      return SendError(res, 400, "错误的操作类型");
    return SendJson(res, 200, WriteJson(Fortune(option, body["param"])));
  }
  if (!KeptData(option)) return SendError(res, 400, "错误的操作类型");
  auto text = store_->GetData(uid, option);
  // Nothing stored and an empty stored list both get 204 with no body.
  if (!text || *text == "[]") {
    res.status = 204;
    return;
  }
  SendJson(res, 200, *text);
}

// Mirrors what HandleDownload reads. No session, a body that does not parse, a fortune or an
// unknown option all expect 0 bytes, so only stored data asks for room before the route runs.
size_t ServiceApi::ExpectedDownload(const httplib::Request& req) const {
  Json::Value body;
  const auto uid = SessionOf(req);
  if (!uid || !ParseJson(req.body, body) || !body.isObject()) return 0;
  const std::string option = Str(body, "option");
  return KeptData(option) ? store_->DataBytes(*uid, option) : 0;
}

void ServiceApi::HandleNameTestDs(int64_t, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  account::NameTestParam asked;
  account::wire::Read(body, asked, account::wire::kNameTestRequest);
  const std::string &family = asked.sFamilyName, &given = asked.sSecondName;
  // Refusal codes: -1 no surname, -2 no given name, -3 no sex, -4 not a name of at most two and
  // three Chinese characters, -5 a character the name test cannot score (no stroke count).
  if (family.empty()) return res.set_content("-1", "text/plain");
  // Refusals are answered as a bare code in plain text, not through SendError, and are checked in
  // the order listed above.
  if (given.empty()) return res.set_content("-2", "text/plain");
  if (!IsSex(asked.sSex)) return res.set_content("-3", "text/plain");
  if (!nameapi::CheckPepName(NameOf(family, given))) return res.set_content("-4", "text/plain");
  account::NameTestResult result;
  {
    // `names_` is shared across requests, so both scoring calls run under one lock. An unscoreable
    // name gives -5, and a failed answer gives 503.
    std::lock_guard lock(namesMutex_);
    if (!NameCanBeScored(names_, family, given)) return res.set_content("-5", "text/plain");
    if (!SingleNameAnswer(names_, family, given, result)) return SendError(res, 503, "姓名测试暂不可用");
  }
  Json::Value list(Json::arrayValue);
  list.append(account::wire::Write(result, account::wire::kNameTestResult));
  SendJson(res, 200, WriteJson(list));
}

void ServiceApi::HandleNameTestPd(int64_t, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  account::CoupleNameParam asked;
  account::wire::Read(body, asked, account::wire::kCoupleNameRequest);
  const std::string &manXin = asked.sManXin, &manMing = asked.sManMing;
  const std::string &womanXin = asked.sWomanXin, &womanMing = asked.sWomanMing;
  // The one refusal code: a missing or unusable name, or one the name test cannot score.
  for (const std::string* part : {&manXin, &manMing, &womanXin, &womanMing})
    if (part->empty()) return res.set_content("-6", "text/plain");
  // Both names must pass; the codes for an empty part, an invalid name and an unscoreable name are
  // the same.
  if (!nameapi::CheckPepName(NameOf(manXin, manMing)) || !nameapi::CheckPepName(NameOf(womanXin, womanMing)))
    return res.set_content("-6", "text/plain");
  account::CoupleNameResult out;
  {
    std::lock_guard lock(namesMutex_);
    if (!NameCanBeScored(names_, manXin, manMing) || !NameCanBeScored(names_, womanXin, womanMing))
      return res.set_content("-6", "text/plain");
    if (!CoupleNamesAnswer(names_, manXin, manMing, womanXin, womanMing, out))
      return SendError(res, 503, "姓名测试暂不可用");
  }
  SendJson(res, 200, WriteJson(account::wire::Write(out, account::wire::kCoupleNameResult)));
}

void ServiceApi::HandleFeedback(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  const Json::Value& param = body["param"];
  std::string flag = Str(body, "opflag");
  std::string user = store_->UserName(uid).value_or("");
  if (flag == "post") {
    std::string text = Str(param, "suggest");
    // The limit counts bytes of the text, not characters.
    if (text.empty() || text.size() > 8000) return SendError(res, 400, "反馈内容为空或过长");
    store_->AddFeedback(uid, user, text);
    return SendJson(res, 200, "{\"code\":0,\"msg\":\"成功\"}");
  }
  if (flag != "get") return SendError(res, 400, "错误的操作类型");
  // Text that is not a number gives 0, and anything outside 1..100 falls back to 10, so "500"
  // gives 10, not 100.
  int count = std::atoi(Str(param, "count").c_str());
  if (count <= 0 || count > 100) count = 10;
  namespace wire = account::wire;
  Json::Value out = wire::Write(account::FeedbackListInfo{0, "成功", {}}, wire::kFeedbackList);
  Json::Value data(Json::arrayValue);
  for (const FeedbackRow& row : store_->Feedback(uid, count)) {
    Json::Value entry =
        wire::Write(account::FeedbackInfo{row.user, row.content, row.submitted, {}}, wire::kFeedbackEntry);
    // Replies are never stored, so each entry carries an empty list.
    entry[wire::kFeedbackRepliesKey] = Json::Value(Json::arrayValue);
    data.append(entry);
  }
  out[wire::kFeedbackEntriesKey] = data;
  SendJson(res, 200, WriteJson(out));
}

void ServiceApi::HandleInviteToken(int64_t uid, const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  // A body that fails to parse, or one without purpose "portal", gets an invitation token. A
  // portal token is what the portal's "zukc" link carries as its "sid".
  const bool portal = ParseJson(req.body, body) && Str(body, "purpose") == "portal";
  Json::Value out(Json::objectValue);
  // An invitation token is shown to friends, so it only names the inviter; a portal token signs
  // its owner in, once, and is never shared.
  out["token"] = portal ? store_->NewLinkToken(uid) : store_->NewInviteToken(uid);
  SendJson(res, 200, WriteJson(out));
}

void ServiceApi::HandleVersion(const httplib::Request&, httplib::Response& res) {
  res.set_content(std::to_string(options_.serverVersion), "text/plain");
}

void ServiceApi::HandleLocation(const httplib::Request& req, httplib::Response& res) {
  // A wrong key still gets HTTP 200, with the refusal inside the JSON.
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
  // Detail and point are nested under the content, and the content under the top-level answer, all
  // written from the same fixed location.
  Json::Value content = wire::Write(where, wire::kLocationContent);
  content[wire::kLocationDetailKey] = wire::Write(where, wire::kLocationDetail);
  content[wire::kLocationPointKey] = wire::Write(where, wire::kLocationPoint);
  Json::Value out = wire::Write(where, wire::kLocation);
  out[wire::kLocationContentKey] = content;
  SendJson(res, 200, WriteJson(out));
}

}  // namespace server
