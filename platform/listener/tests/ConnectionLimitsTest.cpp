// The listener's connections against slow, large and malformed clients, on loopback. Slow clients come
// from other loopback addresses (127.0.1.x) so the per-address cap does not hide the worker model.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"
#include "platform/listener/ClientKeys.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "testing/HttpsPeer.h"
#include "testing/PeakMemory.h"

using platform::listener::testing::RawTlsClient;
using platform::listener::testing::StatusOf;

namespace {

constexpr size_t kBigLimit = 1u << 20;
constexpr size_t kLargeAnswer = 1u << 20;

// A peer with a ping, a large answer, an echo under the default body limit and one under a larger
// limit.
class Echo {
public:
  explicit Echo(platform::listener::ConnectionLimits limits = {}) : peer_(limits) {
    peer_.Http().Get("/ping", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("pong", "text/plain");
    });
    peer_.Http().Get("/large", [this](const httplib::Request&, httplib::Response& res) {
      ++largeAnswers_;
      res.set_content(std::string(kLargeAnswer, 'L'), "text/plain");
    });
    for (const char* path : {"/echo", "/big/echo"})
      peer_.Http().Post(path, [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::to_string(req.body.size()) + ":" + req.body.substr(0, 16), "text/plain");
      });
    peer_.SetBodyLimit("/big/", kBigLimit);
    started_ = peer_.Start();
  }
  bool Started() const { return started_; }
  int Port() const { return peer_.Port(); }
  void SetClock(platform::listener::ConnectionHub::Clock clock) { peer_.SetClock(std::move(clock)); }
  int LargeAnswers() const { return largeAnswers_; }

  // One request through the program's own client, as a well-behaved caller would send it.
  platform::http::Response Get(const std::string& path) {
    platform::http::Client client({.caFile = peer_.CaFile(), .connectTimeoutMs = 5000, .timeoutMs = 5000});
    platform::http::Request request;
    request.url = peer_.Origin() + path;
    return client.Send(request);
  }
  platform::http::Response Post(const std::string& path, std::string body) {
    platform::http::Client client({.caFile = peer_.CaFile(), .connectTimeoutMs = 5000, .timeoutMs = 5000});
    platform::http::Request request;
    request.method = "POST";
    request.url = peer_.Origin() + path;
    request.body = std::move(body);
    request.headers = {{"Content-Type", "application/octet-stream"}};
    return client.Send(request);
  }

  // A raw client from `source` with the handshake done.
  std::unique_ptr<RawTlsClient> Open(const std::string& source = "127.0.0.1") {
    auto client = std::make_unique<RawTlsClient>();
    if (!client->Connect(source, Port()) || !client->Handshake()) return nullptr;
    return client;
  }

private:
  qtv::testing::HttpsPeer peer_;
  bool started_ = false;
  std::atomic<int> largeAnswers_{0};
};

std::string Source(int i) {
  return "127.0.1." + std::to_string(1 + i % 200);
}

// The head of an upload to /big/echo of `pieces` pieces like `piece`, with the first of them.
std::string UploadStart(int pieces, const std::string& piece) {
  return "POST /big/echo HTTP/1.1\r\nContent-Length: " + std::to_string(pieces * piece.size()) + "\r\n\r\n" +
         piece;
}

// Whether `answer` is the echo of the whole of such an upload.
bool EchoesUpload(const std::string& answer, int pieces, const std::string& piece) {
  return answer.find("\r\n\r\n" + std::to_string(pieces * piece.size()) + ":" + piece.substr(0, 3)) !=
         std::string::npos;
}

}  // namespace

