/*
 * Client for the account service: it signs in over a packet exchange or by a ticket, keeps the
 * session that results, and sends the HTTP calls of each Endpoint. Login first runs LogInit, which
 * obtains a key and a token over the packet URL; the encrypted login reply yields a ticket, which
 * LoginByTicket trades for a session id at /login/cookie. Request is the one path for HTTP calls:
 * it gates them on m_bLogin, builds the URL for the endpoint, records the server and hands
 * m_nErrno and m_strErrMsg to JsonCall for failures. The packet session (init flag, key, token)
 * and the login identity are kept apart, and EndPacketSession clears only the former.
 */
#include "account/ZukClient.h"

#include <json/value.h>

#include <algorithm>

#include "account/Digest.h"
#include "account/JsonRead.h"
#include "account/Packet.h"
#include "account/Transport.h"
#include "platform/core/Codepage.h"
#include "platform/json/JsonText.h"

namespace zukclient {

namespace {

// Texts left in m_strErrMsg: the first for service calls that fail in transport, the second for
// login and version calls and for packet sends, the third for a packet URL that does not parse,
// the last two for unknown login replies and for a ticket reply without sid or uid.
const char kTimeoutText[] = "超时等待，请重新连接";
const char kTransferText[] = "WINHTTP传输失败";
const char kUrlText[] = "解析URL失败\n";
const char kUnknownText[] = "未知错误";
const char kBadReplyText[] = "返回用户信息错误";

bool Contains(const std::vector<std::string>& list, const std::string& path) {
  return std::find(list.begin(), list.end(), path) != list.end();
}

// A string member of an object, or nothing.
bool StringMember(const Json::Value& root, const char* key, std::string& out) {
  if (!root.isObject() || !root.isMember(key) || !root[key].isString()) return false;
  out = root[key].asString();
  return true;
}

// The user id at the start of a decimal text (0 when there is none).
long LeadingNumber(const std::string& text) {
  // Skips leading blanks and one sign, then reads digits up to the first other character: " -42x"
  // gives -42, and "abc" or "" give 0.
  long value = 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value > 100000000000L) break;  // far beyond any user id: stop before overflow
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

// The service base is copied into m_strServiceUrl, the base that Service, ServiceNoLogin and
// AdDownload requests join their paths to; the client code is cut to 16 bits for the packets.
CZukClient::CZukClient(account::AccountConfig config) : config_(std::move(config)) {
  m_strServiceUrl = config_.serviceBase;
  m_wClientCode = static_cast<uint16_t>(config_.clientCode);
}

std::wstring CZukClient::Utf8ToWide(const std::string& text) {
  return Utf8ToWideStr(text);
}

std::string CZukClient::WideToUtf8(const std::wstring& text) {
  return WideToUtf8Str(text);
}

// Each setter refuses the value that means unset (-1, or the empty text) and then leaves its field
// as it was and returns false.
bool CZukClient::SetUid(long uid) {
  if (uid == -1) return false;
  m_lUid = uid;
  return true;
}

bool CZukClient::SetSid(const std::string& sid) {
  if (sid.empty()) return false;
  m_strSid = sid;
  return true;
}

bool CZukClient::SetErrno(int error) {
  if (error == -1) return false;
  m_nErrno = error;
  return true;
}

bool CZukClient::SetErrMsg(const std::string& message) {
  if (message.empty()) return false;
  m_strErrMsg = message;
  return true;
}

// Only a string member at the top level of a JSON object counts; a number, a nested value or text
// that does not parse gives false and leaves value untouched.
bool CZukClient::GetJsonKeyValue(const std::string& json, const std::string& key, std::string& value) {
  if (json.empty() || key.empty()) return false;
  Json::Value root;
  if (!platform::json::Read(json, root)) return false;
  return StringMember(root, key.c_str(), value);
}

// Converts to UTF-8 and back, so the wide overload follows exactly the same rules as the narrow
// one.
bool CZukClient::GetJsonKeyValue(const std::wstring& json, const std::wstring& key, std::wstring& value) {
  std::string narrow;
  if (!GetJsonKeyValue(WideToUtf8(json), WideToUtf8(key), narrow)) return false;
  value = Utf8ToWide(narrow);
  return true;
}

// Two gates run before any network use: the AdDownload endpoint serves only /uploadversion, and
// while logged out only ServiceNoLogin, Version or a path in loggedOutPaths goes through. Each
// wrapper below passes its own list, so one path can be let through by one wrapper and refused by
// another.
bool CZukClient::Request(Endpoint endpoint, const std::vector<std::string>& loggedOutPaths, std::string& out,
                         enmHttpMethod method, const std::string& path, const std::string& body,
                         int timeoutMs) {
  if (endpoint == Endpoint::AdDownload && path != "/uploadversion") return false;
  if (!m_bLogin && endpoint != Endpoint::ServiceNoLogin && endpoint != Endpoint::Version &&
      !Contains(loggedOutPaths, path))
    return false;

  std::string url;
  std::string verb = "POST";
  // Defaults for the service endpoints: POST whatever method is asked, one attempt, and the
  // timeout text on transport failure.
  int attempts = 1;
  const char* transportText = kTimeoutText;
  TransportOptions options;
  options.caFile = config_.caFile;
  switch (endpoint) {
    case Endpoint::Service:
      url = JoinUrl(m_strServiceUrl, path);
      // The two login paths run before a session exists, so they carry no sid; every other service
      // path carries the current one, even when it is still empty.
      if (path != "/loginByZukSid" && path != "/loginByTicket") url += "?sid=" + PercentEncode(m_strSid);
      break;
    case Endpoint::ServiceNoLogin:
    case Endpoint::AdDownload:
      url = JoinUrl(m_strServiceUrl, path);
      break;
    case Endpoint::UcLogin:
    case Endpoint::ZukLogin:
      // Both login endpoints append the app id to the joined path; they differ only in the base,
      // the service base for UcLogin and the platform origin for ZukLogin.
      url = JoinUrl(endpoint == Endpoint::UcLogin ? config_.serviceBase : config_.platformOrigin, path) +
            "?appid=" + config_.appId;
      if (method == HTTP_GET) verb = "GET";
      attempts = 2;
      transportText = kTransferText;
      break;
    case Endpoint::Version:
      url = JoinUrl(config_.versionOrigin, path);
      if (method == HTTP_GET) verb = "GET";
      attempts = 2;
      transportText = kTransferText;
      // Version calls may therefore go over plain http, unlike every other endpoint here.
      options.httpsOnly = false;  // carries no secret
      break;
  }

  // Recorded before the call, so m_strLastServer names the server even when the call then fails.
  NoteServer(url);
  return JsonCall(options, url, verb, body, timeoutMs, attempts, transportText, out, {m_nErrno, m_strErrMsg});
}

bool CZukClient::DoHttpMethod(std::string& out, enmHttpMethod method, const std::string& path,
                              const std::string& body, bool, int timeoutMs) {
  // The narrow service call allows no path while logged out; the wide overload below allows the
  // two ticket login paths.
  return Request(Endpoint::Service, {}, out, method, path, body, timeoutMs);
}

// Converts path and body to UTF-8 and the reply back to wide text; out changes only when Request
// succeeds.
bool CZukClient::RequestWide(Endpoint endpoint, const std::vector<std::string>& loggedOutPaths,
                             std::wstring& out, enmHttpMethod method, const std::wstring& path,
                             const std::wstring& body, int timeoutMs) {
  std::string reply;
  if (!Request(endpoint, loggedOutPaths, reply, method, WideToUtf8(path), WideToUtf8(body), timeoutMs))
    return false;
  out = Utf8ToWide(reply);
  return true;
}

bool CZukClient::DoHttpMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                              const std::wstring& body, bool, int timeoutMs) {
  return RequestWide(Endpoint::Service, {"/loginByZukSid", "/loginByTicket"}, out, method, path, body,
                     timeoutMs);
}

bool CZukClient::DoHttpMethod_NoLogin(std::string& out, enmHttpMethod method, const std::string& path,
                                      const std::string& body, bool, int timeoutMs) {
  return Request(Endpoint::ServiceNoLogin, {}, out, method, path, body, timeoutMs);
}

bool CZukClient::DoHttpMethod_AdDownLoad(std::string& out, enmHttpMethod method, const std::string& path,
                                         const std::string& body, bool, int timeoutMs) {
  return Request(Endpoint::AdDownload, {"/uploadversion"}, out, method, path, body, timeoutMs);
}

bool CZukClient::DoHttpUcLoginMethod(std::string& out, enmHttpMethod method, const std::string& path,
                                     const std::string& body, bool, int timeoutMs) {
  return Request(Endpoint::UcLogin, {"/loginsmuc"}, out, method, path, body, timeoutMs);
}

bool CZukClient::DoHttpUcLoginMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                                     const std::wstring& body, bool, int timeoutMs) {
  return RequestWide(Endpoint::UcLogin, {"/loginsmuc", "/loginByTicket", "/login/cookie"}, out, method, path,
                     body, timeoutMs);
}

