#pragma once
// The stand-in account platform: the registration packet service (packet login with DES session
// keys and captcha), the ticket and password logins, the web authorisation form with its
// single-use codes, and the registration, access and invitation pages.
#include <json/value.h>

#include <memory>
#include <mutex>
#include <string>

#include "server/AccountOptions.h"
#include "server/AccountStore.h"
#include "server/LoginThrottle.h"
#include "server/PacketFailures.h"
#include "server/PacketSessions.h"
#include "server/Service.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class AccountPlatform : public Service {
public:
  AccountPlatform(std::shared_ptr<AccountStore> store, AccountOptions options);
  void Register(httplib::Server& http) override;
  // A login or a registration never needs more than a few hundred bytes.
  std::vector<BodyLimit> BodyLimits() const override;

  // The code of the last captcha picture handed out (tests read the picture's answer here).
  std::string LastCaptchaCode();
  // Failed-login counting of all three login paths (tests set its clock).
  LoginThrottle& Throttle() { return throttle_; }

private:
  void HandlePacket(const httplib::Request& req, httplib::Response& res);
  std::string PacketInit(const std::string& body, const std::string& peer);
  std::string PacketLogin(const std::string& body, const std::string& peer);

  void HandleCookieLogin(const httplib::Request& req, httplib::Response& res);
  void HandlePasswordLogin(const httplib::Request& req, httplib::Response& res);
  void HandleLoginByZukSid(const httplib::Request& req, httplib::Response& res);
  void HandleLoginByTicket(const httplib::Request& req, httplib::Response& res);
  void HandleAuthorize(const httplib::Request& req, httplib::Response& res);
  void HandleRegister(const httplib::Request& req, httplib::Response& res);
  void HandleInvitation(const httplib::Request& req, httplib::Response& res);
  // True when `uri` is the https access page of this server, as the request reached it (`host` is
  // the request's Host header).
  static bool ValidRedirect(const std::string& uri, const std::string& host);

  std::shared_ptr<AccountStore> store_;
  AccountOptions options_;
  std::mutex mutex_;
  PacketSessions sessions_;  // by token
  PacketFailures failures_;
  std::string lastCaptcha_;
  LoginThrottle throttle_;
};

// Shared by the platform and the service API.
void SendJson(httplib::Response& res, int status, const std::string& json);
void SendError(httplib::Response& res, int status, const std::string& message);
// Request bodies: any JSON text; false for what does not parse.
bool ParseJson(const std::string& text, Json::Value& out);
// Compact UTF-8.
std::string WriteJson(const Json::Value& value);
// A string member of an object, or "".
std::string Str(const Json::Value& object, const char* key);
// A grey-scale picture (binary PGM) showing the digits of `code`.
std::string CaptchaPicture(const std::string& code);

}  // namespace server
