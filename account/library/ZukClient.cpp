/*
 * Sends JSON requests to three endpoints and keeps the login session they return. The service base
 * comes from the constructor, and the platform and version bases come from the user's settings.
 * Request routes every call and refuses paths not listed for the logged-out state until loggedIn_
 * is set. A password login asks the platform and then confirms with the service, a ticket login
 * asks the service alone, and both fill sid_, zukSid_, uidText_, uid_ and ticket_ through
 * ReadLoginReply. The wide and narrow overloads only convert text and forward.
 */
#include "account/library/ZukClient.h"

#include <json/value.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "account/AccountConfig.h"
#include "account/JsonRead.h"
#include "account/Transport.h"
#include "platform/core/AppPaths.h"
#include "platform/core/SettingsStore.h"
#include "platform/json/JsonText.h"

namespace zukclient {

namespace {

// Passed to JsonCall as the transport error text: the timeout text for service calls, the transfer
// text for the other endpoints.
const char kTimeoutText[] = "超时等待，请重新连接";
const char kTransferText[] = "WINHTTP传输失败";

// Null-terminated lists of the paths allowed before login; the wide overloads and the login
// methods use these two.
const char* const kServiceLoggedOut[] = {"/loginByZukSid", "/loginByTicket", nullptr};
const char* const kPlatformLoggedOut[] = {"/login", "/loginByTicket", nullptr};
// The narrow overloads check these lists before the wide overload checks its own, so a logged-out
// narrow call must be listed in both.
const char* const kNarrowServiceLoggedOut[] = {"/login", nullptr};
const char* const kNarrowPlatformLoggedOut[] = {"/login", nullptr};

// A null list is used for the version endpoint, which is open whether or not the client is logged
// in.
bool Listed(const char* const* list, const std::string& path) {
  if (list == nullptr) return true;  // no gate
  for (; *list; ++list)
    if (path == *list) return true;
  return false;
}

// strtoll reads the leading decimal digits, so "12ab" gives 12 and text without digits gives 0;
// anything outside ±2147483647, such as "2147483648", also gives 0.
int ParseUid(const std::string& text) {
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > 0x7FFFFFFF || value < -0x7FFFFFFFLL) return 0;
  return static_cast<int>(value);
}

std::wstring Wide(const std::string& text) {
  return Utf8ToWideStr(text);
}

std::string Narrow(const std::wstring& text) {
  return WideToUtf8Str(text);
}

}  // namespace

// Each missing setting takes a default; the platform base keeps a trailing "/", the version base
// does not.
ClientSettings ClientSettings::FromUserSettings() {
  platform::FileSettingsStore store;
  ClientSettings settings;
  settings.platformBase =
      store.Get("ZukClient/PlatformBase").value_or(std::string(account::kDefaultOrigin) + "/");
  settings.versionBase = store.Get("ZukClient/VersionBase").value_or(account::kDefaultOrigin);
  settings.caFile = store.Get("ZukClient/CaFile").value_or(platform::LocalServerCertificate());
  return settings;
}

CZukClient::CZukClient(const std::wstring& base) : CZukClient(Narrow(base)) {}

// Constructors with a base but no settings read the user's settings through FromUserSettings.
CZukClient::CZukClient(const std::string& base) : CZukClient(base, ClientSettings::FromUserSettings()) {}

CZukClient::CZukClient(const std::string& base, ClientSettings settings) : settings_(std::move(settings)) {
  Init(base);
}

void CZukClient::Init(const std::string& base) {
  base_ = base;
  sid_.clear();
  uidText_.clear();
  errMsg_.clear();
  uid_ = 0;
  errno_ = 0;
  loggedIn_ = false;
}

// The setters refuse an empty string or -1 and leave the field as it was.
bool CZukClient::SetSid(const std::string& sid) {
  if (sid.empty()) return false;
  sid_ = sid;
  return true;
}

bool CZukClient::SetUid(int uid) {
  if (uid == -1) return false;
  uid_ = uid;
  return true;
}

bool CZukClient::SetErrno(int error) {
  if (error == -1) return false;
  errno_ = error;
  return true;
}

bool CZukClient::SetErrMsg(const std::string& message) {
  if (message.empty()) return false;
  errMsg_ = message;
  return true;
}

std::wstring CZukClient::GetSidW() const {
  return Wide(sid_);
}
std::wstring CZukClient::GetZukSidW() const {
  return Wide(zukSid_);
}
std::wstring CZukClient::GetUidStrW() const {
  return Wide(uidText_);
}
std::wstring CZukClient::GetErrMsgW() const {
  return Wide(errMsg_);
}

