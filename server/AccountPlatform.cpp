#include "server/AccountPlatform.h"

#include <httplib.h>
#include <json/value.h>
#include <openssl/rand.h>

#include <cctype>

#include "account/AccountConfig.h"
#include "account/Digest.h"
#include "account/EmailAddresses.h"
#include "account/JsonRead.h"
#include "account/Packet.h"
#include "account/Passwords.h"
#include "account/Transport.h"
#include "account/UserNames.h"
#include "platform/core/Codepage.h"
#include "platform/html/Html.h"
#include "platform/http/Url.h"
#include "platform/json/JsonText.h"
#include "platform/listener/ClientKeys.h"

namespace server {

namespace pk = zukclient::packet;

namespace {

std::string RandomAlnum(size_t n) {
  static const char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
  std::string out;
  unsigned char bytes[64];
  while (out.size() < n) {
    RAND_bytes(bytes, sizeof bytes);
    for (unsigned char b : bytes)
      if (out.size() < n && b < 224) out += kChars[b % 56];  // 224 = 4 * 56: no bias
  }
  return out;
}

std::string RandomDigits(size_t n) {
  std::string out;
  unsigned char b = 0;
  while (out.size() < n) {
    RAND_bytes(&b, 1);
    if (b < 250) out += static_cast<char>('0' + b % 10);
  }
  return out;
}

// The platform's pages wear the program's look, since the program shows them in its own windows:
// the skin's paper and ink, the dialogs' face and size ("宋体" in a 14-pixel cell, 12-pixel
// characters; the program's fonts map it onto Noto Serif CJK), their edits' border and their red
// buttons with gold captions.
constexpr char kPageStyle[] =
    "html,body{margin:0;background:#F7F0E1;color:#712D08;"
    "font:12px/1.5 '宋体','Noto Serif CJK SC',serif}"
    "body{padding:16px 20px}"
    ".fields{display:grid;grid-template-columns:auto 1fr;gap:10px 12px;align-items:center;max-width:360px}"
    ".fields input{font:inherit;color:#000;background:#fff;border:1px solid #A08C74;height:22px;"
    "padding:0 4px;box-sizing:border-box;width:100%}"
    ".fields input:focus{outline:none;border-color:#B0362A}"
    ".fields button{grid-column:1/3;justify-self:center;min-width:80px;height:28px;margin-top:4px;"
    "font:bold 12px '宋体','Noto Serif CJK SC',serif;color:#FFE89D;border:1px solid #8A241C;"
    "border-radius:3px;background:linear-gradient(#C94D3C,#A8352A);cursor:pointer}"
    ".fields button:hover{background:linear-gradient(#D4604E,#B0362A)}"
    "#error{margin:0;color:#B0362A}"
    // The form keeps a place for the platform's word from the start, two lines high (the longest wraps
    // once at the form's width) with the word at its foot, so no field moves when one comes or goes.
    ".fields #error{grid-column:1/3;min-height:3em;display:flex;align-items:flex-end}"
    "#result{margin:28px 0;text-align:center}";

// The browser's own check of the e-mail field quotes the address in its bubble, which grows with it:
// a long one would stand above the field, cut off at the window's top. The quote keeps the ends of a long
// address and of its domain (which the check quotes alone where its dots are wrong), so the bubble
// is as short for any address as for an everyday one and always fits under the field. Kept current
// as the family types, since the browser redraws a bubble that is showing from the field's message.
constexpr char kShortEmailCheck[] = R"(<script>(function () {
  var field = document.getElementById('email');
  function cut(text) { return text.length > 32 ? text.slice(0, 18) + '…' + text.slice(-12) : text; }
  function shorten() {
    field.setCustomValidity('');
    var address = field.value, message = field.validationMessage;
    [address, address.slice(address.indexOf('@') + 1)].forEach(function (quoted) {
      if (quoted.length > 32) message = message.split(quoted).join(cut(quoted));
    });
    field.setCustomValidity(message);
  }
  field.addEventListener('input', shorten);
  field.addEventListener('invalid', shorten);
})();</script>)";

