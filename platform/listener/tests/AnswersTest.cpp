// How the listener's answers go out, on loopback with its clock driven by the test: the workers take
// turns at sending them, an answer has gone only once its client has acknowledged it (a connection
// closed before then is reset, so no socket the server has closed goes on sending), and a route that
// has run gets its answer.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/listener/testing/RawTlsClient.h"
#include "testing/HttpsPeer.h"

using platform::listener::ConnectionLimits;
using platform::listener::UnreadAnswers;
using platform::listener::testing::RawTlsClient;
using platform::listener::testing::ServerSendQueues;
using platform::listener::testing::StatusOf;

namespace {

constexpr size_t kBigAnswer = 1u << 20;
constexpr size_t kHugeAnswer = 16u << 20;
constexpr size_t kPageAnswer = 32u << 10;
constexpr size_t kListAnswer = 256u << 10;
constexpr int64_t kClockStart = 1000000;
constexpr auto kUnread = UnreadAnswers::kAddressPolicy;
// A client that reads nothing over a real link: once a segment or two have filled its window, its
// system takes nothing more (over loopback's large segments and buffers it would go on taking some
// for a while).
constexpr platform::listener::testing::SocketShape kReadsNothing{.receiveBuffer = 2048,
                                                                 .ethernetSegments = true};

// A peer with a large answer (its route counts its runs and tells the listener its size; under
// /large/... on paths of its own too, whose size it does not tell), a download that is large only when
// asked for a list (counted with the large answers), a huge answer whose route waits until the test
// lets it go, a page, a list and a form that takes a body, on a clock the test drives.
class Answers {
public:
  explicit Answers(ConnectionLimits limits = {}) : peer_(limits) {
    peer_.Http().Get(R"(/large(/\d+)?)", [this](const httplib::Request&, httplib::Response& res) {
      ++largeRuns_;
      res.set_content(std::string(kBigAnswer, 'L'), "text/plain");
    });
    peer_.ExpectAnswer("GET", "/large", [](const httplib::Request&) { return kBigAnswer; });
    peer_.Http().Get("/download", [this](const httplib::Request& req, httplib::Response& res) {
      const bool list = req.has_param("list");
      largeRuns_ += list;
      res.set_content(list ? std::string(kBigAnswer, 'D') : "[]", "text/plain");
    });
    peer_.ExpectAnswer("GET", "/download",
                       [](const httplib::Request& req) { return req.has_param("list") ? kBigAnswer : 0; });
    peer_.Http().Post("/huge", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      letGo_.wait_for(lock, std::chrono::seconds(30), [&] { return going_; });
      if (look_) seen_.push_back(look_());
      res.set_content(std::string(kHugeAnswer, 'H'), "text/plain");
    });
    peer_.Http().Get("/page", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kPageAnswer, 'P'), "text/plain");
    });
    peer_.Http().Get("/list", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kListAnswer, 'T'), "text/plain");
    });
    peer_.Http().Post("/form", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("taken", "text/plain");
    });
    peer_.SetClock([this] { return now_.load(); });
    started_ = peer_.Start();
  }
  ~Answers() { LetGo(); }

  bool Started() const { return started_; }
  int Port() const { return peer_.Port(); }
  int LargeRuns() const { return largeRuns_; }
  size_t MemoryHeld() { return peer_.BodyMemory().Held(); }
  // What `look` says each time a huge answer's route has been let go, in turn.
  void Look(std::function<uint64_t()> look) {
    std::lock_guard lock(mutex_);
    look_ = std::move(look);
  }
  std::vector<uint64_t> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // Moves the listener's clock on.
  void Advance(int64_t ms) { now_ += ms; }
  void LetGo() {
    {
      std::lock_guard lock(mutex_);
      going_ = true;
    }
    letGo_.notify_all();
  }

private:
  std::atomic<int64_t> now_{kClockStart};
  qtv::testing::HttpsPeer peer_;
  bool started_ = false;
  std::atomic<int> largeRuns_{0};
  std::mutex mutex_;
  std::condition_variable letGo_;
  bool going_ = false;
  std::function<uint64_t()> look_;
  std::vector<uint64_t> seen_;
};

