// The stand-in server against clients out to harm it or its users, on loopback: strangers guessing at
// an account, guesses sent in parallel, addresses smuggled past the redirect check, pages framed by
// other sites, a second server on a port in use. Strangers come from other loopback addresses
// (127.0.1.x) so that what one address does is told apart from the others.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileText.h"
#include "platform/http/Gzip.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonText.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "server/testing/AccountLoopback.h"
#include "testing/CpuTime.h"
#include "testing/HttpsPeer.h"
#include "testing/PeakMemory.h"

using platform::listener::testing::RawTlsClient;
using platform::listener::testing::StatusOf;
using server::testing::AccountLoopback;

namespace {

// One request from `source`, sent as it stands (`moreLines`: further header lines, each ending in
// CRLF); the answer (head and body), empty when none came.
std::string Exchange(AccountLoopback& srv, const std::string& source, const std::string& method,
                     const std::string& path, const std::string& body = {},
                     const std::string& type = "application/json", const std::string& moreLines = {}) {
  RawTlsClient client;
  if (!client.Connect(source, srv.Port()) || !client.Handshake()) return {};
  const std::string head =
      method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(srv.Port()) +
      "\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nConnection: close\r\n" + moreLines + "\r\n";
  if (!client.Send(head + body)) return {};
  return client.ReadAnswer(20000);
}

int Send(AccountLoopback& srv, const std::string& source, const std::string& method, const std::string& path,
         const std::string& body = {}, const std::string& type = "application/json") {
  return StatusOf(Exchange(srv, source, method, path, body, type));
}

std::string LoginBody(const std::string& user, const std::string& password) {
  Json::Value body;
  body["username"] = user;
  body["password"] = password;
  return platform::json::Write(body);
}

// The program's own request, from 127.0.0.1 through its own client.
platform::http::Response Fetch(AccountLoopback& srv, const std::string& path, const std::string& body = {},
                               const std::string& method = "GET") {
  platform::http::Client client({.caFile = srv.CaFile(), .connectTimeoutMs = 5000, .timeoutMs = 20000});
  platform::http::Request request;
  request.method = method;
  request.url = srv.Origin() + path;
  request.body = body;
  if (!body.empty()) request.headers = {{"Content-Type", "application/json"}};
  return client.Send(request);
}

// A session of a new user, through the JSON login.
std::string NewSession(AccountLoopback& srv, const std::string& user) {
  if (!srv.RegisterUser(user, "正确密码1")) return {};
  Json::Value reply;
  const auto answer = Fetch(srv, "/login", LoginBody(user, "正确密码1"), "POST");
  return platform::json::Read(answer.body, reply) && reply.isObject() ? reply["sid"].asString() : "";
}

std::string UploadBody(const std::string& option, const std::string& data) {
  return R"({"option":")" + option + R"(","vercode":"1","param":null,"data":)" + data + "}";
}

std::string Repeat(const std::string& item, size_t count) {
  std::string list = "[";
  list.reserve(count * (item.size() + 1) + 1);
  for (size_t i = 0; i < count; ++i) (list += i ? "," : "") += item;
  return list + "]";
}

// A person's identity, distinct for each number.
std::string Guid(size_t i) {
  char text[40];
  std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012zX", i + 1);
  return text;
}

// The largest people list the upload bounds take: the most records, each with many fields, just
// under the body limit.
std::string LargestPeopleList() {
  std::string people = "[";
  for (size_t i = 0; i < server::ServiceApi::kMaxUploadRecords; ++i) {
    people += (i ? "," : "") + std::string(R"({"dGuid":")") + Guid(i) + R"(","sPersonName":"张)" +
              std::to_string(i) + '"';
    for (int field = 0; field < 18; ++field) people += ",\"f" + std::to_string(field) + R"(":"0123456789")";
    people += "}";
  }
  return people + "]";
}

}  // namespace

