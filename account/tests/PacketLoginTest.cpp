// The packet login against the stand-in server: registration, initialisation, login, ticket login,
// one captcha round, and the login state after failures.
#include <gtest/gtest.h>

#include <fstream>

#include "account/DivClient.h"
#include "account/Transport.h"
#include "account/ZukClient.h"
#include "account/tests/FakeAccountHost.h"
#include "server/testing/AccountLoopback.h"
#include "testing/TempDir.h"

namespace {

using server::testing::AccountLoopback;
using zukclient::CZukClient;

// Each test gets its own loopback server with one user registered. SetUp stops the test if either
// step fails.
class PacketLogin : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(loopback.Started());
    ASSERT_TRUE(loopback.RegisterUser("张小明", "甲乙pass1"));
  }
  // Builds a client from the config.ini in the loopback's app path. Each call gives a separate
  // client with no session.
  CZukClient NewClient() { return CZukClient(*account::AccountConfig::Load(loopback.AppPath())); }
  AccountLoopback loopback;
};

TEST_F(PacketLogin, RegisteredUserLogsInAndGetsTicketAndSessions) {
  CZukClient client = NewClient();
  int status = -1;
  ASSERT_TRUE(client.Login("张小明", "甲乙pass1", "", false, "", status)) << client.GetErrMsgA();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(client.IsLoggedIn());
  // rfind at position 0 checks that the ticket starts with this prefix.
  EXPECT_EQ(client.m_strTicket.rfind("8D86E0CC-3E73-4d40-B849-55E6E63F9A08=", 0), 0u);
  EXPECT_GT(client.GetUid(), 0);
  EXPECT_EQ(client.GetUidStrA(), std::to_string(client.GetUid()));
  EXPECT_FALSE(client.GetSidA().empty());
  // After a packet login the session id and the platform session id are the same value.
  EXPECT_EQ(client.GetSidA(), client.GetZukSidA());
  // The platform session serves the service API too.
  std::string reply;
  EXPECT_TRUE(client.DoHttpMethod(reply, CZukClient::HTTP_POST, "getverinfo", "{}", true, 30000));
  EXPECT_TRUE(client.Logout());
  EXPECT_FALSE(client.IsLoggedIn());
  EXPECT_TRUE(client.GetSidA().empty());  // logout clears the identity
  // With the identity cleared, the same service call that worked before is refused.
  EXPECT_FALSE(client.DoHttpMethod(reply, CZukClient::HTTP_POST, "getverinfo", "{}", true, 30000));
}

TEST_F(PacketLogin, WrongPasswordFailsAndLeavesTheOpenSessionAlone) {
  CZukClient client = NewClient();
  int status = -1;
  ASSERT_TRUE(client.Login("张小明", "甲乙pass1", "", false, "", status));
  const std::string ticket = client.m_strTicket;
  // A failed login on a client that is already logged in reports the error (20001 with its
  // message) but keeps the earlier ticket and service access.
  EXPECT_FALSE(client.Login("张小明", "wrong", "", false, "", status));
  EXPECT_EQ(client.GetErrno(), 20001);
  EXPECT_EQ(client.GetErrMsgA(), "无效的用户或密码");
  EXPECT_TRUE(client.IsLoggedIn());
  EXPECT_EQ(client.m_strTicket, ticket);
  std::string reply;
  EXPECT_TRUE(client.DoHttpMethod(reply, CZukClient::HTTP_POST, "getverinfo", "{}", true, 30000));
  // A client never logged in stays out.
  CZukClient fresh = NewClient();
  // An unknown user gets the same 20001 as a wrong password.
  EXPECT_FALSE(fresh.Login("nobody", "甲乙pass1", "", false, "", status));
  EXPECT_EQ(fresh.GetErrno(), 20001);
  EXPECT_FALSE(fresh.IsLoggedIn());
  EXPECT_TRUE(fresh.m_strTicket.empty());
}

TEST_F(PacketLogin, ATicketRenewalWhileTheServerIsAwayKeepsTheSession) {
  CZukClient client = NewClient();
  int status = -1;
  ASSERT_TRUE(client.Login("张小明", "甲乙pass1", "", false, "", status));
  const std::string ticket = client.m_strTicket;
  const long uid = client.GetUid();
  std::string reply;

  // With the server stopped, the renewal fails with kErrorCannotConnect and keeps the ticket, uid
  // and login state. After Restart the same ticket is accepted.
  loopback.Stop();
  EXPECT_FALSE(client.LoginByTicket("", ticket, ""));
  EXPECT_EQ(client.GetErrno(), zukclient::kErrorCannotConnect);
  EXPECT_TRUE(client.IsLoggedIn());
  EXPECT_EQ(client.m_strTicket, ticket);
  EXPECT_EQ(client.GetUid(), uid);

  ASSERT_TRUE(loopback.Restart());
  EXPECT_TRUE(client.LoginByTicket("", ticket, "")) << client.GetErrMsgA();
  EXPECT_TRUE(client.DoHttpMethod(reply, CZukClient::HTTP_POST, "getverinfo", "{}", true, 30000))
      << client.GetErrMsgA();
}

