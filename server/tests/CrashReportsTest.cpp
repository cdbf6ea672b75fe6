#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/FileText.h"
#include "platform/http/HttpClient.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "server/CrashReports.h"
#include "server/testing/LoopbackServer.h"

namespace {

// The endpoint keeps what carries a log and refuses the rest without keeping anything.
TEST(CrashReports, RefusesReportsWithoutALogOrTooLarge) {
  qtv::testing::TempDir dir;
  std::string caFile, base;
  auto reports = std::make_unique<server::CrashReports>(dir.File("reports"));
  server::CrashReports* kept = reports.get();
  auto server = server::testing::StartTestServer(dir, std::move(reports), caFile, base);
  ASSERT_TRUE(server);
  platform::http::ClientOptions options;
  options.caFile = caFile;
  platform::http::Client client(options);
  auto post = [&](const std::string& part, const std::string& content) {
    platform::http::Request request;
    request.method = "POST";
    request.url = base + server::CrashReports::kPath;
    request.headers = {{"Content-Type", "multipart/form-data; boundary=XyZ"}};
    request.body = "--XyZ\r\nContent-Disposition: form-data; name=\"" + part + "\"; filename=\"f\"\r\n\r\n" +
                   content + "\r\n--XyZ--\r\n";
    return client.Send(request).status;
  };
  EXPECT_EQ(post("dump", "QTVDUMP 1"), 400);
  EXPECT_EQ(post("log", std::string(server::CrashReports::kMaxReportBytes + 1, 'x')), 413);
  EXPECT_EQ(kept->Count(), 0u);
  EXPECT_EQ(post("log", "QarnTovin caused an Access Violation"), 200);
  EXPECT_EQ(kept->Count(), 1u);
}

}  // namespace

// Anyone may send a report: the folder keeps the newest within its total, and each address is held
// to its rate, while the others are still heard.
TEST(CrashReports, KeepTheNewestWithinTheTotalAndHoldEachAddressToItsRate) {
  qtv::testing::TempDir dir;
  std::string caFile, base;
  const server::CrashReportLimits limits{.totalBytes = 1u << 20, .burst = 3, .perHour = 1};
  auto reports = std::make_unique<server::CrashReports>(dir.File("reports"), limits);
  server::CrashReports* kept = reports.get();
  auto server = server::testing::StartTestServer(dir, std::move(reports), caFile, base);
  ASSERT_TRUE(server);
  auto post = [&](const std::string& source, const std::string& log) {
    platform::listener::testing::RawTlsClient client;
    if (!client.Connect(source, server->Port()) || !client.Handshake()) return std::string();
    const std::string body = "--XyZ\r\nContent-Disposition: form-data; name=\"log\"; filename=\"f\"\r\n\r\n" +
                             log + "\r\n--XyZ--\r\n";
    client.Send(
        std::string("POST ") + server::CrashReports::kPath +
        " HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=XyZ\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body);
    return client.ReadAnswer(10000);
  };
  using platform::listener::testing::StatusOf;

  // Twelve reports of 300 KB from four addresses: every one is taken, the folder stays within its
  // total, and what it holds is the newest.
  for (int i = 0; i < 12; ++i)
    ASSERT_EQ(StatusOf(post("127.0.1." + std::to_string(1 + i % 4),
                            "report " + std::to_string(i) + "\n" + std::string(300 * 1024, 'x'))),
              200)
        << i;
  EXPECT_LE(kept->StoredBytes(), limits.totalBytes);
  std::string newest;
  for (const auto& entry : std::filesystem::directory_iterator(dir.File("reports")))
    newest += platform::ReadFileText(entry.path().string()).value_or("").substr(0, 40);
  EXPECT_NE(newest.find("report 11\n"), std::string::npos);
  EXPECT_EQ(newest.find("report 0\n"), std::string::npos);

  // Each of those addresses has used its three; a fifth address is still heard.
  const std::string refused = post("127.0.1.1", "again");
  EXPECT_EQ(StatusOf(refused), 429);
  EXPECT_NE(refused.find("Retry-After: "), std::string::npos);
  EXPECT_EQ(StatusOf(post("127.0.1.5", "first")), 200);

  // After a restart the folder's reports still count.
  server.reset();
  server::CrashReports again(dir.File("reports"), limits);
  EXPECT_GT(again.StoredBytes(), 600u * 1024);
  EXPECT_LE(again.StoredBytes(), limits.totalBytes);
}