// One client, one key: an IPv6 subscriber's /64, and an IPv4 client as itself however the listener
// writes it; and the network it lies in (here an IPv4 /16 and an IPv6 /32), from the address or its key.
TEST(ConnectionLimits, CountsEachClientUnderOneKey) {
  const struct {
    const char* address;
    const char* key;
    const char* network;
  } cases[] = {
      {"127.0.0.5", "127.0.0.5", "127.0.0.0/16"},
      {"::ffff:127.0.0.5", "127.0.0.5", "127.0.0.0/16"},
      {"::ffff:10.1.2.3", "10.1.2.3", "10.1.0.0/16"},
      {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64", "2001:db8::/32"},
      {"2001:db8:1:2:bbbb::9", "2001:db8:1:2::/64", "2001:db8::/32"},
      {"2001:db8:1:2::/64", "2001:db8:1:2::/64", "2001:db8::/32"},
      {"::1", "::/64", "::/32"},
      {"not an address", "not an address", "not an address"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::listener::ClientAddressKey(c.address), c.key) << c.address;
    EXPECT_EQ(platform::listener::ClientNetworkKey(c.address, 16, 32), c.network) << c.address;
  }
  // Networks that end inside a byte.
  EXPECT_EQ(platform::listener::ClientNetworkKey("10.1.250.3", 20, 36), "10.1.240.0/20");
  EXPECT_EQ(platform::listener::ClientNetworkKey("2001:db8:abcd::1", 20, 36), "2001:db8:a000::/36");
}

TEST(ConnectionLimits, AnswersWhileFiveHundredSlowClientsHang) {
  constexpr int kSlow = 500;
  if (!platform::listener::testing::RaiseFileLimit(4 * kSlow)) GTEST_SKIP() << "too few file descriptors";
  platform::listener::ConnectionLimits limits;
  limits.headDeadlineMs = 120000;  // longer than any setup can take: they must all still hang
  limits.bodyStallMs = 120000;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // A third never start the handshake, a third stop inside the head, a third inside the body.
  std::vector<std::unique_ptr<RawTlsClient>> slow;
  for (int i = 0; i < kSlow; ++i) {
    auto client = std::make_unique<RawTlsClient>();
    ASSERT_TRUE(client->Connect(Source(i % 25), srv.Port())) << i;
    if (i % 3 > 0) {
      ASSERT_TRUE(client->Handshake()) << i;
      ASSERT_TRUE(client->Send(i % 3 == 1 ? "GET /ping HTTP/1.1\r\nHost: 127"
                                          : "POST /echo HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc"));
    }
    slow.push_back(std::move(client));
  }

  const auto start = std::chrono::steady_clock::now();
  const auto answer = srv.Get("/ping");
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(answer.status, 200) << answer.error;
  EXPECT_EQ(answer.body, "pong");
  EXPECT_LT(elapsed, std::chrono::seconds(1));

  int open = 0;
  for (auto& client : slow) open += client->StillOpen() ? 1 : 0;
  EXPECT_EQ(open, kSlow) << "the slow clients were dropped, not outlasted";
}

TEST(ConnectionLimits, ClosesClientsThatMissTheirDeadline) {
  platform::listener::ConnectionLimits limits;
  limits.headDeadlineMs = 300;
  limits.minBodyRate = 1 << 20;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  RawTlsClient silent;
  ASSERT_TRUE(silent.Connect("127.0.0.1", srv.Port()));
  auto inHead = srv.Open();
  auto inBody = srv.Open();
  ASSERT_TRUE(inHead && inBody);
  ASSERT_TRUE(inBody->Send("POST /echo HTTP/1.1\r\nContent-Length: 10\r\n\r\nab"));

  // A client trickling its head a byte at a time is cut off long before it could finish.
  auto trickle = srv.Open();
  ASSERT_TRUE(trickle);
  const std::string head = "GET /ping HTTP/1.1\r\nX-Padding: " + std::string(200, 'x') + "\r\n\r\n";
  size_t sent = 0;
  while (sent < head.size() && trickle->Send(head.substr(sent, 1))) {
    ++sent;
    if (trickle->Readable(50)) break;
  }
  EXPECT_LT(sent, head.size());

  for (auto* client : {&silent, inHead.get(), inBody.get(), trickle.get()})
    EXPECT_TRUE(client->WaitClosed(5000));
  EXPECT_EQ(srv.Get("/ping").status, 200);
}

TEST(ConnectionLimits, CapsConnectionsPerAddress) {
  platform::listener::ConnectionLimits limits;
  limits.maxPerAddress = 4;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());
  std::vector<std::unique_ptr<RawTlsClient>> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(srv.Open("127.0.1.7"));
    ASSERT_TRUE(held.back());
  }
  RawTlsClient fifth;
  ASSERT_TRUE(fifth.Connect("127.0.1.7", srv.Port()));
  EXPECT_FALSE(fifth.Handshake());
  EXPECT_EQ(srv.Get("/ping").status, 200);  // another address is served

  // A closed connection gives its place back.
  held.pop_back();
  bool reopened = false;
  for (int attempt = 0; attempt < 50 && !reopened; ++attempt) {
    reopened = srv.Open("127.0.1.7") != nullptr;
    if (!reopened) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(reopened);
}

