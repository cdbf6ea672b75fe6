// The whole share against the stand-in server on loopback, with scripted dialogs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>
#include <regex>

#include "interfaces/account/testing/StubPlayer.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "platform/core/FileText.h"
#include "platform/http/HttpClient.h"
#include "server/ShareService.h"
#include "server/testing/LoopbackServer.h"
#include "share/ShareFlow.h"
#include "share/ShareProtocol.h"
#include "testing/TempDir.h"

namespace share {
namespace {

// As large as a window's picture is (well past the 8 KB a server takes in a web form), and of every
// byte value.
const std::string kJpeg = [] {
  // Four leading bytes, then pseudo-random bytes from a fixed seed up to 150 KB, so every run
  // sends the same picture and the post can be compared with it byte for byte.
  std::string bytes("\xff\xd8\xff\xe0", 4);
  std::mt19937 random(38);
  while (bytes.size() < 150 * 1024) bytes += static_cast<char>(random());
  return bytes;
}();

// Follows the binding page's one link, as a user pressing "授权并绑定" would.
struct ScriptedUi : IShareUi {
  // SetUp fills this from StartTestServer, so the page fetches in ShowOAuth accept the loopback
  // server's certificate.
  std::string caFile;
  bool captureOk = true;
  bool chooseOk = true;
  int type = kSina;
  std::string publishText;
  bool publishOk = true;
  std::vector<std::string> oauthUrls, messages;
  PublishRequest seen;
  std::string finishedUserPage;
  int finished = 0;

  bool CaptureWindow(const std::string& path) override {
    // The picture written to the path the flow asks for is kJpeg, so posts[0].image can be checked
    // against it.
    return captureOk && platform::WriteFileAtomically(path, kJpeg);
  }
  bool ChooseType(int& shareType) override {
    shareType = type;
    return chooseOk;
  }
  // Fetches the binding page and follows its first href, taken relative to the page's directory,
  // expecting a 302; a page with no link returns at once and leaves the account unbound.
  void ShowOAuth(int, const std::string& url) override {
    oauthUrls.push_back(url);
    platform::http::Client http({.caFile = caFile});
    const auto page = http.Send({"GET", url, {}, {}});
    std::smatch link;
    if (!std::regex_search(page.body, link, std::regex("href=\"([^\"]+)\""))) return;
    const std::string base = url.substr(0, url.rfind('/') + 1);
    const auto done = http.Send({"GET", base + link[1].str(), {}, {}});
    EXPECT_EQ(done.status, 302);
  }
  bool Publish(const PublishRequest& request, std::string& text) override {
    seen = request;
    // An empty publishText passes the proposed text through unchanged, as pressing publish without
    // editing would.
    text = publishText.empty() ? request.text : publishText;
    return publishOk;
  }
  void Finish(int, const std::string& userPage, const std::string&) override {
    finishedUserPage = userPage;
    ++finished;
  }
  void Message(const std::string& text) override { messages.push_back(text); }
};

struct RenewingPlayer : account::testing::StubPlayer {
  std::string sid;
  // sid starts empty and only Relogin sets it to "live-sid", the one session the service in SetUp
  // accepts.
  std::string GetZukSid() override { return sid; }
};

struct RenewingContext : shell::testing::StubAstroContext {
  RenewingPlayer player;
  // The value "unset" tells a Relogin that never ran apart from one that was given an empty
  // password.
  std::string reloginPassword = "unset";
  int relogins = 0;
  // The login info has an empty password and a ticket, so the renewal test can show that Relogin
  // is not handed a password.
  bool GetLoginInfo(std::string& user, std::string& password, std::string& ticket, std::string&) override {
    user = "family";
    password = "";
    ticket = "ticket-1";
    return true;
  }
  bool Relogin(const std::string&, const std::string& password, const std::string&, bool, std::string*,
               int*) override {
    reloginPassword = password;
    ++relogins;
    player.sid = "live-sid";
    return true;
  }
  bool GetPlayer(IPlayer** out) override {
    *out = &player;
    return true;
  }
};

class ShareFlowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The service accepts only the session "live-sid", and its clock is this computer's time plus
    // serviceAheadMs_, so a test can move the server's time.
    auto service = std::make_unique<server::ShareService>(
        config_.appId, config_.appSecret, [](const std::string& sid) { return sid == "live-sid"; },
        server::ShareLimits{},
        [this] {
          using namespace std::chrono;
          return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
                 serviceAheadMs_;
        });
    service_ = service.get();
    std::string origin;
    server_ = server::testing::StartTestServer(dir_, std::move(service), config_.caFile, origin);
    ASSERT_TRUE(server_);
    // Addresses come from the loopback origin, known only once the server has started.
    config_.baseUrl = origin + "/share/";
    config_.officialPage = origin + "/weibo/official";
    config_.pageHost = "127.0.0.1";
    ui_.caFile = config_.caFile;
  }
  void TearDown() override {
    if (server_) server_->Stop();
  }
  ShareFlow Flow(IAstroContext* context = nullptr) {
    // Each call builds a fresh flow over the fixture's config, scripted UI and temporary cache and
    // config directories.
    return ShareFlow(context, config_, &ui_, dir_.Path() + "/cache", dir_.Path() + "/config");
  }

