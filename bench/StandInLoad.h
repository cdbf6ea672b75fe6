#pragma once
// What the stand-in server's load benchmarks share: the server with the services the program's
// requests reach, started in this process on 127.0.0.1, and the requests themselves, sent raw from a
// chosen loopback address, with how they fared against the answer an idle server gives.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "account/Packet.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "server/AccountOptions.h"
#include "server/AccountPlatform.h"
#include "server/AccountStore.h"
#include "server/CrashReports.h"
#include "server/Portal.h"
#include "server/ServiceApi.h"
#include "server/ShareService.h"
#include "server/StatsCollector.h"
#include "server/testing/LoopbackServer.h"

namespace bench::load {

using platform::listener::testing::RawTlsClient;
using platform::listener::testing::StatusOf;

inline std::string Head(int port, const std::string& method, const std::string& path, const std::string& type,
                        size_t length) {
  return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
         "\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(length) +
         "\r\nConnection: close\r\n\r\n";
}

// One request from `source`; its answer, head and body, or nothing when none came within `timeoutMs`.
inline std::string AnswerTo(int port, const std::string& source, const std::string& request,
                            int timeoutMs = 10000) {
  RawTlsClient client;
  if (!client.Connect(source, port) || !client.Handshake()) return {};
  if (!client.Send(request)) return {};
  return client.ReadAnswer(timeoutMs);
}

// The same, for its status: 0 when no answer came.
inline int AskRequest(int port, const std::string& source, const std::string& request,
                      int timeoutMs = 10000) {
  return StatusOf(AnswerTo(port, source, request, timeoutMs));
}

inline int Ask(int port, const std::string& source, const std::string& method, const std::string& path,
               const std::string& type = "application/json", const std::string& body = {}) {
  return AskRequest(port, source, Head(port, method, path, type, body.size()) + body);
}

inline std::string PacketInit() {
  namespace pk = zukclient::packet;
  pk::InitRequest init;
  init.time = pk::PacketTime();
  init.clientCode = 367;
  init.signature = pk::InitSignature(init.time, init.clientCode, server::AccountOptions{}.packetSecret);
  return pk::BuildInit(init);
}

// The small POSTs the program sends: a packet initialisation, a login (of kOwner, whom StandIn makes
// first), a crash report of a few lines, a statistics batch.
constexpr int kSmallPostKinds = 4;
inline constexpr const char* kOwner = "张伟";
inline constexpr const char* kOwnerPassword = "proof";
inline constexpr const char* kSmallPostNames[kSmallPostKinds] = {"packet init", "/login", "crash report",
                                                                 "statistics batch"};

// The request of one of them, whole.
inline std::string SmallPostRequest(int port, int kind) {
  auto request = [port](const std::string& path, const std::string& type, const std::string& body) {
    return Head(port, "POST", path, type, body.size()) + body;
  };
  switch (kind % kSmallPostKinds) {
    case 0:
      return request("/Packet/Default.ashx", "application/octet-stream", PacketInit());
    case 1:
      return request("/login", "application/json",
                     std::string(R"({"username":")") + kOwner + R"(","password":")" + kOwnerPassword + "\"}");
    case 2:
      return request(server::CrashReports::kPath, "multipart/form-data; boundary=XyZ",
                     "--XyZ\r\nContent-Disposition: form-data; name=\"log\"; filename=\"f\"\r\n\r\n"
                     "QarnTovin stopped at 0x0040\r\n--XyZ--\r\n");
    default:
      return request(std::string(server::StatsCollector::kPathPrefix) + "k1", "application/json",
                     R"({"data":[{"c":3}]})");
  }
}

// The program's GET of the published version, on a connection it closes after.
inline std::string VersionGet() {
  return "GET /QarnAstro/GetVersion.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

inline int SmallPost(int port, const std::string& source, int kind) {
  return AskRequest(port, source, SmallPostRequest(port, kind));
}

// How requests fared against the answer each gets from the server when it is idle: a 503 (the
// server too busy to read a body) or any other status is a refusal, not an answer.
struct Tally {
  int answered = 0, busy = 0, none = 0;
  std::map<int, int> other;  // status: how many

  void Add(int status, int idle) {
    if (status == idle)
      ++answered;
    else if (status == 503)
      ++busy;
    else if (status == 0)
      ++none;
    else
      ++other[status];
  }
  int Tried() const {
    int tried = answered + busy + none;
    for (const auto& [status, count] : other) tried += count;
    return tried;
  }
  std::string Text() const {
    std::string text = std::to_string(answered) + " answered, " + std::to_string(busy) + " refused 503, " +
                       std::to_string(none) + " no answer";
    for (const auto& [status, count] : other)
      text += ", " + std::to_string(count) + " with " + std::to_string(status);
    return text;
  }
};

// Honest clients of the program while a server is under attack: the version (a GET), a packet
// initialisation, the owner's /login and a crash report, each kind asked one request after another
// from fresh addresses of a network (127.61.x.y unless told, x from 1) with a pause of a second, each
// waiting 20 s for its answer, and timed against the program's 3 s time-out. An answer counts when its
// status is the one the idle server gave.
class HonestClients {
public:
  static constexpr int kKinds = 4;
  static constexpr int kProgramTimeoutMs = 3000;
  static constexpr int kWaitMs = 20000;
  static constexpr int kWindowSeconds = 10;

  // Asks each kind once, from 127.60.0.1, while the server is idle. `network`: the first two parts of
  // the addresses asked from ("127.61").
  explicit HonestClients(int port, std::string network = "127.61")
      : port_(port), network_(std::move(network)) {
    for (int kind = 0; kind < kKinds; ++kind) {
      double took = 0;
      idle_[kind] = Timed(kind, "127.60.0.1", &took);
    }
  }

  // Asks until `end`, and no more than `count` times each kind when that is given.
  void Ask(std::chrono::steady_clock::time_point end, int count = 0) {
    begun_ = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int kind = 0; kind < kKinds; ++kind)
      threads.emplace_back([this, kind, end, count] {
        for (int i = 0; std::chrono::steady_clock::now() < end && (count == 0 || i < count); ++i) {
          const int n = nextAddress_++;
          const auto asked = std::chrono::steady_clock::now();
          double took = 0;
          const int status = Timed(
              kind, network_ + "." + std::to_string(1 + n / 250 % 250) + "." + std::to_string(1 + n % 250),
              &took);
          times_[kind].Add(status, idle_[kind], took);
          Note(asked, status == idle_[kind] && took * 1000 <= kProgramTimeoutMs);
          std::this_thread::sleep_for(std::chrono::seconds(1));
        }
      });
    for (auto& thread : threads) thread.join();
  }

  // One line a kind: how many were answered within the program's time-out, within 20 s, how long;
  // with `windows`, a line of how many of all kinds asked in each 10 s were answered within 3 s.
  void Print(bool windows = false) {
    static const char* const kNames[kKinds] = {"GET version", "packet init", "/login", "crash report"};
    for (int kind = 0; kind < kKinds; ++kind)
      std::printf("  %-13s %s\n", kNames[kind], times_[kind].Text().c_str());
    if (!windows) return;
    std::lock_guard lock(windowsMutex_);
    std::string line;
    for (const auto& [asked, within] : windows_)
      line += " " + std::to_string(within) + "/" + std::to_string(asked);
    std::printf("  within 3 s, each %d s:%s\n", kWindowSeconds, line.c_str());
  }

private:
  // How one kind fared: its times, or none when no answer came.
  struct Times {
    std::mutex mutex;
    std::vector<double> seconds;
    int none = 0, other = 0;

    void Add(int status, int idle, double took) {
      std::lock_guard lock(mutex);
      if (status == 0)
        ++none;
      else if (status != idle)
        ++other;
      else
        seconds.push_back(took);
    }
    std::string Text() {
      std::lock_guard lock(mutex);
      std::sort(seconds.begin(), seconds.end());
      const size_t tried = seconds.size() + static_cast<size_t>(none + other);
      const auto within = std::count_if(seconds.begin(), seconds.end(),
                                        [](double s) { return s * 1000 <= kProgramTimeoutMs; });
      char text[200];
      std::snprintf(
          text, sizeof text, "%ld of %zu within 3 s, %zu within 20 s (median %.2f s, slowest %.2f s)%s",
          static_cast<long>(within), tried, seconds.size(),
          seconds.empty() ? 0.0 : seconds[seconds.size() / 2], seconds.empty() ? 0.0 : seconds.back(),
          other ? (", " + std::to_string(other) + " refused").c_str() : "");
      return text;
    }
  };

  // One request of `kind` (the version, or the first three small POSTs), and how long it took.
  int Timed(int kind, const std::string& source, double* took) const {
    const auto start = std::chrono::steady_clock::now();
    const int status =
        AskRequest(port_, source, kind == 0 ? VersionGet() : SmallPostRequest(port_, kind - 1), kWaitMs);
    *took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status;
  }

  // Counts a request asked at `asked` in its window.
  void Note(std::chrono::steady_clock::time_point asked, bool within) {
    const auto window = static_cast<size_t>(
        std::chrono::duration_cast<std::chrono::seconds>(asked - begun_).count() / kWindowSeconds);
    std::lock_guard lock(windowsMutex_);
    if (windows_.size() <= window) windows_.resize(window + 1);
    ++windows_[window].first;
    windows_[window].second += within;
  }

  const int port_;
  const std::string network_;
  int idle_[kKinds] = {};
  Times times_[kKinds];
  std::atomic<int> nextAddress_{0};
  std::chrono::steady_clock::time_point begun_;
  std::mutex windowsMutex_;
  std::vector<std::pair<int, int>> windows_;  // asked, answered within the time-out
};

// A family's people list of about `bytes`, as the program uploads it.
inline std::string PeopleList(size_t bytes) {
  std::string list = R"({"option":"ZukUl_PepList","vercode":"1","param":null,"data":[)";
  for (int i = 0; list.size() + 300 < bytes; ++i) {
    char guid[40];
    std::snprintf(guid, sizeof guid, "00000000-0000-4000-8000-%012X", i + 1);
    list += (i ? "," : "") + std::string(R"({"dGuid":")") + guid + R"(","sPersonName":"张)" +
            std::to_string(i) + R"(","sNote":")" + std::string(bytes / 5000, 'n') + "\"}";
  }
  list += "]}";
  return list;
}

// An account of `source`'s own, "reader<n>" (it needs none but an e-mail address), signed in and
// with a people list of kListUploadBytes: its session id, empty when one of the steps failed.
constexpr size_t kListUploadBytes = 262 * 1024;  // its download form is about 900 KB
inline std::string ListAccount(int port, const std::string& source, int n) {
  const std::string user = "reader" + std::to_string(n), password = "readerpw";
  const std::string form = "username=" + user + "&email=" + user + "%40example.cn&password=" + password;
  AskRequest(
      port, source,
      Head(port, "POST", "/zuklogin/regemail", "application/x-www-form-urlencoded", form.size()) + form);
  const std::string login = R"({"username":")" + user + R"(","password":")" + password + "\"}";
  const std::string answer =
      AnswerTo(port, source, Head(port, "POST", "/login", "application/json", login.size()) + login);
  const size_t at = answer.find("\"sid\":\"");
  if (at == std::string::npos) return {};
  const std::string sid = answer.substr(at + 7, answer.find('"', at + 7) - at - 7);
  return Ask(port, source, "POST", "/uploaddata?sid=" + sid, "application/json",
             PeopleList(kListUploadBytes)) == 200
             ? sid
             : std::string();
}

