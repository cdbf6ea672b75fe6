// The report on the real web view: saved as a whole UTF-8 document that a browser shows with the
// same text, printed into a PDF, and both failures told to the user.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "modules/nametest/gui/NtPlugInWnd.h"
#include "modules/nametest/gui/NtResult.h"
#include "modules/nametest/tests/GuiTestSupport.h"
#include "platform/core/FileText.h"
#include "skinctl/ExMessageBox.h"

namespace {

const QString kBodyText = QStringLiteral("document.body ? document.body.innerText : ''");

class ReportViewTest : public WithNameTestApp, public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(page.Create(nullptr, true));
    page.resize(900, 640);
    page.show();
    PEP_NAME name;
    name.sFamilyName = "张";
    name.sSecondName = "明轩";
    page.ShowName(name);
    view = WebViewIn(page.Result());
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(WaitForText(view->page(), ElementTextScript("tgslt")).isEmpty());
  }
  // Waits for a callback's answer.
  static bool Await(bool& done, int timeoutMs = 30000) {
    for (int waited = 0; !done && waited < timeoutMs; waited += 10) QTest::qWait(10);
    return done;
  }

  qtv::testing::TempDir dir;
  TestHost host;
  CNtPlugInWnd page;
  QWebEngineView* view = nullptr;
};

TEST_F(ReportViewTest, TheSavedReportOpensInABrowserWithTheSameText) {
  bool done = false, ok = false;
  page.Result()->SaveTo(dir.File("姓名报告"), [&](bool written) { done = true, ok = written; });
  ASSERT_TRUE(Await(done));
  ASSERT_TRUE(ok);
  const auto saved = platform::ReadFileText(dir.File("姓名报告.html"));
  ASSERT_TRUE(saved.has_value()) << "\".html\" is added to a name without a dot";
  EXPECT_EQ(saved->rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(saved->find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_EQ(QString::fromUtf8(saved->data(), static_cast<int>(saved->size())).toUtf8().toStdString(), *saved)
      << "valid UTF-8";
  EXPECT_NE(saved->find("<title>姓名测试：张明轩</title>"), std::string::npos);
  EXPECT_EQ(saved->find("qrc:"), std::string::npos) << "nothing points into the program";

  const QString shown = RunScript(view->page(), kBodyText).toString();
  QWebEnginePage browser;
  bool loaded = false;
  QObject::connect(&browser, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
  browser.load(QUrl::fromLocalFile(QString::fromStdString(dir.File("姓名报告.html"))));
  ASSERT_TRUE(Await(loaded));
  const QString reopened = RunScript(&browser, kBodyText).toString();
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(reopened, shown);
}

TEST_F(ReportViewTest, SaveAndPrintFailuresAreToldToTheUser) {
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  bool done = false, ok = true;
  page.Result()->SaveTo(dir.File("no/such/folder/report.html"),
                        [&](bool written) { done = true, ok = written; });
  ASSERT_TRUE(Await(done));
  EXPECT_FALSE(ok);
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text.rfind("保存失败", 0), 0u) << boxes.asked[0].text;

  done = false, ok = true;
  page.Result()->PrintToPdf(dir.File("no/such/folder/report.pdf"),
                            [&](bool printed) { done = true, ok = printed; });
  ASSERT_TRUE(Await(done));
  EXPECT_FALSE(ok);
  ASSERT_EQ(boxes.asked.size(), 2u);
  EXPECT_EQ(boxes.asked[1].text.rfind("打印失败", 0), 0u) << boxes.asked[1].text;
}

TEST_F(ReportViewTest, TheReportPrintsIntoAPdf) {
  bool done = false, ok = false;
  const std::string pdf = dir.File("report.pdf");
  page.Result()->PrintToPdf(pdf, [&](bool printed) { done = true, ok = printed; });
  ASSERT_TRUE(Await(done));
  ASSERT_TRUE(ok);
  const auto bytes = platform::ReadFileText(pdf);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->rfind("%PDF", 0), 0u);
}

TEST_F(ReportViewTest, WithoutTheServiceThePageSaysSo) {
  host.api = nullptr;
  PEP_NAME name;
  name.sFamilyName = "李";
  name.sSecondName = "四";
  page.ShowName(name);
  const std::string expected = nametest::ReportPage::ReasonText(nametest::Outcome::kNoService);
  std::string reason;
  for (int waited = 0; reason != expected && waited < 20000; waited += 20) {
    reason = RunScript(view->page(), ElementTextScript("reason")).toString().toStdString();
    QTest::qWait(20);
  }
  EXPECT_EQ(reason, expected);
  QTest::qWait(200);
  SaveToBuild(page.grab().toImage(), "nametest_unavailable.png");
}

}  // namespace