TEST(HostileClients, AnUploadCostsNoMoreThanItCarries) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  const std::string sid = NewSession(srv, "张伟");
  ASSERT_FALSE(sid.empty());
  const std::string path = "/uploaddata?sid=" + sid;
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"two megabytes of zeros", UploadBody("ZukUl_AtRdRcdDataList", Repeat("0", 1000000)), 413},
      {"two megabytes of empty records", UploadBody("ZukUl_AtRdRcdDataList", Repeat("{}", 600000)), 413},
      {"records that are not objects", UploadBody("ZukUl_PepList", "[0,1,2]"), 400},
      {"deep nesting", UploadBody("ZukUl_PepList", std::string(100, '[') + std::string(100, ']')), 413},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Four at once, while the program asks for something plain. What they cost is the processor time
    // the server (with its clients, in this process) spends on them, which a busy machine does not
    // stretch as it does the time on the clock.
    const auto start = qtv::testing::ProcessCpuTime();
    std::vector<std::thread> attackers;
    std::atomic<int> refused{0};
    for (int i = 0; i < 4; ++i)
      attackers.emplace_back([&, i] {
        refused += Send(srv, "127.0.1." + std::to_string(20 + i), "POST", path, c.body) == c.status;
      });
    EXPECT_EQ(Fetch(srv, "/QarnAstro/GetVersion.asp").status, 200);
    for (auto& attacker : attackers) attacker.join();
    const auto spent = qtv::testing::ProcessCpuTime() - start;
    EXPECT_LT(spent, std::chrono::seconds(5));
    EXPECT_EQ(refused.load(), 4);
  }
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(qtv::testing::PeakMemoryBytes(), 300u << 20);
#endif

  // A whole family's list is taken; what one account keeps is bounded, however it is sent.
  std::string people = "[";
  for (size_t i = 0; i < server::ServiceApi::kMaxUploadRecords; ++i)
    people += (i ? "," : "") + std::string(R"({"dGuid":")") + Guid(i) + R"(","sPersonName":"张)" +
              std::to_string(i) + R"("})";
  people += "]";
  EXPECT_EQ(Fetch(srv, path, UploadBody("ZukUl_PepList", people), "POST").status, 200);
  EXPECT_EQ(
      Fetch(srv, path, UploadBody("ZukUl_PepList", R"([{"dGuid":")" + Guid(99999) + R"("}])"), "POST").status,
      413);
  const auto kept =
      Fetch(srv, "/downloaddata?sid=" + sid, R"({"option":"ZukDl_PepList","vercode":"1"})", "POST");
  Json::Value list;
  ASSERT_TRUE(platform::json::Read(kept.body, list)) << kept.status;
  EXPECT_EQ(list.size(), server::ServiceApi::kMaxUploadRecords);
}

TEST(HostileClients, AnAccountsUploadsAreRateLimited) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  const std::string busy = NewSession(srv, "张伟"), calm = NewSession(srv, "李娜");
  const std::string body = UploadBody("ZukUl_AtRdRcdDataList", "[]");
  for (int i = 0; i < server::ServiceApi::kUploadBurst; ++i)
    ASSERT_EQ(Fetch(srv, "/uploaddata?sid=" + busy, body, "POST").status, 200) << i;
  // A slow machine may refill a token or a few while the burst is sent; past those, the next is refused.
  std::string refused;
  for (int i = 0; i < 10 && StatusOf(refused) != 429; ++i)
    refused = Exchange(srv, "127.0.0.1", "POST", "/uploaddata?sid=" + busy, body);
  EXPECT_EQ(StatusOf(refused), 429);
  EXPECT_NE(refused.find("Retry-After: "), std::string::npos) << refused;
  EXPECT_EQ(Fetch(srv, "/uploaddata?sid=" + calm, body, "POST").status, 200) << "other accounts are not held";
}