TEST_F(PacketLogin, CaptchaRoundAfterRepeatedFailures) {
  CZukClient client = NewClient();
  int status = 0;
  // Three wrong passwords in a row put this account into captcha mode on the server.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(client.Login("张小明", "bad", "", false, "", status));
  // The server now wants a captcha: the picture stays in memory, key and token stay for the retry.
  status = -1;
  EXPECT_FALSE(client.Login("张小明", "甲乙pass1", "", false, "", status));
  // Status 1 means the server asked for a captcha, so the login fails even with the right
  // password.
  EXPECT_EQ(status, 1);
  // The picture starts with the P5 header of a binary PGM image.
  ASSERT_EQ(client.GetCaptchaImage().rfind("P5\n", 0), 0u);
  // The server exposes the code it drew so that the test can answer the round; the code must have
  // four characters.
  std::string code = loopback.Platform().LastCaptchaCode();
  ASSERT_EQ(code.size(), 4u);
  EXPECT_TRUE(client.Login("张小明", "甲乙pass1", code, false, "", status)) << client.GetErrMsgA();
  EXPECT_TRUE(client.IsLoggedIn());
}

// A second server, separate from the fixture's, where captchaAlways makes every login ask for a
// captcha.
TEST_F(PacketLogin, WrongCaptchaIsRefusedAndAFreshLoginAsksAgain) {
  server::AccountOptions options;
  options.captchaAlways = true;
  AccountLoopback strict(options);
  ASSERT_TRUE(strict.RegisterUser("lisi", "pw"));
  CZukClient client(*account::AccountConfig::Load(strict.AppPath()));
  int status = -1;
  EXPECT_FALSE(client.Login("lisi", "pw", "", false, "", status));
  EXPECT_EQ(status, 1);
  std::string code = strict.Platform().LastCaptchaCode();
  // Chooses a code that is certain to differ from the real one.
  EXPECT_FALSE(client.Login("lisi", "pw", code == "0000" ? "1111" : "0000", false, "", status));
  EXPECT_EQ(client.GetErrno(), 20054);
  EXPECT_EQ(client.GetErrMsgA(), "验证码不正确");
  status = -1;
  EXPECT_FALSE(client.Login("lisi", "pw", "", false, "", status));  // a new initialisation, a new picture
  EXPECT_EQ(status, 1);
  // The code of the newest picture is the one accepted.
  EXPECT_TRUE(client.Login("lisi", "pw", strict.Platform().LastCaptchaCode(), false, "", status));
}

TEST_F(PacketLogin, AFloodOfInitialisationsLeavesEveryoneElseTheirLogin) {
  // Initialisations with no login after them, far more than a small table holds, from one address
  // or from many, while the owner reads his captcha; then a newcomer signs in.
  struct Flood {
    const char* what;
    int addresses;
    int each;
  };
  // Two floods hit a table of 64 packet sessions: 300 initialisations from one address, then 30
  // from each of forty addresses, 1200 in all. Afterwards the owner's pending captcha and a
  // newcomer's whole login must still succeed.
  for (const Flood& flood : {Flood{"one address", 1, 300}, Flood{"forty addresses", 40, 30}}) {
    SCOPED_TRACE(flood.what);
    server::AccountOptions options;
    options.captchaAlways = true;
    options.packetSessions = 64;
    AccountLoopback small(options);
    ASSERT_TRUE(small.RegisterUser("lisi", "pw"));
    CZukClient owner(*account::AccountConfig::Load(small.AppPath()));
    int status = -1;
    EXPECT_FALSE(owner.Login("lisi", "pw", "", false, "", status));
    ASSERT_EQ(status, 1);
    const std::string code = small.Platform().LastCaptchaCode();

    for (int a = 0; a < flood.addresses; ++a) {
      const std::string source = "127.8.0." + std::to_string(1 + a);
      EXPECT_EQ(small.PacketInits(source, flood.each), flood.each) << "each is answered, none refused";
    }
    // The code drawn before the flood must still be accepted for the owner.
    EXPECT_TRUE(owner.Login("lisi", "pw", code, false, "", status))
        << owner.GetErrno() << " " << owner.GetErrMsgA();
    CZukClient newcomer(*account::AccountConfig::Load(small.AppPath()));
    EXPECT_FALSE(newcomer.Login("lisi", "pw", "", false, "", status));
    ASSERT_EQ(status, 1) << newcomer.GetErrno() << " " << newcomer.GetErrMsgA();
    EXPECT_TRUE(newcomer.Login("lisi", "pw", small.Platform().LastCaptchaCode(), false, "", status))
        << newcomer.GetErrno() << " " << newcomer.GetErrMsgA();
  }
}

