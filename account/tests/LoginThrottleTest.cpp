// Password guessing against the stand-in server on each of the three login paths: the JSON login,
// the authorisation form and the packet login. The server's throttle runs on a clock the test moves,
// so waits and the lock pass without sleeping.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>

#include <atomic>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "account/ZukClient.h"
#include "server/LoginThrottle.h"
#include "server/testing/AccountLoopback.h"

namespace {

using server::testing::AccountLoopback;

enum class Outcome { Accepted, Wrong, Refused, Other };

struct Attempt {
  Outcome outcome = Outcome::Other;
  std::string message;
};

std::unique_ptr<httplib::SSLClient> Https(AccountLoopback& loopback) {
  auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", loopback.Port());
  client->set_ca_cert_path(loopback.CaFile().c_str());
  client->enable_server_certificate_verification(true);
  return client;
}

Attempt ByJson(AccountLoopback& loopback, const std::string& user, const std::string& password) {
  Json::Value body;
  body["username"] = user;
  body["password"] = password;
  auto answer = Https(loopback)->Post("/login", Json::writeString(Json::StreamWriterBuilder(), body),
                                      "application/json");
  if (!answer) return {};
  Json::Value reply;
  std::istringstream(answer->body) >> reply;
  const std::string message = reply.isObject() ? reply["msg"].asString() : "";
  switch (answer->status) {
    case 200:
      return {Outcome::Accepted, ""};
    case 401:
      return {Outcome::Wrong, message};
    case 429:
      return {answer->has_header("Retry-After") ? Outcome::Refused : Outcome::Other, message};
    default:
      return {};
  }
}

Attempt ByForm(AccountLoopback& loopback, const std::string& user, const std::string& password) {
  const std::string access = loopback.Origin() + "/smaccess";
  auto answer = Https(loopback)->Post("/Oauth2/Authorize", httplib::Params{{"client_id", "7310668"},
                                                                           {"redirect_uri", access},
                                                                           {"txtUserName", user},
                                                                           {"txtPassword", password}});
  if (!answer) return {};
  if (answer->status == 302) return {Outcome::Accepted, ""};
  const size_t start = answer->body.find("<p id=\"error\">");
  const size_t end = answer->body.find("</p>", start);
  const std::string message =
      start == std::string::npos ? "" : answer->body.substr(start + 14, end - start - 14);
  if (answer->status == 200) return {Outcome::Wrong, message};
  if (answer->status == 429) return {Outcome::Refused, message};
  return {};
}

Attempt ByPacket(AccountLoopback& loopback, const std::string& user, const std::string& password) {
  zukclient::CZukClient client(*account::AccountConfig::Load(loopback.AppPath()));
  int status = 0;
  bool ok = client.Login(user, password, "", false, "", status);
  if (!ok && status == 1)  // the captcha that repeated failures bring: read it as the user would
    ok = client.Login(user, password, loopback.Platform().LastCaptchaCode(), false, "", status);
  if (ok) return {Outcome::Accepted, ""};
  if (client.GetErrno() == 20001) return {Outcome::Wrong, client.GetErrMsgA()};
  if (client.GetErrno() == 11010) return {Outcome::Refused, client.GetErrMsgA()};
  return {};
}

struct LoginPath {
  const char* name;
  std::function<Attempt(AccountLoopback&, const std::string&, const std::string&)> attempt;
  bool explainsWaits;  // the packet login's refusal is one fixed client text
};

TEST(LoginThrottle, GuessingIsSlowedThenLockedOnEveryPathAndTheOwnerGetsInAfterwards) {
  const LoginPath paths[] = {
      {"json login", ByJson, true}, {"authorisation form", ByForm, true}, {"packet login", ByPacket, false}};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    AccountLoopback loopback;
    ASSERT_TRUE(loopback.Started());
    ASSERT_TRUE(loopback.RegisterUser("王芳", "正确密码1"));
    std::atomic<int64_t> now{1000000};
    loopback.Platform().Throttle().SetClock([&] { return now.load(); });
    auto attempt = [&](const std::string& password) { return path.attempt(loopback, "王芳", password); };

    // Ten wrong passwords, each tried as soon as the server allows; anything earlier is refused
    // without being checked.
    const int64_t waitAfter[] = {0, 0, 0, 1, 2, 4, 8, 16, 32};
    for (int64_t wait : waitAfter) {
      ASSERT_EQ(attempt("guess").outcome, Outcome::Wrong);
      if (wait == 0) continue;
      Attempt early = attempt("正确密码1");
      ASSERT_EQ(early.outcome, Outcome::Refused) << "even the right password waits";
      if (path.explainsWaits)
        EXPECT_EQ(early.message, "登录失败次数过多，请" + std::to_string(wait) + "秒后再试");
      else
        EXPECT_EQ(early.message, "登录次数太多");
      now += wait * 1000;
    }
    ASSERT_EQ(attempt("guess").outcome, Outcome::Wrong);

    // The eleventh guess, and the owner's right password, meet the lock.
    for (const char* password : {"guess", "正确密码1"}) {
      Attempt locked = attempt(password);
      EXPECT_EQ(locked.outcome, Outcome::Refused);
      EXPECT_EQ(locked.message,
                path.explainsWaits ? "登录失败次数过多，已暂时锁定，请15分钟后再试" : "登录次数太多");
    }
    now += 15 * 60000;
    EXPECT_EQ(attempt("正确密码1").outcome, Outcome::Accepted);
  }
}

