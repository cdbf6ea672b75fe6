#include <gtest/gtest.h>

#include "platform/http/Gzip.h"
#include "platform/http/HttpClient.h"
#include "server/StatsCollector.h"
#include "server/testing/LoopbackServer.h"

using platform::http::Client;
using platform::http::GzipCompress;
using platform::http::Request;

namespace {

struct Upload {
  const char* name;
  std::string body;
  bool gzip;
  long status;
  std::vector<std::string> stored;
};

}  // namespace

TEST(StatsCollector, AnswersEachBatchAndStoresOnlyReadableOnes) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  Client client({.caFile = srv.CaFile()});
  const std::vector<Upload> cases = {
      {"json object rows", R"({"data":[{"a":"x"},{"b":2}]})", false, 200, {R"({"a":"x"})", R"({"b":2})"}},
      {"gzip body", R"({"data":[{"c":3}]})", true, 200, {R"({"c":3})"}},
      {"string rows are decoded",
       R"({"data":["\"d\",\"1\",{\"x\":1}"]})",
       false,
       200,
       {R"("d","1",{"x":1})"}},
      {"empty batch", R"({"data":[]})", false, 200, {}},
      {"broken json", R"({"data":[{"a":"x"},{"b":"unterminated}]})", false, 400, {}},
      {"trailing garbage", R"({"data":[]} x)", false, 400, {}},
      {"data not an array", R"({"data":{"a":1}})", false, 400, {}},
      {"number row", R"({"data":[{"a":1},7]})", false, 400, {}},
      {"not gzip but says so", "plain text", true, 400, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    size_t before = srv.Store().Rows().size();
    Request r;
    r.method = "POST";
    r.url = srv.CollectUrl("appkey");
    r.body = c.gzip && c.body != "plain text" ? *GzipCompress(c.body) : c.body;
    r.headers = {{"Content-Type", c.gzip ? "application/gzip" : "application/json"}};
    auto answer = client.Send(r);
    EXPECT_EQ(answer.status, c.status) << answer.error;
    auto rows = srv.Store().Rows();
    ASSERT_EQ(rows.size(), before + c.stored.size());
    for (size_t i = 0; i < c.stored.size(); ++i) EXPECT_EQ(rows[before + i].text, c.stored[i]);
  }
}

TEST(StatsCollector, UnknownPathsAreNotCollected) {
  server::testing::LoopbackServer srv;
  ASSERT_TRUE(srv.Started());
  Client client({.caFile = srv.CaFile()});
  Request r;
  r.method = "POST";
  r.url = srv.BaseUrl() + "/statistics/v1/collect/bad!key";
  r.body = R"({"data":[{"a":1}]})";
  EXPECT_EQ(client.Send(r).status, 404);
  EXPECT_TRUE(srv.Store().Rows().empty());
}

TEST(StatsCollector, WithAnAppKeySetOnlyThatApplicationIsCollected) {
  qtv::testing::TempDir dir;
  std::string caFile, base;
  auto store = std::make_shared<server::StatsRowStore>();
  auto server = server::testing::StartTestServer(
      dir, std::make_unique<server::StatsCollector>(store, "3885c7230930cf04d802d6e3589828de"), caFile, base);
  ASSERT_TRUE(server);
  Client client({.caFile = caFile});
  Request r;
  r.method = "POST";
  r.body = R"({"data":[{"a":1}]})";
  r.url = base + server::StatsCollector::kPathPrefix + "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(client.Send(r).status, 404);
  r.url = base + server::StatsCollector::kPathPrefix + "3885c7230930cf04d802d6e3589828de";
  EXPECT_EQ(client.Send(r).status, 200);
  EXPECT_EQ(store->Rows().size(), 1u);
}