bool CZukClient::DoHttpZukLoginMethod(std::wstring& out, enmHttpMethod method, const std::wstring& path,
                                      const std::wstring& body, bool, int timeoutMs) {
  return RequestWide(Endpoint::ZukLogin, {"/loginsmuc", "/loginByTicket", "/login/cookie"}, out, method, path,
                     body, timeoutMs);
}

bool CZukClient::DoHttpVersionMethod(std::string& out, enmHttpMethod method, const std::string& path,
                                     const std::string& body, bool, int timeoutMs) {
  return Request(Endpoint::Version, {}, out, method, path, body, timeoutMs);
}

// Trades a ticket for a session at the platform's /login/cookie path, which passes the logged-out
// gate through the list given to Request here.
bool CZukClient::LoginByTicket(const std::string&, const std::string& ticket, const std::string&) {
  Json::Value body(Json::objectValue);
  body["cookie"] = ticket;
  body["appid"] = 4;
  body["blowfish"] = "";
  // A failure leaves the login state as it was: a client that is not logged in stays out, and a
  // logged-in one whose renewal meets an unreachable server keeps its session and ticket, so the
  // next renewal can succeed.
  std::string reply;
  if (!Request(Endpoint::ZukLogin, {"/login/cookie"}, reply, HTTP_POST, "/login/cookie",
               platform::json::Write(body), 30000))
    return false;
  Json::Value root;
  std::string sid, uid;
  // The reply must parse and hold non-empty string members sid and uid; a uid sent as a number is
  // refused as well.
  if (!platform::json::Read(reply, root) || !StringMember(root, "sid", sid) || sid.empty() ||
      !StringMember(root, "uid", uid) || uid.empty()) {
    m_strErrMsg = kBadReplyText;
    return false;
  }
  // Only a validated reply logs in.
  m_strSid = sid;
  m_strZukSid = sid;
  m_strUid = uid;
  // The numeric uid is taken from the leading digits of the uid text; Login may then replace both
  // with the number found inside the ticket.
  m_lUid = LeadingNumber(uid);
  m_strTicket = ticket;
  m_bLogin = true;
  return true;
}

