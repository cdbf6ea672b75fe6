// The not-logged-in tip: its look, its box tied to the profile, its registration link and its drag.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>

#include "account/gui/UnLoginTipDlg.h"
#include "account/gui/tests/AccountGuiTestApp.h"
#include "dialogs/tests/DialogTestApp.h"
#include "interfaces/shell/IUserProfileMgr.h"
#include "platform/gui/testing/OpenedUrls.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/SkinButton.h"
#include "testing/TempDir.h"

// Checks the not-logged-in tip against a program folder whose config.ini names the platform: its
// size and picture, the no-tip box switching the profile's reminder item between 0 and 1, the
// registration link opening the platform's register page while the tip stays open, and dragging
// that starts only on the background.
TEST(UnLoginTip, TheBoxTurnsTheTipOffAndOnAndTheLinkOpensTheRegistrationPage) {
  AccountGuiApp();
  qtv::testing::TempDir folder;
  std::ofstream(folder.Path() + "/config.ini") << "[ZukClient]\nserver=127.0.0.1\nport=18443\nurl=/\n"
                                                  "[Account]\nplatform=https://passport.example.cn\n";
  GuiHost().UseProgramFolder(folder.Path());
  // Emptied so that the reminder item holds only what the box writes below.
  GuiHost().profile.items.clear();

  CUnLoginTipDlg tip;
  tip.show();
  EXPECT_EQ(tip.size(), QSize(500, 280));
  ASSERT_NE(tip.Picture(), nullptr);
  SaveToBuild(Render(tip), QStringLiteral("unlogin-tip.png"));

  tip.NoTipBox()->click();
  EXPECT_EQ(GuiHost().profile.items[kProfileRemindUnlogin], 0) << "checked: no tip next time";
  tip.NoTipBox()->click();
  EXPECT_EQ(GuiHost().profile.items[kProfileRemindUnlogin], 1);

  platform::testing::OpenedUrls opened;
  tip.RegisterLink()->click();
  ASSERT_EQ(opened.urls.size(), 1u);
  // The platform value from the [Account] section of config.ini with the register page's path
  // appended.
  EXPECT_EQ(opened.urls[0].toString(), QStringLiteral("https://passport.example.cn/VhUser_Register.aspx"));
  EXPECT_TRUE(tip.isVisible()) << "the tip stays open";

  // A press on the background drags the window; a press on a control does not.
  const QPoint before = tip.pos();
  QTest::mousePress(tip.windowHandle(), Qt::LeftButton, {}, QPoint(400, 240));
  QTest::mouseMove(tip.windowHandle(), QPoint(420, 250));
  // The window moves by the pointer's offset from the press: (420,250) minus (400,240) is (20,10).
  EXPECT_EQ(tip.pos(), before + QPoint(20, 10));
  QTest::mouseRelease(tip.windowHandle(), Qt::LeftButton, {}, QPoint(400, 240));
  QTest::mousePress(tip.windowHandle(), Qt::LeftButton, {}, tip.NoTipBox()->geometry().center());
  QTest::mouseMove(tip.windowHandle(), tip.NoTipBox()->geometry().center() + QPoint(20, 10));
  QTest::mouseRelease(tip.windowHandle(), Qt::LeftButton, {}, tip.NoTipBox()->geometry().center());
  // Still the offset of the first drag: the press that began on the box moved nothing.
  EXPECT_EQ(tip.pos(), before + QPoint(20, 10));
}
