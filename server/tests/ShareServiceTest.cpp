// The share stand-in against clients that sign in with the application secret every install
// carries: what they can make the server hold, how often, and what a login seen on the way is good
// for. Strangers come from other loopback addresses (127.0.1.x) so that what one address does is
// told apart from the others.
#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "server/ShareService.h"
#include "server/testing/LoopbackServer.h"
#include "share/ShareClient.h"
#include "share/ShareConfig.h"
#include "share/ShareProtocol.h"
#include "testing/TempDir.h"

using platform::listener::testing::RawTlsClient;
using platform::listener::testing::StatusOf;

namespace {

int64_t WallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The share service on loopback, its clock the test's (it starts at the real time).
class ShareStandIn {
public:
  explicit ShareStandIn(server::ShareLimits limits = {}) {
    auto service = std::make_unique<server::ShareService>(config_.appId, config_.appSecret, nullptr, limits,
                                                          [this] { return nowMs.load(); });
    service_ = service.get();
    std::string caFile, origin;
    server_ = server::testing::StartTestServer(dir_, std::move(service), caFile, origin);
  }
  ~ShareStandIn() {
    if (server_) server_->Stop();
  }
  bool Started() const { return server_ != nullptr; }

  // One request from `source`, sent as it stands; the answer (head and body), empty when none came.
  std::string Exchange(const std::string& source, const std::string& method, const std::string& path,
                       const std::string& body = {}, const std::string& extraHeaders = {}) {
    RawTlsClient client;
    if (!client.Connect(source, server_->Port()) || !client.Handshake()) return {};
    const std::string head =
        method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server_->Port()) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
        extraHeaders + "Connection: close\r\n\r\n";
    client.Send(head + body);  // a refused body is answered before it is all read
    return client.ReadAnswer(20000);
  }

  std::string LoginBody(const std::string& device, int64_t time, const std::string& nonce) const {
    return share::BuildLoginBody(config_.appId, config_.appSecret, "", device, {time, nonce});
  }
  std::string FreshLogin(const std::string& device) const {
    return LoginBody(device, nowMs / 1000, share::NewLoginNonce());
  }
  // The share session of a login answered 200; empty otherwise.
  std::string SignIn(const std::string& source, const std::string& body) {
    const std::string answer = Exchange(source, "POST", "/share/index.php/login", body);
    Json::Value reply;
    if (StatusOf(answer) != 200 || !platform::json::Read(Body(answer), reply) || !reply.isObject()) return {};
    return reply["sharesid"].asString();
  }
  // A session bound to Sina Weibo, as after the binding page.
  std::string BoundSession(const std::string& source, const std::string& device) {
    const std::string sid = SignIn(source, FreshLogin(device));
    if (sid.empty() || StatusOf(Exchange(source, "GET", "/share/oauth.php?snstype=1&sid=" + sid)) != 302)
      return {};
    return sid;
  }
  int Share(const std::string& source, const std::string& sid, const std::string& picture) {
    const std::string body =
        share::BuildShareImageBody(picture, "QarnAstroMv_WEIBO.jpg", share::kSina, "好名字");
    return StatusOf(Exchange(source, "POST", "/share/index.php/shareimage", body,
                             "Cookie: " + share::SessionCookie(sid) + "\r\n"));
  }
  int Supports(const std::string& cookieHeaders) {
    return StatusOf(Exchange("127.0.0.1", "GET", "/share/index.php/querysupports", {}, cookieHeaders));
  }

  static std::string Body(const std::string& answer) {
    const size_t at = answer.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : answer.substr(at + 4);
  }

  std::atomic<int64_t> nowMs{WallMs()};
  server::ShareService* service_ = nullptr;

private:
  qtv::testing::TempDir dir_;
  share::ShareConfig config_;
  std::unique_ptr<server::TovinServer> server_;
};

// A JPEG-like picture of `bytes`, distinct for each `seed`.
std::string Picture(size_t bytes, char seed) {
  std::string picture("\xff\xd8\xff\xe0", 4);
  picture.resize(bytes, seed);
  return picture;
}

}  // namespace