TEST(HostileClients, PlainRequestsDoNotQueueBehindUploads) {
  platform::listener::ConnectionLimits limits;
  limits.workers = 2;
  limits.heavyWorkers = 2;
  AccountLoopback srv({}, 1000, limits);
  ASSERT_TRUE(srv.Started());
  // Accounts of their own in networks of their own upload the largest list, back to back.
  constexpr int kUploaders = 6, kEach = 8;
  std::vector<std::string> sessions;
  for (int i = 0; i < kUploaders; ++i) {
    sessions.push_back(NewSession(srv, "上传" + std::to_string(i)));
    ASSERT_FALSE(sessions.back().empty());
  }
  const std::string body = UploadBody("ZukUl_PepList", LargestPeopleList());
  ASSERT_LT(body.size(), 2u << 20);
  std::atomic<int> answered{0};
  std::atomic<bool> done{false};
  std::vector<std::thread> uploaders;
  for (int i = 0; i < kUploaders; ++i)
    uploaders.emplace_back([&, i] {
      for (int k = 0; k < kEach && !done; ++k)
        if (Send(srv, "127." + std::to_string(20 + i) + ".0.1", "POST", "/uploaddata?sid=" + sessions[i],
                 body) == 200)
          ++answered;
    });
  // Once every uploader has had an answer, each keeps one upload waiting or being handled.
  for (int i = 0; i < 6000 && answered < kUploaders; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  // The program asks for something plain: it waits for no upload, where behind them it would wait for
  // all that were queued before it. Its connection is made first: on a busy machine its handshake
  // alone may take as long as a few uploads, and that is no wait behind them.
  RawTlsClient program;
  ASSERT_TRUE(program.Connect("127.0.0.1", srv.Port()) && program.Handshake());
  const int before = answered;
  ASSERT_TRUE(program.Send("GET /QarnAstro/GetVersion.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  const int version = StatusOf(program.ReadAnswer(20000));
  const int passed = answered - before;
  done = true;
  for (auto& uploader : uploaders) uploader.join();
  EXPECT_EQ(version, 200);
  EXPECT_LT(passed, kUploaders / 2) << "uploads answered while the plain request waited";
  EXPECT_GE(answered.load(), kUploaders);
}

// Bodies sent almost whole and then nothing more, from nine addresses in nine networks, hold more
// than the memory for bodies (scaled down: 12 MB, 2 MB an address, the last 1 MB kept for small
// bodies): once the memory's clock, which the test drives, has gone past their pace credit, the owner
// still signs in, in the room kept for small bodies, and uploads a 1 MB list in the room of bodies
// held idle. On the steady clock, with the pace window scaled down to half a second, a machine busy
// enough to hold a thread up that long made the upload look idle itself now and then.
TEST(HostileClients, TheOwnerSignsInAndUploadsWhileIdleBodiesHoldTheBodyMemory) {
  platform::listener::ConnectionLimits limits;
  limits.bodyMemoryBudget = 12u << 20;
  limits.bodyMemoryPerAddress = 2u << 20;
  limits.smallBodyRoom = 1u << 20;
  AccountLoopback srv({}, 1000, limits);
  ASSERT_TRUE(srv.Started());
  std::atomic<int64_t> now{0};
  auto& bodies = srv.Server().BodyMemory();
  bodies.SetClock([&] { return now.load(); });
  const std::string sid = NewSession(srv, "张伟");
  ASSERT_FALSE(sid.empty());
  std::string people = "[";
  for (size_t i = 0; people.size() < (1u << 20) - 300; ++i)
    people += (i ? "," : "") + std::string(R"({"dGuid":")") + Guid(i) + R"(","sNote":")" +
              std::string(200, 'n') + "\"}";
  people += "]";

  // Two bodies of 1 MB from each address, all but their last bytes at once; past the budget some are
  // refused. Once the server has read every one it has not refused, they go idle.
  constexpr size_t kDeclared = 1u << 20, kSent = kDeclared - 50;
  constexpr int kBodies = 18;
  std::vector<std::unique_ptr<RawTlsClient>> held;
  for (int i = 0; i < kBodies; ++i) {
    held.push_back(std::make_unique<RawTlsClient>());
    ASSERT_TRUE(held.back()->Connect("127." + std::to_string(40 + i / 2) + ".0.1", srv.Port()) &&
                held.back()->Handshake());
    held.back()->Send(
        "POST /uploaddata?sid=x HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: " +
        std::to_string(kDeclared) + "\r\n\r\n" + std::string(kSent, 's'));
  }
  auto read = [&] {
    size_t refused = 0;
    for (auto& client : held) refused += client->Readable(0) ? 1 : 0;
    return bodies.Held() == (kBodies - refused) * kSent;
  };
  for (int i = 0; i < 2000 && !read(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(read()) << bodies.Held();
  ASSERT_GT(bodies.Held(), limits.bodyMemoryBudget - limits.smallBodyRoom - kDeclared);
  now = limits.bodyPaceWindowMs + 1;

  const auto login = Fetch(srv, "/login", LoginBody("张伟", "正确密码1"), "POST");
  const auto upload = Fetch(srv, "/uploaddata?sid=" + sid, UploadBody("ZukUl_PepList", people), "POST");
  EXPECT_EQ(login.status, 200) << login.body;
  EXPECT_EQ(upload.status, 200) << upload.body;
}

// An upload is read as the program writes it (standard JSON): a comment, which the bound count
// skips, is refused rather than let through to a reader that would build what the count missed.
TEST(HostileClients, AnUploadIsReadAsTheProgramWritesIt) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  const std::string sid = NewSession(srv, "王芳");
  ASSERT_FALSE(sid.empty());
  const std::string deep =
      R"([{"dGuid":")" + Guid(1) + R"(","x":)" + std::string(990, '[') + std::string(990, ']') + "}]";
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"a comment hiding deep nesting", "/*\"*/" + UploadBody("ZukUl_PepList", deep), 413},
      {"a comment hiding a mass of records",
       "/*\"*/" + UploadBody("ZukUl_AtRdRcdDataList", Repeat("{}", 500000)), 413},
      {"a comment the count sees", R"({"option":"ZukUl_PepList",/* note */"vercode":"1","data":[]})", 400},
      {"a key given twice", R"({"option":"ZukUl_PepList","option":"ZukUl_PepList","vercode":"1","data":[]})",
       400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send(srv, "127.0.1.30", "POST", "/uploaddata?sid=" + sid, c.body), c.status);
  }
  const auto kept =
      Fetch(srv, "/downloaddata?sid=" + sid, R"({"option":"ZukDl_PepList","vercode":"1"})", "POST");
  EXPECT_EQ(kept.body.find(Guid(1)), std::string::npos) << "nothing was stored";
  EXPECT_EQ(Fetch(srv, "/uploaddata?sid=" + sid, UploadBody("ZukUl_PepList", "[]"), "POST").status, 200)
      << "the program's own upload";
}

// A compressed body is refused before anything inflates it: a small one would otherwise cost what it
// inflates to before any route or sign-in check ran.
TEST(HostileClients, ACompressedBodyIsRefusedBeforeItIsInflated) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  const std::string sid = NewSession(srv, "李娜");
  ASSERT_FALSE(sid.empty());
  const std::string zeros = *platform::http::GzipCompress(std::string(8u << 20, '\0'));  // 8 KB on the wire
  struct Case {
    const char* name;
    std::string path;
    std::string body;
  };
  const Case cases[] = {
      {"a people list", "/uploaddata?sid=" + sid,
       *platform::http::GzipCompress(UploadBody("ZukUl_PepList", R"([{"dGuid":")" + Guid(7) + R"("}])"))},
      {"zeros without a session", "/uploaddata?sid=none", zeros},
      {"zeros to the login", "/login", zeros},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string answer =
        Exchange(srv, "127.0.1.40", "POST", c.path, c.body, "application/json", "Content-Encoding: gzip\r\n");
    EXPECT_EQ(StatusOf(answer), 415) << answer.substr(0, 200);
  }
  const auto kept =
      Fetch(srv, "/downloaddata?sid=" + sid, R"({"option":"ZukDl_PepList","vercode":"1"})", "POST");
  EXPECT_EQ(kept.body.find(Guid(7)), std::string::npos) << "nothing was stored";
}

TEST(HostileClients, StrangersGuessingCannotLockTheOwnerOut) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  ASSERT_TRUE(srv.RegisterUser("王芳", "正确密码1"));
  // Ten wrong guesses from a stranger's address, as fast as it can send them.
  for (int i = 0; i < 10; ++i) {
    const int status = Send(srv, "127.0.1.9", "POST", "/login", LoginBody("王芳", "guess"));
    ASSERT_TRUE(status == 401 || status == 429) << status;
  }
  EXPECT_EQ(Send(srv, "127.0.1.9", "POST", "/login", LoginBody("王芳", "正确密码1")), 429)
      << "the stranger's address stays held back";
  // The owner, at home, gets in at once.
  EXPECT_EQ(Fetch(srv, "/login", LoginBody("王芳", "正确密码1"), "POST").status, 200);
}

