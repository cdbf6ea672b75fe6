/*
 * Answers the inviter's two kinds of contact lookup: SOAP requests for mail and messenger
 * contacts, and an HTML sign-in page that lists a friend roster once signed in. Both check
 * credentials against the fixed accounts in data_ only after the shared LoginThrottle lets the
 * attempt through, and report each success to it. Signing in on the page issues a random token,
 * kept in sessions_ and set as a cookie. Later GETs of kQQPage show the roster only when the
 * cookie names a kept token. mutex_ guards sessions_ and the request counter.
 */
#include "server/InviteService.h"

#include <httplib.h>
#include <openssl/rand.h>

#include "platform/html/Html.h"
#include "platform/listener/ClientKeys.h"
#include "server/Cookies.h"

namespace server {

namespace {

constexpr char kSessionCookie[] = "qqsession";

// Every failure, throttling included, is a SOAP 1.1 Fault with a client faultcode. The text is
// escaped, so an operation name taken from the request cannot break the XML. The status is 500
// unless one is given.
void Fault(httplib::Response& res, const std::string& text, int status = 500) {
  res.status = status;
  res.set_content(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
      "<faultcode>soap:Client</faultcode><faultstring>" +
          platform::html::Escape(text) + "</faultstring></soap:Fault></soap:Body></soap:Envelope>",
      "text/xml; charset=utf-8");
}

// The first parameter with this name wins; a missing one reads as empty.
std::string Param(const invite::SoapRequest& r, const std::string& name) {
  for (const auto& [key, value] : r.params) {
    if (key == name) return value;
  }
  return {};
}

// 32 lowercase hex digits from 16 random bytes, each byte giving its high then its low nibble.
std::string NewToken() {
  unsigned char bytes[16];
  RAND_bytes(bytes, sizeof bytes);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) token += {kHex[b >> 4], kHex[b & 15]};
  return token;
}

std::string SessionOf(const httplib::Request& req) {
  return CookieValue(req, kSessionCookie);
}

}  // namespace

// Fixed accounts for demonstration: one mail account, one messenger account and one sign-in
// number, each with a short contact list.
InviteData InviteData::Demo() {
  InviteData d;
  d.mailAccounts["demo@163.com"] = {
      "demo123",
      {{"wangfang@example.com", "王芳"}, {"lijun@example.com", "李军"}, {"zhaomin@example.com", "赵敏"}}};
  d.msnAccounts["demo@hotmail.com"] = {"demo123", {{"chenjing@example.com", "陈静"}}};
  d.qqNumber = "10000";
  d.qqPassword = "demo123";
  d.qqFriends = {{"10001", "小明"}, {"10002", "阿兰"}, {"10003", "老周"}};
  return d;
}

std::vector<BodyLimit> InviteService::BodyLimits() const {
  // Both the single- and double-slash SOAP prefixes get 64 KiB, matching the route that accepts
  // one or more leading slashes; the sign-in form gets 4 KiB.
  return {{"//ws/", 64 * 1024}, {"/ws/", 64 * 1024}, {kQQPage, 4 * 1024}};
}

int InviteService::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void InviteService::Register(httplib::Server& http) {
  // /+ matches one or more leading slashes, so a client that doubles the slash still reaches the
  // service.
  http.Post(R"(/+ws/InviteService\.asmx)", [this](const auto& req, auto& res) { HandleSoap(req, res); });
  http.Get(kQQPage, [this](const auto& req, auto& res) { HandleQQPage(req, res, {}); });
  http.Post(kQQPage, [this](const auto& req, auto& res) { HandleQQSignIn(req, res); });
}

