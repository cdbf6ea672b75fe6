#pragma once
// What the stand-in server's load benchmarks share: the server with the services the program's
// requests reach, started in this process on 127.0.0.1, and the requests themselves, sent raw from a
// chosen loopback address, with how they fared against the answer an idle server gives.
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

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

// One request from `source`; its status, 0 when no answer came within `timeoutMs`.
inline int AskRequest(int port, const std::string& source, const std::string& request,
                      int timeoutMs = 10000) {
  RawTlsClient client;
  if (!client.Connect(source, port) || !client.Handshake()) return 0;
  if (!client.Send(request)) return 0;
  return StatusOf(client.ReadAnswer(timeoutMs));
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