// Long enough for the listener to have looked at its connections a few times (it sweeps every 100 ms
// of real time), on a busy machine under the sanitizers too: a look missed before the clock moves on
// makes what a client took count after it, not before.
constexpr std::chrono::milliseconds kListenerLooks{1000};

// Waits up to `ms` (20 s) for `done`.
bool Eventually(const std::function<bool()>& done, int ms = 20000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Whether the answer to a client that reads nothing has begun: the server's socket holds much of it,
// more than the handshake's last messages (its room may be booked long before its route runs).
bool AnswerBegun(int port, const RawTlsClient& client) {
  return Eventually([&] { return ServerSendQueues(port, client.LocalPort()).openBytes >= 64 * 1024; });
}

// Memory for one large answer and a half, none of it kept for small bodies: a second large answer
// finds room only once the first has gone.
ConnectionLimits RoomForALargeAnswerAndAHalf() {
  ConnectionLimits limits;
  limits.bodyMemoryBudget = kBigAnswer * 3 / 2;
  limits.smallBodyRoom = 0;
  return limits;
}

std::unique_ptr<RawTlsClient> Client(int port, const std::string& source,
                                     const platform::listener::testing::SocketShape& shape = {}) {
  auto client = std::make_unique<RawTlsClient>();
  if (!client->Connect(source, port, shape) || !client->Handshake()) return nullptr;
  return client;
}

// Two huge answers with one worker to write them, the first to a client that swallows it faster than
// the server can write: each goes a share at a time with the other's turn between, so the second's
// route runs once the first has had a share, not once it has gone whole. A worker used to write all
// the socket took, which is all of an answer whose client takes it as fast as it is written.
TEST(Answers, OneWorkerTakesTurnsAtTwoAnswers) {
  ConnectionLimits limits;
  limits.workers = 1;
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  auto fast = Client(srv.Port(), "127.0.5.1");
  auto other = Client(srv.Port(), "127.0.5.2");
  ASSERT_TRUE(fast && other);
  std::atomic<uint64_t> swallowed{0};
  srv.Look([&] { return swallowed.load(); });
  const std::string ask = "POST /huge HTTP/1.1\r\nContent-Length: 1024\r\n\r\n" + std::string(1024, 'x');
  // The fast client's route holds the one worker; the other's request waits for it (its body read).
  ASSERT_TRUE(fast->Send(ask));
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() >= 1024; }));
  ASSERT_TRUE(other->Send(ask));
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() >= 2048; }));
  std::thread swallowing([&] { fast->Swallow(kHugeAnswer, 30000, swallowed); });
  srv.LetGo();
  const std::string answer = other->ReadAnswer(60000);
  swallowing.join();
  EXPECT_EQ(StatusOf(answer), 200);
  EXPECT_GT(answer.size(), kHugeAnswer);
  EXPECT_GE(swallowed, kHugeAnswer);
  const auto seen = srv.Seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_LE(seen[1], 2 * limits.answerTurnBytes) << "the other's route waited for the fast answer to go";
}

