// The usage report: what it sends to the collector, and that the counts start again after a send.
#include <gtest/gtest.h>
#include <json/value.h>

#include "app/shell/ReportInterface.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "platform/json/JsonText.h"
#include "server/testing/AccountLoopback.h"
#include "testing/TempDir.h"

TEST(UsageReport, SendsProductUsersAndModuleCountsAndStartsAgain) {
  server::testing::AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  CReportInterface report(loopback.AppPath());
  report.Init(4, "1.12.0", 900000);
  report.AppendUserName("");
  // Counting the same module twice gives count 2, and the sent modules array is ordered by id,
  // with 7 before 1234803097.
  report.AddModuleCount(1234803097);
  report.AddModuleCount(1234803097);
  report.AddModuleCount(7);
  ASSERT_TRUE(report.SendHttpReport());
  // A name is appended before each send, while module counts are emptied by the first send; the
  // second report shows modules "[]" but one user.
  report.AppendUserName("");
  ASSERT_TRUE(report.SendHttpReport());

  // The loopback keeps each report it received as a row of JSON text.
  auto rows = loopback.Reports().Rows();
  ASSERT_EQ(rows.size(), 2u);
  Json::Value first, second;
  ASSERT_TRUE(platform::json::Read(rows[0].text, first));
  ASSERT_TRUE(platform::json::Read(rows[1].text, second));
  EXPECT_EQ(first["product"].asInt(), 4);
  EXPECT_EQ(first["version"].asString(), "1.12.0");
  EXPECT_EQ(first["interval"].asInt(), 900000);
  EXPECT_EQ(platform::json::Write(first["users"]), R"([""])");
  EXPECT_EQ(platform::json::Write(first["modules"]), R"([{"count":1,"id":7},{"count":2,"id":1234803097}])");
  EXPECT_EQ(platform::json::Write(second["modules"]), "[]");
  EXPECT_EQ(second["users"].size(), 1u);
}

TEST(UsageReport, AReportNobodyTakesIsDropped) {
  qtv::testing::TempDir app;
  // The report address is port 1 on localhost, where nothing listens, so the send fails.
  shelltest::WriteText(
      app.File("config.ini"),
      "[ZukClient]\nserver=127.0.0.1\nport=1\nurl=/\n[Account]\nreport=https://127.0.0.1:1\n");
  CReportInterface report(app.Path());
  report.Init(4, "1.12.0", 900000);
  report.AddModuleCount(1);
  EXPECT_FALSE(report.SendHttpReport());
  // The module counts are emptied even though the send failed.
  EXPECT_NE(report.ReportJson().find("\"modules\":[]"), std::string::npos);
  // A program folder that does not exist gives no settings, and its send fails too.
  CReportInterface noSettings(app.File("missing"));
  EXPECT_FALSE(noSettings.SendHttpReport());
}
