/*
 * Implements DivClient's login, session and service calls on top of a CZukClient that EnsureClient
 * creates lazily from config.ini. Login authenticates the account client by remembered ticket or
 * by password. LoginService then exchanges a code at "/loginsmuc" and initialises the user at
 * "/userinit", keeping the user name, table name and date the service reports. Later requests go
 * through Call, which needs the client to exist, and ClientError turns failures into the caller's
 * error text.
 */
#include "account/DivClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "account/JsonRead.h"
#include "account/Transport.h"
#include "platform/json/JsonText.h"

namespace {

// Both constants go into each login-service request, and the product id also opens each check
// code.
const char kProductId[] = "1000";
const char kClientVersion[] = "v3.0.0";

// std::tm counts years from 1900 and months from 0, so both are shifted to calendar values.
DateInfo LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return DateInfo(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
}

}  // namespace

// The date starts as the local clock and is replaced by the service's date once "/userinit"
// reports one.
DivClient::DivClient(account::IAccountHost& host) : m_host(host), m_currentDate(LocalNow()) {}

DivClient::~DivClient() = default;

// The config is read only once. A failed read leaves m_client null, so the next call tries the
// file again.
bool DivClient::EnsureClient() {
  if (m_client) return true;
  auto config = account::AccountConfig::Load(m_host.GetAppPath());
  if (!config) return false;
  m_client = std::make_unique<zukclient::CZukClient>(std::move(*config));
  return true;
}

bool DivClient::Call(const std::string& path, const Json::Value& body, std::string& reply) {
  // Methods that do not call EnsureClient first, such as GetVerInfo, fail here until some login
  // has built the client.
  if (!m_client) return false;
  return m_client->DoHttpMethod(reply, zukclient::CZukClient::HTTP_POST, path, platform::json::Write(body),
                                true, kTimeoutMs);
}

std::string DivClient::ClientError(const char* lead) const {
  // Without a client the code is 0 and the message says the configuration could not be read. A
  // connect failure instead names the server that was tried.
  int error = m_client ? m_client->GetErrno() : 0;
  // No answer at all: the family needs to know the server was out of reach, and which one.
  if (error == zukclient::kErrorCannotConnect)
    return std::string(lead) + "无法连接服务器 " + m_client->GetLastServer() +
           "，请检查网络连接，或稍后再试。\n";
  std::string message = m_client ? m_client->GetErrMsgA() : std::string("读取配置信息失败");
  return std::string(lead) + std::to_string(error) + " " + message + "\n";
}

bool DivClient::NoDataOrFail(const char* lead, std::string* error) const {
  // Status 204 means the service had no data: the caller gets true, with a note in *error instead
  // of an error text.
  bool noData = m_client && m_client->GetErrno() == 204;
  if (error) *error = noData ? std::string("数据为空") : ClientError(lead);
  return noData;
}

std::string DivClient::CheckCode(const std::string& middle) const {
  // The date is read from the local clock at each call, not from m_currentDate.
  DateInfo today = LocalNow();
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.year, today.month, today.day);
  std::string text =
      std::string(kProductId) + "|" + middle + "|" + date + "|" + m_client->Config().signingKey;
  // The MD5 covers "<product id>|<middle>|<YYYY-MM-DD>|<signing key>"; m_client must already
  // exist.
  return CMD5Checksum::GetMD5(text);
}

bool DivClient::Login(const std::string& user, const std::string& password, const std::string& captcha,
                      bool alternate, std::string* error, int* status) {
  // A guest session needs no config or network; only the name and the login flag are set.
  if (user == "guest") {
    m_userName = "guest";
    m_loggedIn = 1;
    return true;
  }
  if (!EnsureClient()) {
    if (error) *error = "读取配置信息失败";
    return false;
  }
  account::LoginInfo remembered;
  // When the host holds remembered login info, its ticket is used and the password is ignored. A
  // remembered entry without a ticket fails rather than falling back to the password.
  bool autoLogin = m_host.GetLoginInfo(remembered);
  bool ok;
  if (autoLogin) {
    if (remembered.ticket.empty()) {
      if (error) *error = "登录错误：请重新输入密码！";
      return false;
    }
    ok = m_client->LoginByTicket(remembered.extra, remembered.ticket, "");
  } else {
    // A null status pointer still needs a target, so the client writes into this local.
    int ignored = 0;
    ok = m_client->Login(user, password, captcha, alternate, remembered.extra, status ? *status : ignored);
  }
  // The client's ticket goes back to the host whatever the outcome, so a failed login also
  // replaces the stored ticket.
  m_host.SetLoginTicket(m_client->m_strTicket);
  if (ok) return true;
  if (error) *error = ClientError("登录错误：");
  return false;
}

