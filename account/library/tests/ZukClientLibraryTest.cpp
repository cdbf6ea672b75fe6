// The account client library against the stand-in server: password login, ticket login, the
// logged-out gate, logout, and replies it must refuse.
#include <gtest/gtest.h>

#include "account/library/ZukClient.h"
#include "server/testing/AccountLoopback.h"

namespace {

using zukclient::CZukClient;

// Each test gets a fresh loopback server with one registered user, so no session or ticket carries
// over from one test to the next.
class Library : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(loopback.Started());
    // The tests below log in with this same name and password.
    ASSERT_TRUE(loopback.RegisterUser("陈晨", "cc/8888"));
  }
  CZukClient NewClient() {
    // Explicit settings point the platform origin, the version origin and the CA file at the
    // loopback rather than at the per-user settings store.
    zukclient::ClientSettings settings{loopback.Origin() + "/", loopback.Origin(), loopback.CaFile()};
    return CZukClient(loopback.Origin() + "/", settings);
  }
  server::testing::AccountLoopback loopback;
};

TEST_F(Library, PasswordLoginThenServiceCallsThenLogout) {
  CZukClient client = NewClient();
  ASSERT_TRUE(client.Login("陈晨", "cc/8888", "")) << client.GetErrMsgA();
  EXPECT_TRUE(client.IsLoggedIn());
  EXPECT_GT(client.GetUid(), 0);
  // The uid's text form is its plain decimal rendering.
  EXPECT_EQ(client.GetUidStrA(), std::to_string(client.GetUid()));
  EXPECT_FALSE(client.GetSidA().empty());
  EXPECT_EQ(client.GetSidA(), client.GetZukSidA());
  EXPECT_FALSE(client.GetTicket().empty());
  std::string reply;
  // The body is JSON text even for a call that sends no values.
  ASSERT_TRUE(client.DoHttpMethod(reply, CZukClient::HTTP_POST, "/getverinfo", "{}", false, 30000));
  EXPECT_NE(reply.find("iServerVer"), std::string::npos);
  std::wstring wide;
  EXPECT_TRUE(client.DoHttpVersionMethod(wide, CZukClient::HTTP_GET, L"/QarnAstro/GetVersion.asp", L"", false,
                                         30000));
  EXPECT_EQ(wide, L"30001");
  // The copy keeps its own sid after the original logs out. Its call therefore gets past the
  // client's logged-out gate, and the refusal that follows comes from the server.
  CZukClient copy = client;  // copyable, with the whole state
  EXPECT_EQ(copy.GetSidA(), client.GetSidA());
  EXPECT_TRUE(client.Logout());
  EXPECT_FALSE(client.IsLoggedIn());
  EXPECT_FALSE(copy.DoHttpMethod(reply, CZukClient::HTTP_POST, "/getverinfo", "{}", false, 30000));
  EXPECT_EQ(copy.GetErrno(), 401);  // the session has ended on the server
}

TEST_F(Library, TicketLoginOpensANewSession) {
  CZukClient first = NewClient();
  ASSERT_TRUE(first.Login("陈晨", "cc/8888", "bf"));
  CZukClient second = NewClient();
  // The ticket from another client's password login, with an empty blowfish, opens a separate
  // session for the same uid. The client then keeps the ticket it was given.
  ASSERT_TRUE(second.LoginByTicket("", first.GetTicket(), "{\"k\":1}")) << second.GetErrMsgA();
  EXPECT_TRUE(second.IsLoggedIn());
  EXPECT_EQ(second.GetUid(), first.GetUid());
  EXPECT_NE(second.GetSidA(), first.GetSidA());
  EXPECT_EQ(second.GetTicket(), first.GetTicket());
  CZukClient third = NewClient();
  // A ticket the server never issued leaves the client logged out with 401.
  EXPECT_FALSE(third.LoginByTicket("", "8D86E0CC-3E73-4d40-B849-55E6E63F9A08=1&forged", ""));
  EXPECT_EQ(third.GetErrno(), 401);
  EXPECT_FALSE(third.IsLoggedIn());
}

