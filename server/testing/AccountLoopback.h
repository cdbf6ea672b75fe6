#pragma once
// Test support: a TovinServer carrying the account platform, the service API, the web portal and
// the usage report's collector on 127.0.0.1 (free port), with a certificate made for this run, the
// data in memory, and a config.ini for the clients in a temporary program folder that points every
// origin at it.
#include <functional>
#include <memory>
#include <string>

#include "server/AccountOptions.h"
#include "server/AccountPlatform.h"
#include "server/AccountStore.h"
#include "server/Portal.h"
#include "server/ServiceApi.h"
#include "server/TovinServer.h"
#include "server/UsageReport.h"
#include "server/testing/LoopbackServer.h"

namespace server::testing {

class AccountLoopback {
public:
  explicit AccountLoopback(AccountOptions options = {}, int hashIterations = 1000,
                           platform::listener::ConnectionLimits limits = {});
  ~AccountLoopback();

  bool Started() const { return started_; }
  std::string Origin() const;
  int Port() const { return server_->Port(); }
  const std::string& CaFile() const { return caFile_; }
  // A program folder holding config.ini for the clients.
  const std::string& AppPath() const { return appDir_.Path(); }
  std::string ConfigIni() const;
  AccountStore& Store() { return *store_; }
  AccountPlatform& Platform() { return *platform_; }
  ServiceApi& Api() { return *api_; }
  // The server itself, until Restart makes it again.
  TovinServer& Server() { return *server_; }
  // The usage reports received, one row each.
  StatsRowStore& Reports() { return *reports_; }
  // Registers a user through the registration page; true on success.
  bool RegisterUser(const std::string& name, const std::string& password);
  // The same, with an e-mail address; "" on success, or why the page refused (its error line, or
  // "no answer", "no reason given").
  std::string RegistrationRefusal(const std::string& name, const std::string& password,
                                  const std::string& email = "a@example.cn");
  // Stops serving, as a server that went away: the port closes and connections are refused.
  void Stop();
  // Serves again on the same port with the same data and certificate, as the server back after a
  // restart; false when the port could not be taken again.
  bool Restart();
  // Submits the authorisation form as the login dialog's browser does; the code of the redirect to
  // the clients' access address, or "" when the server answers otherwise.
  std::string AuthorizationCode(const std::string& user, const std::string& password);
  // The packet login as the program's client runs it, from `source` (any 127.x.y.z): an
  // initialisation, the login, and when the platform asks for a captcha a second initialisation
  // whose picture `read` reads (by default the platform's answer to the last picture). The reply code
  // of the last exchange (20050: signed in), 0 when it broke down.
  using CaptchaRead = std::function<std::string(const std::string& picture)>;
  int PacketLogin(const std::string& source, const std::string& user, const std::string& password,
                  const CaptchaRead& read = {});
  // `count` packet initialisations with no login after them, from `source`, as many on one
  // connection as the server takes; how many were answered with a session.
  int PacketInits(const std::string& source, int count);

private:
  // A server with every service over the store, started on `port` (0: a free one).
  bool Serve(int port);

  AccountOptions options_;
  platform::listener::ConnectionLimits limits_;
  qtv::testing::TempDir dir_;
  qtv::testing::TempDir appDir_;
  std::string caFile_;
  std::string keyFile_;
  std::shared_ptr<AccountStore> store_;
  AccountPlatform* platform_ = nullptr;
  ServiceApi* api_ = nullptr;
  std::shared_ptr<StatsRowStore> reports_ = std::make_shared<StatsRowStore>();
  std::unique_ptr<TovinServer> server_;
  bool started_ = false;
};

}  // namespace server::testing