// The platform's word on the last form sent stands above the fields until the family tries again: a
// new check of the browser's (its bubble at a field) or a new sending clears it, so that the page
// never shows an old fault beside a new one. Its place stays, empty.
constexpr char kRefusalGoesOnRetry[] = R"(<script>(function () {
  var form = document.forms[0];
  function forget() { document.getElementById('error').textContent = ''; }
  form.addEventListener('invalid', forget, true);
  form.addEventListener('submit', forget);
})();</script>)";

std::string Page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + platform::html::Escape(title) +
         "</title><style>" + kPageStyle + "</style></head><body>" + body + "</body></html>";
}

httplib::Params FormFields(const httplib::Request& req) {
  httplib::Params fields;
  httplib::detail::parse_query_text(req.body, fields);
  return fields;
}

std::string Field(const httplib::Params& fields, const char* key) {
  auto it = fields.find(key);
  return it == fields.end() ? std::string() : it->second;
}

}  // namespace

void SendJson(httplib::Response& res, int status, const std::string& json) {
  res.status = status;
  res.set_content(json, "application/json; charset=utf-8");
}

void SendError(httplib::Response& res, int status, const std::string& message) {
  Json::Value body(Json::objectValue);
  body["msg"] = message;
  SendJson(res, status, WriteJson(body));
}

bool ParseJson(const std::string& text, Json::Value& out) {
  return platform::json::Read(text, out);
}

std::string WriteJson(const Json::Value& value) {
  return platform::json::Write(value);
}

std::string Str(const Json::Value& o, const char* key) {
  return o.isObject() && o[key].isString() ? o[key].asString() : std::string();
}