  qtv::testing::TempDir dir_;
  ShareConfig config_;
  server::ShareService* service_ = nullptr;
  std::atomic<int64_t> serviceAheadMs_{0};  // how far the service's clock is ahead of this computer's
  std::unique_ptr<server::TovinServer> server_;
  ScriptedUi ui_;
};

TEST_F(ShareFlowTest, UnboundAccountIsBoundThroughThePageThenThePostReachesTheService) {
  auto flow = Flow();
  ui_.publishText = "  我家宝宝的名字测了98分！ ";
  ASSERT_EQ(flow.DoWeiBoShare("", "proposed"), ShareFlow::kPosted);
  ASSERT_EQ(ui_.oauthUrls.size(), 1u);
  // With no session, the flow still opens the binding page, and its address carries snstype=1 and
  // a sid parameter.
  EXPECT_NE(ui_.oauthUrls[0].find("/share/bind.php?snstype=1&sid="), std::string::npos);
  EXPECT_EQ(ui_.seen.text, "proposed");
  EXPECT_EQ(ui_.seen.nick, "微博用户");
  // Bytes 1 to 3 of a PNG file spell "PNG", so this checks that a real PNG head was written.
  EXPECT_EQ(platform::ReadFileText(ui_.seen.headPath).value_or("").substr(1, 3), "PNG");
  EXPECT_EQ(ui_.finished, 1);
  EXPECT_NE(ui_.finishedUserPage.find("/weibo/u/1"), std::string::npos);
  const auto posts = service_->Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].image, kJpeg);
  // The spaces typed around the text in the dialog are trimmed before posting.
  EXPECT_EQ(posts[0].text, "我家宝宝的名字测了98分！");
  EXPECT_EQ(posts[0].imageType, "image/jpg");
  EXPECT_EQ(posts[0].snstype, kSina);

  // Bound now: the next share goes straight to the publish dialog.
  ui_.type = kSina;
  // The same flow shares again without showing the binding page a second time.
  EXPECT_EQ(flow.DoWeiBoShare("", "again"), ShareFlow::kPosted);
  EXPECT_EQ(ui_.oauthUrls.size(), 1u);
  EXPECT_EQ(service_->Posts().size(), 2u);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ShareFlowTest, StalePlatformSessionIsRenewedWithTheTicketNotAPassword) {
  RenewingContext context;
  auto flow = Flow(&context);
  ui_.type = kTencent;
  // "stale-sid" is not accepted, so the flow renews the session once through the context; the
  // service then records the renewed session under "zuk:".
  ASSERT_EQ(flow.DoWeiBoShare("stale-sid", "好名字"), ShareFlow::kPosted);
  EXPECT_EQ(context.relogins, 1);
  EXPECT_EQ(context.reloginPassword, "");
  EXPECT_EQ(service_->Posts().at(0).identity, "zuk:live-sid");
  // A Tencent share keeps its head picture in a file named tx_head.png.
  EXPECT_NE(ui_.seen.headPath.find("tx_head.png"), std::string::npos);
}