bool DivClient::LoginService(const std::string& user, const std::string& code, int* userId,
                             std::string* token, std::string* error) {
  auto fail = [&](const std::string& text) {
    if (error) *error = text;
    return false;
  };
  if (user == "guest") {
    m_userName = "guest";
    m_loggedIn = 1;
    return true;
  }
  if (!EnsureClient()) return fail("读取配置信息失败");

  // The first request signs the code itself, and the second signs the numeric user id.
  Json::Value first(Json::objectValue);
  first["productid"] = kProductId;
  first["vercode"] = kClientVersion;
  first["code"] = code;
  first["chkcode"] = CheckCode(code);
  std::string reply;
  if (!m_client->DoHttpUcLoginMethod(reply, zukclient::CZukClient::HTTP_POST, "/loginsmuc",
                                     platform::json::Write(first), true, kTimeoutMs))
    return fail(ClientError("用户登录错误："));
  Json::Value root;
  if (!platform::json::Read(reply, root) || !root.isObject()) return fail("返回用户信息错误");
  const Json::Value& errcode = account::json::Member(root, "errcode");
  // Only an integer errcode of 200 passes; a missing or different errcode fails.
  if (!errcode.isInt() || errcode.asInt() != 200)
    return fail("用户登录错误：" + std::to_string(account::json::Int(root, "errcode")) + " " +
                account::json::Text(root, "errdesc") + "\n");
  const Json::Value& uidValue = account::json::Member(root, "userid");
  std::string uctoken = account::json::Text(root, "uctoken");
  // The account the code belongs to, as the service says; the name the caller passed may be stale
  // (a remembered account, or none when the page was still signed in).
  const std::string owner = account::json::Text(root, "username");
  // A valid reply carries a positive integer id, a token and a user name; "guest" is refused as
  // owner.
  if (!uidValue.isInt() || uidValue.asInt() <= 0 || uctoken.empty() || owner.empty() || owner == "guest")
    return fail("返回用户信息错误");
  int uid = uidValue.asInt();
  if (userId) *userId = uid;
  if (token) *token = uctoken;

  // The code is accepted: the session id and user id go on the client for "/userinit", and come
  // off again if that fails.
  zukclient::CZukClient::Identity before = m_client->SaveIdentity();
  m_client->SetSid(uctoken);
  m_client->SetUid(uid);
  m_client->MarkLoggedIn();
  auto undo = [&](const std::string& text) {
    m_client->RestoreIdentity(before);
    return fail(text);
  };

  Json::Value second(Json::objectValue);
  second["productid"] = kProductId;
  second["vercode"] = kClientVersion;
  second["userid"] = uid;
  second["chkcode"] = CheckCode(std::to_string(uid));
  if (!Call("/userinit", second, reply)) return undo(ClientError("用户初始化错误："));
  Json::Value init;
  if (!platform::json::Read(reply, init) || !init.isObject()) return undo("返回用户信息错误");
  // A missing errcode counts as success here, unlike in the first reply.
  if (init.isMember("errcode") && account::json::Int(init, "errcode") != 200)
    return undo("用户初始化错误：" + std::to_string(account::json::Int(init, "errcode")) + " " +
                account::json::Text(init, "errdesc") + "\n");

  m_tableName = account::json::Text(init, "stbname");
  if (init.isMember("sysdate")) {
    m_serviceDate = account::json::Text(init, "sysdate");
    int parts[5] = {m_currentDate.year, m_currentDate.month, m_currentDate.day, m_currentDate.hour,
                    m_currentDate.minute};
    // Fields sscanf cannot parse keep their previous values: a sysdate holding only the day keeps
    // the old hour and minute.
    std::sscanf(m_serviceDate.c_str(), "%d-%d-%d %d:%d:", &parts[0], &parts[1], &parts[2], &parts[3],
                &parts[4]);
    m_currentDate = DateInfo(parts[0], parts[1], parts[2], parts[3], parts[4]);
  }
  // The id is read back from the client instead of being copied from uid.
  m_serviceUid = static_cast<int>(m_client->GetUid());
  m_userName = owner;
  SetUcToken(owner);
  m_loggedIn = 1;
  return true;
}

