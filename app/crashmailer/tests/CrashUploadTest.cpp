#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/crashmailer/CrashUpload.h"
#include "server/CrashReports.h"
#include "server/testing/LoopbackServer.h"
#include "testing/TempDir.h"

namespace {

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(CrashUpload, TheRecordedReportIsReadCappedAndSent) {
  qtv::testing::TempDir dir;
  std::filesystem::create_directories(dir.File("crash"));
  Write(dir.File("crash/ERRORLOG 20260101 101010.log"), std::string(crashmailer::kMaxLogBytes + 100, 'L'));
  Write(dir.File("crash/CRASH 20260101 101010.dmp"), "QTVDUMP 1\n");
  Write(dir.File("CrashConfig.ini"),
        "[Crash Info]\nCashExe Path=/opt/qarntovin/QarnTovin\nLog File=ERRORLOG 20260101 101010.log\n"
        "Dump File=CRASH 20260101 101010.dmp\n");
  crashmailer::Report report;
  ASSERT_TRUE(crashmailer::ReadReport(dir.File("CrashConfig.ini"), dir.File("crash"), report));
  EXPECT_EQ(report.log.size(), crashmailer::kMaxLogBytes);
  EXPECT_EQ(report.dump, "QTVDUMP 1\n");

  qtv::testing::TempDir serverDir;
  std::string caFile, base;
  auto reports = std::make_unique<server::CrashReports>(serverDir.File("reports"));
  server::CrashReports* kept = reports.get();
  auto server = server::testing::StartTestServer(serverDir, std::move(reports), caFile, base);
  ASSERT_TRUE(server);
  const std::string url = base + crashmailer::kReportPath;
  std::string error;
  EXPECT_TRUE(crashmailer::SendReport(report, url, caFile, &error)) << error;
  EXPECT_EQ(kept->Count(), 1u);
  // Not without the server's own certificate.
  EXPECT_FALSE(crashmailer::SendReport(report, url, "", &error));
}

TEST(CrashUpload, NothingIsSentWithoutARecordedLog) {
  qtv::testing::TempDir dir;
  crashmailer::Report report;
  for (const char* ini :
       {"", "[Crash Info]\nLog File=missing.log\n", "[Crash Info]\nLog File=../../etc/passwd\n"}) {
    Write(dir.File("CrashConfig.ini"), ini);
    EXPECT_FALSE(crashmailer::ReadReport(dir.File("CrashConfig.ini"), dir.Path(), report)) << ini;
  }
}

}  // namespace