// The request for session `sid`'s people list, on a connection kept alive after it.
inline std::string ListDownload(int port, const std::string& sid) {
  const std::string body = R"({"option":"ZukDl_PepList"})";
  std::string request =
      Head(port, "POST", "/downloaddata?sid=" + sid, "application/json", body.size()) + body;
  request.erase(request.find("Connection: close\r\n"), 19);
  return request;
}

// The owner of the honest /login, on a server of another process that has not made it.
inline void RegisterOwner(int port) {
  std::string user;
  for (unsigned char c : std::string(kOwner)) {
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", c);
    user += escaped;
  }
  const std::string form = "username=" + user + "&email=owner%40example.cn&password=" + kOwnerPassword;
  AskRequest(
      port, "127.60.0.2",
      Head(port, "POST", "/zuklogin/regemail", "application/x-www-form-urlencoded", form.size()) + form);
}

// An honest client on a slow link uploading `body` to the people list of session `sid`: its head and
// the first piece, then a piece every 1.5 s. How much of the body it sent, and the answer's status
// (0 when none came).
struct UploadResult {
  size_t sent = 0;
  int status = 0;
};
constexpr size_t kSlowPiece = 64 * 1024;
constexpr auto kSlowPieceEvery = std::chrono::milliseconds(1500);
inline UploadResult SlowUpload(int port, const std::string& source, const std::string& sid,
                               const std::string& body) {
  UploadResult result;
  RawTlsClient client;
  if (!client.Connect(source, port) || !client.Handshake()) return result;
  const std::string head = Head(port, "POST", "/uploaddata?sid=" + sid, "application/json", body.size());
  for (size_t at = 0; at < body.size(); at += kSlowPiece) {
    if (at) std::this_thread::sleep_for(kSlowPieceEvery);
    const std::string piece = body.substr(at, kSlowPiece);
    if (!client.Send(at ? piece : head + piece)) return result;
    result.sent += piece.size();
  }
  result.status = StatusOf(client.ReadAnswer(10000));
  return result;
}