// 王芳's account, never signed in to, after strangers at other addresses have guessed at it; the
// server's clock stands still, so the strangers' turn stays theirs.
void PutUnderAttack(AccountLoopback& loopback) {
  ASSERT_TRUE(loopback.Started());
  ASSERT_TRUE(loopback.RegisterUser("王芳", "正确密码1"));
  loopback.Platform().Throttle().SetClock([] { return int64_t{1000000}; });
  for (int i = 0; i <= server::LoginThrottle::kNewAddressAfter; ++i)
    ASSERT_TRUE(loopback.Platform().Throttle().Attempt("王芳", "127.0.5." + std::to_string(1 + i)).allowed);
}

TEST(LoginThrottle, TheOwnerOfAnAccountUnderAttackGetsInWithACaptcha) {
  AccountLoopback loopback;
  ASSERT_NO_FATAL_FAILURE(PutUnderAttack(loopback));

  // The owner's program, from an address new to the account: the platform asks for a captcha.
  zukclient::CZukClient client(*account::AccountConfig::Load(loopback.AppPath()));
  int status = 0;
  EXPECT_FALSE(client.Login("王芳", "正确密码1", "", false, "", status));
  ASSERT_EQ(status, 1) << client.GetErrno() << " " << client.GetErrMsgA();
  EXPECT_EQ(client.GetCaptchaImage().rfind("P5\n", 0), 0u);
  // Read and typed, it lets the owner in, and then through the authorisation form as well.
  status = 0;
  EXPECT_TRUE(client.Login("王芳", "正确密码1", loopback.Platform().LastCaptchaCode(), false, "", status))
      << client.GetErrno() << " " << client.GetErrMsgA();
  EXPECT_FALSE(loopback.AuthorizationCode("王芳", "正确密码1").empty());
  // A stranger without a captcha still waits for the turn.
  EXPECT_FALSE(loopback.Platform().Throttle().Attempt("王芳", "127.0.5.100").allowed);
}

TEST(LoginThrottle, AMachineReadingEveryCaptchaLeavesTheOwnerATurn) {
  // The machine's tries, each from an address new to the account (and a /24 of its own): from one
  // network, or from five.
  struct Case {
    const char* what;
    int networks;
  };
  for (const Case& c : {Case{"one network", 1}, Case{"five networks", 5}}) {
    SCOPED_TRACE(c.what);
    AccountLoopback loopback;
    ASSERT_NO_FATAL_FAILURE(PutUnderAttack(loopback));
    // It reads every picture and guesses through the packet login, forty times, the clock standing still.
    int checked = 0;
    for (int i = 0; i < 40; ++i) {
      const std::string source = "127." + std::to_string(6 + i % c.networks) + "." + std::to_string(i) + ".1";
      checked += loopback.PacketLogin(source, "王芳", "guess" + std::to_string(i)) == 20001;
    }
    EXPECT_LE(checked, server::LoginThrottle::kCaptchaTurnsPerNetwork * c.networks);

    // The owner's program, from its own address, reads its captcha and gets in.
    zukclient::CZukClient client(*account::AccountConfig::Load(loopback.AppPath()));
    int status = 0;
    EXPECT_FALSE(client.Login("王芳", "正确密码1", "", false, "", status));
    ASSERT_EQ(status, 1);
    EXPECT_TRUE(client.Login("王芳", "正确密码1", loopback.Platform().LastCaptchaCode(), false, "", status))
        << client.GetErrno() << " " << client.GetErrMsgA();
  }
}

TEST(LoginThrottle, LoginBodiesAreSmall) {
  AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  Json::Value body;
  body["username"] = "王芳";
  body["password"] = std::string(64 * 1024, 'x');
  auto answer = Https(loopback)->Post("/login", Json::writeString(Json::StreamWriterBuilder(), body),
                                      "application/json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 413);
}

}  // namespace