std::string CaptchaPicture(const std::string& code) {
  // 3x5 digit glyphs, one bit per cell, rows top to bottom.
  static const unsigned short kGlyphs[10] = {0x7B6F, 0x2492, 0x73E7, 0x73CF, 0x5BC9,
                                             0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
  const int scale = 6, cell = 4 * scale, width = static_cast<int>(code.size()) * cell + scale,
            height = 7 * scale;
  std::string pixels(static_cast<size_t>(width * height), static_cast<char>(235));
  for (size_t k = 0; k < code.size(); ++k) {
    int digit = code[k] >= '0' && code[k] <= '9' ? code[k] - '0' : 0;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (kGlyphs[digit] & (1 << (14 - row * 3 - col)))
          for (int y = 0; y < scale; ++y)
            for (int x = 0; x < scale; ++x)
              pixels[static_cast<size_t>((scale + row * scale + y) * width + scale +
                                         static_cast<int>(k) * cell + col * scale + x)] = 30;
  }
  return "P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n" + pixels;
}

AccountPlatform::AccountPlatform(std::shared_ptr<AccountStore> store, AccountOptions options)
    : store_(std::move(store)),
      options_(std::move(options)),
      sessions_({}, options_.packetSessions),
      failures_(options_.failuresBeforeCaptcha) {}

std::string AccountPlatform::LastCaptchaCode() {
  std::lock_guard lock(mutex_);
  return lastCaptcha_;
}

void AccountPlatform::Register(httplib::Server& http) {
  http.Post("/Packet/Default.ashx", [this](const auto& req, auto& res) { HandlePacket(req, res); });
  http.Post("/login/cookie", [this](const auto& req, auto& res) { HandleCookieLogin(req, res); });
  http.Post("/login", [this](const auto& req, auto& res) { HandlePasswordLogin(req, res); });
  http.Post("/loginByZukSid", [this](const auto& req, auto& res) { HandleLoginByZukSid(req, res); });
  http.Post("/loginByTicket", [this](const auto& req, auto& res) { HandleLoginByTicket(req, res); });
  http.Get("/Oauth2/Authorize", [this](const auto& req, auto& res) { HandleAuthorize(req, res); });
  http.Post("/Oauth2/Authorize", [this](const auto& req, auto& res) { HandleAuthorize(req, res); });
  http.Get("/smaccess", [](const auto&, auto& res) {
    res.set_content(Page("登录成功", "<p id=\"result\">登录成功，请稍候……</p>"), "text/html; charset=utf-8");
  });
  for (const char* path : {account::kRegisterPath, "/VhUser_Register.aspx"}) {
    http.Get(path, [this](const auto& req, auto& res) { HandleRegister(req, res); });
    http.Post(path, [this](const auto& req, auto& res) { HandleRegister(req, res); });
  }
  http.Get(account::kRegisteredPath, [](const auto&, auto& res) {
    res.set_content(Page("注册成功", "<p id=\"result\">注册成功，请返回软件登录。</p>"),
                    "text/html; charset=utf-8");
  });
  http.Get("/Invitation.aspx", [this](const auto& req, auto& res) { HandleInvitation(req, res); });
}

std::vector<BodyLimit> AccountPlatform::BodyLimits() const {
  constexpr size_t kAccountBody = 16 * 1024;
  std::vector<BodyLimit> limits;
  for (const char* prefix : {"/Packet/", "/login", "/Oauth2/", "/smaccess", "/zuklogin/",
                             "/VhUser_Register.aspx", "/Invitation.aspx"})
    limits.push_back({prefix, kAccountBody});
  return limits;
}

// ---- packet service

void AccountPlatform::HandlePacket(const httplib::Request& req, httplib::Response& res) {
  const std::string& body = req.body;
  std::string reply;
  if (body.size() == pk::kInitRequestSize && static_cast<unsigned char>(body[0]) == (pk::kCmdInit & 255) &&
      static_cast<unsigned char>(body[1]) == (pk::kCmdInit >> 8))
    reply = PacketInit(body, req.remote_addr);
  else
    reply = PacketLogin(body, req.remote_addr);
  if (reply.empty()) {
    res.status = 400;
    return;
  }
  res.set_content(reply, "application/octet-stream");
}

std::string AccountPlatform::PacketInit(const std::string& body, const std::string& peer) {
  auto request = pk::ParseInit(body);
  if (!request) return {};
  pk::Reply reply;
  int64_t skew = static_cast<int64_t>(request->time) - static_cast<int64_t>(pk::PacketTime());
  if (request->signature != pk::InitSignature(request->time, request->clientCode, options_.packetSecret)) {
    reply.code = pk::kBadSignature;
    return pk::BuildReply(reply, true);
  }
  if (skew > options_.packetClockSkewSeconds || skew < -options_.packetClockSkewSeconds) {
    reply.code = pk::kBadTime;
    return pk::BuildReply(reply, true);
  }
  PacketSessions::Session session;
  session.desKey = RandomAlnum(8);
  std::string token = RandomAlnum(8);
  {
    std::lock_guard lock(mutex_);
    if (options_.captchaAlways || failures_.NeedsCaptcha(peer)) {
      session.captcha = RandomDigits(4);
      lastCaptcha_ = session.captcha;
      reply.picture = CaptchaPicture(session.captcha);
    }
    sessions_.Open(token, peer, session);
  }
  reply.code = pk::kInitOk;
  reply.token = token;
  reply.payloadHex = zukclient::BytesToHex(zukclient::DesEncrypt(session.desKey, options_.packetSecret));
  return pk::BuildReply(reply, true);
}

std::string AccountPlatform::PacketLogin(const std::string& body, const std::string& peer) {
  auto request = pk::ParseLogin(body);
  if (!request) return {};
  pk::Reply reply;
  PacketSessions::Session session;
  {
    std::lock_guard lock(mutex_);
    const PacketSessions::Session* open = sessions_.Find(request->token);
    if (!open) {
      reply.code = pk::kInitFailed;
      return pk::BuildReply(reply, false);
    }
    session = *open;
    if (request->signature != pk::LoginSignature(*request, session.desKey)) {
      reply.code = pk::kBadSignature;
      return pk::BuildReply(reply, false);
    }
    sessions_.End(request->token);  // one login per initialisation
  }
  int64_t skew = static_cast<int64_t>(request->time) - static_cast<int64_t>(pk::PacketTime());
  if (skew > options_.packetClockSkewSeconds || skew < -options_.packetClockSkewSeconds) {
    reply.code = pk::kBadTime;
    return pk::BuildReply(reply, false);
  }
  auto decrypt = [&](const std::string& hex) {
    return zukclient::DesDecrypt(zukclient::HexToBytes(hex), session.desKey);
  };
  std::string user = platform::GbkToUtf8(decrypt(request->user));
  std::string proof = decrypt(request->password);
  std::string captcha = decrypt(request->captcha);
  if (!session.captcha.empty() && captcha != session.captcha) {
    reply.code = pk::kBadCaptcha;
    return pk::BuildReply(reply, false);
  }
  const std::string address = platform::listener::ClientAddressKey(peer);
  const bool solvedCaptcha = !session.captcha.empty();  // a wrong one was answered above
  const auto verdict = throttle_.Attempt(user, address, solvedCaptcha);
  if (!verdict.allowed) {
    if (verdict.underAttack && !solvedCaptcha) {
      // Strangers are guessing at the account: its owner gets past them with a captcha. The client
      // takes this answer to a login without one as the platform asking for one, and this address's
      // next initialisation brings the picture.
      std::lock_guard lock(mutex_);
      failures_.Count(peer, true);
      reply.code = pk::kBadCaptcha;
    } else {
      reply.code = pk::kTooManyLogins;  // the client says "登录次数太多"
    }
    return pk::BuildReply(reply, false);
  }
  auto uid = store_->CheckPassword(user, proof);
  if (!uid) {
    std::lock_guard lock(mutex_);
    failures_.Count(peer);
    reply.code = pk::kBadUser;
    return pk::BuildReply(reply, false);
  }
  throttle_.Succeeded(user, address);
  {
    std::lock_guard lock(mutex_);
    failures_.Clear(peer);
  }
  reply.code = pk::kLoginOk;
  reply.payloadHex = zukclient::BytesToHex(zukclient::DesEncrypt(store_->NewTicket(*uid), session.desKey));
  return pk::BuildReply(reply, false);
}

// ---- logins

void AccountPlatform::HandleCookieLogin(const httplib::Request& req, httplib::Response& res) {
  if (req.get_param_value("appid") != options_.appId) return SendError(res, 403, "应用未授权");
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  auto uid = store_->TicketUser(Str(body, "cookie"));
  if (!uid) return SendError(res, 401, "票据无效，请重新登录");
  Json::Value out(Json::objectValue);
  out["sid"] = store_->NewSession(*uid);
  out["uid"] = std::to_string(*uid);
  SendJson(res, 200, WriteJson(out));
}

void AccountPlatform::HandlePasswordLogin(const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  const std::string user = Str(body, "username");
  const std::string address = platform::listener::ClientAddressKey(req.remote_addr);
  auto verdict = throttle_.Attempt(user, address);
  if (!verdict.allowed) {
    res.set_header("Retry-After", std::to_string(LoginThrottle::RetryAfterSeconds(verdict)));
    return SendError(res, 429, LoginThrottle::Message(verdict));
  }
  auto uid = store_->CheckPassword(user, zukclient::packet::PasswordProof(Str(body, "password")));
  if (!uid) return SendError(res, 401, "无效的用户或密码");
  throttle_.Succeeded(user, address);
  Json::Value out(Json::objectValue);
  out["sid"] = store_->NewSession(*uid);
  out["uid"] = std::to_string(*uid);
  out["ticket"] = store_->NewTicket(*uid);
  SendJson(res, 200, WriteJson(out));
}

void AccountPlatform::HandleLoginByZukSid(const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  auto uid = store_->SessionUser(Str(body, "zuksid"));
  if (!uid || std::to_string(*uid) != Str(body, "uid")) return SendError(res, 401, "会话无效");
  SendJson(res, 200, "{\"errcode\":200}");
}

void AccountPlatform::HandleLoginByTicket(const httplib::Request& req, httplib::Response& res) {
  Json::Value body;
  if (!ParseJson(req.body, body) || !body.isObject()) return SendError(res, 400, "请求格式错误");
  std::string ticket = Str(body, "ticket");
  auto uid = store_->TicketUser(ticket);
  if (!uid) return SendError(res, 401, "票据无效，请重新登录");
  Json::Value out(Json::objectValue);
  std::string sid = store_->NewSession(*uid);
  out["sid"] = sid;
  out["zukSid"] = sid;
  out["uid"] = std::to_string(*uid);
  out["ticket"] = ticket;
  SendJson(res, 200, WriteJson(out));
}

// ---- pages

bool AccountPlatform::ValidRedirect(const std::string& uri, const std::string& host) {
  // Codes go only to the access page on this very server: any other host could take the code a
  // user's password just earned. No control character may ride along, as it is or escaped.
  if (uri.find_first_of("?#\"'<> ") != std::string::npos) return false;
  for (size_t i = 0; i < uri.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(uri[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c == '%' && i + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
      const int escaped = std::stoi(uri.substr(i + 1, 2), nullptr, 16);
      if (escaped < 0x20 || escaped == 0x7F) return false;
    }
  }
  auto target = platform::http::ParseUrl(uri);
  auto self = platform::http::ParseUrl("https://" + host + "/");
  return target && self && !host.empty() && target->scheme == "https" && !target->hasUser &&
         target->path == "/smaccess" && target->Origin() == self->Origin();
}

void AccountPlatform::HandleAuthorize(const httplib::Request& req, httplib::Response& res) {
  httplib::Params fields = req.method == "POST" ? FormFields(req) : httplib::Params{};
  auto value = [&](const char* key) {
    std::string v = Field(fields, key);
    return v.empty() && req.has_param(key) ? req.get_param_value(key) : v;
  };
  std::string clientId = value("client_id");
  std::string redirect = value("redirect_uri");
  // The client's state comes back with the code, so the client knows the answer is to its request.
  std::string state = value("state");
  if (clientId != options_.clientId || !ValidRedirect(redirect, req.get_header_value("Host"))) {
    res.status = 400;
    res.set_content(Page("错误", "<p>无效的授权请求</p>"), "text/html; charset=utf-8");
    return;
  }
  std::string message;
  if (req.method == "POST") {
    const std::string user = Field(fields, "txtUserName");
    const std::string address = platform::listener::ClientAddressKey(req.remote_addr);
    auto verdict = throttle_.Attempt(user, address);
    if (verdict.allowed) {
      auto uid = store_->CheckPassword(user, zukclient::packet::PasswordProof(Field(fields, "txtPassword")));
      if (uid) {
        throttle_.Succeeded(user, address);
        std::string target = redirect + "?code=" + store_->NewCode(*uid);
        if (!state.empty()) target += "&state=" + zukclient::PercentEncode(state);
        res.set_redirect(target);
        return;
      }
      message = "<p id=\"error\">用户名或密码错误</p>";
    } else {
      res.status = 429;
      res.set_header("Retry-After", std::to_string(LoginThrottle::RetryAfterSeconds(verdict)));
      message = "<p id=\"error\">" + platform::html::Escape(LoginThrottle::Message(verdict)) + "</p>";
    }
  }
  std::string form = "<form method=\"post\" action=\"/Oauth2/Authorize\">" + message +
                     "<input type=\"hidden\" name=\"response_type\" value=\"code\">"
                     "<input type=\"hidden\" name=\"client_id\" value=\"" +
                     platform::html::Escape(clientId) +
                     "\">"
                     "<input type=\"hidden\" name=\"redirect_uri\" value=\"" +
                     platform::html::Escape(redirect) +
                     "\">"
                     "<input type=\"hidden\" name=\"state\" value=\"" +
                     platform::html::Escape(state) +
                     "\">"
                     "<label>用户名 <input type=\"text\" id=\"txtUserName\" name=\"txtUserName\"></label>"
                     "<label>密码 <input type=\"password\" id=\"txtPassword\" name=\"txtPassword\"></label>"
                     "<input type=\"submit\" id=\"btnLogin\" name=\"btnLogin\" value=\"登录\"></form>";
  res.set_content(Page("账号登录", form), "text/html; charset=utf-8");
}

void AccountPlatform::HandleRegister(const httplib::Request& req, httplib::Response& res) {
  std::string message;
  // A refused form comes back with the name and the e-mail address as typed, so the family corrects
  // them rather than typing them again; the password is typed again, as on any site.
  std::string user, email;
  if (req.method == "POST") {
    httplib::Params fields = FormFields(req);
    user = Field(fields, "username");
    email = Field(fields, "email");
    std::string password = Field(fields, "password");
    if (auto fault = account::CheckUserName(user); fault != account::UserNameFault::kNone) {
      message = account::UserNameFaultText(fault);
    } else if (auto emailFault = account::CheckEmailAddress(email);
               emailFault != account::EmailAddressFault::kNone) {
      message = account::EmailAddressFaultText(emailFault);
    } else if (auto passwordFault = account::CheckNewPassword(password);
               passwordFault != account::PasswordFault::kNone) {
      message = account::PasswordFaultText(passwordFault);
    } else if (auto made = store_->CreateUser(user, email, zukclient::packet::PasswordProof(password));
               made != NewUser::kCreated) {
      message = made == NewUser::kTaken ? "该用户名已被注册" : "已有看起来相同的用户名，请换一个";
    } else {
      // Its last page carries the new name, for the program that opened the page to fill in; the
      // redirect also keeps a reload from sending the form again.
      res.set_redirect(std::string(account::kRegisteredPath) + "?username=" + zukclient::PercentEncode(user),
                       303);
      return;
    }
    res.status = 400;
  }
  // A field as typed, escaped for its attribute.
  auto value = [](const std::string& text) { return " value=\"" + platform::html::Escape(text) + "\""; };
  std::string form =
      "<form method=\"post\" class=\"fields\"><p id=\"error\">" + platform::html::Escape(message) + "</p>" +
      "<label for=\"username\">用户名</label><input type=\"text\" id=\"username\" name=\"username\"" +
      value(user) +
      " autofocus><label for=\"email\">邮箱</label><input type=\"email\" id=\"email\" name=\"email\"" +
      value(email) +
      ">"
      "<label for=\"password\">密码</label><input type=\"password\" id=\"password\" name=\"password\">"
      "<button type=\"submit\">注册</button></form>" +
      kShortEmailCheck + kRefusalGoesOnRetry;
  res.set_content(Page("注册账号", form), "text/html; charset=utf-8");
}

void AccountPlatform::HandleInvitation(const httplib::Request& req, httplib::Response& res) {
  std::string decoded;
  CBase64 base64;
  std::string token;
  if (req.has_param("zukc") && base64.Decode(req.get_param_value("zukc"), decoded)) {
    httplib::Params params;
    httplib::detail::parse_query_text(decoded, params);
    token = Field(params, "sid");
  }
  auto uid = store_->InviteUser(token);
  auto name = uid ? store_->UserName(*uid) : std::nullopt;
  if (!name) {
    res.status = 404;
    res.set_content(Page("邀请", "<p>邀请链接无效或已过期</p>"), "text/html; charset=utf-8");
    return;
  }
  res.set_content(
      Page("邀请", "<p id=\"inviter\">" + platform::html::Escape(*name) + " 邀请您使用起名软件。</p>"),
      "text/html; charset=utf-8");
}

}  // namespace server