TEST(ConnectionLimits, RefusesLargeBodiesWithoutReadingThem) {
  Echo srv;
  ASSERT_TRUE(srv.Started());
  const std::string hundredMegabytes = std::to_string(100u << 20);

  // Declared too large: refused on the head alone, before a byte of the body is sent.
  for (const char* path : {"/echo", "/big/echo"}) {
    SCOPED_TRACE(path);
    auto client = srv.Open();
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->Send(std::string("POST ") + path +
                             " HTTP/1.1\r\nContent-Length: " + hundredMegabytes + "\r\n\r\n"));
    const std::string answer = client->ReadAnswer(5000);
    EXPECT_EQ(StatusOf(answer), 413);
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
    EXPECT_NE(answer.find("请求内容过大"), std::string::npos);
    EXPECT_TRUE(client->WaitClosed(5000));
  }

  // Chunked: eight clients stream 100 MB each at once; each is refused once past the limit.
  constexpr int kStreams = 8;
  std::atomic<int> refused{0};
  std::atomic<size_t> mostSent{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kStreams; ++i) {
    threads.emplace_back([&, i] {
      auto client = srv.Open(Source(i));
      if (!client || !client->Send("POST /big/echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
      const std::string chunk = "10000\r\n" + std::string(0x10000, 'z') + "\r\n";
      size_t sent = 0;
      while (sent < (100u << 20) && !client->Readable(0) && client->Send(chunk)) sent += 0x10000;
      if (StatusOf(client->ReadAnswer(5000)) == 413) ++refused;
      size_t seen = mostSent;
      while (sent > seen && !mostSent.compare_exchange_weak(seen, sent)) {
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(refused.load(), kStreams);
  // What the client got out before it saw the refusal: the limit plus what the sockets buffer.
  EXPECT_LT(mostSent.load(), kBigLimit + (24u << 20));
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(qtv::testing::PeakMemoryBytes(), 200u << 20);
#endif
  EXPECT_EQ(srv.Get("/ping").status, 200);
}

// A compressed body would be inflated whole before any route saw it: every coding the server's HTTP
// layer would inflate is refused on the head, before a byte of the body is sent.
TEST(ConnectionLimits, RefusesCompressedBodiesOnTheHead) {
  Echo srv;
  ASSERT_TRUE(srv.Started());
  for (const char* coding :
       {"Content-Encoding: gzip", "content-encoding: deflate", "Content-Encoding: %67zip",
        "Content-Encoding: br", "Content-Encoding: gzip\r\nContent-Encoding: identity"}) {
    SCOPED_TRACE(coding);
    auto client = srv.Open();
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->Send(std::string("POST /big/echo HTTP/1.1\r\nContent-Type: application/json\r\n") +
                             coding + "\r\nContent-Length: 65536\r\n\r\n"));
    const std::string answer = client->ReadAnswer(5000);
    EXPECT_EQ(StatusOf(answer), 415);
    EXPECT_NE(answer.find("Accept-Encoding: identity"), std::string::npos) << answer;
    EXPECT_TRUE(client->WaitClosed(5000));
  }
  EXPECT_EQ(srv.Post("/big/echo", "plain").body, "5:plain");
}

TEST(ConnectionLimits, HeadsWithoutBodiesHoldNoMemory) {
  platform::listener::ConnectionLimits limits;
  limits.headDeadlineMs = 60000;
  limits.bodyMemoryBudget = 4u << 20;
  limits.bodyMemoryPerAddress = 1536u << 10;
  limits.smallBodyRoom = 1u << 20;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // Sixty-four heads from two addresses, each declaring the largest body allowed, and no body.
  std::vector<std::unique_ptr<RawTlsClient>> heads;
  for (int i = 0; i < 64; ++i) {
    heads.push_back(srv.Open(Source(i % 2)));
    ASSERT_TRUE(heads.back());
    ASSERT_TRUE(heads.back()->Send("POST /big/echo HTTP/1.1\r\nContent-Length: " + std::to_string(kBigLimit) +
                                   "\r\n\r\n"));
  }
  const auto start = std::chrono::steady_clock::now();
  const auto answer = srv.Post("/big/echo", std::string(512 * 1024, 'b'));
  EXPECT_EQ(answer.status, 200) << answer.error;
  EXPECT_EQ(answer.body.substr(0, 7), "524288:");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  // An address that does send its bodies gets no more than its share; the others are still served.
  int busy = 0;
  std::vector<std::unique_ptr<RawTlsClient>> senders;
  for (int i = 0; i < 3; ++i) {
    senders.push_back(srv.Open(Source(2)));
    ASSERT_TRUE(senders.back());
    senders.back()->Send("POST /big/echo HTTP/1.1\r\nContent-Length: " + std::to_string(kBigLimit) +
                         "\r\n\r\n" + std::string(700 * 1024, 's'));
  }
  for (auto& sender : senders) busy += StatusOf(sender->ReadAnswer(1000)) == 503 ? 1 : 0;
  EXPECT_GE(busy, 1) << "2.1 MB from one address within a share of 1.5 MB";
  EXPECT_EQ(srv.Post("/big/echo", std::string(512 * 1024, 'c')).status, 200);
}

TEST(ConnectionLimits, AtTheCapNewcomersDisplaceConnectionsWithoutAHead) {
  platform::listener::ConnectionLimits limits;
  limits.maxConnections = 40;
  limits.headDeadlineMs = 120000;
  limits.bodyQuietMs = 120000;
  limits.bodyGraceMs = 120000;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // The oldest connection has sent a whole head and waits on its body, not long enough to count as
  // stalled or to be judged by its pace: it goes only when nothing else can.
  auto inBody = srv.Open(Source(0));
  ASSERT_TRUE(inBody);
  ASSERT_TRUE(inBody->Send("POST /echo HTTP/1.1\r\nContent-Length: 10\r\n\r\nab"));
  // Then the cap fills with clients that never start the handshake or stop inside the head: most
  // from one address, a few from others.
  std::vector<std::unique_ptr<RawTlsClient>> slow;
  for (int i = 0; i < 39; ++i) {
    auto client = std::make_unique<RawTlsClient>();
    ASSERT_TRUE(client->Connect(i < 30 ? Source(1) : Source(2 + i % 3), srv.Port())) << i;
    if (i % 2) {
      ASSERT_TRUE(client->Handshake()) << i;
      ASSERT_TRUE(client->Send("GET /ping HTTP/1.1\r\nHost: 127"));
    }
    slow.push_back(std::move(client));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  int served = 0;
  for (int i = 0; i < 8; ++i) served += srv.Get("/ping").status == 200 ? 1 : 0;
  EXPECT_EQ(served, 8);
  EXPECT_FALSE(slow.front()->StillOpen()) << "the oldest of the busiest address made room";
  EXPECT_TRUE(slow[29]->StillOpen()) << "its newest are kept";
  for (size_t i = 30; i < slow.size(); ++i)
    EXPECT_TRUE(slow[i]->StillOpen()) << "other addresses keep theirs";
  EXPECT_TRUE(inBody->StillOpen()) << "a body that has not gone quiet is not displaced";
}

TEST(ConnectionLimits, ABodyThatStopsIsClosedOneThatMovesIsKept) {
  platform::listener::ConnectionLimits limits;
  limits.headDeadlineMs = 60000;  // the body's own deadline is longer still
  limits.bodyStallMs = 500;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // A head declaring the largest body allowed, a few bytes of it, then nothing.
  auto stalled = srv.Open(Source(0));
  ASSERT_TRUE(stalled);
  ASSERT_TRUE(stalled->Send("POST /big/echo HTTP/1.1\r\nContent-Length: " + std::to_string(kBigLimit) +
                            "\r\n\r\nabc"));
  // A body sent a little at a time for longer than the stall, never stopping for as long.
  auto moving = srv.Open(Source(1));
  ASSERT_TRUE(moving);
  ASSERT_TRUE(moving->Send("POST /echo HTTP/1.1\r\nContent-Length: 20\r\n\r\n"));
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(moving->Send("m")) << i;
  }
  const std::string answer = moving->ReadAnswer(5000);
  EXPECT_EQ(StatusOf(answer), 200);
  EXPECT_NE(answer.find("\r\n\r\n20:mmmm"), std::string::npos) << answer;
  EXPECT_TRUE(stalled->WaitClosed(5000));
}

TEST(ConnectionLimits, AtTheCapNewcomersDisplaceStalledBodies) {
  platform::listener::ConnectionLimits limits;
  limits.maxConnections = 40;
  limits.headDeadlineMs = 120000;
  limits.bodyStallMs = 120000;  // none closes of itself while the test runs
  limits.bodyQuietMs = 100;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // Four addresses fill the cap with heads that declare the largest body allowed and send nothing.
  std::vector<std::unique_ptr<RawTlsClient>> stalled;
  for (int i = 0; i < 40; ++i) {
    stalled.push_back(srv.Open(Source(i % 4)));
    ASSERT_TRUE(stalled.back()) << i;
    ASSERT_TRUE(stalled.back()->Send(
        "POST /big/echo HTTP/1.1\r\nContent-Length: " + std::to_string(kBigLimit) + "\r\n\r\n"));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  int served = 0;
  for (int i = 0; i < 8; ++i) served += srv.Get("/ping").status == 200 ? 1 : 0;
  EXPECT_EQ(served, 8);
  int open = 0;
  for (auto& client : stalled) open += client->StillOpen() ? 1 : 0;
  EXPECT_LT(open, 40);
  EXPECT_GE(open, 40 - 8) << "no more were displaced than newcomers came";
}

TEST(ConnectionLimits, AtTheCapNoAddressIsDisplacedForHowItSorts) {
  platform::listener::ConnectionLimits limits;
  limits.maxConnections = 16;
  limits.headDeadlineMs = 60000;
  limits.bodyQuietMs = 200;
  limits.minBodyRate = 16 * 1024;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // One connection an address holds the cap: none has begun its handshake. Their addresses sort
  // between the two that ask: 127.0.1.1 below them, 127.0.1.98 and 127.0.1.99 above.
  int nextHolder = 10;
  std::vector<std::unique_ptr<RawTlsClient>> holders;
  auto hold = [&] {
    holders.push_back(std::make_unique<RawTlsClient>());
    return holders.back()->Connect("127.0.1." + std::to_string(nextHolder++), srv.Port());
  };
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(hold());
  // An honest slow upload from the highest address: 16 KB pieces with pauses longer than the quiet
  // time, well above the minimum rate.
  constexpr int kPieces = 6;
  const std::string piece(16 * 1024, 'u');
  auto upload = srv.Open("127.0.1.99");
  ASSERT_TRUE(upload);
  ASSERT_TRUE(upload->Send(UploadStart(kPieces, piece)));

  auto ask = [&](const std::string& source) {
    RawTlsClient client;
    return client.Connect(source, srv.Port()) && client.Handshake() &&
           client.Send("GET /ping HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n") &&
           StatusOf(client.ReadAnswer(5000)) == 200;
  };
  int low = 0, high = 0;
  for (int i = 1; i < kPieces; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Each newcomer comes to a full cap (the one before has made its place over to a new holder).
    low += ask("127.0.1.1") ? 1 : 0;
    ASSERT_TRUE(hold());
    high += ask("127.0.1.98") ? 1 : 0;
    ASSERT_TRUE(hold());
    EXPECT_TRUE(upload->Send(piece)) << "the upload was cut off after " << i << " pieces";
  }
  EXPECT_EQ(low, kPieces - 1);
  EXPECT_EQ(high, kPieces - 1) << "a newcomer made room for itself";
  const std::string answer = upload->ReadAnswer(5000);
  EXPECT_TRUE(EchoesUpload(answer, kPieces, piece)) << answer;
}

// A body is judged by its pace since its head: behind the minimum rate once its grace is over it is
// holding a place, whether or not a byte came just now; sending in its grace it is too young to judge,
// quiet ahead of the rate it has paused, and ahead and sending it is kept. Limits as served: 16 KB/s,
// a 2 s grace, quiet after 1 s.
TEST(ConnectionLimits, JudgesABodyByItsPaceSinceItsHead) {
  using platform::listener::BodyStanding;
  const platform::listener::ConnectionLimits limits;
  struct Case {
    const char* name;
    uint64_t received;
    int64_t sinceHeadMs, quietMs;
    BodyStanding standing;
  };
  const Case cases[] = {
      {"a trickle in its grace", 2, 1400, 700, BodyStanding::Young},
      {"a trickle past its grace, a byte just now", 3, 2100, 0, BodyStanding::Behind},
      {"a trickle long after", 140, 98000, 600, BodyStanding::Behind},
      {"a head and nothing since, in its grace", 0, 1200, 1200, BodyStanding::Behind},
      {"a slow upload, a piece just now", 2 * 65536, 1500, 0, BodyStanding::Kept},
      {"a slow upload between two pieces", 5 * 65536, 7400, 1400, BodyStanding::Paused},
      {"a slow upload that sent its head first", 0, 900, 900, BodyStanding::Young},
      {"and its first piece 1.5 s later", 65536, 2100, 600, BodyStanding::Kept},
      {"at the rate exactly", 16 * 1024 * 3, 3000, 0, BodyStanding::Kept},
      {"a byte short of it", 16 * 1024 * 3 - 1, 3000, 0, BodyStanding::Behind},
      {"ahead, paused at the stall's edge", 1 << 20, 9000, 9999, BodyStanding::Paused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::listener::JudgeBody(limits, c.received, c.sinceHeadMs, c.quietMs), c.standing);
  }
}

// At the cap with no unfinished head and no body behind the rate, a body sending in its grace goes
// before an upload paused while ahead of the rate, though the upload has waited longer: the upload has
// shown its pace and has the more to lose, and a client that opens its connections again within the
// grace must not hold the cap. Times scaled down: quiet after 100 ms; the grace outlasts the test.
TEST(ConnectionLimits, AtTheCapABodyInItsGraceGoesBeforeAPausedUpload) {
  platform::listener::ConnectionLimits limits;
  limits.maxConnections = 2;
  limits.headDeadlineMs = 60000;
  limits.bodyQuietMs = 100;
  limits.bodyGraceMs = 60000;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // The upload: 64 KB, four seconds ahead of the minimum rate, then a pause past the quiet time.
  constexpr int kPieces = 4;
  const std::string piece(64 * 1024, 'u');
  auto upload = srv.Open(Source(0));
  ASSERT_TRUE(upload);
  ASSERT_TRUE(upload->Send(UploadStart(kPieces, piece)));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // A body from another address, a byte every 40 ms: never quiet, far behind the rate.
  auto young = srv.Open(Source(1));
  ASSERT_TRUE(young);
  ASSERT_TRUE(young->Send("POST /big/echo HTTP/1.1\r\nContent-Length: 1000\r\n\r\n"));
  for (int i = 0; i < 5; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    ASSERT_TRUE(young->Send("y")) << i;
  }

  RawTlsClient newcomer;
  ASSERT_TRUE(newcomer.Connect(Source(2), srv.Port()));
  ASSERT_TRUE(newcomer.Handshake());
  ASSERT_TRUE(newcomer.Send("GET /ping HTTP/1.1\r\nConnection: close\r\n\r\n"));
  EXPECT_EQ(StatusOf(newcomer.ReadAnswer(5000)), 200);
  EXPECT_TRUE(young->WaitClosed(5000)) << "the body in its grace made room";
  for (int i = 1; i < kPieces; ++i) ASSERT_TRUE(upload->Send(piece)) << "the upload was cut off at " << i;
  const std::string answer = upload->ReadAnswer(5000);
  EXPECT_TRUE(EchoesUpload(answer, kPieces, piece)) << answer;
}

// The cap held by bodies sent a byte at a time, never quiet for long enough to count as stalled, and
// an honest slow upload that pauses between its pieces: newcomers take the trickles' places, each is
// answered, and the upload finishes. Times scaled down: quiet after 100 ms, a 300 ms grace.
TEST(ConnectionLimits, AtTheCapTricklingBodiesGoBeforeAnHonestSlowUpload) {
  platform::listener::ConnectionLimits limits;
  limits.maxConnections = 40;
  limits.headDeadlineMs = 60000;
  limits.bodyQuietMs = 100;
  limits.bodyGraceMs = 300;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  // The upload: 16 KB pieces 300 ms apart, three times the minimum rate, pausing past the quiet time.
  constexpr int kPieces = 8;
  const std::string piece(16 * 1024, 'u');
  auto upload = srv.Open("127.0.1.99");
  ASSERT_TRUE(upload);
  ASSERT_TRUE(upload->Send(UploadStart(kPieces, piece)));
  // The rest of the cap: four addresses declare the largest body allowed and send a byte of it every
  // 50 ms; each place a newcomer takes is filled again.
  std::vector<std::unique_ptr<RawTlsClient>> trickles;
  auto trickle = [&] {
    trickles.push_back(srv.Open(Source(static_cast<int>(trickles.size() % 4))));
    return trickles.back() && trickles.back()->Send("POST /big/echo HTTP/1.1\r\nContent-Length: " +
                                                    std::to_string(kBigLimit) + "\r\n\r\n");
  };
  for (int i = 0; i < 39; ++i) ASSERT_TRUE(trickle()) << i;

  // Once the trickles' grace is over, newcomers from addresses of their own, each half way between two
  // pieces, while the upload is quiet.
  int asked = 0, answered = 0;
  for (int step = 1; step < 6 * kPieces; ++step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (auto& client : trickles)
      if (client && !client->Send("t")) client.reset();
    if (step % 6 == 0) {
      EXPECT_TRUE(upload->Send(piece)) << "the upload was cut off after " << step / 6 << " pieces";
    } else if (step % 6 == 3 && step > 6) {
      RawTlsClient newcomer;
      const std::string body = ++asked % 2 ? "" : std::string(1024, 'p');
      answered += newcomer.Connect("127.0.2." + std::to_string(asked), srv.Port()) && newcomer.Handshake() &&
                          newcomer.Send((body.empty() ? "GET /ping" : "POST /echo") +
                                        std::string(" HTTP/1.1\r\nConnection: close\r\nContent-Length: ") +
                                        std::to_string(body.size()) + "\r\n\r\n" + body) &&
                          StatusOf(newcomer.ReadAnswer(5000)) == 200
                      ? 1
                      : 0;
      trickle();
    }
  }
  EXPECT_EQ(answered, asked);
  const std::string answer = upload->ReadAnswer(5000);
  EXPECT_TRUE(EchoesUpload(answer, kPieces, piece)) << answer;
}

// A peer whose uploads (/big/hold) and plain requests of /hold are held until the test lets them go
// (or ten seconds pass), with a plain ping, a page without a body and a small report on the large-body
// routes. Two workers of each kind; a network is `networkBits` of an IPv4 address.
class HeldUploads {
public:
  explicit HeldUploads(int networkBits = 32) : peer_(Limits(networkBits)) {
    peer_.Http().Get("/ping", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("pong", "text/plain");
    });
    peer_.Http().Get("/big/page", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("page", "text/plain");
    });
    peer_.Http().Post("/big/small", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("small", "text/plain");
    });
    auto hold = [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      ++entered_;
      changed_.notify_all();
      changed_.wait_for(lock, std::chrono::seconds(10), [&] { return released_; });
      res.set_content("held", "text/plain");
    };
    peer_.Http().Post("/big/hold", hold);
    peer_.Http().Get("/hold", hold);
    peer_.SetBodyLimit("/big/", kBigLimit);
    started_ = peer_.Start();
  }
  ~HeldUploads() { Release(); }
  bool Started() const { return started_; }
  int Port() const { return peer_.Port(); }
  void Stop() { peer_.Stop(); }

  // `count` uploads from `source`, each on a connection of its own.
  void Upload(const std::string& source, int count) {
    Ask(source, count, "POST /big/hold HTTP/1.1\r\nContent-Length: 65536\r\n\r\n" + std::string(65536, 'u'));
  }
  // `count` plain requests from `source`, each on a connection of its own.
  void Hold(const std::string& source, int count) { Ask(source, count, "GET /hold HTTP/1.1\r\n\r\n"); }
  bool HeldAtLeast(int n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return entered_ >= n; });
  }
  int Held() {
    std::lock_guard lock(mutex_);
    return entered_;
  }
  int Answered() const { return answered_; }
  // Lets the uploads go and waits for their answers; how many were answered.
  int Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
    for (auto& upload : uploads_) upload.join();
    uploads_.clear();
    return answered_;
  }

  // A request through the program's own client (a POST carries 1 KB).
  platform::http::Response Send(const std::string& method, const std::string& path) {
    platform::http::Client client({.caFile = peer_.CaFile(), .connectTimeoutMs = 5000, .timeoutMs = 3000});
    platform::http::Request request;
    request.method = method;
    request.url = peer_.Origin() + path;
    if (method == "POST") {
      request.body = std::string(1024, 'r');
      request.headers = {{"Content-Type", "application/octet-stream"}};
    }
    return client.Send(request);
  }