TEST(HostileClients, GuessesFromAThousandAddressesGetABoundedFew) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  ASSERT_TRUE(srv.RegisterUser("王芳", "正确密码1"));
  // The owner has signed in from home before.
  ASSERT_EQ(Fetch(srv, "/login", LoginBody("王芳", "正确密码1"), "POST").status, 200);

  // One guess from each of a thousand addresses, four at a time.
  constexpr int kAddresses = 1000, kThreads = 4;
  std::atomic<int> checked{0}, refused{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> guessers;
  for (int t = 0; t < kThreads; ++t)
    guessers.emplace_back([&, t] {
      for (int i = t; i < kAddresses; i += kThreads) {
        const std::string source = "127.3." + std::to_string(i / 250) + "." + std::to_string(1 + i % 250);
        const int status = Send(srv, source, "POST", "/login", LoginBody("王芳", "guess"));
        (status == 429 ? refused : checked) += 1;
      }
    });
  for (auto& guesser : guessers) guesser.join();
  const auto elapsedMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The free failures, then one new address for each turn that came round while they guessed.
  const int64_t bound =
      server::LoginThrottle::kNewAddressAfter + 1 + elapsedMs / server::LoginThrottle::kNewAddressEveryMs + 1;
  EXPECT_LE(checked.load(), bound) << checked.load() << " guesses checked in " << elapsedMs << " ms";
  EXPECT_EQ(checked.load() + refused.load(), kAddresses);

  // The owner, at home, still gets in at once.
  EXPECT_EQ(Fetch(srv, "/login", LoginBody("王芳", "正确密码1"), "POST").status, 200);
}