bool CZukClient::LoginByTicket(const std::wstring& blowfish, const std::wstring& ticket,
                               const std::wstring& extinfo) {
  return LoginByTicket(WideToUtf8(blowfish), WideToUtf8(ticket), WideToUtf8(extinfo));
}

// Needs a logged-in client; when the logout request fails the whole identity is kept, so the call
// can be repeated. The packet key and token are not touched.
bool CZukClient::Logout() {
  if (!m_bLogin) return false;
  Json::Value body(Json::objectValue);
  body["vercode"] = "1000";
  std::string reply;
  if (!Request(Endpoint::Service, {}, reply, HTTP_POST, "/logout", platform::json::Write(body), 30000))
    return false;
  m_bLogin = false;
  m_strSid.clear();
  m_strZukSid.clear();
  m_strUid.clear();
  m_lUid = 0;
  m_strTicket.clear();
  return true;
}

// Holds only the login identity and none of the packet session fields, so restoring it neither
// starts nor ends a packet session.
CZukClient::Identity CZukClient::SaveIdentity() const {
  return {m_strSid, m_strZukSid, m_strUid, m_strTicket, m_lUid, m_bLogin};
}

void CZukClient::RestoreIdentity(const Identity& identity) {
  m_strSid = identity.sid;
  m_strZukSid = identity.zukSid;
  m_strUid = identity.uidText;
  m_strTicket = identity.ticket;
  m_lUid = identity.uid;
  m_bLogin = identity.loggedIn;
}

// Keeping the key and token lets a following Login with a captcha reuse the session whose picture
// was shown; otherwise both are cleared and the next Login must initialise again.
void CZukClient::EndPacketSession(bool keepKeyAndToken) {
  m_bLogInit = false;
  if (!keepKeyAndToken) {
    m_strDesKey.clear();
    m_strLoginToken.clear();
  }
}

