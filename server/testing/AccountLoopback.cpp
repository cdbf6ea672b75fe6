#include "server/testing/AccountLoopback.h"

#include <httplib.h>

#include <fstream>

#include "account/AccountConfig.h"
#include "account/Transport.h"
#include "platform/http/HttpClient.h"
#include "testing/HttpsPeer.h"

namespace server::testing {

AccountLoopback::AccountLoopback(AccountOptions options, int hashIterations,
                                 platform::listener::ConnectionLimits limits)
    : options_(std::move(options)),
      limits_(limits),
      store_(std::make_shared<AccountStore>(":memory:", hashIterations)) {
  const auto files = qtv::testing::MakeLoopbackCertificate(dir_);
  caFile_ = files.certFile;
  keyFile_ = files.keyFile;
  started_ = Serve(0);
  std::ofstream(appDir_.Path() + "/config.ini") << ConfigIni();
}

AccountLoopback::~AccountLoopback() {
  server_->Stop();
}

bool AccountLoopback::Serve(int port) {
  server_ = std::make_unique<TovinServer>(caFile_, keyFile_, limits_);
  auto platform = std::make_unique<AccountPlatform>(store_, options_);
  platform_ = platform.get();
  server_->AddService(std::move(platform));
  server_->AddService(std::make_unique<ServiceApi>(store_, options_));
  server_->AddService(std::make_unique<Portal>(store_));
  server_->AddService(std::make_unique<UsageReport>(reports_));
  return server_->Start("127.0.0.1", port);
}

void AccountLoopback::Stop() {
  server_->Stop();
}

bool AccountLoopback::Restart() {
  const int port = server_->Port();
  server_->Stop();
  return Serve(port);
}

std::string AccountLoopback::Origin() const {
  return "https://127.0.0.1:" + std::to_string(server_->Port());
}

std::string AccountLoopback::ConfigIni() const {
  return "[ZukClient]\nserver=127.0.0.1\nport=" + std::to_string(server_->Port()) +
         "\nurl=/\n[Account]\nplatform=" + Origin() + "\nversion=" + Origin() + "\nlocation=" + Origin() +
         "\ninvitation=" + Origin() + "\nportal=" + Origin() + "\nforum=" + Origin() +
         "\nreport=" + Origin() + "\ncafile=" + caFile_ + "\npackettimeoutms=30000\n";
}

bool AccountLoopback::RegisterUser(const std::string& name, const std::string& password) {
  platform::http::ClientOptions options;
  options.caFile = caFile_;
  platform::http::Client client(options);
  platform::http::Request request;
  request.method = "POST";
  request.url = Origin() + "/zuklogin/regemail";
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = "username=" + zukclient::PercentEncode(name) +
                 "&password=" + zukclient::PercentEncode(password) + "&email=a%40example.cn";
  return client.Send(request).status == 303;  // on to the page that says it is done
}

std::string AccountLoopback::AuthorizationCode(const std::string& user, const std::string& password) {
  const auto config = account::AccountConfig::Load(AppPath());
  if (!config) return "";
  httplib::SSLClient client("127.0.0.1", Port());
  client.set_ca_cert_path(caFile_.c_str());
  client.enable_server_certificate_verification(true);
  httplib::Params form = {{"client_id", config->clientId},
                          {"redirect_uri", config->AccessUrl()},
                          {"txtUserName", user},
                          {"txtPassword", password},
                          {"btnLogin", "1"}};
  auto response = client.Post("/Oauth2/Authorize", form);
  if (!response || response->status != 302) return "";
  const std::string location = response->get_header_value("Location");
  const std::string prefix = config->AccessUrl() + "?code=";
  if (location.rfind(prefix, 0) != 0) return "";
  return location.substr(prefix.size());
}

}  // namespace server::testing