private:
  static platform::listener::ConnectionLimits Limits(int networkBits) {
    platform::listener::ConnectionLimits limits;
    limits.workers = 2;
    limits.heavyWorkers = 2;
    limits.networkIpv4Bits = networkBits;
    return limits;
  }
  void Ask(const std::string& source, int count, const std::string& request) {
    for (int i = 0; i < count; ++i)
      uploads_.emplace_back([this, source, request] {
        RawTlsClient client;
        if (client.Connect(source, peer_.Port()) && client.Handshake() && client.Send(request) &&
            StatusOf(client.ReadAnswer(15000)) == 200)
          ++answered_;
      });
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int entered_ = 0;
  bool released_ = false;
  std::atomic<int> answered_{0};
  std::vector<std::thread> uploads_;
  qtv::testing::HttpsPeer peer_;
  bool started_ = false;
};

TEST(ConnectionLimits, LargeBodyRoutesNeverHoldUpOthers) {
  HeldUploads srv;
  ASSERT_TRUE(srv.Started());
  // Six uploads at once from six addresses, more than all the workers there are.
  for (int i = 0; i < 6; ++i) srv.Upload(Source(i), 1);
  EXPECT_TRUE(srv.HeldAtLeast(2));

  // A plain request from another address is answered while every upload is still held.
  const auto answer = srv.Send("GET", "/ping");
  EXPECT_EQ(answer.status, 200) << answer.error;
  EXPECT_EQ(srv.Answered(), 0);
  EXPECT_EQ(srv.Release(), 6);
}

