// The statistics collector on loopback: what it stores, what it refuses, and where the rows live.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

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

// {"data":[row,row,...]} with `count` copies of `row`.
std::string Batch(size_t count, const std::string& row) {
  std::string text = R"({"data":[)";
  text.reserve(text.size() + count * (row.size() + 1) + 2);
  for (size_t i = 0; i < count; ++i) (text += i ? "," : "") += row;
  return text + "]}";
}

// One batch for key "k1" from `source`, sent as it stands; the answer, empty when none came.
std::string PostFrom(int port, const std::string& source, const std::string& body, bool gzip) {
  platform::listener::testing::RawTlsClient client;
  if (!client.Connect(source, port) || !client.Handshake()) return {};
  client.Send(std::string("POST ") + server::StatsCollector::kPathPrefix +
              "k1 HTTP/1.1\r\nHost: a\r\nContent-Type: application/" + (gzip ? "gzip" : "json") +
              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  return client.ReadAnswer(10000);
}

struct Upload {
  const char* name;
  std::string body;
  bool gzip;
  long status;
  std::vector<std::string> stored;
  std::string after = {};  // bytes sent after the (gzipped) body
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
      {"data given twice", R"({"data":[{"a":1}],"data":[]})", false, 400, {}},
      {"gzip followed by garbage", R"({"data":[{"a":1}]})", true, 400, {}, "garbage"},
      {"gzip followed by another batch",
       R"({"data":[{"a":1}]})",
       true,
       400,
       {},
       *GzipCompress(R"({"data":[]})")},
      {"chinese rows", R"({"data":[{"名":"王芳"},"张三"]})", false, 200, {R"({"名":"王芳"})", "张三"}},
      {"a byte that is not utf-8", "{\"data\":[{\"a\":\"ok\"},{\"b\":\"\xFF\"}]}", false, 400, {}},
      {"gbk text", "{\"data\":[\"\xD6\xD0\xCE\xC4\"]}", true, 400, {}},
      {"escaped lone surrogate", R"({"data":["x\udc00y"]})", false, 400, {}},
      {"escaped pair", R"({"data":["\ud83d\ude00"]})", false, 200, {"\xF0\x9F\x98\x80"}},
      {"as many rows as the sdk sends", Batch(server::StatsCollector::kMaxRows, "{}"), true, 200,
       std::vector<std::string>(server::StatsCollector::kMaxRows, "{}")},
      {"one row more", Batch(server::StatsCollector::kMaxRows + 1, "{}"), true, 400, {}},
      // A kilobyte on the wire.
      {"a megabyte of empty rows", Batch(349515, "{}"), true, 400, {}},
      {"one row past the size",
       Batch(1, "\"" + std::string(server::StatsCollector::kMaxBatchBytes, 'x') + "\""),
       true,
       400,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    size_t before = srv.Store().Rows().size();
    Request r;
    r.method = "POST";
    r.url = srv.CollectUrl("appkey");
    r.body = (c.gzip && c.body != "plain text" ? *GzipCompress(c.body) : c.body) + c.after;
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

TEST(StatsCollector, AFullKeyDropsItsOldestRowsForNewOnes) {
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
  // Forty bytes of text a key, two keys. A key's new rows push out its oldest; a key past the
  // number of keys, or a batch larger than a key's quota, is refused whole and may come back later.
  EXPECT_EQ(upload("k1", std::string(30, 'a')), 200);
  EXPECT_EQ(upload("k1", std::string(11, 'b')), 200);
  EXPECT_EQ(upload("k1", std::string(10, 'c')), 200);
  EXPECT_EQ(upload("k2", "d"), 200);
  EXPECT_EQ(upload("k3", "e"), 429);
  EXPECT_EQ(upload("k2", std::string(200, 'f')), 429);
  std::vector<std::string> kept;
  for (const auto& row : store->Rows()) kept.push_back(row.appKey + ":" + row.text);
  EXPECT_EQ(kept,
            (std::vector<std::string>{"k1:" + std::string(11, 'b'), "k1:" + std::string(10, 'c'), "k2:d"}));
}

// A flood from many addresses fills the key; the program's own batch is still taken, and what goes
// to make room for it is the flood's oldest rows.
TEST(StatsCollector, AFloodDoesNotShutOutTheProgramsOwnBatches) {
  qtv::testing::TempDir dir;
  std::string caFile, base;
  auto store =
      std::make_shared<server::StatsRowStore>(":memory:", server::CollectorQuota{.bytesPerKey = 64 * 1024});
  auto server = server::testing::StartTestServer(
      dir, std::make_unique<server::StatsCollector>(store, "", server::ByteRate{16 * 1024, 1}), caFile, base);
  ASSERT_TRUE(server);
  using platform::listener::testing::StatusOf;
  auto post = [&](const std::string& source, const std::string& body) {
    return StatusOf(PostFrom(server->Port(), source, body, false));
  };
  // Each flooding address sends what its rate lets through, in the largest batches the SDK sends.
  const std::string flood =
      Batch(server::StatsCollector::kMaxRows, R"({"flood":")" + std::string(200, 'x') + R"("})");
  int floodTaken = 0;
  for (int address = 1; address <= 12; ++address)
    while (post("127.0.1." + std::to_string(address), flood) == 200) ++floodTaken;
  ASSERT_GT(floodTaken * server::StatsCollector::kMaxRows * 200, 64u * 1024) << "the flood filled the key";
  EXPECT_EQ(post("127.0.0.1", R"({"data":[{"e":"own"}]})"), 200);
  const auto rows = store->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().text, R"({"e":"own"})");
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
  // A thousand empty rows take far more than their two bytes of text each: a second thousand fit
  // only by dropping the oldest of the first.
  const uint64_t cost = StatsRowStore::Cost({"k1", "{}"});
  const std::vector<server::StatsRow> empties(1000, {"k1", "{}"});
  EXPECT_EQ(store.Append(empties), StatsRowStore::Result::Stored);
  EXPECT_EQ(store.Append(std::vector<server::StatsRow>(1000, {"k1", "[]"})), StatsRowStore::Result::Stored);
  const auto rows = store.Rows();
  EXPECT_EQ(rows.size(), quota.bytesPerKey / cost);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.text == "[]"; }), 1000);
  // The keys together stay within the total; one key never makes room in another's rows.
  EXPECT_EQ(store.Append(std::vector<server::StatsRow>(500, {"k2", "{}"})), StatsRowStore::Result::Stored);
  EXPECT_EQ(store.Append(std::vector<server::StatsRow>(400, {"k3", "{}"})), StatsRowStore::Result::OverQuota);

  // A day later the first rows are gone, and their room with them.
  now += 43200;
  EXPECT_EQ(store.Append({{"k3", "{}"}}), StatsRowStore::Result::Stored);
  now += 43200 + 1;
  EXPECT_EQ(store.Append(empties), StatsRowStore::Result::Stored);
  EXPECT_EQ(store.Rows().size(), 1001u);
}