// Keeps the previous value when the address does not crack; otherwise stores the scheme, the host
// and the port CrackUrl reports.
void CZukClient::NoteServer(const std::string& url) {
  std::string host, path;
  unsigned short port = 0;
  bool secure = false;
  if (!CrackUrl(url, host, port, path, &secure)) return;
  m_strLastServer = std::string(secure ? "https://" : "http://") + host + ":" + std::to_string(port);
}

// Sends the packet at most twice, retrying only when no reply arrived; an HTTP status other than
// 200 becomes the error number with the caller's text, and the reply is held to packet::kMaxReply
// through the transport options.
bool CZukClient::ExchangePacket(const std::string& packet, std::string& reply, const char* unknownMessage) {
  TransportOptions options;
  options.caFile = config_.caFile;
  options.maxReplyBytes = packet::kMaxReply;
  NoteServer(config_.packetUrl);
  WinHttpConnector connector(options);
  Exchange exchange;
  bool sent = false;
  for (int i = 0; i < 2 && !sent; ++i)
    sent = connector.SendRawRequest(config_.packetUrl, "POST", config_.packetTimeoutMs, packet, exchange);
  if (!sent) {
    m_nErrno = kErrorCannotConnect;
    m_strErrMsg = kTransferText;
    return false;
  }
  if (exchange.status != 200) {
    m_nErrno = exchange.status;
    m_strErrMsg = unknownMessage;
    return false;
  }
  reply = std::move(exchange.body);
  return true;
}

bool CZukClient::LogInit(int& status) {
  // An initialised session returns at once and leaves status as the caller passed it.
  if (m_bLogInit) return true;
  std::string host, path;
  unsigned short port = 0;
  if (!CrackUrl(config_.packetUrl, host, port, path)) {
    m_nErrno = kErrorInvalidUrl;
    m_strErrMsg = kUrlText;
    return false;
  }
  packet::InitRequest request;
  request.time = packet::PacketTime();
  request.clientCode = m_wClientCode;
  // The request is signed from its time, the client code and the configured packet secret; the
  // reply's payload is the session key encrypted with that same secret.
  request.signature = packet::InitSignature(request.time, m_wClientCode, config_.packetSecret);
  std::string bytes;
  if (!ExchangePacket(packet::BuildInit(request), bytes, "初始化未知错误")) return false;
  auto reply = packet::ParseReply(bytes, true);
  if (!reply) {
    m_strErrMsg = "初始化未知错误";
    return false;
  }
  switch (reply->code) {
    case packet::kInitOk: {
      status = 0;
      std::vector<uint8_t> payload = HexToBytes(reply->payloadHex);
      std::string key = DesDecrypt(payload, config_.packetSecret);
      // A key that decrypts to nothing or to more than 8 bytes, or a reply without a token, ends
      // the initialisation before anything is stored.
      if (key.empty() || key.size() > 8 || reply->token.empty()) {
        m_strErrMsg = "初始化失败";
        return false;
      }
      m_strDesKey = key;
      m_strLoginToken = reply->token;
      // A picture means the platform wants a captcha: key and token are kept, status becomes 1 and
      // the call returns false with m_bLogInit still false, so the caller shows the picture and
      // calls Login again with the captcha.
      if (!reply->picture.empty()) {
        m_captchaImage = reply->picture;
        status = 1;
        return false;
      }
      m_captchaImage.clear();
      m_bLogInit = true;
      return true;
    }
    // Reply codes the client maps to its own texts, any other code getting the generic
    // initialisation text; m_nErrno is not set from the reply code here.
    case 11007:
      m_strErrMsg = "校验码不正确";
      break;
    case 11009:
      m_strErrMsg = "电脑时间不对";
      break;
    case 11010:
      m_strErrMsg = "初始化次数太多";
      break;
    case 20181:
      m_strErrMsg = "初始化失败";
      break;
    default:
      m_strErrMsg = "初始化未知错误";
      break;
  }
  return false;
}