void InviteService::HandleSoap(const httplib::Request& req, httplib::Response& res) {
  {
    std::lock_guard lock(mutex_);
    // Every POST is counted, even one refused later.
    ++requests_;
  }
  // Content-Type must start with text/xml; parameters such as charset may follow.
  if (req.get_header_value("Content-Type").rfind("text/xml", 0) != 0)
    return Fault(res, "not a SOAP 1.1 request");
  const auto request = invite::ReadSoapRequest(req.body);
  if (!request) return Fault(res, "not a SOAP envelope");
  // The SOAPAction header must equal the action built from the body's namespace and operation, so
  // header and body cannot disagree.
  if (req.get_header_value("SOAPAction") != invite::SoapAction(request->ns, request->operation)) {
    return Fault(res, "SOAPAction does not name the operation");
  }
  const std::map<std::string, InviteAccount>* accounts = nullptr;
  if (request->operation == invite::kGetMailContact) accounts = &data_.mailAccounts;
  if (request->operation == invite::kGetMsnContact) accounts = &data_.msnAccounts;
  if (!accounts) return Fault(res, "unknown operation " + request->operation);

  const std::string email = Param(*request, "email");
  const std::string password = Param(*request, "password");
  // A request whose check code does not match is refused before the throttle sees it, so it never
  // counts as a login attempt.
  if (Param(*request, "checkCode") != invite::CheckCode(email + password + data_.clientKey, data_.salt)) {
    return Fault(res, "check code does not match");
  }
  // The password is checked only when the throttle lets the attempt through.
  const std::string account = request->operation + ":" + email;
  const std::string address = platform::listener::ClientAddressKey(req.remote_addr);
  if (const auto verdict = throttle_.Attempt(account, address); !verdict.allowed) {
    res.set_header("Retry-After", std::to_string(LoginThrottle::RetryAfterSeconds(verdict)));
    return Fault(res, LoginThrottle::Message(verdict), 429);
  }
  // An unknown account or a wrong password gets an empty result, as a mail provider's refusal does.
  std::string result;
  // Only an exact password on a known account clears the throttle's record and yields contacts.
  if (const auto it = accounts->find(email); it != accounts->end() && it->second.password == password) {
    throttle_.Succeeded(account, address);
    result = invite::BuildContactXml(it->second.contacts);
  }
  // Success and refusal alike get a normal response; only the result inside it differs.
  res.set_content(invite::BuildSoapResponse(data_.serviceNamespace, request->operation, result),
                  "text/xml; charset=utf-8");
}

void InviteService::HandleQQPage(const httplib::Request& req, httplib::Response& res,
                                 const std::string& notice) {
  bool signedIn;
  {
    std::lock_guard lock(mutex_);
    // A missing cookie gives an empty string, which is never inserted, so it counts as signed out.
    signedIn = sessions_.count(SessionOf(req)) > 0;
  }
  std::string body;
  if (signedIn) {
    // The list is the page's whole body, as the inviter reads it.
    body = "<DIV style=\"DISPLAY: none\">";
    for (const auto& [number, nick] : data_.qqFriends)
      body += number + "|" + platform::html::Escape(nick) + "<BR>";
    body += "</DIV>";
  } else {
    body = "<div style=\"font:14px sans-serif;margin:40px auto;width:280px\"><h3>QQ 登录</h3>" +
           (notice.empty() ? std::string()
                           : "<p style=\"color:#c00\">" + platform::html::Escape(notice) + "</p>") +
           "<form method=\"post\"><p>QQ号码 <input name=\"qq\" autocomplete=\"username\"></p>"
           "<p>密&nbsp;&nbsp;码 <input name=\"pwd\" type=\"password\" autocomplete=\"current-password\"></p>"
           "<p><button type=\"submit\">登录并读取好友</button></p></form></div>";
  }
  // no-store keeps the roster and the form out of caches, since the same URL shows different
  // content depending on the cookie.
  res.set_header("Cache-Control", "no-store");
  res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>QQ好友</title></head><body>" +
                      body + "</body></html>",
                  "text/html; charset=utf-8");
}

void InviteService::HandleQQSignIn(const httplib::Request& req, httplib::Response& res) {
  const std::string account = "qq:" + req.get_param_value("qq");
  const std::string address = platform::listener::ClientAddressKey(req.remote_addr);
  if (const auto verdict = throttle_.Attempt(account, address); !verdict.allowed) {
    // A throttled sign-in shows the form again with the throttle's message, then the status
    // becomes 429 with Retry-After.
    HandleQQPage(req, res, LoginThrottle::Message(verdict));
    res.status = 429;
    res.set_header("Retry-After", std::to_string(LoginThrottle::RetryAfterSeconds(verdict)));
    return;
  }
  // An empty configured password refuses every sign-in, so an empty pwd can never match it.
  if (req.get_param_value("qq") != data_.qqNumber || data_.qqPassword.empty() ||
      req.get_param_value("pwd") != data_.qqPassword) {
    return HandleQQPage(req, res, "QQ号码或密码不对");
  }
  throttle_.Succeeded(account, address);
  const std::string token = NewToken();
  {
    std::lock_guard lock(mutex_);
    sessions_.insert(token);
  }
  // Secure and HttpOnly keep the token off plain HTTP and away from scripts; SameSite=Lax still
  // sends it with the top-level redirect.
  res.set_header("Set-Cookie",
                 std::string(kSessionCookie) + "=" + token + "; Path=/; Secure; HttpOnly; SameSite=Lax");
  // 303 turns the POST into a GET of the same page, which now carries the cookie and shows the
  // roster.
  res.set_redirect(kQQPage, 303);
}

}  // namespace server