// Each accepted share used to be kept for good; now only the last few, within a byte cap, and no
// picture larger than a maximised window's.
TEST(ShareStandIn, SharesAreKeptOnlyInASmallRingAndPicturesAreScreenSized) {
  const server::ShareLimits limits;
  ShareStandIn stand;
  ASSERT_TRUE(stand.Started());
  const size_t picture = 2 * 1024 * 1024;
  for (int source = 1; source <= 2; ++source) {
    const std::string address = "127.0.1." + std::to_string(source);
    const std::string sid = stand.BoundSession(address, "device-" + address);
    ASSERT_FALSE(sid.empty());
    for (char i = 0; i < 5; ++i)
      EXPECT_EQ(stand.Share(address, sid, Picture(picture, char(source * 10 + i))), 200);
  }
  const auto posts = stand.service_->Posts();
  size_t bytes = 0;
  for (const auto& post : posts) bytes += post.image.size() + post.text.size();
  EXPECT_LE(posts.size(), limits.keptPosts);
  EXPECT_LE(bytes, limits.keptPostBytes);
  ASSERT_FALSE(posts.empty());
  EXPECT_EQ(posts.back().image, Picture(picture, 24));  // the newest stays

  const std::string sid = stand.BoundSession("127.0.1.3", "device-3");
  ASSERT_FALSE(sid.empty());
  struct Case {
    size_t bytes;
    int status;
  } cases[] = {
      {limits.maxPictureBytes, 200},
      {limits.maxPictureBytes + 1, 413},
      {5900 * 1024, 413},  // past the body's limit as well
  };
  for (const auto& c : cases)
    EXPECT_EQ(stand.Share("127.0.1.3", sid, Picture(c.bytes, 'x')), c.status) << c.bytes;
}

// A share session lasted for ever and the table grew by each login; now an unused session expires,
// and past the cap the least recently used go.
TEST(ShareStandIn, SessionsExpireAndTheirTableIsCapped) {
  server::ShareLimits limits;
  limits.maxSessions = 4;
  ShareStandIn stand(limits);
  ASSERT_TRUE(stand.Started());
  std::vector<std::string> sids;
  for (int i = 0; i < 6; ++i) {
    sids.push_back(stand.SignIn("127.0.0.1", stand.FreshLogin("device-" + std::to_string(i))));
    ASSERT_FALSE(sids.back().empty());
    stand.nowMs += 1000;
  }
  int live = 0;
  for (const auto& sid : sids) live += stand.Supports("Cookie: PHPSESSID=" + sid + "\r\n") == 200;
  EXPECT_LE(live, 4);
  EXPECT_EQ(stand.Supports("Cookie: PHPSESSID=" + sids.front() + "\r\n"), 401);
  EXPECT_EQ(stand.Supports("Cookie: PHPSESSID=" + sids.back() + "\r\n"), 200);

  stand.nowMs += limits.sessionIdleMs + 1;
  EXPECT_EQ(stand.Supports("Cookie: PHPSESSID=" + sids.back() + "\r\n"), 401);
}

// Every device number that signed in could keep a binding for good; past the cap the least
// recently used go, and a binding in use stays.
TEST(ShareStandIn, BindingsAreCappedAndTheOnesInUseStay) {
  server::ShareLimits limits;
  limits.maxBindings = 4;
  ShareStandIn stand(limits);
  ASSERT_TRUE(stand.Started());
  const std::string picture = Picture(1024, 'b');
  std::vector<std::string> sids;
  for (int i = 0; i < 6; ++i) {
    sids.push_back(stand.BoundSession("127.0.1." + std::to_string(i + 1), "device-" + std::to_string(i)));
    ASSERT_FALSE(sids.back().empty());
    stand.nowMs += 1000;
    if (i >= 2) {  // the first binding, in use
      EXPECT_EQ(stand.Share("127.0.1.1", sids.front(), picture), 200) << i;
    }
  }
  int bound = 0;
  for (int i = 1; i < 6; ++i)
    bound += stand.Share("127.0.1." + std::to_string(i + 1), sids[i], picture) == 200;
  EXPECT_LE(bound, 3);
  EXPECT_EQ(stand.Share("127.0.1.2", sids[1], picture), 403);
  EXPECT_EQ(stand.Share("127.0.1.6", sids[5], picture), 200);
}

