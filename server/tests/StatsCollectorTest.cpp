// The statistics collector on loopback: what it stores, what it refuses, and where the rows live.
#include <gtest/gtest.h>

#include "platform/http/Gzip.h"
#include "platform/http/HttpClient.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "platform/sqlite/SqliteDb.h"
#include "server/StatsCollector.h"
#include "server/testing/LoopbackServer.h"
#include "testing/TempDir.h"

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
      {"chinese rows", R"({"data":[{"名":"王芳"},"张三"]})", false, 200, {R"({"名":"王芳"})", "张三"}},
      {"a byte that is not utf-8", "{\"data\":[{\"a\":\"ok\"},{\"b\":\"\xFF\"}]}", false, 400, {}},
      {"gbk text", "{\"data\":[\"\xD6\xD0\xCE\xC4\"]}", true, 400, {}},
      {"escaped lone surrogate", R"({"data":["x\udc00y"]})", false, 400, {}},
      {"escaped pair", R"({"data":["\ud83d\ude00"]})", false, 200, {"\xF0\x9F\x98\x80"}},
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
  r.headers = {{"Content-Type", "application/json"}};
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
  r.headers = {{"Content-Type", "application/json"}};
  r.url = base + server::StatsCollector::kPathPrefix + "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(client.Send(r).status, 404);
  r.url = base + server::StatsCollector::kPathPrefix + "3885c7230930cf04d802d6e3589828de";
  EXPECT_EQ(client.Send(r).status, 200);
  EXPECT_EQ(store->Rows().size(), 1u);
}

TEST(StatsCollector, EachKeyStaysWithinItsQuota) {
  qtv::testing::TempDir dir;
  std::string caFile;
  auto server = server::testing::MakeTestServer(dir, caFile);
  using server::StatsRowStore;
  const uint64_t perKey =
      StatsRowStore::Cost({"k1", std::string(30, 'a')}) + StatsRowStore::Cost({"k1", "0123456789"});
  auto store = std::make_shared<StatsRowStore>(":memory:", server::CollectorQuota{perKey, 2});
  server->AddService(std::make_unique<server::StatsCollector>(store));
  ASSERT_TRUE(server->Start("127.0.0.1", 0));
  Client client({.caFile = caFile});
  auto upload = [&](const std::string& key, const std::string& rowText) {
    Request r;
    r.method = "POST";
    r.url = "https://127.0.0.1:" + std::to_string(server->Port()) + server::StatsCollector::kPathPrefix + key;
    r.body = R"({"data":[")" + rowText + R"("]})";
    r.headers = {{"Content-Type", "application/json"}};
    return client.Send(r).status;
  };
  // Forty bytes of text a key, two keys: past either, the batch is refused whole and may come back
  // later.
  EXPECT_EQ(upload("k1", std::string(30, 'a')), 200);
  EXPECT_EQ(upload("k1", std::string(11, 'b')), 429);
  EXPECT_EQ(upload("k1", std::string(10, 'c')), 200);
  EXPECT_EQ(upload("k2", "d"), 200);
  EXPECT_EQ(upload("k3", "e"), 429);
  EXPECT_EQ(store->Rows().size(), 3u);
}

TEST(StatsCollector, RowsAreKeptInTheStoreFileNotInMemory) {
  qtv::testing::TempDir dir;
  const std::string path = dir.File("stats.db");
  {
    server::StatsRowStore store(path);
    ASSERT_EQ(store.Append({{"k1", R"({"a":1})"}, {"k1", "张三"}}), server::StatsRowStore::Result::Stored);
  }
  server::StatsRowStore reopened(path);
  auto rows = reopened.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].appKey, "k1");
  EXPECT_EQ(rows[1].text, "张三");
}