// Clients that take nothing of an answer the system has taken almost whole: one that asked to close
// the connection after it, one that asked three times at once and then half-closed. The answer has not
// gone until its client acknowledges it, so the connection stays until the listener's clock has gone
// the stall time, and is then reset: no socket the server has closed holds the answer, as one closed
// plainly did for as long as its client kept its end open, outside every limit.
TEST(Answers, AConnectionClosedBeforeItsAnswerHasGoneIsReset) {
  const struct {
    const char* name;
    std::string asks;
    bool halfClose;
  } cases[] = {
      {"closing after it", "GET /large HTTP/1.1\r\nConnection: close\r\n\r\n", false},
      {"three at once, then half-closed",
       "GET /large HTTP/1.1\r\n\r\nGET /large HTTP/1.1\r\n\r\nGET /large HTTP/1.1\r\n\r\n", true},
  };
  const int stallMs = ConnectionLimits{}.answerStallMs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answers srv;
    ASSERT_TRUE(srv.Started());
    auto client = Client(srv.Port(), "127.0.5.3", kReadsNothing);
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->Send(c.asks));
    if (c.halfClose) client->HalfClose();
    // The server's end of this connection only: sockets of an earlier listener on the same port may
    // linger.
    auto queues = [&] { return ServerSendQueues(srv.Port(), client->LocalPort()); };
    // Booked once the listener has it in hand, its time counted from before: the clock moves only then.
    // The answer made is booked with its head, beyond the room booked for it before its route ran.
    ASSERT_TRUE(Eventually([&] {
      return queues().openBytes >= kBigAnswer / 2 && srv.MemoryHeld() > kBigAnswer;
    })) << "the system never took the answer";
    EXPECT_EQ(srv.LargeRuns(), 1) << "a request was read before the answer had gone";

    srv.Advance(stallMs - 1);
    EXPECT_FALSE(client->PeerGone(300));
    EXPECT_EQ(queues().closed, 0);
    srv.Advance(1);
    EXPECT_TRUE(client->PeerGone(5000));
    EXPECT_TRUE(Eventually([&] { return queues().open == 0 && queues().closed == 0; }))
        << "a closed socket holds what the client did not take";
    EXPECT_EQ(srv.LargeRuns(), 1);
  }
}

// Answers that nearly fill the memory: a request whose answer would find room there runs, and its
// answer is sent though it passes what the memory holds (it used to be refused with 503 after its
// route had run: a registration stored while the family was told the server was busy); one that would
// find none is refused before it runs. Each asks a path of its own, whose answers' size the listener
// has not seen. The clock stands still: no answer falls idle.
TEST(Answers, ARouteThatRanGetsItsAnswer) {
  const ConnectionLimits limits = RoomForALargeAnswerAndAHalf();
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  auto ask = [](int path) { return "GET /large/" + std::to_string(path) + " HTTP/1.1\r\n\r\n"; };

  auto holder = Client(srv.Port(), "127.0.5.4", kReadsNothing);
  ASSERT_TRUE(holder && holder->Send(ask(1)));
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() >= kBigAnswer; }));

  auto reader = Client(srv.Port(), "127.0.5.4");
  ASSERT_TRUE(reader && reader->Send(ask(2)));
  const std::string answer = reader->ReadAnswer(20000);
  EXPECT_EQ(StatusOf(answer), 200);
  EXPECT_GT(answer.size(), kBigAnswer);
  EXPECT_EQ(srv.LargeRuns(), 2);
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() < 2 * kBigAnswer; }))
      << "the answer read is still held";

  auto second = Client(srv.Port(), "127.0.5.4", kReadsNothing);
  ASSERT_TRUE(second && second->Send(ask(3)));
  ASSERT_TRUE(Eventually([&] { return srv.LargeRuns() == 3 && srv.MemoryHeld() >= 2 * kBigAnswer; }))
      << "an answer that would find room was not run or not kept";

  auto refused = Client(srv.Port(), "127.0.5.4");
  ASSERT_TRUE(refused && refused->Send(ask(4)));
  EXPECT_EQ(StatusOf(refused->ReadAnswer(20000)), 503);
  EXPECT_EQ(srv.LargeRuns(), 3) << "a request refused as busy had run";
}