TEST_F(Library, ALoginWhileTheServerIsAwayKeepsTheSession) {
  CZukClient client = NewClient();
  ASSERT_TRUE(client.Login("陈晨", "cc/8888", ""));
  const std::string ticket = client.GetTicket();
  const std::string sid = client.GetSidA();
  // With the server gone, both kinds of login fail without clearing the session, ticket or sid
  // they found. The stored ticket still opens a session once the server is back.
  loopback.Stop();
  EXPECT_FALSE(client.LoginByTicket("", ticket, ""));
  EXPECT_FALSE(client.Login("陈晨", "cc/8888", ""));
  EXPECT_TRUE(client.IsLoggedIn());
  EXPECT_EQ(client.GetTicket(), ticket);
  EXPECT_EQ(client.GetSidA(), sid);
  ASSERT_TRUE(loopback.Restart());
  ASSERT_TRUE(client.LoginByTicket("", ticket, "")) << client.GetErrMsgA();
  std::string reply;
  EXPECT_TRUE(client.DoHttpMethod(reply, CZukClient::HTTP_POST, "/getverinfo", "{}", false, 30000))
      << client.GetErrMsgA();
}

TEST_F(Library, LoggedOutClientSendsNothingButLogins) {
  CZukClient client = NewClient();
  std::string reply;
  // The return value is ignored. The call is made only so that errno and the message hold known
  // values.
  client.Login("陈晨", "wrong", "");  // leaves an error to compare with
  int error = client.GetErrno();
  std::string message = client.GetErrMsgA();
  EXPECT_EQ(error, 401);
  EXPECT_EQ(message, "无效的用户或密码");
  // Both a login path sent through DoHttpMethod and any path through DoHttpZukLoginMethod are
  // stopped while no one is logged in. Errno and the message keep their values afterwards, which
  // shows nothing was sent.
  EXPECT_FALSE(client.DoHttpMethod(reply, CZukClient::HTTP_POST, "/getverinfo", "{}", false, 30000));
  EXPECT_FALSE(
      client.DoHttpMethod(reply, CZukClient::HTTP_POST, "/loginByTicket", "{}", false, 30000));  // narrow
  std::wstring wide;
  EXPECT_FALSE(client.DoHttpZukLoginMethod(wide, CZukClient::HTTP_POST, L"/other", L"{}", true, 30000));
  EXPECT_EQ(client.GetErrno(), error);  // a refused call reports nothing
  EXPECT_EQ(client.GetErrMsgA(), message);
  // Logout also fails when there is no session to end.
  EXPECT_FALSE(client.Logout());
}

TEST_F(Library, UntrustedCertificateIsRefused) {
  // A CA file that does not exist means the server's certificate cannot be verified. Login then
  // fails in transport and sets the transport-failure message.
  zukclient::ClientSettings settings{loopback.Origin() + "/", loopback.Origin(), "/nonexistent/ca.pem"};
  CZukClient client(loopback.Origin() + "/", settings);
  EXPECT_FALSE(client.Login("陈晨", "cc/8888", ""));
  EXPECT_EQ(client.GetErrMsgA(), "WINHTTP传输失败");
}

// Only a string value counts. A number, an array at the top level, empty input and 4000-deep
// nesting all return false and leave value as it was.
TEST(LibraryJson, KeyValueIsTypeChecked) {
  std::string value = "unchanged";
  EXPECT_FALSE(CZukClient::GetJsonKeyValue("{\"uid\":42}", "uid", value));
  EXPECT_FALSE(CZukClient::GetJsonKeyValue("[\"uid\"]", "uid", value));
  EXPECT_FALSE(CZukClient::GetJsonKeyValue("", "uid", value));
  EXPECT_FALSE(CZukClient::GetJsonKeyValue(std::string(4000, '[') + std::string(4000, ']'), "uid", value));
  EXPECT_EQ(value, "unchanged");
  std::wstring wide;
  EXPECT_TRUE(CZukClient::GetJsonKeyValue(L"{\"msg\":\"\\u9519\"}", L"msg", wide));
  EXPECT_EQ(wide, L"错");
}

}  // namespace
