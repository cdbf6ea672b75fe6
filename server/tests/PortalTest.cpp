// The web portal the program's links open, the usage report's collector, and the state the
// authorisation page hands back.
#include <gtest/gtest.h>
#include <httplib.h>

#include "account/Digest.h"
#include "account/Packet.h"
#include "account/Transport.h"
#include "platform/http/HttpClient.h"
#include "server/testing/AccountLoopback.h"

using platform::http::Client;
using server::testing::AccountLoopback;

namespace {

class Portal : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(loopback.Started());
    ASSERT_TRUE(loopback.RegisterUser("王芳", "wf-2024"));
    // The store is checked with the password's proof, not the password itself, and the uid it
    // yields is the one every test signs in as.
    uid = *loopback.Store().CheckPassword("王芳", zukclient::packet::PasswordProof("wf-2024"));
  }

  // Builds the portal link: the zukc value is Base64 of the sid/uid query, then percent-encoded,
  // because Base64's '+', '/' and '=' would otherwise be read as query syntax. Only the page body
  // is returned, so callers look for marker ids in it.
  std::string Home(const std::string& sid, int64_t forUid) {
    std::string zukc = CBase64().Encode("sid=" + sid + "&uid=" + std::to_string(forUid) + "&tid=&bid=");
    return client
        .Send({"GET", loopback.Origin() + "/Default.aspx?zukc=" + zukclient::PercentEncode(zukc), {}, ""})
        .body;
  }

  AccountLoopback loopback;
  // Members are built in declaration order, so the loopback exists and can give its CA file before
  // the client that checks its certificate is made.
  Client client{{.caFile = loopback.CaFile()}};
  int64_t uid = 0;
};

}  // namespace

TEST_F(Portal, ALinkTokenSignsItsOwnerInOnce) {
  const std::string token = loopback.Store().NewLinkToken(uid);
  // A token issued to uid but presented with another uid gets the expired page.
  EXPECT_NE(Home(token, uid + 1).find("id=\"expired\""), std::string::npos) << "another user id";
  // The failed try above spent the token: a token is taken by its first use, right or wrong.
  const std::string fresh = loopback.Store().NewLinkToken(uid);
  EXPECT_NE(Home(fresh, uid).find("王芳，欢迎回来"), std::string::npos);
  // The same fresh token a second time: it was taken by the welcome above.
  EXPECT_NE(Home(fresh, uid).find("id=\"expired\""), std::string::npos) << "used twice";
  // An invitation token only names the inviter to friends: it signs nobody in.
  EXPECT_NE(Home(loopback.Store().NewInviteToken(uid), uid).find("id=\"expired\""), std::string::npos);
  // An empty sid is refused like a spent one.
  EXPECT_NE(Home("", uid).find("id=\"expired\""), std::string::npos);

  // With no zukc at all the portal answers 200 with a guest page rather than the expired page.
  auto plain = client.Send({"GET", loopback.Origin() + "/Default.aspx", {}, ""});
  EXPECT_EQ(plain.status, 200);
  EXPECT_NE(plain.body.find("id=\"guest\""), std::string::npos);
  auto ip = client.Send({"GET", loopback.Origin() + "/Api/GetClientIp.aspx", {}, ""});
  EXPECT_EQ(ip.status, 200);
  // The request comes over loopback, so the address echoed back is 127.0.0.1.
  EXPECT_EQ(ip.body, "127.0.0.1");
  EXPECT_EQ(client.Send({"GET", loopback.Origin() + "/board/33-110.html", {}, ""}).status, 200);
}