// A request whose path answered much lately waits, before its route runs, until that much is booked
// for it, in place of beginning an answer that another's would end: those of addresses that take
// their answers promptly first, each kind in the order it came. Memory for one large answer and a
// half: an address that left an answer idle is remembered as slow; it asks first, then two prompt
// ones, while a holder's answer fills it.
TEST(Answers, ALargeAnswerWaitsForRoomPromptAddressesFirst) {
  const ConnectionLimits limits = RoomForALargeAnswerAndAHalf();
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  const std::string ask = "GET /large HTTP/1.1\r\n\r\n";

  auto left = Client(srv.Port(), "127.0.10.1", kReadsNothing);
  ASSERT_TRUE(left && left->Send(ask));
  // The answer made (with its head), not only its room booked before its route ran.
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() > kBigAnswer; }));
  srv.Advance(limits.answerStallMs);
  ASSERT_TRUE(left->PeerGone(5000));
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() == 0; }));

  auto holder = Client(srv.Port(), "127.0.10.2", kReadsNothing);
  ASSERT_TRUE(holder && holder->Send(ask));
  ASSERT_TRUE(Eventually([&] { return srv.LargeRuns() == 2 && srv.MemoryHeld() > kBigAnswer; }));

  std::vector<std::unique_ptr<RawTlsClient>> waiting;  // the slow address's, then two prompt ones
  for (const char* source : {"127.0.10.1", "127.0.10.3", "127.0.10.4"}) {
    waiting.push_back(Client(srv.Port(), source));
    ASSERT_TRUE(waiting.back() && waiting.back()->Send(ask));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // in this order
  }
  EXPECT_FALSE(waiting[0]->Readable(500));
  EXPECT_EQ(srv.LargeRuns(), 2) << "a route ran with no room for its answer";

  // Room for one at a time: each answer holds it until it is read.
  holder.reset();
  ASSERT_TRUE(waiting[1]->Readable(20000)) << "the first prompt one did not run";
  EXPECT_FALSE(waiting[2]->Readable(300));
  EXPECT_FALSE(waiting[0]->Readable(0)) << "the slow one went before a prompt one";
  EXPECT_EQ(StatusOf(waiting[1]->ReadAnswer(20000)), 200);
  ASSERT_TRUE(waiting[2]->Readable(20000)) << "the second prompt one did not run next";
  EXPECT_FALSE(waiting[0]->Readable(300)) << "the slow one went before a prompt one";
  EXPECT_EQ(StatusOf(waiting[2]->ReadAnswer(20000)), 200);
  EXPECT_EQ(StatusOf(waiting[0]->ReadAnswer(20000)), 200) << "the slow one did not run once there was room";
  EXPECT_EQ(srv.LargeRuns(), 5);
}

// A request that waits for room as long as answerWaitMs is told the server is busy, unrun: here its
// route expects more than an address may hold, so it never finds room.
TEST(Answers, ARequestWaitsForRoomNoLongerThanTheCeiling) {
  ConnectionLimits limits;
  limits.bodyMemoryPerAddress = kBigAnswer / 2;
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  const std::string ask = "GET /large HTTP/1.1\r\n\r\n";
  auto waiting = Client(srv.Port(), "127.0.11.2");
  ASSERT_TRUE(waiting && waiting->Send(ask));
  std::this_thread::sleep_for(kListenerLooks);  // the listener has it in hand
  srv.Advance(limits.answerWaitMs - 1);
  EXPECT_FALSE(waiting->Readable(300));
  srv.Advance(1);
  EXPECT_EQ(StatusOf(waiting->ReadAnswer(20000)), 503);
  EXPECT_EQ(srv.LargeRuns(), 0) << "a request refused as busy had run";
}

// What a request waits for is what its route expects to answer, however its path is spelt: with the
// memory held by a large answer, a list download spelt anew waits for room before its route runs, and
// an empty download of the same path asked after it runs at once. Every request of a path used to be
// booked the path's last large answer, and a spelling the listener had not seen was booked nothing.
TEST(Answers, ARequestWaitsForWhatItsRouteExpectsToAnswer) {
  const ConnectionLimits limits = RoomForALargeAnswerAndAHalf();
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  auto holder = Client(srv.Port(), "127.0.12.1", kReadsNothing);
  ASSERT_TRUE(holder && holder->Send("GET /download?list HTTP/1.1\r\n\r\n"));
  ASSERT_TRUE(Eventually([&] { return srv.LargeRuns() == 1 && srv.MemoryHeld() >= kBigAnswer; }));

  auto waiting = Client(srv.Port(), "127.0.12.2");
  ASSERT_TRUE(waiting && waiting->Send("GET /%u0064ownload?list HTTP/1.1\r\n\r\n"));
  auto empty = Client(srv.Port(), "127.0.12.3");
  ASSERT_TRUE(empty && empty->Send("GET /download HTTP/1.1\r\n\r\n"));
  EXPECT_EQ(StatusOf(empty->ReadAnswer(20000)), 200) << "an empty download waited for a list's room";
  EXPECT_EQ(srv.LargeRuns(), 1) << "a list download ran with no room for its answer";
  EXPECT_FALSE(waiting->Readable(0));

  holder.reset();
  EXPECT_EQ(StatusOf(waiting->ReadAnswer(20000)), 200) << "the list download did not run once there was room";
  EXPECT_EQ(srv.LargeRuns(), 2);
}