TEST(ConnectionLimits, LargeBodyWorkersAreSharedFairlyAmongAddresses) {
  HeldUploads srv;
  ASSERT_TRUE(srv.Started());
  // One address sends more uploads than there are workers: another address's small report still
  // finds one.
  srv.Upload(Source(0), 4);
  EXPECT_TRUE(srv.HeldAtLeast(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto small = srv.Send("POST", "/big/small");
  EXPECT_EQ(small.status, 200) << small.error;
  // With every worker held by uploads from several addresses, a page without a body is no upload.
  srv.Upload(Source(1), 2);
  EXPECT_TRUE(srv.HeldAtLeast(2));
  const auto page = srv.Send("GET", "/big/page");
  EXPECT_EQ(page.status, 200) << page.error;
  EXPECT_EQ(srv.Answered(), 0);
  EXPECT_EQ(srv.Release(), 6);
}

// Stopping waits for the requests being handled, and their answers still go out, now that the reader
// which sends answers has stopped before them.
TEST(ConnectionLimits, StoppingAnswersTheRequestsBeingHandled) {
  HeldUploads srv;
  ASSERT_TRUE(srv.Started());
  srv.Hold("127.0.3.3", 1);
  ASSERT_TRUE(srv.HeldAtLeast(1));
  RawTlsClient idle;
  ASSERT_TRUE(idle.Connect("127.0.3.4", srv.Port()) && idle.Handshake());
  std::thread stopping([&] { srv.Stop(); });
  // The idle connection closes once the reader has stopped: the held request finishes after it.
  EXPECT_TRUE(idle.PeerGone(10000));
  EXPECT_EQ(srv.Release(), 1);
  stopping.join();
}

// Requests held by their routes from one address, or from many addresses of one network, take no
// more than their share of the plain workers: another network's request finds one.
TEST(ConnectionLimits, PlainWorkersAreSharedByAddressAndNetwork) {
  const struct {
    const char* name;
    std::vector<std::string> sources;
  } cases[] = {
      {"one address", {"127.3.0.1", "127.3.0.1", "127.3.0.1", "127.3.0.1"}},
      {"four addresses of one /16", {"127.3.0.1", "127.3.0.2", "127.3.1.1", "127.3.2.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeldUploads srv(16);
    ASSERT_TRUE(srv.Started());
    for (const auto& source : c.sources) srv.Hold(source, 1);
    EXPECT_TRUE(srv.HeldAtLeast(1));
    const auto answer = srv.Send("GET", "/ping");
    EXPECT_EQ(answer.status, 200) << answer.error;
    EXPECT_EQ(srv.Held(), 1) << "more than the share of the workers";
    EXPECT_EQ(srv.Release(), static_cast<int>(c.sources.size()));
  }
}

// Attackers keep the cap full of connections without a head, and send heads without a body,
// opening a new one every millisecond or so, while the program asks for something plain every 50 ms. A
// soak: it runs only when QTV_SOAK_SECONDS gives its length (on a machine busy with other test programs
// a plain request can miss its turn, so it is no test for a shared run).
TEST(ConnectionLimits, PlainRequestsAreServedWhileTheCapChurns) {
  const char* soak = std::getenv("QTV_SOAK_SECONDS");
  if (!soak) GTEST_SKIP() << "a soak: set QTV_SOAK_SECONDS";
  const int seconds = std::max(1, std::atoi(soak));
  if (!platform::listener::testing::RaiseFileLimit(2048)) GTEST_SKIP() << "too few file descriptors";
  platform::listener::ConnectionLimits limits;
  limits.maxConnections = 256;
  limits.headDeadlineMs = 60000;
  limits.bodyMemoryBudget = 4u << 20;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());

  std::atomic<bool> done{false};
  std::vector<std::thread> attackers;
  for (int t = 0; t < 4; ++t)
    attackers.emplace_back([&, t] {
      std::deque<std::unique_ptr<RawTlsClient>> held;
      for (int i = 0; !done; ++i) {
        auto client = std::make_unique<RawTlsClient>();
        // One address sends heads without bodies (its 32 connections fit under the cap); the others
        // never finish a head.
        if (!client->Connect(Source(t == 0 ? 100 : t * 8 + i % 8), srv.Port())) continue;
        if (t == 0 && client->Handshake())
          client->Send("POST /big/echo HTTP/1.1\r\nContent-Length: " + std::to_string(kBigLimit) +
                       "\r\n\r\n");
        held.push_back(std::move(client));
        if (held.size() > 200) held.pop_front();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  int asked = 0, served = 0;
  auto slowest = std::chrono::steady_clock::duration::zero();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const auto start = std::chrono::steady_clock::now();
    served += srv.Post("/big/echo", std::string(64 * 1024, 'p')).status == 200 ? 1 : 0;
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    ++asked;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  done = true;
  for (auto& attacker : attackers) attacker.join();
  EXPECT_EQ(served, asked);
  EXPECT_LT(slowest, std::chrono::seconds(2));
}

TEST(ConnectionLimits, KeepsRequestsApartOnOneConnection) {
  Echo srv;
  ASSERT_TRUE(srv.Started());
  auto client = srv.Open();
  ASSERT_TRUE(client);

  // Two requests in one write, the first with a chunked body: each gets its own answer.
  ASSERT_TRUE(
      client->Send("POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"
                   "POST /echo HTTP/1.1\r\nContent-Length: 4\r\n\r\nwxyz"));
  std::string first = client->ReadAnswer(5000), second = client->ReadAnswer(5000);
  EXPECT_EQ(StatusOf(first), 200);
  EXPECT_NE(first.find("\r\n\r\n5:abcde"), std::string::npos) << first;
  EXPECT_NE(second.find("\r\n\r\n4:wxyz"), std::string::npos) << second;

  // A client that asks before sending its body is told to go on, once.
  ASSERT_TRUE(client->Send("POST /echo HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n"));
  EXPECT_EQ(StatusOf(client->ReadAnswer(5000)), 100);
  ASSERT_TRUE(client->Send("abc"));
  std::string third = client->ReadAnswer(5000);
  EXPECT_NE(third.find("\r\n\r\n3:abc"), std::string::npos) << third;

  // A head the server cannot frame ends the connection with a reason.
  ASSERT_TRUE(client->Send("POST /echo HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 9\r\n\r\nabc"));
  EXPECT_EQ(StatusOf(client->ReadAnswer(5000)), 400);
  EXPECT_TRUE(client->WaitClosed(5000));
}

// Clients that ask for a large answer three times at once and read nothing, over a small window of
// Ethernet-sized segments: they hold no worker (there is one), their later requests are not read while
// the answer waits, and they are closed once the listener's clock, which the test drives, has gone the
// stall time without their taking a byte, not before.
TEST(ConnectionLimits, ClientsThatReadNothingHoldNoWorker) {
  platform::listener::ConnectionLimits limits;
  limits.workers = 1;
  Echo srv(limits);
  ASSERT_TRUE(srv.Started());
  std::atomic<int64_t> now{1000000};
  srv.SetClock([&] { return now.load(); });

  constexpr int kReaders = 4;
  std::vector<std::unique_ptr<RawTlsClient>> readers;
  for (int i = 0; i < kReaders; ++i) {
    readers.push_back(std::make_unique<RawTlsClient>());
    ASSERT_TRUE(
        readers.back()->Connect("127.0.3.1", srv.Port(), {.receiveBuffer = 2048, .ethernetSegments = true}));
    ASSERT_TRUE(readers.back()->Handshake());
    std::string asks;
    for (int k = 0; k < 3; ++k) asks += "GET /large HTTP/1.1\r\nHost: a\r\n\r\n";
    ASSERT_TRUE(readers.back()->Send(asks));
  }
  for (int i = 0; i < 500 && srv.LargeAnswers() < kReaders; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(srv.LargeAnswers(), kReaders);

  for (int i = 0; i < 3; ++i) {
    const auto answer = srv.Get("/ping");
    EXPECT_EQ(answer.status, 200) << answer.error;
  }
  EXPECT_EQ(srv.LargeAnswers(), kReaders) << "a request was read before its connection's answer had gone";
  for (auto& reader : readers) EXPECT_FALSE(reader->PeerGone()) << "closed on a clock that has not moved";

  now += platform::listener::ConnectionLimits{}.answerStallMs - 1;
  EXPECT_FALSE(readers.front()->PeerGone(300));
  now += 1;
  for (auto& reader : readers) EXPECT_TRUE(reader->PeerGone(5000));
  EXPECT_EQ(srv.LargeAnswers(), kReaders);
  EXPECT_EQ(srv.Get("/ping").status, 200);
}

TEST(ConnectionLimits, ASecondListenerCannotTakeAPortInUse) {
  // Two servers sharing one port would each answer a random part of the requests.
  Echo first;
  ASSERT_TRUE(first.Started());
  qtv::testing::TempDir dir;
  const auto files = qtv::testing::MakeLoopbackCertificate(dir);
  platform::listener::HttpsListener second(files.certFile, files.keyFile);
  ASSERT_TRUE(second.IsValid());
  EXPECT_FALSE(second.Start("127.0.0.1", first.Port()));
}
