#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/FileText.h"
#include "platform/http/HttpClient.h"
#include "testing/HttpsPeer.h"
#include "testing/TempDir.h"

using namespace platform::http;

namespace {
Request JsonPost(const std::string& url, const std::string& body) {
  Request r;
  r.method = "POST";
  r.url = url;
  r.body = body;
  r.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
  return r;
}
}  // namespace

// A peer that answers POST /collect with 200 and remembers what it was sent.
struct CollectingPeer {
  CollectingPeer() {
    peer.Http().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      bodies.push_back(req.body);
      contentType = req.get_header_value("Content-Type");
      res.set_content(R"({"stored":1})", "application/json");
    });
  }
  std::vector<std::string> Bodies() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies;
  }
  std::string Url() const { return peer.Origin() + "/collect"; }

  std::mutex mutex;
  std::vector<std::string> bodies;
  std::string contentType;
  // Last, so it stops (and its handlers finish) before what they write to goes.
  qtv::testing::HttpsPeer peer;
};

TEST(HttpClient, PostsOverHttpsTrustingTheGivenCaFile) {
  CollectingPeer srv;
  ASSERT_TRUE(srv.peer.Start());
  Client client({.caFile = srv.peer.CaFile()});
  const std::string body = R"({"data":[{"a":1,"名":"甲子"}]})";
  Response r = client.Send(JsonPost(srv.Url(), body));
  EXPECT_EQ(r.status, 200) << r.error;
  EXPECT_EQ(r.body, R"({"stored":1})");
  EXPECT_EQ(srv.Bodies(), std::vector<std::string>{body});
  EXPECT_EQ(srv.contentType, "application/json");
}

// Every body goes out labelled with its sender's type: unlabelled, curl would call it a web form,
// which a server reads as one (cpp-httplib refuses a form past 8 KB).
TEST(HttpClient, BodiesGoOutOnlyWithTheTypeTheirSenderGives) {
  CollectingPeer srv;
  ASSERT_TRUE(srv.peer.Start());
  Client client({.caFile = srv.peer.CaFile()});

  Request unlabelled{"POST", srv.Url(), {{"Cookie", "PHPSESSID=1;"}}, "{\"snstype\":1}\n"};
  Response r = client.Send(unlabelled);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "body without content type");
  EXPECT_TRUE(srv.Bodies().empty()) << "nothing reaches the server";

  const std::string large = "{\"imagedata\":\"" + std::string(20000, 'A') + "\"}\n";
  r = client.Send({"POST", srv.Url(), {{"content-type", "application/json"}}, large});
  EXPECT_EQ(r.status, 200) << r.error;
  EXPECT_EQ(srv.contentType, "application/json");

  r = client.Send({"POST", srv.Url(), {}, ""});
  EXPECT_EQ(r.status, 200) << r.error;
  EXPECT_EQ(srv.contentType, "") << "no body, no form label";
  EXPECT_EQ(srv.Bodies(), (std::vector<std::string>{large, ""}));
}

TEST(HttpClient, UntrustedCertificateOrWrongSchemeGetsNoAnswer) {
  CollectingPeer srv;
  ASSERT_TRUE(srv.peer.Start());
  Client system;  // the system's trust store does not know the test certificate
  Response r = system.Send(JsonPost(srv.Url(), "{}"));
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());

  Client strict({.caFile = srv.peer.CaFile(), .httpsOnly = true});
  r = strict.Send(JsonPost("http://127.0.0.1:" + std::to_string(srv.peer.Port()) + "/collect", "{}"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "https required");
  EXPECT_EQ(strict.Send(JsonPost("not a url", "")).error, "bad url");
  EXPECT_TRUE(srv.Bodies().empty());
}

// The trust anchor is read for each request: when the server's certificate is made again (the file
// replaced in place), a client made before trusts the new one and no longer the old.
TEST(HttpClient, AReplacedTrustAnchorCountsFromTheNextRequest) {
  CollectingPeer old, remade;
  ASSERT_TRUE(old.peer.Start());
  ASSERT_TRUE(remade.peer.Start());
  qtv::testing::TempDir dir;
  const std::string anchor = dir.File("anchor.pem");
  ASSERT_TRUE(platform::WriteFileAtomically(anchor, platform::ReadFileText(old.peer.CaFile()).value_or("")));
  Client client({.caFile = anchor});
  EXPECT_EQ(client.Send(JsonPost(old.Url(), "{}")).status, 200);
  ASSERT_TRUE(
      platform::WriteFileAtomically(anchor, platform::ReadFileText(remade.peer.CaFile()).value_or("")));
  EXPECT_EQ(client.Send(JsonPost(remade.Url(), "{}")).status, 200);
  EXPECT_EQ(client.Send(JsonPost(old.Url(), "{}")).status, 0);
}

TEST(HttpClient, AbortAllEndsAHangingRequest) {
  std::atomic<bool> release{false};
  CollectingPeer srv;
  srv.peer.Http().set_pre_routing_handler([&](const httplib::Request&, httplib::Response&) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return httplib::Server::HandlerResponse::Unhandled;
  });
  ASSERT_TRUE(srv.peer.Start());
  Client client({.caFile = srv.peer.CaFile()});
  auto pending = std::async(std::launch::async, [&] { return client.Send(JsonPost(srv.Url(), "{}")); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  client.AbortAll();
  // The peer never answers until released, so only the abort can end the request: "aborted" rather
  // than a timeout shows it did.
  Response r = pending.get();
  release = true;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "aborted");
}