TEST(StatsCollector, QuotasCountTheBytesStoredAndFreeAsRowsExpire) {
  using server::StatsRowStore;
  int64_t now = 1700000000;
  const server::CollectorQuota quota{
      .bytesPerKey = 64 * 1024, .maxKeys = 4, .totalBytes = 96 * 1024, .retentionSeconds = 86400};
  StatsRowStore store(":memory:", quota, [&] { return now; });
  // A thousand empty rows take far more than their two bytes of text each.
  const std::vector<server::StatsRow> empties(1000, {"k1", "{}"});
  EXPECT_EQ(store.Append(empties), StatsRowStore::Result::Stored);
  EXPECT_EQ(store.Append(empties), StatsRowStore::Result::OverQuota);
  // The keys together stay within the total.
  EXPECT_EQ(store.Append(std::vector<server::StatsRow>(500, {"k2", "{}"})), StatsRowStore::Result::Stored);
  EXPECT_EQ(store.Append(std::vector<server::StatsRow>(400, {"k3", "{}"})), StatsRowStore::Result::OverQuota);

  // A day later the first rows are gone, and their room with them.
  now += 43200;
  EXPECT_EQ(store.Append({{"k3", "{}"}}), StatsRowStore::Result::Stored);
  now += 43200 + 1;
  EXPECT_EQ(store.Append(empties), StatsRowStore::Result::Stored);
  EXPECT_EQ(store.Rows().size(), 1001u);
}

TEST(StatsCollector, AStoreFromBeforeCountsItsRowsByTheirCost) {
  qtv::testing::TempDir dir;
  const std::string path = dir.File("stats.db");
  {
    platform::SqliteDb old;
    old.Open(path);
    old.Exec(
        "CREATE TABLE stats_rows(id INTEGER PRIMARY KEY, app_key TEXT NOT NULL, row TEXT NOT NULL, received "
        "INTEGER NOT NULL);"
        "CREATE TABLE key_usage(app_key TEXT PRIMARY KEY, bytes INTEGER NOT NULL);"
        "INSERT INTO stats_rows(app_key, row, received) VALUES('k1', '{}', 1), ('k1', '{}', 1);"
        "INSERT INTO key_usage VALUES('k1', 4);");
  }
  const uint64_t two = 2 * server::StatsRowStore::Cost({"k1", "{}"});
  server::StatsRowStore store(path, {.bytesPerKey = two + 1, .retentionSeconds = INT32_MAX});
  EXPECT_EQ(store.Append({{"k1", "{}"}}), server::StatsRowStore::Result::OverQuota);
  EXPECT_EQ(store.Rows().size(), 2u);
}

TEST(StatsCollector, EachAddressIsHeldToItsRateAndOthersAreStillHeard) {
  qtv::testing::TempDir dir;
  std::string caFile;
  auto server = server::testing::MakeTestServer(dir, caFile);
  auto store = std::make_shared<server::StatsRowStore>();
  server->AddService(std::make_unique<server::StatsCollector>(store, "", server::ByteRate{64 * 1024, 1024}));
  ASSERT_TRUE(server->Start("127.0.0.1", 0));
  // Batches of about 20 KB stored, from one address as fast as it can send.
  std::string rows;
  for (int i = 0; i < 40; ++i)
    rows += std::string(i ? "," : "") + R"({"e":")" + std::string(480, 'x') + R"("})";
  const std::string body = *GzipCompress(R"({"data":[)" + rows + "]}");
  auto post = [&](const std::string& source) {
    platform::listener::testing::RawTlsClient client;
    if (!client.Connect(source, server->Port()) || !client.Handshake()) return std::string();
    client.Send(std::string("POST ") + server::StatsCollector::kPathPrefix +
                "k1 HTTP/1.1\r\nHost: a\r\nContent-Type: application/gzip\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body);
    return client.ReadAnswer(10000);
  };
  using platform::listener::testing::StatusOf;
  int taken = 0;
  std::string refused;
  for (int i = 0; i < 10 && refused.empty(); ++i) {
    std::string answer = post("127.0.1.1");
    if (StatusOf(answer) == 200)
      ++taken;
    else
      refused = answer;
  }
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(StatusOf(refused), 429);
  EXPECT_NE(refused.find("Retry-After: "), std::string::npos);
  EXPECT_EQ(StatusOf(post("127.0.0.1")), 200) << "the program's own batch";
}