// Only a string member at the top level of a JSON object counts, so {"uid":5} fails and value is
// left untouched.
bool CZukClient::GetJsonKeyValue(const std::string& json, const std::string& key, std::string& value) {
  if (json.empty() || key.empty()) return false;
  Json::Value root;
  if (!platform::json::Read(json, root) || !root.isObject()) return false;
  const Json::Value* member = root.find(key.data(), key.data() + key.size());
  if (member == nullptr || !member->isString()) return false;
  value = member->asString();
  return true;
}

bool CZukClient::GetJsonKeyValue(const std::wstring& json, const std::wstring& key, std::wstring& value) {
  std::string narrow;
  if (!GetJsonKeyValue(Narrow(json), Narrow(key), narrow)) return false;
  value = Wide(narrow);
  return true;
}

// Defaults are POST, two attempts and the transfer text; each endpoint overrides some of them
// below.
bool CZukClient::Request(Endpoint endpoint, const char* const* loggedOutPaths, std::string& out,
                         enmHttpMethod method, const std::string& path, const std::string& body,
                         int timeoutMs) {
  if (!loggedIn_ && !Listed(loggedOutPaths, path)) return false;
  std::string url;
  std::string verb = "POST";
  int attempts = 2;
  const char* transportText = kTransferText;
  TransportOptions options;
  options.caFile = settings_.caFile;
  switch (endpoint) {
    case Endpoint::Service:
      url = JoinUrl(base_, path);
      // The sid goes in the query on every service path except the two login paths.
      if (path != "/loginByZukSid" && path != "/loginByTicket") url += "?sid=" + PercentEncode(sid_);
      attempts = 1;
      transportText = kTimeoutText;
      break;
    case Endpoint::Platform:
      url = JoinUrl(settings_.platformBase, path);
      // Platform and version calls honour GET; service calls are always sent as POST.
      if (method == HTTP_GET) verb = "GET";
      break;
    case Endpoint::Version:
      url = JoinUrl(settings_.versionBase, path);
      if (method == HTTP_GET) verb = "GET";
      options.httpsOnly = false;  // carries no secret
      break;
  }
  return JsonCall(options, url, verb, body, timeoutMs, attempts, transportText, out, {errno_, errMsg_});
}

// The unnamed flag is accepted and ignored, as in the other wide overloads.
bool CZukClient::DoHttpMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                              const std::wstring& body, bool, int timeoutMs) {
  std::string reply;
  if (!Request(Endpoint::Service, kServiceLoggedOut, reply, method, Narrow(path), Narrow(body), timeoutMs))
    return false;
  out = Wide(reply);
  return true;
}

bool CZukClient::DoHttpMethod(std::string& out, enmHttpMethod method, const std::string& path,
                              const std::string& body, bool secure, int timeoutMs) {
  if (!loggedIn_ && !Listed(kNarrowServiceLoggedOut, path)) return false;
  std::wstring reply;
  if (!DoHttpMethod(reply, method, Wide(path), Wide(body), secure, timeoutMs)) return false;
  out = Narrow(reply);
  return true;
}

bool CZukClient::DoHttpZukLoginMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                                      const std::wstring& body, bool, int timeoutMs) {
  std::string reply;
  if (!Request(Endpoint::Platform, kPlatformLoggedOut, reply, method, Narrow(path), Narrow(body), timeoutMs))
    return false;
  out = Wide(reply);
  return true;
}

bool CZukClient::DoHttpZukLoginMethod(std::string& out, enmHttpMethod method, const std::string& path,
                                      const std::string& body, bool secure, int timeoutMs) {
  if (!loggedIn_ && !Listed(kNarrowPlatformLoggedOut, path)) return false;
  std::wstring reply;
  if (!DoHttpZukLoginMethod(reply, method, Wide(path), Wide(body), secure, timeoutMs)) return false;
  out = Narrow(reply);
  return true;
}

bool CZukClient::DoHttpVersionMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                                     const std::wstring& body, bool, int timeoutMs) {
  std::string reply;
  if (!Request(Endpoint::Version, nullptr, reply, method, Narrow(path), Narrow(body), timeoutMs))
    return false;
  out = Wide(reply);
  return true;
}