bool CZukClient::Login(const std::string& user, const std::string& password, const std::string& captcha,
                       bool alternate, const std::string&, int& status) {
  // A Login with a captcha skips initialisation and reuses the key and token kept from the
  // initialisation that brought the picture.
  if (captcha.empty()) {
    // Every plain login starts a fresh packet session.
    m_bLogInit = false;
    if (!LogInit(status)) {
      // Status 1, the captcha case, is the only failure that keeps the key and token.
      EndPacketSession(status == 1);
      return false;
    }
  }
  packet::LoginRequest request;
  request.command = alternate ? packet::kCmdLoginAlt : packet::kCmdLogin;
  request.time = packet::PacketTime();
  request.token = m_strLoginToken;
  request.clientCode = m_wClientCode;
  // User name and captcha go as GBK and the password as packet::PasswordProof of it, each
  // encrypted with the session key and written as hex.
  request.user = BytesToHex(DesEncrypt(platform::Utf8ToGbk(user), m_strDesKey));
  request.password = BytesToHex(DesEncrypt(packet::PasswordProof(password), m_strDesKey));
  request.captcha = BytesToHex(DesEncrypt(platform::Utf8ToGbk(captcha), m_strDesKey));
  request.signature = packet::LoginSignature(request, m_strDesKey);
  auto built = packet::BuildLogin(request);
  // BuildLogin gives nothing for a request it cannot build; the user sees the same text as for
  // reply codes 20001 and 20042.
  if (!built) {
    m_strErrMsg = "无效的用户或密码";
    EndPacketSession(false);
    return false;
  }
  std::string bytes;
  if (!ExchangePacket(*built, bytes, kUnknownText)) {
    EndPacketSession(false);
    return false;
  }
  auto reply = packet::ParseReply(bytes, false);
  if (!reply) {
    m_strErrMsg = kUnknownText;
    EndPacketSession(false);
    return false;
  }
  // The reply code becomes the error number even when the login then succeeds.
  m_nErrno = reply->code;
  if (reply->code == packet::kBadCaptcha && captcha.empty()) {
    // "Captcha wrong" to a login that carried none: the platform wants one before it checks this
    // password (strangers are guessing at the account). A fresh initialisation brings its picture,
    // which the caller shows as for any captcha.
    m_bLogInit = false;
    // If this fresh initialisation brings a picture, status is 1 and the key and token stay for
    // the retry that carries a captcha.
    if (!LogInit(status)) {
      EndPacketSession(status == 1);
      return false;
    }
  }
  if (reply->code == packet::kLoginOk) {
    std::vector<uint8_t> payload = HexToBytes(reply->payloadHex);
    // The payload decrypts with the session key to the ticket, which LoginByTicket then trades for
    // the session id.
    std::string ticket = DesDecrypt(payload, m_strDesKey);
    if (!LoginByTicket("", ticket, "")) {
      EndPacketSession(false);
      return false;
    }
    const std::string tag = packet::kTicketTag;
    // A ticket that begins with packet::kTicketTag carries the user id right after the tag; a
    // positive one replaces the uid LoginByTicket took from its reply, so the tag followed by
    // "123|x" gives uid 123 and uid text "123".
    if (ticket.compare(0, tag.size(), tag) == 0) {
      long uid = LeadingNumber(ticket.substr(tag.size()));
      if (uid > 0) {
        m_lUid = uid;
        m_strUid = std::to_string(uid);
      }
    }
    m_strTicket = ticket;
    return true;
  }
  // Known failure codes get their own texts; whichever code arrives, a failed reply ends the
  // packet session, so the next login starts afresh.
  switch (reply->code) {
    case 20001:
    case 20042:
      m_strErrMsg = "无效的用户或密码";
      break;
    case 20005:
      m_strErrMsg = "保存密码己过期，请重新输入";
      break;
    case 11007:
      m_strErrMsg = "校验码不正确";
      break;
    case 11009:
      m_strErrMsg = "电脑时间不对";
      break;
    case 11010:
      m_strErrMsg = "登录次数太多";
      break;
    case 20049:
      m_strErrMsg = "登录限制";
      break;
    case 20054:
      m_strErrMsg = "验证码不正确";
      break;
    case 20092:
      m_strErrMsg = "邮箱账号未激活";
      break;
    case 20181:
      m_strErrMsg = "初始化失败";
      break;
    default:
      m_strErrMsg = kUnknownText;
      break;
  }
  EndPacketSession(false);
  return false;
}

bool CZukClient::Login(const std::wstring& user, const std::wstring& password, const std::wstring& captcha,
                       bool alternate, const std::wstring& unused, int& status) {
  return Login(WideToUtf8(user), WideToUtf8(password), WideToUtf8(captcha), alternate, WideToUtf8(unused),
               status);
}

}  // namespace zukclient