// Clients that asked for a page with a form's body sent behind it, read nothing until their pages had
// fallen behind the minimum pace, then read them all at once: the listener finds their answers gone in
// one look, and the first form it reads ends pages still waiting in that look to make room for its
// body (the memory holds all the pages and a few KB more). Such a connection is reset there and then,
// and the look goes on without it: it used to come to the connection it had just closed.
TEST(Answers, AnAnswerEndedForABodyIsNotLookedAtAgain) {
  constexpr int kClients = 8;
  constexpr size_t kFormBody = 48u << 10;  // more than a page, less than the listener reads at a wake-up
  ConnectionLimits limits;
  limits.bodyMemoryBudget = kClients * kPageAnswer + 1024;
  limits.answerRoom = 1024;
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  const std::string asks =
      "GET /page HTTP/1.1\r\n\r\nPOST /form HTTP/1.1\r\nContent-Length: " + std::to_string(kFormBody) +
      "\r\n\r\n" + std::string(kFormBody, 'f');
  std::vector<std::unique_ptr<RawTlsClient>> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(Client(srv.Port(), "127.0.6." + std::to_string(i + 1), kReadsNothing));
    ASSERT_TRUE(clients.back() && clients.back()->Send(asks));
  }
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() >= kClients * kPageAnswer; }))
      << "the pages were not all made";
  // Behind the minimum pace, not yet stalled.
  srv.Advance(ConnectionLimits{}.answerStallMs - 500);

  std::vector<std::string> pages(kClients);
  std::vector<std::thread> readers;
  for (int i = 0; i < kClients; ++i)
    readers.emplace_back([&, i] { pages[i] = clients[i]->ReadAnswer(20000); });
  for (auto& reader : readers) reader.join();
  int taken = 0, reset = 0;
  for (int i = 0; i < kClients; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(StatusOf(pages[i]), 200);
    const std::string form = clients[i]->ReadAnswer(20000);
    if (form.empty()) ++reset;
    if (StatusOf(form) == 200) ++taken;
  }
  EXPECT_GT(taken, 0) << "no form was read";
  EXPECT_GT(reset, 0) << "no page was ended for a form: the test proves nothing";
  auto newcomer = Client(srv.Port(), "127.0.6.100");
  ASSERT_TRUE(newcomer && newcomer->Send("GET /page HTTP/1.1\r\n\r\n"));
  EXPECT_EQ(StatusOf(newcomer->ReadAnswer(20000)), 200);
}

