// The report on the real web view: saved as a whole UTF-8 document that a browser shows with the
// same text, printed into a PDF, and both failures told to the user.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdlib>
#include <functional>

#include "modules/nametest/gui/NtPlugInWnd.h"
#include "modules/nametest/gui/NtResult.h"
#include "modules/nametest/gui/NtToolBar.h"
#include "modules/nametest/tests/GuiTestSupport.h"
#include "platform/core/FileText.h"
#include "platform/gui/Translations.h"
#include "platform/gui/testing/FileDialogRows.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"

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

// A name tested again in the page opens its report at the section whose button was pressed last.
TEST_F(ReportViewTest, ANameTestedAgainOpensAtTheSectionMarked) {
  QTest::mouseClick(page.ToolBar()->SectionButton(1), Qt::LeftButton);
  PEP_NAME name;
  name.sFamilyName = "张";
  name.sSecondName = "明远";
  page.ShowName(name);
  EXPECT_FALSE(page.ToolBar()->SectionButton(1)->isEnabled());
  const QString atTop = WaitForText(
      view->page(),
      QStringLiteral("Math.abs(document.getElementById('三才数理').getBoundingClientRect().top) < 1 &&"
                     " document.getElementById('xmname').textContent == '张明远' ? 'yes' : ''"));
  EXPECT_EQ(atTop, QStringLiteral("yes")) << "张明远's report, 三才数理 at its top";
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

// The family saves the report and leaves the page before the report's text has come back for the
// file: the page keeps its report until then, the file is written, and no failure is told.
TEST_F(ReportViewTest, ASaveUnderWayWhenThePageIsLeftStillSaves) {
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  bool done = false, ok = false;
  page.Result()->SaveTo(dir.File("姓名报告"), [&](bool written) { done = true, ok = written; });
  page.hide();
  ASSERT_TRUE(Await(done));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(boxes.asked.empty()) << boxes.asked.at(0).text;
  const auto saved = platform::ReadFileText(dir.File("姓名报告.html"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("张明轩"), std::string::npos);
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

// The save and print dialogs as a family on a Chinese desktop meets them: in Chinese, the save dialog
// in their own folder (a fresh home without a documents folder here) with the tested name proposed.
// CTest runs these again on an X display (nametest_dialogs_on_x), where the pictures are the screen's.
class ReportDialogs : public ReportViewTest {
protected:
  void SetUp() override {
    ReportViewTest::SetUp();
    if (HasFatalFailure()) return;
    home = getenv("HOME") ? getenv("HOME") : "";
    config = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
    setenv("HOME", freshHome.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", freshHome.File(".config").c_str(), 1);
    ASSERT_TRUE(platform::InstallQtTranslations(QLocale(QStringLiteral("zh_CN"))));
  }
  void TearDown() override {
    platform::InstallQtTranslations(QLocale::c());
    home.empty() ? unsetenv("HOME") : setenv("HOME", home.c_str(), 1);
    config.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  }

  // Runs a command of the report's menu; `look` sees the dialog it opens, which is then cancelled.
  template <typename Dialog>
  void OnDialogOf(unsigned command, const std::function<void(Dialog&)>& look) {
    bool seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (seen || !dialog) return;
      seen = true;
      watch.stop();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
      look(*dialog);
      dialog->reject();
    });
    watch.start(50);
    page.Result()->RunCommand(command);
    EXPECT_TRUE(seen);
  }
  // The dialog as the screen shows it (offscreen: drawn), written to the build folder.
  static void Picture(QDialog& dialog, const std::string& name) { SaveToBuild(AsOnScreen(dialog), name); }
  // The texts of a dialog's labels and of its drop lists' entries.
  static QStringList Texts(QDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QComboBox* box : dialog.findChildren<QComboBox*>())
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }

  qtv::testing::TempDir freshHome;
  std::string home, config;
};

TEST_F(ReportDialogs, TheSaveDialogOpensInTheHomeFolderWithTheTestedNameInChinese) {
  // A report saved before, listed as the program's locale writes its date and kind.
  const QString earlier = QStringLiteral("李四 姓名测试.html");
  ASSERT_TRUE(platform::WriteFileAtomically(freshHome.File(earlier.toStdString()), "<html></html>"));
  const QFileInfo earlierFile(QString::fromStdString(freshHome.File(earlier.toStdString())));
  OnDialogOf<QFileDialog>(CNtResult::kSave, [&](QFileDialog& dialog) {
    QStringList row;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (row = platform::testing::FileListRow(dialog, earlier)).size() >= 4; }));
    if (row.size() >= 4) {
      EXPECT_EQ(row[3],
                QLocale(QStringLiteral("zh_CN")).toString(earlierFile.lastModified(), QLocale::ShortFormat))
          << "date";
      if (platform::testing::MimeDatabaseNamesInChinese("text/html")) {
        EXPECT_EQ(row[2].toStdString(), "HTML 文档");
      }
    }
    Picture(dialog, "nametest_save_dialog.png");
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), freshHome.Path())
        << "no documents folder: the home folder, never the program's";
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName().toStdString(), "张明轩 姓名测试.html");
    const QStringList texts = Texts(dialog);
    EXPECT_TRUE(texts.contains(QStringLiteral("查找范围："))) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Look in:")));
  });
}

TEST_F(ReportDialogs, ThePrintDialogOffersAPdfFileInChinese) {
  OnDialogOf<QPrintDialog>(CNtResult::kPrint, [&](QPrintDialog& dialog) {
    Picture(dialog, "nametest_print_dialog.png");
    const QStringList texts = Texts(dialog);
    EXPECT_TRUE(texts.contains(QStringLiteral("打印到文件(PDF)"))) << texts.join('|').toStdString();
  });
}

}  // namespace
