#include <gtest/gtest.h>

#include "platform/http/HttpClient.h"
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
