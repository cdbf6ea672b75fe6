// The login dialog's browser: it shows the stand-in platform's https pages (its certificate taken
// only through the program's trust anchor), reports completed navigations and runs scripts apart
// from the page's own.
#include <gtest/gtest.h>

#include <QTest>

#include "account/gui/Explorer1.h"
#include "account/gui/tests/AccountGuiTestApp.h"
#include "server/testing/AccountLoopback.h"

namespace {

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
    return QTest::qWaitFor([&] { return view_->IsLoaded() && !seen.empty(); }, 30000);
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

  QVariant text;
  bool done = false;
  view_->RunScript(QStringLiteral("document.getElementById('guest').textContent"), [&](const QVariant& v) {
    text = v;
    done = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
  EXPECT_EQ(text.toString(), QStringLiteral("欢迎访问Zell取名在线。"));

  // A page that comes with an error status (a form saying what was wrong) is a page, not a failure.
  seen.clear();
  ASSERT_TRUE(LoadAndWait(loopback.Origin() + "/Invitation.aspx"));
  done = false;
  view_->RunScript(QStringLiteral("document.body.textContent"), [&](const QVariant& v) {
    text = v;
    done = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
  EXPECT_EQ(text.toString(), QStringLiteral("邀请链接无效或已过期"));
  EXPECT_TRUE(failed.empty()) << failed.front();
}

TEST_F(Browser, RefusesCertificatesOfOtherAnchorsAndAddressesThatAreNotWeb) {
  // No trust anchor: the stand-in's own certificate is unknown to the system, so nothing shows.
  const std::string page = loopback.Origin() + "/Default.aspx";
  ASSERT_TRUE(LoadAndWait(page));
  bool done = false;
  QVariant text;
  view_->RunScript(QStringLiteral("document.getElementById('guest') ? 'shown' : 'none'"),
                   [&](const QVariant& v) {
                     text = v;
                     done = true;
                   });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
  EXPECT_EQ(text.toString(), QStringLiteral("none"));
  EXPECT_EQ(failed, std::vector<std::string>{page}) << "the page did not come";

  seen.clear();
  view_->Navigate("file:///etc/passwd");
  view_->Navigate("javascript:alert(1)");
  QTest::qWait(200);
  EXPECT_TRUE(seen.empty());
}