bool CZukClient::DoHttpVersionMethod(std::string& out, enmHttpMethod method, const std::string& path,
                                     const std::string& body, bool secure, int timeoutMs) {
  std::wstring reply;
  if (!DoHttpVersionMethod(reply, method, Wide(path), Wide(body), secure, timeoutMs)) return false;
  out = Narrow(reply);
  return true;
}

// sid, uid and the zukSid key must all be strings, and sid and uid must be non-empty; otherwise
// errMsg_ is set and the session fields stay as they were. The platform login passes "sid" as the
// zukSid key, so there zukSid_ equals sid_.
bool CZukClient::ReadLoginReply(const std::string& reply, const char* zukSidKey) {
  std::string sid, zukSid, uid;
  if (!GetJsonKeyValue(reply, "sid", sid) || !GetJsonKeyValue(reply, zukSidKey, zukSid) ||
      !GetJsonKeyValue(reply, "uid", uid) || sid.empty() || uid.empty()) {
    errMsg_ = "返回用户信息错误";
    return false;
  }
  sid_ = sid;
  zukSid_ = zukSid;
  uidText_ = uid;
  uid_ = ParseUid(uid);
  std::string ticket;
  // A reply without a ticket clears any earlier ticket.
  ticket_ = GetJsonKeyValue(reply, "ticket", ticket) ? ticket : std::string();
  return true;
}

bool CZukClient::Login(const std::string& user, const std::string& password, const std::string& blowfish) {
  // A failure never logs out: a logged-in client keeps its state (and a new one stays out), so a
  // renewal that meets an unreachable server costs nothing and the next one can succeed.
  Json::Value body(Json::objectValue);
  body["username"] = user;
  body["password"] = password;
  body["appid"] = 4;
  body["blowfish"] = blowfish;
  // Added only when blowfish is non-empty, under extinfo.blextinfo.
  if (!blowfish.empty()) body["extinfo"]["blextinfo"] = blowfish;
  std::string reply;
  if (!Request(Endpoint::Platform, kPlatformLoggedOut, reply, HTTP_POST, "/login",
               platform::json::Write(body), 30000) ||
      !ReadLoginReply(reply, "sid"))
    return false;
  // The confirmation carries the uid text and the zukSid just read, which for this path is the
  // platform's sid.
  Json::Value confirm(Json::objectValue);
  confirm["uid"] = uidText_;
  confirm["zuksid"] = zukSid_;
  // This call passes the gate before loggedIn_ is set because /loginByZukSid is on the service's
  // logged-out list.
  if (!Request(Endpoint::Service, kServiceLoggedOut, reply, HTTP_POST, "/loginByZukSid",
               platform::json::Write(confirm), 30000))
    return false;
  loggedIn_ = true;
  return true;
}

bool CZukClient::Login(const std::wstring& user, const std::wstring& password, const std::wstring& blowfish) {
  return Login(Narrow(user), Narrow(password), Narrow(blowfish));
}

bool CZukClient::LoginByTicket(const std::string& blowfish, const std::string& ticket,
                               const std::string& extinfo) {
  Json::Value body(Json::objectValue);
  body["blowfish"] = blowfish;
  body["ticket"] = ticket;
  body["appid"] = 4;
  if (!extinfo.empty()) {
    Json::Value parsed;
    // Extinfo that parses as JSON is sent as that value; text that does not parse is sent as a
    // JSON string.
    body["extinfo"] = platform::json::Read(extinfo, parsed) ? parsed : Json::Value(extinfo);
  }
  std::string reply;
  if (!Request(Endpoint::Service, kServiceLoggedOut, reply, HTTP_POST, "/loginByTicket",
               platform::json::Write(body), 30000) ||
      !ReadLoginReply(reply, "zukSid"))
    return false;  // the login state stays as it was, as for the password login
  loggedIn_ = true;
  return true;
}

bool CZukClient::LoginByTicket(const std::wstring& blowfish, const std::wstring& ticket,
                               const std::wstring& extinfo) {
  return LoginByTicket(Narrow(blowfish), Narrow(ticket), Narrow(extinfo));
}

// Refused while logged out; /logout is not on the logged-out list, so Request would refuse it too.
// loggedIn_ is cleared only when the service answers.
bool CZukClient::Logout() {
  if (!loggedIn_) return false;
  std::string reply;
  if (!Request(Endpoint::Service, kServiceLoggedOut, reply, HTTP_POST, "/logout", "{\"vercode\":\"1000\"}",
               30000))
    return false;
  loggedIn_ = false;
  return true;
}

}  // namespace zukclient