bool DivClient::Logout() {
  // A guest logout returns true without clearing the name or the login flag.
  if (m_userName == "guest") return true;
  if (!m_client) return false;
  // If the client's logout fails, all local state is kept and the user stays logged in here.
  if (!m_client->Logout()) return false;
  // Logout clears the identity.
  m_userName.clear();
  m_serviceUid = 0;
  m_tableName.clear();
  m_ucToken.clear();
  m_loggedIn = 0;
  return true;
}

std::string DivClient::GetZukSid() {
  return m_client ? m_client->GetZukSidA() : std::string();
}

long DivClient::GetUid() {
  return m_client ? m_client->GetUid() : 0;
}

bool DivClient::SetUcToken(const std::string& token) {
  m_ucToken = token;
  return true;
}

int DivClient::GetCurrentDate(DateInfo& out) {
  out = m_currentDate;
  return 1;
}

bool DivClient::GetLocalIp(std::string& out) {
  char name[256] = {};
  // One byte less than the buffer is passed, so the name stays terminated even when it is
  // truncated.
  if (gethostname(name, sizeof name - 1) == 0) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* result = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &result) == 0 && result != nullptr) {
      char text[INET_ADDRSTRLEN] = {};
      // Only the first IPv4 result is used, and the list is freed before the empty check.
      auto* address = reinterpret_cast<sockaddr_in*>(result->ai_addr);
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) out = text;
      freeaddrinfo(result);
      if (!out.empty()) return true;
    }
  }
  // Every path returns true, so callers always get an address.
  out = "127.0.0.1";  // the name does not resolve: the loopback address
  return true;
}

bool DivClient::GetVerInfo(int clientVersion, int* update, int* showInfo, int* serverVersion,
                           std::string& info) {
  Json::Value body(Json::objectValue);
  body["iSoftware"] = 2000;
  body["vercode"] = "1.0";
  std::string reply;
  if (!Call("getverinfo", body, reply)) return false;
  Json::Value root;
  if (!platform::json::Read(reply, root) || !root.isArray() || !root[0u].isObject()) return false;
  const Json::Value& first = root[0u];
  int newest = account::json::Int(first, "bUpdate");
  // A client version below the minimum forces update 2, whatever bUpdate says: version 5 with
  // lMinVer 7 gives 2.
  if (clientVersion < account::json::Int(first, "lMinVer")) newest = 2;
  if (update) *update = newest;
  if (showInfo) *showInfo = account::json::Int(first, "bShowInfo");
  if (serverVersion) *serverVersion = account::json::Int(first, "iServerVer");
  info = account::json::Text(first, "sInfo");
  return true;
}

int DivClient::GetLinkToken(std::string& out) {
  out.clear();
  // A missing client, a signed-out user or a guest gets 0 without any request.
  if (!m_client || !m_loggedIn || m_userName == "guest") return 0;
  Json::Value body(Json::objectValue);
  body["purpose"] = "portal";
  std::string reply;
  if (!Call("invitetoken", body, reply)) return 0;
  // Returns 1 only when the reply holds a non-empty token.
  return zukclient::CZukClient::GetJsonKeyValue(reply, "token", out) && !out.empty() ? 1 : 0;
}

int DivClient::GetInvitationUrl(std::string& out) {
  if (!m_client) return 0;
  // The link carries a token issued for invitations, never the session id.
  std::string reply;
  if (!Call("invitetoken", Json::Value(Json::objectValue), reply)) return 0;
  std::string token;
  if (!zukclient::CZukClient::GetJsonKeyValue(reply, "token", token) || token.empty()) return 0;
  // The query text is Base64-encoded and then percent-encoded; with token T and uid 42 it reads
  // "sid=T&uid=42&tid=&bid=" before encoding.
  std::string param = "sid=" + token + "&uid=" + std::to_string(m_client->GetUid()) + "&tid=&bid=";
  out = zukclient::JoinUrl(m_client->Config().invitationOrigin, "/Invitation.aspx") +
        "?appid=4&zukc=" + zukclient::PercentEncode(m_base64.Encode(param));
  return 1;
}
