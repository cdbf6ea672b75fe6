// What the updater shows, and what it opens when the family asks for the download page.
#include <gtest/gtest.h>

#include "app/ostrel/UpdateOffer.h"
#include "platform/gui/DialogCodes.h"
#include "platform/gui/testing/OpenedUrls.h"
#include "skinctl/ExMessageBox.h"

namespace {

using platform::testing::OpenedUrls;

TEST(UpdateOffer, OpensTheDownloadPageOrSaysItsAddress) {
  const std::string page = "https://127.0.0.1:18443/QarnAstro/Download.html";
  const ostrel::Notice newer{ostrel::Notice::kNewer, "发现新版本 3.0.1", page};
  const ostrel::Notice silent{ostrel::Notice::kNoAnswer, "无法连接升级服务器，请检查网络后再试。", ""};
  struct Case {
    const char* what;
    const ostrel::Notice& notice;
    OpenedUrls::Desktop desktop;
    int answer;
    int exitCode;
    bool opened;
    const char* thenSaid;  // the box after the notice, up to the address; null: none
  };
  const Case cases[] = {
      {"asked for, opened", newer, OpenedUrls::kOpens, platform::IDYES, 0, true, nullptr},
      {"not asked for", newer, OpenedUrls::kOpens, platform::IDNO, 0, false, nullptr},
      {"asked for, no browser", newer, OpenedUrls::kNothingOpens, platform::IDYES, 0, false,
       "没能打开网页：这台电脑上没有找到可以打开它的浏览器。\n您可以在浏览器中打开这个地址：\n"},
      {"no answer", silent, OpenedUrls::kOpens, platform::IDOK, 1, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenedUrls desktop(c.desktop);
    skinctl::ScopedMessageBoxAnswer boxes(c.answer);
    EXPECT_EQ(ostrel::ShowNotice(c.notice), c.exitCode);
    ASSERT_EQ(boxes.asked.size(), c.thenSaid ? 2u : 1u);
    EXPECT_EQ(boxes.asked[0].text, c.notice.text);
    EXPECT_EQ(boxes.asked[0].caption, ostrel::kCaption);
    EXPECT_EQ(boxes.asked[0].type, c.notice.kind == ostrel::Notice::kNewer ? platform::MB_YESNO : 0u);
    ASSERT_EQ(desktop.urls.size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(desktop.urls[0].toString().toStdString(), page);
    }
    if (c.thenSaid) {
      EXPECT_EQ(boxes.asked[1].text, c.thenSaid + page);
    }
  }
}

}  // namespace
