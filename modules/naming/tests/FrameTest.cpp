// The module object, the plug-in window and its guide: module information, sections and their
// usage events, work pages over the guide, and the hand-over to the name-test plug-in.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "dialogs/NameTestMessages.h"
#include "modules/naming/frame/TovinGuideDlg.h"
#include "modules/naming/frame/TqPlugIn.h"
#include "modules/naming/frame/TqPlugInWnd.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"

namespace {

// Each test gets a fresh module initialised with host id 31000. Its window is created, sized 1016
// by 640 and shown active. The fake module manager maps "姓名测试" to the fake plug-in so the test
// panel can find it.
class FrameTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    PluginApp();
    host.dbs = &dbs;
    host.modules = &modules;
    modules.modules["姓名测试"] = &augur;
    ASSERT_TRUE(plugin.Init(31000, &host));
    QWidget* out = nullptr;
    ASSERT_TRUE(plugin.CreateModuleWnd(&out));
    wnd = plugin.Window();
    // The window handed out must be the one the module keeps.
    ASSERT_EQ(out, wnd);
    wnd->resize(1016, 640);
    ShowActive(*wnd);
  }
  void TearDown() override { plugin.Destroy(); }

  CTovinGuideDlg& Guide() { return *wnd->Guide(); }
  // Clicks the real index button, so the usage-event path runs as it does for a user.
  void PressIndex(int section) { QTest::mouseClick(Guide().Index().Button(section), Qt::LeftButton); }
  // Types a name into the test panel and presses its button.
  void TestName(const char* surname, const char* given) {
    CTqTestTqInputDlg& panel = Guide().TestPanel();
    panel.SurnameEdit()->setText(QString::fromUtf8(surname));
    panel.GivenEdit()->setText(QString::fromUtf8(given));
    // Calls the handler directly instead of clicking the button.
    panel.OnBtnTest();
  }

  // Members are destroyed in reverse order, so the module goes before the host, the module manager
  // and the fake plug-in it uses.
  ScopedFakePages pages;
  FixtureDbs dbs;
  FakeAugurModule augur;
  FakeModuleMgr modules;
  PluginHost host;
  CTqPlugIn plugin;
  CTqPlugInWnd* wnd = nullptr;
};

TEST_F(FrameTest, ModuleInformationAndOneWindow) {
  CUSTOM_MODULE_INFO info{};
  ASSERT_TRUE(plugin.GetModuleInfo(&info));
  EXPECT_STREQ(info.szModuleName, "Ordelin");
  EXPECT_STREQ(info.szVersion, "1.0.0.1");
  EXPECT_STREQ(info.szNormalImage, "/MainFrm/Ordelin-1.png");
  EXPECT_STREQ(info.szDisableImage, "/MainFrm/Ordelin-4.png");
  // 0x4000001 is the module's kEventOpen value.
  EXPECT_EQ(info.iEventId, 0x4000001);
  EXPECT_EQ(info.iHostId, 31000);
  EXPECT_EQ(info.bButton, 1);
  EXPECT_EQ(info.bWidePage, 1);
  // Creating the window again returns the same window.
  QWidget* again = nullptr;
  ASSERT_TRUE(plugin.CreateModuleWnd(&again));
  EXPECT_EQ(again, wnd);
  EXPECT_EQ(Guide().ShownSection(), 0);
  EXPECT_TRUE(Guide().ChinesePanel().isVisible());
}

TEST_F(FrameTest, IndexButtonsSwitchSectionsAndReportTheirEvents) {
  // Section 0 is shown at start, so its button is disabled.
  EXPECT_FALSE(Guide().Index().Button(0)->isEnabled()) << "the shown section's button is disabled";
  PressIndex(1);
  // Qt moves the focus off the button the press disables onto the next one; with the pointer away
  // that one shows no frame.
  EXPECT_EQ(QApplication::focusWidget(), Guide().Index().Button(2));
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(Guide().Index().Button(s)->IsHover()) << s;
  // Events are cleared so only the press of section 2 is counted. 0x4000004 is the same value as
  // kCmdCompany.
  host.events.clear();
  PressIndex(2);
  EXPECT_EQ(Guide().ShownSection(), 2);
  EXPECT_TRUE(Guide().CompanyPanel().isVisible());
  EXPECT_FALSE(Guide().ChinesePanel().isVisible());
  EXPECT_FALSE(Guide().EnglishPanel().isVisible());
  EXPECT_FALSE(Guide().TestPanel().isVisible());
  EXPECT_FALSE(Guide().Index().Button(2)->isEnabled());
  for (int s : {0, 1, 3}) EXPECT_TRUE(Guide().Index().Button(s)->isEnabled());
  EXPECT_EQ(host.events, std::vector<int>{0x4000004});
  // A press that reaches the shown section's handler anyway does nothing.
  platform::SendMessage(&Guide().Index(), platform::WM_COMMAND, 3402);
  EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(FrameTest, HostCommandsSelectSectionsAndTheSkin) {
  // Both skin commands and an unknown command return false.
  EXPECT_FALSE(plugin.OnCommand(CTqPlugIn::kCmdMirovaSkinOff));
  EXPECT_FALSE(plugin.OnCommand(CTqPlugIn::kCmdMirovaSkinOn));
  EXPECT_FALSE(plugin.OnCommand(12345));
  EXPECT_TRUE(plugin.OnCommand(CTqPlugIn::kCmdNameTest));
  // The guide and its index both report section 3.
  EXPECT_EQ(Guide().ShownSection(), 3);
  EXPECT_EQ(Guide().Index().ShownSection(), 3);
  EXPECT_TRUE(plugin.OnCommand(CTqPlugIn::kCmdEnglish));
  EXPECT_TRUE(Guide().EnglishPanel().isVisible());
  EXPECT_TRUE(host.events.empty()) << "only the index's own buttons report usage";
}

TEST_F(FrameTest, WorkPagesCoverTheGuideUntilClosed) {
  // Lives on the stack and is unparented at the end of the test, after it has become the window's
  // child.
  QWidget page;
  wnd->SetPage(kPageEnglish, &page);
  EXPECT_EQ(wnd->CurrentPage(), kPageEnglish);
  EXPECT_TRUE(page.isVisible());
  EXPECT_EQ(page.geometry(), wnd->rect());
  // While a page covers the window, the guide reports no section and hides its index.
  EXPECT_EQ(Guide().ShownSection(), CTovinGuideDlg::kNoSection);
  EXPECT_FALSE(Guide().Index().isVisible());
  QWidget other;
  // A different window under the number already shown is ignored.
  wnd->SetPage(kPageEnglish, &other);
  EXPECT_EQ(wnd->PageWindow(kPageEnglish), &page) << "the shown page number keeps its window";
  wnd->CloseCurrentPage(kPageEnglish);
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(wnd->CurrentPage(), kPageNone);
  EXPECT_TRUE(Guide().EnglishPanel().isVisible());
  EXPECT_TRUE(Guide().Index().isVisible());
  // With no page shown, closing leaves the English section in place.
  wnd->CloseCurrentPage(kPageCompany);
  EXPECT_EQ(Guide().ShownSection(), 1) << "no page shown: the guide stays as it is";
  // The retest message is answered with 1 even when there is no page to close.
  EXPECT_EQ(platform::SendMessage(wnd, dialogs::WM_NT_RETEST), 1);
  EXPECT_EQ(Guide().ShownSection(), 1);
  page.setParent(nullptr);
}

TEST_F(FrameTest, EscapeAndReturnCloseNothing) {
  for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
    // Each key goes to a panel control and to the window itself.
    QTest::keyClick(Guide().ChinesePanel().Control(2073), static_cast<Qt::Key>(key));
    QTest::keyClick(wnd, static_cast<Qt::Key>(key));
  }
  EXPECT_TRUE(wnd->isVisible());
  EXPECT_TRUE(Guide().ChinesePanel().isVisible());
}

