/*
 * Runs a whole account server on loopback for tests and drives it the way the clients do. The
 * constructor makes a certificate and starts every service over one in-memory store through Serve.
 * It then writes config.ini with the port that start chose, so the ini can only be written after
 * Serve. Restart hands the new server the same store and report collector, so data carries over,
 * while Platform() and Api() then point at the new services. The helpers reach the server three
 * ways: the platform HTTP client for registration, httplib for the authorisation form, and raw TLS
 * connections from chosen source addresses for the packet protocol.
 */
#include "server/testing/AccountLoopback.h"

#include <httplib.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string_view>

#include "account/AccountConfig.h"
#include "account/Digest.h"
#include "account/Packet.h"
#include "account/Transport.h"
#include "platform/core/Codepage.h"
#include "platform/http/HttpClient.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "testing/HttpsPeer.h"

namespace server::testing {

namespace {

namespace pk = zukclient::packet;
using platform::listener::testing::RawTlsClient;

// Put into every init and login packet; the init signature is computed over it.
constexpr uint16_t kClientCode = 367;  // the program's

// The request is built by hand, with Content-Length from the packet's byte count, so it can go
// down a RawTlsClient that speaks no HTTP itself.
std::string PacketRequest(int port, const std::string& packet) {
  return "POST /Packet/Default.ashx HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
         "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(packet.size()) +
         "\r\n\r\n" + packet;
}

std::string InitPacket(const std::string& secret) {
  pk::InitRequest init;
  init.time = pk::PacketTime();
  init.clientCode = kClientCode;
  // The signature is taken over the same time and client code placed in the packet, with the
  // secret the server was given in options_.
  init.signature = pk::InitSignature(init.time, init.clientCode, secret);
  return pk::BuildInit(init);
}

// One packet exchange on `client`; the reply, or none.
std::optional<pk::Reply> Exchange(RawTlsClient& client, int port, const std::string& packet, bool init) {
  if (!client.Send(PacketRequest(port, packet))) return std::nullopt;
  const std::string answer = client.ReadAnswer(20000);
  // An answer without the blank line that ends its head counts as no reply; the bytes after those
  // four go to ParseReply, and `init` picks the init reply form.
  const size_t split = answer.find("\r\n\r\n");
  if (split == std::string::npos) return std::nullopt;
  return pk::ParseReply(std::string_view(answer).substr(split + 4), init);
}

}  // namespace

AccountLoopback::AccountLoopback(AccountOptions options, int hashIterations,
                                 platform::listener::ConnectionLimits limits)
    : options_(std::move(options)),
      limits_(limits),
      store_(std::make_shared<AccountStore>(":memory:", hashIterations)) {
  const auto files = qtv::testing::MakeLoopbackCertificate(dir_);
  caFile_ = files.certFile;
  keyFile_ = files.keyFile;
  // Serve(0) takes a free port; ConfigIni reads that port back from the server, so the file is
  // written only after this.
  started_ = Serve(0);
  // The file lands in appDir_, where AuthorizationCode loads it back through AccountConfig.
  std::ofstream(appDir_.Path() + "/config.ini") << ConfigIni();
}

AccountLoopback::~AccountLoopback() {
  // server_ is always set here, since the constructor calls Serve unconditionally.
  server_->Stop();
}

// Each call makes a fresh server and fresh services, but all of them share store_ and reports_.
// platform_ and api_ are taken before ownership moves into the server and stay valid only while
// that server lives.
bool AccountLoopback::Serve(int port) {
  server_ = std::make_unique<TovinServer>(caFile_, keyFile_, limits_);
  auto platform = std::make_unique<AccountPlatform>(store_, options_);
  platform_ = platform.get();
  server_->AddService(std::move(platform));
  auto api = std::make_unique<ServiceApi>(store_, options_);
  api_ = api.get();
  server_->AddService(std::move(api));
  server_->AddService(std::make_unique<Portal>(store_));
  server_->AddService(std::make_unique<UsageReport>(reports_));
  // False when the address cannot be bound, as when Restart finds its old port taken.
  return server_->Start("127.0.0.1", port);
}

void AccountLoopback::Stop() {
  server_->Stop();
}

bool AccountLoopback::Restart() {
  // The port is read before Stop so the new server asks for the same number; the assignment in
  // Serve destroys the stopped one.
  const int port = server_->Port();
  server_->Stop();
  return Serve(port);
}

std::string AccountLoopback::Origin() const {
  return "https://127.0.0.1:" + std::to_string(server_->Port());
}

std::string AccountLoopback::ConfigIni() const {
  // Every [Account] origin names this one server, and cafile lets the clients trust this run's
  // certificate.
  return "[ZukClient]\nserver=127.0.0.1\nport=" + std::to_string(server_->Port()) +
         "\nurl=/\n[Account]\nplatform=" + Origin() + "\nversion=" + Origin() + "\nlocation=" + Origin() +
         "\ninvitation=" + Origin() + "\nportal=" + Origin() + "\nforum=" + Origin() +
         "\nreport=" + Origin() + "\ncafile=" + caFile_ + "\npackettimeoutms=30000\n";
}

bool AccountLoopback::RegisterUser(const std::string& name, const std::string& password) {
  return RegistrationRefusal(name, password).empty();
}

std::string AccountLoopback::RegistrationRefusal(const std::string& name, const std::string& password,
                                                 const std::string& email) {
  platform::http::ClientOptions options;
  options.caFile = caFile_;
  platform::http::Client client(options);
  platform::http::Request request;
  request.method = "POST";
  request.url = Origin() + "/zuklogin/regemail";
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = "username=" + zukclient::PercentEncode(name) +
                 "&password=" + zukclient::PercentEncode(password) +
                 "&email=" + zukclient::PercentEncode(email);
  const auto answer = client.Send(request);
  // The 303 is checked before Answered, so success does not depend on any body.
  if (answer.status == 303) return "";  // on to the page that says it is done
  if (!answer.Answered()) return "no answer";
  const std::string_view tag = "<p id=\"error\">";
  const auto start = answer.body.find(tag);
  if (start == std::string::npos) return "no reason given";
  const auto end = answer.body.find("</p>", start);
  // The reason is the text between the error tag and the next </p>; without a closing tag, npos as
  // the length takes the rest of the body. For example, `<p id="error">taken</p>` gives `taken`.
  return answer.body.substr(start + tag.size(), end == std::string::npos ? end : end - start - tag.size());
}

std::string AccountLoopback::AuthorizationCode(const std::string& user, const std::string& password) {
  // The client id and redirect address come from the config.ini written at construction, so they
  // match what the clients send.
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
  // rfind at position 0 is a starts-with test; for example, a Location of `<access>?code=abc`
  // gives `abc`.
  if (location.rfind(prefix, 0) != 0) return "";
  return location.substr(prefix.size());
}

int AccountLoopback::PacketLogin(const std::string& source, const std::string& user,
                                 const std::string& password, const CaptchaRead& read) {
  auto client = std::make_unique<RawTlsClient>();
  if (!client->Connect(source, Port()) || !client->Handshake()) return 0;
  int code = 0;
  std::string captcha;
  // At most two rounds, each an init and then a login. The first round sends an empty captcha
  // unless its init already carries a picture. Only a kBadCaptcha answer to a login without a
  // captcha starts the second round, which reads the picture from a new init.
  for (int round = 0; round < 2; ++round) {
    auto init = Exchange(*client, Port(), InitPacket(options_.packetSecret), true);
    if (!init) return 0;
    if (init->code != pk::kInitOk) return init->code;
    // The init payload is hex of bytes DES-encrypted with the packet secret; decrypted, it is the
    // session key for the login fields.
    const std::string key =
        zukclient::DesDecrypt(zukclient::HexToBytes(init->payloadHex), options_.packetSecret);
    if (!init->picture.empty()) {
      // Without a reader, the answer is whatever Platform().LastCaptchaCode() holds.
      captcha = read ? read(init->picture) : Platform().LastCaptchaCode();
      // A reader may take longer than the server keeps an idle connection: the login goes on a new
      // one, as the program's client opens one when its own was closed.
      client = std::make_unique<RawTlsClient>();
      if (!client->Connect(source, Port()) || !client->Handshake()) return 0;
    }
    pk::LoginRequest login;
    login.time = pk::PacketTime();
    login.token = init->token;
    login.clientCode = kClientCode;
    // The user name is encrypted as GBK bytes and the password only as its PasswordProof; an empty
    // captcha is encrypted too.
    login.user = zukclient::BytesToHex(zukclient::DesEncrypt(platform::Utf8ToGbk(user), key));
    login.password = zukclient::BytesToHex(zukclient::DesEncrypt(pk::PasswordProof(password), key));
    login.captcha = zukclient::BytesToHex(zukclient::DesEncrypt(captcha, key));
    // The signature is taken over the filled request, so it must come after every field is set.
    login.signature = pk::LoginSignature(login, key);
    auto built = pk::BuildLogin(login);
    // A login that cannot be built counts as a breakdown, returning 0.
    if (!built) return 0;
    auto reply = Exchange(*client, Port(), *built, false);
    if (!reply) return 0;
    code = reply->code;
    // "Captcha wrong" to a login without one: the platform wants one, as the program reads it.
    if (code != pk::kBadCaptcha || !captcha.empty()) break;
  }
  return code;
}

int AccountLoopback::PacketInits(const std::string& source, int count) {
  const std::string init = InitPacket(options_.packetSecret);
  int opened = 0;
  while (count > 0) {
    RawTlsClient client;
    if (!client.Connect(source, Port()) || !client.Handshake()) return opened;
    int answered = 0;
    // Each connection carries up to maxRequestsPerConnection inits before a new one opens; for
    // example, count 5 with a limit of 2 goes 2, 2, 1.
    for (; answered < limits_.maxRequestsPerConnection && count > 0; ++answered, --count) {
      auto reply = Exchange(client, Port(), init, true);
      // A missing reply ends this connection without using up `count`, so the outer loop retries
      // on a new connection.
      if (!reply) break;
      opened += reply->code == pk::kInitOk;
    }
    // A connection that took no request ends the call, so a server refusing everything cannot keep
    // it looping.
    if (answered == 0) return opened;
  }
  return opened;
}

}  // namespace server::testing