// Clients of one address that ask for a large answer and read nothing of it, then open another
// connection as soon as they are reset: once four of its answers were dropped unread, the address's
// new connections wait before their handshake, so the server builds no answer for them, while another
// address is served at once; the wait ends as the answers are forgiven. Clients that read their answers
// are never held, however many they ask for on new connections.
TEST(Answers, AnAddressWhoseAnswersGoUnreadBeginsNoMoreOfThem) {
  const ConnectionLimits limits;
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  const std::string ask = "GET /large HTTP/1.1\r\n\r\n";
  const std::string attacker = "127.0.7.1";
  for (int i = 0; i < 2 * kUnread.unread; ++i) {
    auto reader = Client(srv.Port(), attacker);
    ASSERT_TRUE(reader && reader->Send(ask));
    EXPECT_GT(reader->ReadAnswer(20000).size(), kBigAnswer) << "an answer read on a new connection";
  }
  const int read = srv.LargeRuns();

  std::vector<std::unique_ptr<RawTlsClient>> unread;
  for (int i = 0; i < kUnread.unread; ++i) {
    unread.push_back(Client(srv.Port(), attacker, kReadsNothing));
    ASSERT_TRUE(unread.back() && unread.back()->Send(ask));
  }
  for (const auto& client : unread) ASSERT_TRUE(AnswerBegun(srv.Port(), *client));
  srv.Advance(limits.answerStallMs);
  for (auto& client : unread) EXPECT_TRUE(client->PeerGone(5000)) << "an unread answer was not dropped";
  EXPECT_EQ(srv.LargeRuns(), read + kUnread.unread);

  // The next connection waits before its handshake; another address meanwhile is served.
  RawTlsClient held;
  ASSERT_TRUE(held.Connect(attacker, srv.Port(), kReadsNothing));
  std::atomic<int> handshake{-1};
  std::thread handshaking([&] { handshake = held.Handshake() ? 1 : 0; });
  auto other = Client(srv.Port(), "127.0.7.2");
  ASSERT_TRUE(other && other->Send(ask));
  EXPECT_EQ(StatusOf(other->ReadAnswer(20000)), 200);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(handshake, -1) << "a connection of the address went on to its handshake";
  EXPECT_EQ(srv.LargeRuns(), read + kUnread.unread + 1);
  // Held no longer than its head deadline, which it cannot meet.
  srv.Advance(limits.headDeadlineMs);
  handshaking.join();
  EXPECT_EQ(handshake, 0);

  // Once one is forgiven it may leave one more: its connections begin one at a time, each once the one
  // before has read its answer, however many it reads.
  srv.Advance(kUnread.forgiveMs - limits.headDeadlineMs);
  for (int i = 0; i < kUnread.unread; ++i) {
    SCOPED_TRACE(i);
    auto forgiven = Client(srv.Port(), attacker);
    ASSERT_TRUE(forgiven && forgiven->Send(ask)) << "still held once an answer was forgiven";
    EXPECT_EQ(StatusOf(forgiven->ReadAnswer(20000)), 200);
  }
}