// Each login is stamped with this computer's time; when its clock is hours off, the service's
// refusal carries the service's time and the login goes once more on it.
TEST_F(ShareFlowTest, AComputerWhoseClockIsOffStillShares) {
  // The service's clock runs 2 hours ahead and then 3 hours behind; a fresh flow must post each
  // time without telling the user anything.
  for (const int64_t aheadHours : {2, -3}) {
    serviceAheadMs_ = aheadHours * 3600 * 1000;
    auto flow = Flow();
    EXPECT_EQ(flow.DoWeiBoShare("", "好名字"), ShareFlow::kPosted) << aheadHours;
  }
  EXPECT_EQ(service_->Posts().size(), 2u);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ShareFlowTest, EveryFailureEndsWithoutAPostAndTellsTheUser) {
  {
    auto flow = Flow();
    // Each block restores the setting it changed, so the next block starts from a working share.
    ui_.captureOk = false;
    EXPECT_EQ(flow.DoWeiBoShare("", "t"), ShareFlow::kNoScreenshot);
    EXPECT_EQ(ui_.messages.back(), ShareFlow::kCaptureMessage);
    ui_.captureOk = true;
  }
  {
    auto flow = Flow();
    ui_.chooseOk = false;
    EXPECT_EQ(flow.DoWeiBoShare("", "t"), ShareFlow::kCancelled);
    EXPECT_TRUE(ui_.oauthUrls.empty());
    ui_.chooseOk = true;
  }
  {
    auto flow = Flow();
    // This is simply 141 'a's, one unit past the limit; afterwards publishText becomes 140 'a's,
    // the most that still posts.
    ui_.publishText = std::string(141 * 3, 'a').substr(0, 141);
    EXPECT_EQ(flow.DoWeiBoShare("", "t"), ShareFlow::kTextTooLong);
    EXPECT_EQ(ui_.messages.back(), ShareFlow::kTooLongMessage);
    ui_.publishText = std::string(140, 'a');
  }
  // None of the first three failures reached the service.
  EXPECT_TRUE(service_->Posts().empty());
  {
    auto flow = Flow();
    service_->SetRefuseShares(true);
    ui_.type = kTencent;
    EXPECT_EQ(flow.DoWeiBoShare("", "t"), ShareFlow::kShareRefused);
    // The refusal message names the chosen service, here Tencent.
    EXPECT_EQ(ui_.messages.back(), "腾讯微博发送失败");
    service_->SetRefuseShares(false);
    EXPECT_EQ(flow.DoWeiBoShare("", "t"), ShareFlow::kPosted);  // 140 units still go
  }
  {
    auto flow = Flow();
    // With the server stopped, the request fails before any reply, which the flow reports as a
    // network error.
    server_->Stop();
    EXPECT_EQ(flow.DoWeiBoShare("", "t"), ShareFlow::kNetworkError);
    EXPECT_EQ(ui_.messages.back(), ShareFlow::kNetworkMessage);
  }
  // Only the share made after refusals were lifted was stored.
  EXPECT_EQ(service_->Posts().size(), 1u);
}

// The service reads its bodies as JSON and only as JSON: a body labelled otherwise is refused,
// large or small, with the type it wants, before anything reads it as a web form.
TEST_F(ShareFlowTest, TheServiceTakesOnlyBodiesLabelledJson) {
  platform::http::Client http({.caFile = config_.caFile});
  // Each login is taken once, so each case signs its own.
  auto login = [this] {
    return BuildLoginBody(config_.appId, config_.appSecret, "", "device-1",
                          {std::time(nullptr), NewLoginNonce()});
  };
  // A JSON body of about 100 KB, well past the size of a web form, so the 415 cases show that the
  // type is checked whatever the size.
  const std::string large = "{\"imagedata\":\"" + std::string(100 * 1024, 'A') + "\"}\n";
  struct Case {
    const char* path;
    const char* type;
    std::string body;
    long status;
  } cases[] = {
      {"index.php/login", "application/json", login(), 200},
      {"index.php/login", "Application/JSON; charset=utf-8", login(), 200},
      {"index.php/login", "application/x-www-form-urlencoded", login(), 415},
      {"index.php/shareimage", "application/x-www-form-urlencoded", large, 415},
      {"index.php/shareimage", "text/plain", large, 415},
      {"index.php/querybind", "multipart/form-data; boundary=x", BuildQueryBindBody(kSina), 415},
      {"index.php/shareimage", "application/json", large, 401},  // read as JSON: no session
  };
  for (const Case& c : cases) {
    // The second case shows that the media type is matched regardless of letter case and with
    // parameters after it.
    const auto reply = http.Send({"POST", config_.baseUrl + c.path, {{"Content-Type", c.type}}, c.body});
    EXPECT_EQ(reply.status, c.status) << c.path << " " << c.type;
    if (c.status != 415) continue;
    // Every 415 reply carries exactly this JSON error; the bodies of other replies are not
    // checked.
    EXPECT_EQ(reply.body, "{\"error\":\"unsupported content type: the body must be application/json\"}");
  }
}

TEST_F(ShareFlowTest, HeadPictureOnlyFromHttpAddressesAndOnlyWhenItIsAPicture) {
  auto flow = Flow();
  // A file address is refused, and so is an address that returns a page rather than a picture;
  // picture addresses give a non-empty path for both services.
  EXPECT_EQ(flow.DownLoadHeadImg(kSina, "file:///etc/passwd"), "");
  EXPECT_EQ(flow.DownLoadHeadImg(kSina, config_.officialPage), "");  // a page, not a picture
  EXPECT_NE(flow.DownLoadHeadImg(kSina, config_.baseUrl + "head/1"), "");
  EXPECT_NE(flow.DownLoadHeadImg(kTencent, config_.baseUrl + "head/2"), "");
}

}  // namespace
}  // namespace share