TEST(HostileClients, ParallelGuessesAreCountedBeforeAnyIsChecked) {
  // A slow password hash keeps many guesses in flight at once, with a worker for each (one address
  // keeps no more than half of them busy otherwise, and a guess waiting for one may come after the
  // wait the first ones set).
  platform::listener::ConnectionLimits limits;
  limits.workers = limits.workersPerAddress = 20;
  AccountLoopback srv({}, 200000, limits);
  ASSERT_TRUE(srv.Started());
  // The throttle's clock stands still, so the wait the fourth guess sets lasts however long a busy
  // machine takes to bring the others in.
  srv.Platform().Throttle().SetClock([] { return int64_t{1000000}; });
  ASSERT_TRUE(srv.RegisterUser("李雷", "正确密码1"));
  std::atomic<int> checked{0}, refused{0};
  std::vector<std::thread> guessers;
  for (int i = 0; i < 20; ++i)
    guessers.emplace_back([&] {
      const int status = Send(srv, "127.0.1.7", "POST", "/login", LoginBody("李雷", "guess"));
      (status == 401 ? checked : refused) += 1;
    });
  for (auto& guesser : guessers) guesser.join();
  EXPECT_EQ(checked.load(), 4) << "three free guesses and the one that sets the first wait";
  EXPECT_EQ(refused.load(), 16);
}