TEST(StatsCollector, TheStoreFileIsTheOwnersOnly) {
  qtv::testing::TempDir dir;
  const std::string made = dir.File("stats.db"), loose = dir.File("usage-reports.db");
  {
    platform::SqliteDb old;  // a file from before, made as the umask lets it
    old.Open(loose);
    old.Exec("CREATE TABLE t(a)");
  }
  ::chmod(loose.c_str(), 0644);
  for (const std::string& path : {made, loose}) {
    SCOPED_TRACE(path);
    server::StatsRowStore store(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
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
  // Counted by their cost, the two old rows leave room for the new one only by the oldest going.
  EXPECT_EQ(store.Append({{"k1", "[]"}}), server::StatsRowStore::Result::Stored);
  const auto rows = store.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.back().text, "[]");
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
  auto post = [&](const std::string& source) { return PostFrom(server->Port(), source, body, true); };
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

// The rate is charged before a batch is parsed, by its text as inflated: batches that are never
// stored still cost the address what they made the collector read.
TEST(StatsCollector, EachBatchCostsItsAddressItsTextBeforeItIsRead) {
  qtv::testing::TempDir dir;
  std::string caFile, base;
  auto store = std::make_shared<server::StatsRowStore>();
  auto server = server::testing::StartTestServer(
      dir, std::make_unique<server::StatsCollector>(store, "", server::ByteRate{64 * 1024, 1}), caFile, base);
  ASSERT_TRUE(server);
  auto post = [&](const std::string& source, const std::string& text) {
    return platform::listener::testing::StatusOf(PostFrom(server->Port(), source, *GzipCompress(text), true));
  };
  // Thirty kilobytes of blanks: a few dozen bytes on the wire, no batch once read.
  const std::string unreadable = R"({"data":[)" + std::string(30 * 1024, ' ');
  const std::string good = R"({"data":[{"e":1}]})";
  struct Step {
    const char* source;
    const std::string& text;
    int status;
  };
  const Step steps[] = {
      {"127.0.1.7", unreadable, 400}, {"127.0.1.7", unreadable, 400},
      {"127.0.1.7", unreadable, 429},  // refused unread: the address has had its 64 KB
      {"127.0.1.7", good, 200},        // a small one still fits what is left
      {"127.0.1.8", unreadable, 400},  // another address has its own
      {"127.0.0.1", good, 200},
  };
  for (const Step& step : steps) EXPECT_EQ(post(step.source, step.text), step.status) << step.source;
  EXPECT_EQ(store->Rows().size(), 2u);
}