// Four answers of one address closed before its client took them whole: those its client left (it
// took nothing more for the stall time, or reset the connection) hold the address's next connection
// before its handshake; those the server ended for a newcomer's memory, or displaced at the connection
// cap for a newcomer's place, do not, however many, unless its client had taken none of them past what
// its system takes before its program reads (it reads nothing: its answers would have stalled had the
// memory not been short). Each case's address asks for lists over a small window and takes the first
// 32 KB of each, or nothing; or over a window of 64 KB, which its system fills at once (it used to
// count as taken, so clients that read nothing over a large window were never held).
TEST(Answers, OnlyAnswersTheirClientsLeftHoldBackTheirAddress) {
  enum class Closed { kStalled, kReset, kEndedForMemory, kDisplaced };
  constexpr uint64_t kTaken = 32u << 10;
  constexpr platform::listener::testing::SocketShape kLargeWindow{.receiveBuffer = 64 * 1024,
                                                                  .ethernetSegments = true};
  const struct {
    const char* name;
    Closed closed;
    uint64_t taken;
    bool held;
    platform::listener::testing::SocketShape shape = kReadsNothing;
  } cases[] = {
      {"took nothing more for the stall time", Closed::kStalled, kTaken, true},
      {"reset by the client", Closed::kReset, kTaken, true},
      {"ended for a newcomer's body", Closed::kEndedForMemory, kTaken, false},
      {"displaced at the connection cap", Closed::kDisplaced, kTaken, false},
      {"ended for a newcomer's body, none of it taken", Closed::kEndedForMemory, 0, true},
      {"ended for a newcomer's body, a large window taken and nothing read", Closed::kEndedForMemory, 0, true,
       kLargeWindow},
  };
  const int answers = UnreadAnswers::kAddressPolicy.unread;
  const std::string list = "GET /list HTTP/1.1\r\n\r\n", address = "127.0.8.1";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConnectionLimits limits;
    // The lists fill the memory, which a body as large as they are together takes in their stead.
    const size_t body = answers * kListAnswer;
    if (c.closed == Closed::kEndedForMemory) {
      limits.bodyMemoryBudget = body + 4096;
      limits.smallBodyRoom = 0;
      limits.defaultBodyLimit = body;
      limits.answerRoom = 1024;
    }
    if (c.closed == Closed::kDisplaced) limits.maxConnections = answers;
    Answers srv(limits);
    ASSERT_TRUE(srv.Started());
    std::vector<std::unique_ptr<RawTlsClient>> readers;
    for (int i = 0; i < answers; ++i) {
      readers.push_back(Client(srv.Port(), address, c.shape));
      ASSERT_TRUE(readers.back() && readers.back()->Send(list));
      std::atomic<uint64_t> took{0};
      if (c.taken) readers.back()->Swallow(c.taken, 5000, took);
      ASSERT_GE(took, c.taken);
    }
    if (!c.taken) {
      for (const auto& reader : readers) ASSERT_TRUE(AnswerBegun(srv.Port(), *reader));
    }
    ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() >= answers * kListAnswer; }));
    // The listener sees what each client acknowledged only when it looks (every 100 ms of real time):
    // it looks a few times before its clock moves on, so that what was taken counts before, not after.
    std::this_thread::sleep_for(kListenerLooks);
    // Behind the minimum pace and idle, not yet stalled: a newcomer may end or displace them.
    if (c.closed != Closed::kStalled) srv.Advance(limits.answerStallMs - 500);
    std::vector<std::unique_ptr<RawTlsClient>> newcomers;
    switch (c.closed) {
      case Closed::kStalled:
        srv.Advance(limits.answerStallMs);
        break;
      case Closed::kReset:
        readers.clear();  // closed with what came unread: the system resets the connection
        break;
      case Closed::kEndedForMemory: {
        auto poster = Client(srv.Port(), "127.0.8.2");
        ASSERT_TRUE(poster && poster->Send("POST /form HTTP/1.1\r\nContent-Length: " + std::to_string(body) +
                                           "\r\n\r\n" + std::string(body, 'f')));
        EXPECT_EQ(StatusOf(poster->ReadAnswer(20000)), 200);
        break;
      }
      case Closed::kDisplaced:
        // Judged behind by the next sweep; each newcomer, kept open, takes the place of one.
        std::this_thread::sleep_for(kListenerLooks);
        for (int i = 0; i < answers; ++i) {
          newcomers.push_back(Client(srv.Port(), "127.0.8." + std::to_string(10 + i)));
          ASSERT_TRUE(newcomers.back() && newcomers.back()->Send("GET /page HTTP/1.1\r\n\r\n"));
          EXPECT_EQ(StatusOf(newcomers.back()->ReadAnswer(20000)), 200);
        }
        break;
    }
    for (auto& reader : readers) EXPECT_TRUE(reader->PeerGone(5000)) << "an answer was not closed";
    ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() == 0; }));

    RawTlsClient next;
    ASSERT_TRUE(next.Connect(address, srv.Port()));
    std::atomic<int> handshake{-1};
    std::thread handshaking([&] { handshake = next.Handshake() ? 1 : 0; });
    if (c.held) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      EXPECT_EQ(handshake, -1) << "the address was not held";
      srv.Advance(limits.headDeadlineMs);  // held past its head deadline: closed
    }
    handshaking.join();
    EXPECT_EQ(handshake, c.held ? 0 : 1);
    if (handshake == 1) {
      EXPECT_TRUE(next.Send(list));
      EXPECT_GT(next.ReadAnswer(20000).size(), kListAnswer);
    }
  }
}

// An address that left an answer unread begins its next connections owing: each an answer read whole
// or its close. `Handshakes` tells whether a new connection of it gets through its handshake.
// How long a connection expected to get through its handshake is given.
constexpr int kThroughMs = 15000;

class OwingAddress {
public:
  OwingAddress(Answers& srv, std::string address) : srv_(srv), address_(std::move(address)) {}