// The session cookie was found only when it came first in the header.
TEST(ShareStandIn, TheSessionCookieIsReadWhereverItStands) {
  ShareStandIn stand;
  ASSERT_TRUE(stand.Started());
  const std::string sid = stand.SignIn("127.0.0.1", stand.FreshLogin("device-1"));
  ASSERT_FALSE(sid.empty());
  struct Case {
    std::string headers;
    int status;
  } cases[] = {
      {"Cookie: PHPSESSID=" + sid + ";\r\n", 200},
      {"Cookie: lang=zh-CN; PHPSESSID=" + sid + "\r\n", 200},
      {"Cookie: a=1;PHPSESSID=\"" + sid + "\"; b=2\r\n", 200},
      {"Cookie: lang=zh-CN\r\nCookie: PHPSESSID=" + sid + "\r\n", 200},
      {"Cookie: XPHPSESSID=" + sid + "\r\n", 401},
      {"Cookie: a=PHPSESSID=" + sid + "\r\n", 401},
      {"Cookie: phpsessid=" + sid + "\r\n", 401},
  };
  for (const auto& c : cases) EXPECT_EQ(stand.Supports(c.headers), c.status) << c.headers;
}

// A signed login was good for ever, to anyone who saw it; now it is taken once, near its time.
TEST(ShareStandIn, ALoginIsTakenOnceAndOnlyNearItsTime) {
  server::ShareLimits limits;
  limits.maxNonces = 4;
  ShareStandIn stand(limits);
  ASSERT_TRUE(stand.Started());
  const int64_t now = stand.nowMs / 1000;
  const std::string seen = stand.LoginBody("device-1", now - 10, "nonce-1");
  EXPECT_FALSE(stand.SignIn("127.0.0.1", seen).empty());

  struct Case {
    const char* what;
    std::string body;
    std::string error;
  } cases[] = {
      {"sent again", seen, "login used"},
      {"an hour old", stand.LoginBody("device-1", now - 3600, "nonce-2"), "stale login"},
      {"from an hour ahead", stand.LoginBody("device-1", now + 3600, "nonce-3"), "stale login"},
      {"its time changed",
       [&] {
         std::string body = seen;
         return body.replace(body.find("\"time\":"), 17, "\"time\":" + std::to_string(now));
       }(),
       "bad signature"},
      {"unstamped",
       "{\"appid\":\"3\",\"code\":\"" + share::Md5Hex("3device-1" + share::ShareConfig().appSecret) +
           "\",\"devnum\":\"device-1\"}\n",
       "bad signature"},
  };
  for (const auto& c : cases) {
    const std::string answer = stand.Exchange("127.0.0.1", "POST", "/share/index.php/login", c.body);
    EXPECT_EQ(StatusOf(answer), 403) << c.what;
    Json::Value reply;
    ASSERT_TRUE(platform::json::Read(ShareStandIn::Body(answer), reply)) << c.what;
    EXPECT_EQ(reply["error"].asString(), c.error) << c.what;
    if (c.error == "stale login") {
      EXPECT_EQ(reply["time"].asInt64(), now) << c.what;
    }
  }

  // Past the nonces it keeps, the service forgets the oldest and refuses logins as old, so the
  // login seen on the way stays refused.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(stand.SignIn("127.0.1.1", stand.FreshLogin("device-2")).empty());
  const std::string again = stand.Exchange("127.0.1.2", "POST", "/share/index.php/login", seen);
  EXPECT_EQ(StatusOf(again), 403);
}

// Sign-ins and posts from one address are rated; another address is not held back by it.
TEST(ShareStandIn, SignInsAndPostsAreRatedPerAddress) {
  ShareStandIn stand;
  ASSERT_TRUE(stand.Started());
  int signedIn = 0;
  std::string answer;
  for (int i = 0; i < 30 && StatusOf(answer) != 429; ++i) {
    answer = stand.Exchange("127.0.1.1", "POST", "/share/index.php/login", stand.FreshLogin("device-1"));
    signedIn += StatusOf(answer) == 200;
  }
  EXPECT_EQ(StatusOf(answer), 429);
  EXPECT_NE(answer.find("Retry-After: "), std::string::npos);
  EXPECT_LE(signedIn, 10);
  EXPECT_FALSE(stand.SignIn("127.0.1.2", stand.FreshLogin("device-2")).empty());

  const std::string sid = stand.BoundSession("127.0.1.3", "device-3");
  ASSERT_FALSE(sid.empty());
  int posted = 0, status = 0;
  for (int i = 0; i < 30 && status != 429; ++i)
    posted += (status = stand.Share("127.0.1.3", sid, Picture(1024, 'p'))) == 200;
  EXPECT_EQ(status, 429);
  EXPECT_LE(posted, 5);
  EXPECT_EQ(stand.Share("127.0.1.4", sid, Picture(1024, 'q')), 200);
}