TEST(HostileClients, RedirectAddressesCarryNoControlCharacters) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  const std::string access = "https%3A%2F%2F127.0.0.1%3A" + std::to_string(srv.Port()) + "%2Fsmaccess";
  struct Case {
    const char* name;
    std::string redirect;
    int status;
  };
  const Case cases[] = {
      {"the access page", access, 200},
      {"a NUL after it", access + "%00.example.com", 400},
      {"an escaped NUL after it", access + "%2500", 400},
      {"a line break", access + "%0D%0ALocation:%20x", 400},
      {"a delete character", access + "%7F", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fetch(srv, "/Oauth2/Authorize?client_id=7310668&response_type=code&redirect_uri=" + c.redirect)
                  .status,
              c.status);
  }
}

TEST(HostileClients, PagesRefuseToBeFramed) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  for (const char* path : {"/zuklogin/regemail", "/smaccess", "/Invitation.aspx"}) {
    SCOPED_TRACE(path);
    const std::string page = Exchange(srv, "127.0.0.1", "GET", path);
    ASSERT_NE(StatusOf(page), 0);
    EXPECT_NE(page.find("\r\nX-Frame-Options: DENY\r\n"), std::string::npos) << page;
    EXPECT_NE(page.find("\r\nContent-Security-Policy: frame-ancestors 'none'\r\n"), std::string::npos);
  }
  EXPECT_EQ(Exchange(srv, "127.0.0.1", "GET", "/QarnAstro/GetVersion.asp").find("X-Frame-Options"),
            std::string::npos)
      << "only pages";
}

TEST(HostileClients, ASecondServerOnATakenPortSaysItIsNotListening) {
  AccountLoopback first;
  ASSERT_TRUE(first.Started());
  qtv::testing::TempDir dir;
  const auto files = qtv::testing::MakeLoopbackCertificate(dir);
  const std::string command = std::string(TOVIN_SERVER_BIN) + " --host 127.0.0.1 --port " +
                              std::to_string(first.Port()) + " --cert " + files.certFile + " --key " +
                              files.keyFile + " --data " + dir.File("data") + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
  const int status = pclose(out);
  EXPECT_EQ(said.find("listening"), std::string::npos) << said;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  struct stat st {};
  EXPECT_NE(::stat(dir.File("data").c_str(), &st), 0) << "it made no data folder or databases";
}

// The data folder and its databases are the owner's only, also in a --data folder that was open to
// others.
TEST(HostileClients, TheServersDataIsTheOwnersOnly) {
  qtv::testing::TempDir dir;
  const auto files = qtv::testing::MakeLoopbackCertificate(dir);
  struct Case {
    const char* name;
    std::string data;
  };
  ASSERT_EQ(::mkdir(dir.File("open").c_str(), 0755), 0);
  ::chmod(dir.File("open").c_str(), 0755);
  const Case cases[] = {{"a folder it makes", dir.File("made/data")},
                        {"a folder open to others", dir.File("open")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::dup2(said[1], STDOUT_FILENO);
      ::close(said[0]);
      ::execl(TOVIN_SERVER_BIN, TOVIN_SERVER_BIN, "--host", "127.0.0.1", "--port", "0", "--cert",
              files.certFile.c_str(), "--key", files.keyFile.c_str(), "--data", c.data.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(said[1]);
    FILE* out = ::fdopen(said[0], "r");
    char line[256] = {};
    const bool listening =
        std::fgets(line, sizeof line, out) && std::string(line).find("listening") != std::string::npos;
    auto mode = [](const std::string& path) {
      struct stat st {};
      return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000u;
    };
    EXPECT_TRUE(listening) << line;
    EXPECT_EQ(mode(c.data), 0700u);
    for (const char* db : {"stats.db", "usage-reports.db", "accounts.db"})
      EXPECT_EQ(mode(c.data + "/" + db), 0600u) << db;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::fclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}
