#include <gtest/gtest.h>

#include "account/tests/FakeServiceClient.h"
#include "app/ostrel/UpdateNotice.h"

namespace {

TEST(UpdateNotice, TellsWhetherANewerVersionIsPublishedAndWhere) {
  account::testing::FakeServiceClient service;
  struct {
    int published;
    ostrel::Notice::Kind kind;
    const char* says;
  } cases[] = {
      {0, ostrel::Notice::kNoAnswer, "无法连接升级服务器"},
      {30000, ostrel::Notice::kUpToDate, "已是最新版本（3.0.0）"},
      {30102, ostrel::Notice::kNewer, "发现新版本 3.1.2"},
  };
  for (const auto& c : cases) {
    service.published = c.published;
    const ostrel::Notice notice = ostrel::CheckForUpdate(service, "https://127.0.0.1:18443");
    EXPECT_EQ(notice.kind, c.kind) << c.published;
    EXPECT_NE(notice.text.find(c.says), std::string::npos) << notice.text;
    if (c.kind == ostrel::Notice::kNewer) {
      EXPECT_EQ(notice.downloadUrl, "https://127.0.0.1:18443/QarnAstro/Download.html");
      EXPECT_NE(notice.text.find(notice.downloadUrl), std::string::npos);
    }
  }
}

}  // namespace