TEST_F(Portal, TheAuthorisationPageHandsTheStateBack) {
  // A raw httplib client is used because it does not follow redirects unless told to, so the 302
  // and its Location header reach the test.
  httplib::SSLClient form("127.0.0.1", loopback.Port());
  form.set_ca_cert_path(loopback.CaFile().c_str());
  form.enable_server_certificate_verification(true);
  const std::string access = "https://127.0.0.1:" + std::to_string(loopback.Port()) + "/smaccess";
  auto post = [&](const std::string& state) {
    httplib::Params fields = {{"client_id", "7310668"},
                              {"redirect_uri", access},
                              {"state", state},
                              {"txtUserName", "王芳"},
                              {"txtPassword", "wf-2024"}};
    auto r = form.Post("/Oauth2/Authorize", fields);
    // Anything but a 302 (or no answer) yields an empty string, so the checks below fail on the
    // text instead of crashing.
    return r && r->status == 302 ? r->get_header_value("Location") : std::string();
  };
  const std::string location = post("0f1e2d3c4b5a");
  // rfind at position 0 tests for a prefix: the redirect must start with the access page followed
  // by the code.
  EXPECT_EQ(location.rfind(access + "?code=", 0), 0u) << location;
  EXPECT_NE(location.find("&state=0f1e2d3c4b5a"), std::string::npos) << location;
  // With an empty state the Location must carry no state parameter at all.
  EXPECT_EQ(post("").find("state="), std::string::npos) << "no state asked, none given";

  // The code goes only to the access page of this server: a right password typed into a form that
  // names another https site, or another port, gets no code and no redirect.
  const std::string port = std::to_string(loopback.Port());
  // Another host, a host that only begins with this address, another port, user info before the
  // host, and plain http: each must be refused with 400 and no Location.
  for (const std::string& elsewhere :
       {std::string("https://evil.example/smaccess"), "https://127.0.0.1:" + port + ".evil.example/smaccess",
        std::string("https://127.0.0.1:1/smaccess"), "https://user@127.0.0.1:" + port + "/smaccess",
        "http://127.0.0.1:" + port + "/smaccess"}) {
    httplib::Params fields = {{"client_id", "7310668"},
                              {"redirect_uri", elsewhere},
                              {"state", "s"},
                              {"txtUserName", "王芳"},
                              {"txtPassword", "wf-2024"}};
    auto r = form.Post("/Oauth2/Authorize", fields);
    ASSERT_TRUE(r) << elsewhere;
    EXPECT_EQ(r->status, 400) << elsewhere;
    EXPECT_EQ(r->get_header_value("Location"), "") << elsewhere;
  }

  // The state %22%3E%3Cb%3E decodes to a quote, '>', '<', 'b', '>', which would break out of the
  // attribute if written raw.
  auto page = client.Send({"GET",
                           loopback.Origin() +
                               "/Oauth2/Authorize?response_type=code&client_id=7310668&redirect_uri=" +
                               zukclient::PercentEncode(access) + "&state=%22%3E%3Cb%3E",
                           {},
                           ""});
  EXPECT_NE(page.body.find("name=\"state\" value=\"&quot;&gt;&lt;b&gt;\""), std::string::npos)
      << "the state is written into the form escaped";
}

TEST_F(Portal, UsageReportsAreKeptOnlyWhenReadable) {
  struct Case {
    const char* name;
    std::string body;
    long status;
  };
  // The one well-formed report; every other case breaks a single field's type or leaves modules
  // out.
  const std::string good =
      R"({"product":4,"version":"1.12.0","interval":900000,"seconds":12,"users":["","王芳"],)"
      R"("modules":[{"id":1234803097,"count":1}]})";
  const Case cases[] = {
      {"a whole report", good, 200},
      {"not JSON", "product=4", 400},
      {"a list", "[1]", 400},
      {"version as a number", R"({"product":4,"version":1,"interval":1,"seconds":1,"users":[],"modules":[]})",
       400},
      {"a user that is not text",
       R"({"product":4,"version":"v","interval":1,"seconds":1,"users":[5],"modules":[]})", 400},
      {"a negative count",
       R"({"product":4,"version":"v","interval":1,"seconds":1,"users":[],"modules":[{"id":1,"count":-1}]})",
       400},
      {"no modules", R"({"product":4,"version":"v","interval":1,"seconds":1,"users":[]})", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counting rows before each post lets each case check that it alone added one row, or none.
    const size_t before = loopback.Reports().Rows().size();
    auto answer = client.Send(
        {"POST", loopback.Origin() + "/usagerep/report", {{"Content-Type", "application/json"}}, c.body});
    EXPECT_EQ(answer.status, c.status) << answer.error;
    EXPECT_EQ(loopback.Reports().Rows().size(), before + (c.status == 200 ? 1 : 0));
  }
  ASSERT_FALSE(loopback.Reports().Rows().empty());
  // The first row kept comes from the whole report, the only case answered 200, and its text keeps
  // the user names as sent.
  EXPECT_NE(loopback.Reports().Rows().front().text.find("王芳"), std::string::npos);
}