// DivClient reports each ticket to the host through ticketsSet, and the host's login settings
// steer later logins.
TEST_F(PacketLogin, ServiceClientHandsTheTicketToTheHostAndLogsInByTicketLater) {
  account::testing::FakeAccountHost host(loopback.AppPath());
  DivClient div(host);
  std::string error;
  int status = 0;
  ASSERT_TRUE(div.Login("张小明", "甲乙pass1", "", false, &error, &status)) << error;
  ASSERT_EQ(host.ticketsSet.size(), 1u);
  std::string ticket = host.ticketsSet[0];
  EXPECT_FALSE(ticket.empty());

  // Automatic login with the remembered ticket: user and password are not used.
  DivClient later(host);
  // With autoLogin on, the remembered ticket is used and the user and password arguments are
  // ignored. The host is then handed the same ticket again.
  host.login.autoLogin = true;
  EXPECT_TRUE(later.Login("ignored", "ignored", "", false, &error, &status)) << error;
  EXPECT_EQ(host.ticketsSet.back(), ticket);

  // Without a remembered ticket, an automatic login fails and asks for the password to be entered
  // again.
  host.login.ticket.clear();
  EXPECT_FALSE(later.Login("x", "y", "", false, &error, &status));
  EXPECT_EQ(error, "登录错误：请重新输入密码！");

  host.login.autoLogin = false;
  // Back on password login, a wrong password reports the server's code and text.
  EXPECT_FALSE(later.Login("张小明", "bad", "", false, &error, &status));
  EXPECT_EQ(error, "登录错误：20001 无效的用户或密码\n");
  EXPECT_EQ(host.ticketsSet.back(), ticket);  // the session still open keeps its ticket
}

TEST_F(PacketLogin, ForeignCertificateIsRefused) {
  qtv::testing::TempDir other;
  auto config = *account::AccountConfig::Load(loopback.AppPath());
  config.caFile = other.Path() + "/none.pem";  // trusts nothing the server shows
  CZukClient client(config);
  int status = -1;
  EXPECT_FALSE(client.Login("张小明", "甲乙pass1", "", false, "", status));
  // A failed certificate check is reported as a transport failure with the cannot-connect error
  // number.
  EXPECT_EQ(client.GetErrMsgA(), "WINHTTP传输失败");
  EXPECT_EQ(client.GetErrno(), zukclient::kErrorCannotConnect);
}

}  // namespace

namespace {

// While logged out, the narrow forms of DoHttpMethod and DoHttpMethod_AdDownLoad return false
// without sending anything, leaving errno 0 and an empty message. The wide form does send
// /loginByTicket and reports the server's 401.
TEST_F(PacketLogin, LoggedOutGateDependsOnTheForm) {
  zukclient::CZukClient client = NewClient();
  std::string reply;
  // Narrow forms: nothing is sent and the error stays as it was.
  EXPECT_FALSE(client.DoHttpMethod(reply, zukclient::CZukClient::HTTP_POST, "/userinit", "{}", true, 30000));
  EXPECT_FALSE(
      client.DoHttpMethod(reply, zukclient::CZukClient::HTTP_POST, "/loginByTicket", "{}", true, 30000));
  EXPECT_FALSE(
      client.DoHttpMethod_AdDownLoad(reply, zukclient::CZukClient::HTTP_POST, "/x", "{}", true, 30000));
  EXPECT_EQ(client.GetErrno(), 0);
  EXPECT_EQ(client.GetErrMsgA(), "");
  // The wide form lets the ticket path through: it reaches the server, which refuses the ticket.
  std::wstring wide;
  EXPECT_FALSE(
      client.DoHttpMethod(wide, zukclient::CZukClient::HTTP_POST, L"/loginByTicket", L"{}", true, 30000));
  EXPECT_EQ(client.GetErrno(), 401);
  EXPECT_EQ(client.GetErrMsgA(), "票据无效，请重新登录");
  // With no session, a negative uid or an empty sid is refused and the uid stays 0.
  EXPECT_FALSE(client.SetUid(-1));
  EXPECT_FALSE(client.SetSid(std::string()));
  EXPECT_EQ(client.GetUid(), 0);
}

}  // namespace

namespace {

// With nothing listening, the family is told which server could not be reached, not a transport code.
TEST(ServerOutOfReach, LoginNamesTheServerItCouldNotReach) {
  qtv::testing::TempDir app;
  std::string origin;
  {
    // Only the origin and config.ini outlive this block; the loopback itself is destroyed at its
    // end.
    AccountLoopback gone;
    ASSERT_TRUE(gone.Started());
    origin = gone.Origin();
    std::ofstream(app.Path() + "/config.ini") << gone.ConfigIni();
  }  // stopped: its port no longer answers
  account::testing::FakeAccountHost host(app.Path());
  DivClient div(host);
  std::string error;
  int status = 0;
  EXPECT_FALSE(div.Login("张小明", "甲乙pass1", "", false, &error, &status));
  // The message names the exact origin that could not be reached.
  EXPECT_EQ(error, "登录错误：无法连接服务器 " + origin + "，请检查网络连接，或稍后再试。\n");
}

}  // namespace
