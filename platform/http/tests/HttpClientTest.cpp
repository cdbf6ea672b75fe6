#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/http/HttpClient.h"
#include "server/testing/LoopbackServer.h"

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

TEST(HttpClient, PostsOverHttpsTrustingTheGivenCaFile) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  Client client({.caFile = srv.CaFile()});
  Response r = client.Send(JsonPost(srv.CollectUrl("k1"), R"({"data":[{"a":1}]})"));
  EXPECT_EQ(r.status, 200) << r.error;
  EXPECT_NE(r.body.find("\"stored\":1"), std::string::npos);
  ASSERT_EQ(srv.Store().Rows().size(), 1u);
  EXPECT_EQ(srv.Store().Rows()[0].appKey, "k1");
}

TEST(HttpClient, UntrustedCertificateOrWrongSchemeGetsNoAnswer) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  Client system;  // the system's trust store does not know the test certificate
  Response r = system.Send(JsonPost(srv.CollectUrl("k1"), "{}"));
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());

  Client strict({.caFile = srv.CaFile(), .httpsOnly = true});
  r = strict.Send(JsonPost("http://127.0.0.1:" + std::to_string(srv.Port()) + "/x", "{}"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "https required");
  EXPECT_EQ(strict.Send(JsonPost("not a url", "")).error, "bad url");
  EXPECT_TRUE(srv.Store().Rows().empty());
}

TEST(HttpClient, AbortAllEndsAHangingRequestPromptly) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  std::atomic<bool> release{false};
  srv.Server().Http().set_pre_routing_handler([&](const httplib::Request&, httplib::Response&) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return httplib::Server::HandlerResponse::Unhandled;
  });
  Client client({.caFile = srv.CaFile()});
  auto pending =
      std::async(std::launch::async, [&] { return client.Send(JsonPost(srv.CollectUrl("k"), "{}")); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  auto start = std::chrono::steady_clock::now();
  client.AbortAll();
  Response r = pending.get();
  auto took = std::chrono::steady_clock::now() - start;
  release = true;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "aborted");
  EXPECT_LT(took, std::chrono::milliseconds(1000));
}
