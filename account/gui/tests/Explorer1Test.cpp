// The login dialog's browser: it shows the stand-in platform's https pages (its certificate taken
// only through the program's trust anchor), reports completed navigations and runs scripts apart
// from the page's own.
#include <gtest/gtest.h>

#include "account/gui/Explorer1.h"
#include "account/gui/tests/AccountGuiTestApp.h"
#include "platform/core/FileText.h"
#include "platform/html/testing/WebViewTesting.h"
#include "server/testing/AccountLoopback.h"
#include "testing/TempDir.h"

namespace {

// "shown" when the stand-in's home page came, "none" otherwise.
const QString kGuestShown = QStringLiteral("document.getElementById('guest') ? 'shown' : 'none'");

class Browser : public ::testing::Test {
protected:
  void SetUp() override {
    AccountGuiApp();
    ASSERT_TRUE(loopback.Started());
    view_ = std::make_unique<CExplorer1>();
    view_->resize(400, 300);
    view_->SetNavigateComplete([this](const std::string& url) { seen.push_back(url); });
    view_->SetLoadFailed([this](const std::string& url) { failed.push_back(url); });
  }

  bool LoadAndWait(const std::string& url) {
    view_->Navigate(url);
    return platform::html::webtest::WaitUntil([&] { return view_->IsLoaded() && !seen.empty(); });
  }

  // What the script gives on the page shown; "timed out" when it gave nothing.
  QString Evaluate(const QString& script) {
    return ::Evaluate(*view_, script, 10000).value_or(QStringLiteral("timed out")).toString();
  }

  server::testing::AccountLoopback loopback;
  std::unique_ptr<CExplorer1> view_;  // made once the application exists
  std::vector<std::string> seen;
  std::vector<std::string> failed;
};

}  // namespace

TEST_F(Browser, ShowsPagesOfTheTrustedServerAndRunsScriptsOnThem) {
  view_->SetTrustAnchor(loopback.CaFile());
  const std::string page = loopback.Origin() + "/Default.aspx";
  ASSERT_TRUE(LoadAndWait(page));
  EXPECT_EQ(seen.back(), page);
  EXPECT_EQ(view_->LocationUrl(), page);

  EXPECT_EQ(Evaluate(QStringLiteral("document.getElementById('guest').textContent")),
            QStringLiteral("欢迎访问Zell取名在线。"));

  // A page that comes with an error status (a form saying what was wrong) is a page, not a failure.
  seen.clear();
  ASSERT_TRUE(LoadAndWait(loopback.Origin() + "/Invitation.aspx"));
  EXPECT_EQ(Evaluate(QStringLiteral("document.body.textContent")), QStringLiteral("邀请链接无效或已过期"));
  EXPECT_TRUE(failed.empty()) << failed.front();
}

// The server's certificate made again (the trust anchor's file replaced in place): a view that took
// the old one takes the new one at the next page.
TEST_F(Browser, TakesTheCertificateMadeAgainAtTheSameTrustAnchor) {
  qtv::testing::TempDir dir;
  const std::string anchor = dir.File("anchor.pem");
  ASSERT_TRUE(platform::WriteFileAtomically(anchor, platform::ReadFileText(loopback.CaFile()).value_or("")));
  view_->SetTrustAnchor(anchor);
  ASSERT_TRUE(LoadAndWait(loopback.Origin() + "/Default.aspx"));

  server::testing::AccountLoopback remade;
  ASSERT_TRUE(remade.Started());
  ASSERT_TRUE(platform::WriteFileAtomically(anchor, platform::ReadFileText(remade.CaFile()).value_or("")));
  seen.clear();
  const std::string page = remade.Origin() + "/Default.aspx";
  ASSERT_TRUE(LoadAndWait(page));
  EXPECT_EQ(Evaluate(kGuestShown), QStringLiteral("shown"));
  EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(Browser, RefusesCertificatesOfOtherAnchorsAndAddressesThatAreNotWeb) {
  // No trust anchor: the stand-in's own certificate is unknown to the system, so nothing shows.
  const std::string page = loopback.Origin() + "/Default.aspx";
  ASSERT_TRUE(LoadAndWait(page));
  EXPECT_EQ(Evaluate(kGuestShown), QStringLiteral("none"));
  EXPECT_EQ(failed, std::vector<std::string>{page}) << "the page did not come";

  seen.clear();
  view_->Navigate("file:///etc/passwd");
  view_->Navigate("javascript:alert(1)");
  platform::html::webtest::RunEventsFor(200);
  EXPECT_TRUE(seen.empty());
}