// The stand-in server with the account platform, the service API, the portal, the collector, crash
// reports and share, on 127.0.0.1; `owners` get accounts (password kOwnerPassword) and a session each
// (their ids in `sids`).
struct StandIn {
  qtv::testing::TempDir dir;
  std::string caFile;
  std::shared_ptr<server::AccountStore> accounts = std::make_shared<server::AccountStore>(":memory:", 1000);
  std::unique_ptr<server::TovinServer> server;
  std::vector<std::string> sids;

  bool Start(const std::vector<std::string>& owners) {
    server = server::testing::MakeTestServer(dir, caFile);
    server->AddService(std::make_unique<server::StatsCollector>(std::make_shared<server::StatsRowStore>()));
    server->AddService(std::make_unique<server::CrashReports>(dir.File("crash-reports")));
    server->AddService(std::make_unique<server::AccountPlatform>(accounts, server::AccountOptions{}));
    server->AddService(std::make_unique<server::ServiceApi>(accounts, server::AccountOptions{}));
    server->AddService(std::make_unique<server::Portal>(accounts));
    server->AddService(
        std::make_unique<server::ShareService>("app", "secret", [](const std::string&) { return false; }));
    if (!server->Start("127.0.0.1", 0)) return false;
    for (const auto& owner : owners) {
      const std::string proof = zukclient::packet::PasswordProof(kOwnerPassword);
      accounts->CreateUser(owner, "a@example.cn", proof);
      sids.push_back(accounts->NewSession(accounts->CheckPassword(owner, proof).value_or(0)));
    }
    return true;
  }
  int Port() const { return server->Port(); }
};

}  // namespace bench::load