TEST_F(FrameTest, ANameTestOpensThePageOnceAndRetestReturnsToThePanel) {
  PressIndex(3);
  // Answers every message box with OK and records what was asked.
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  // The spaces are trimmed and the parts joined with a hyphen.
  TestName(" 欧阳", "明 ");
  ASSERT_TRUE(boxes.asked.empty());
  ASSERT_EQ(augur.opened.size(), 1u);
  EXPECT_EQ(augur.opened[0].sPersonName, "欧阳-明");
  // Records the third argument that PageFor passes to OpenWindow.
  EXPECT_EQ(augur.keeps[0], 1);
  QWidget* page = augur.pages[0];
  EXPECT_EQ(wnd->CurrentPage(), kPageNameTest);
  EXPECT_EQ(page->parentWidget(), wnd);
  // The name-test page is inset 8 pixels on the left.
  EXPECT_EQ(page->geometry(), wnd->rect().adjusted(8, 0, 0, 0));
  EXPECT_FALSE(Guide().TestPanel().isVisible());

  EXPECT_EQ(platform::SendMessage(wnd, dialogs::WM_NT_RETEST), 1);
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(Guide().TestPanel().isVisible());

  // The same name without spaces hits the cache, so nothing new is opened.
  TestName("欧阳", "明");
  EXPECT_EQ(augur.opened.size(), 1u) << "the same name shows its earlier page";
  EXPECT_TRUE(page->isVisible());
  EXPECT_NE(augur.opened[0].dGuid, GUID{});
}

TEST_F(FrameTest, NameTestFailures) {
  PressIndex(3);
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  // A given name of four characters fails, and focus goes to the given-name edit.
  TestName("王", "一二三四");
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "名字过长，不能超过3个汉字");
  EXPECT_EQ(boxes.asked[0].caption, "提示");
  EXPECT_TRUE(Guide().TestPanel().GivenEdit()->hasFocus());

  // The fake plug-in now refuses to open a page.
  augur.fail = true;
  TestName("王", "明");
  EXPECT_EQ(boxes.asked.back().text, "姓名测试失败");
  EXPECT_EQ(boxes.asked.back().caption, "失败");
  // With no module registered, the lookup fails before any open is tried.
  modules.modules.clear();
  TestName("李", "明");
  EXPECT_EQ(boxes.asked.back().text, "没有加载姓名测试业务插件");
  // No page was ever shown across the three failures.
  EXPECT_EQ(wnd->CurrentPage(), kPageNone);
}

TEST_F(FrameTest, ReturnInTheTestPanelMovesToTheNextField) {
  PressIndex(3);
  CTqTestTqInputDlg& panel = Guide().TestPanel();
  // Focus checks need the window to be active.
  wnd->activateWindow();
  panel.SurnameEdit()->setFocus();
  panel.SurnameEdit()->setText("王");
  QTest::keyClick(panel.SurnameEdit(), Qt::Key_Return);
  EXPECT_TRUE(augur.opened.empty());
  EXPECT_EQ(QApplication::focusWidget(), panel.GivenEdit());
  // Return in the given name moves on to the test button, which shows itself as Tab would show it.
  QTest::keyClick(panel.GivenEdit(), Qt::Key_Return);
  EXPECT_TRUE(augur.opened.empty());
  EXPECT_EQ(QApplication::focusWidget(), panel.TestButton());
  EXPECT_TRUE(panel.TestButton()->IsHover());
}

}  // namespace