  // Leaves one answer unread: it takes nothing of it for the stall time.
  bool LeaveOne() {
    auto client = Client(srv_.Port(), address_, kReadsNothing);
    if (!client || !client->Send("GET /list HTTP/1.1\r\n\r\n") || !AnswerBegun(srv_.Port(), *client))
      return false;
    std::this_thread::sleep_for(kListenerLooks);  // it has seen the answer begin before the clock moves
    srv_.Advance(ConnectionLimits{}.answerStallMs);
    return client->PeerGone(5000) && Eventually([&] { return srv_.MemoryHeld() == 0; });
  }
  // Whether a new connection of the address gets through its handshake within `withinMs` (one held
  // before it waits on a clock that does not move). A second and a half tells a held one; one expected
  // through is given longer, as a handshake on a busy machine under the sanitizers can take seconds.
  bool Handshakes(int withinMs = 1500) {
    RawTlsClient next;
    if (!next.Connect(address_, srv_.Port())) return false;
    std::atomic<int> handshake{-1};
    std::thread handshaking([&] { handshake = next.Handshake() ? 1 : 0; });
    Eventually([&] { return handshake != -1; }, withinMs);
    const bool through = handshake == 1;
    if (handshake == -1) srv_.Advance(ConnectionLimits{}.headDeadlineMs);  // closed at its head deadline
    handshaking.join();
    return through;
  }

private:
  Answers& srv_;
  const std::string address_;
};

// A connection begun owing (its address has three answers unforgiven: it may begin one), whose answer,
// taking nothing, is displaced at the connection cap within its first half second: its client took
// none of it, and a connection begun owing has no first moments to wait for, so it counts against the
// address, which now has four unforgiven and waits. (Judged by its first moments alone it would not
// count: an address that had left answers unread could go on opening connections whose answers
// newcomers end before they are half a second old.)
TEST(Answers, AConnectionBegunOwingHasNoFirstMoments) {
  ConnectionLimits limits;
  limits.maxConnections = 1;
  Answers srv(limits);
  ASSERT_TRUE(srv.Started());
  OwingAddress owing(srv, "127.0.12.1");
  for (int i = 0; i < UnreadAnswers::kAddressPolicy.unread - 1; ++i) ASSERT_TRUE(owing.LeaveOne());
  auto owed = Client(srv.Port(), "127.0.12.1", kReadsNothing);
  ASSERT_TRUE(owed && owed->Send("GET /list HTTP/1.1\r\n\r\n") && AnswerBegun(srv.Port(), *owed));
  // Behind the minimum pace in its grace (a newcomer may displace it), yet not half a second old.
  srv.Advance(450);
  std::this_thread::sleep_for(kListenerLooks);  // the listener judges it so
  auto newcomer = Client(srv.Port(), "127.0.12.10");
  ASSERT_TRUE(newcomer && newcomer->Send("GET /page HTTP/1.1\r\nConnection: close\r\n\r\n"));
  EXPECT_EQ(StatusOf(newcomer->ReadAnswer(20000)), 200);
  EXPECT_TRUE(owed->PeerGone(5000)) << "the answer was not displaced";
  EXPECT_TRUE(newcomer->WaitClosed(5000)) << "the newcomer still holds the only place";
  ASSERT_TRUE(Eventually([&] { return srv.MemoryHeld() == 0; }));
  EXPECT_FALSE(owing.Handshakes()) << "the displaced answer did not count";
}

// A connection begun owing that reads its answer whole gives its place back then, not when it closes:
// a keep-alive connection that has read its answer no longer holds one of the three its address may
// begin while it has one answer unforgiven.
TEST(Answers, AnAnswerReadWholeFreesItsPlaceBeforeItsConnectionCloses) {
  Answers srv;
  ASSERT_TRUE(srv.Started());
  OwingAddress owing(srv, "127.0.13.1");
  ASSERT_TRUE(owing.LeaveOne());
  auto reader = Client(srv.Port(), "127.0.13.1");
  ASSERT_TRUE(reader && reader->Send("GET /page HTTP/1.1\r\n\r\n"));
  EXPECT_EQ(StatusOf(reader->ReadAnswer(20000)), 200);
  std::vector<std::unique_ptr<RawTlsClient>> idle;
  for (int i = 0; i < 2; ++i) {
    idle.push_back(Client(srv.Port(), "127.0.13.1"));
    ASSERT_TRUE(idle.back());
  }
  EXPECT_TRUE(owing.Handshakes(kThroughMs)) << "the connection that read its answer still holds its place";
  idle.push_back(Client(srv.Port(), "127.0.13.1"));
  EXPECT_FALSE(owing.Handshakes()) << "more than three owing";
}

}  // namespace
