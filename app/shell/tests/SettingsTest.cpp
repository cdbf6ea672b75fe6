// The settings dialog: what it shows from the user's profile, what "确定" writes back (both pages,
// shown or not), what "取消" leaves alone, and the version check's answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "app/shell/SetConfigDlg.h"
#include "app/shell/SetConfigPages.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/ProgramFolder.h"
#include "cmake/TestPaths.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Message.h"
#include "server/testing/AccountLoopback.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/testing/DropListWalker.h"

namespace {

using shelltest::ProgramFolder;

// Reads the check through the platform message layer; any state other than BST_CHECKED counts as
// unchecked.
bool Checked(QWidget* radio) {
  return platform::SendMessage(radio, platform::BM_GETCHECK) == platform::BST_CHECKED;
}

// Returns -1 when the context has no profile manager, so a missing manager fails the comparisons
// instead of crashing.
int Item(ProgramFolder& program, int item) {
  IUserProfileMgr* profile = nullptr;
  int value = -1;
  if (program.Context().GetUserProfileMgr(&profile) && profile) profile->GetInt(item, value);
  return value;
}

// ASSERT in a void helper only ends this helper; the calling test goes on.
void SetItem(ProgramFolder& program, int item, int value) {
  IUserProfileMgr* profile = nullptr;
  ASSERT_TRUE(program.Context().GetUserProfileMgr(&profile) && profile);
  ASSERT_TRUE(profile->SetInt(item, value));
}

// A click of the mouse (a radio button takes its check on the release).
void MouseClick(QWidget* w) {
  // The widget's centre is given in both local and global coordinates.
  const QPointF at = QRectF(w->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // The buttons argument is NoButton on the release because no button is held once it is let go.
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

// Runs the dialog; `act` runs once it is up and ends it.
int RunDialog(CSetConfigDlg& dialog, std::function<void()> act) {
  // A zero timer fires only once DoModal's event loop runs, so act sees the dialog shown; if act
  // does not end the dialog, DoModal never returns.
  QTimer::singleShot(0, &dialog, std::move(act));
  return dialog.DoModal();
}

}  // namespace

TEST(Settings, OkSavesBothPagesAndCancelNothing) {
  // No modules and no config.ini are given, so the profile starts from its defaults.
  ProgramFolder program({});
  CSetConfigDlg dialog;
  const int answer = RunDialog(dialog, [&] {
    CUserSetDlg* user = dialog.UserPage();
    // The profile's defaults: no autostart, the day begins at 00:00, both update switches on.
    EXPECT_EQ(user->AutoRunBox()->GetCheck(), 0);
    EXPECT_FALSE(Checked(user->Rigan23()));
    EXPECT_TRUE(Checked(user->Rigan00()));
    EXPECT_EQ(user->DefaultPage()->GetCurSel(), 0);
    // The list's third entry is there even though the list itself stays hidden.
    EXPECT_EQ(user->DefaultPage()->GetLBText(2), QStringLiteral("Ordelin"));
    EXPECT_FALSE(user->DefaultPage()->isVisible());
    EXPECT_EQ(dialog.UpdatePage()->AutoUpdateBox()->GetCheck(), 1);
    EXPECT_EQ(dialog.UpdatePage()->RemindBox()->GetCheck(), 1);
    EXPECT_TRUE(user->isVisible());
    EXPECT_FALSE(dialog.UpdatePage()->isVisible());
    EXPECT_EQ(user->geometry(), CSetConfigDlg::kPageRect);
    // The button of the page being shown is disabled.
    EXPECT_FALSE(dialog.Button(CSetConfigDlg::kUserPageId)->isEnabled());
    // Saves a picture of the dialog beside the runtime folder; no assertion reads it.
    dialog.grab().save(QTV_RUNTIME_DIR "/../settings-user.png");

    user->AutoRunBox()->click();
    MouseClick(user->Rigan23());
    // Choosing 23 clears 00, because the two radios exclude each other.
    EXPECT_TRUE(Checked(user->Rigan23()));
    EXPECT_FALSE(Checked(user->Rigan00()));
    dialog.Button(CSetConfigDlg::kUpdatePageId)->click();
    EXPECT_TRUE(dialog.UpdatePage()->isVisible());
    EXPECT_FALSE(user->isVisible());
    dialog.grab().save(QTV_RUNTIME_DIR "/../settings-update.png");
    dialog.UpdatePage()->AutoUpdateBox()->click();
    // OK writes both pages, including the user page, which is hidden by now.
    dialog.Button(CSetConfigDlg::kOkId)->click();
  });
  EXPECT_EQ(answer, platform::IDCANCEL) << "the answer does not tell whether anything was saved";
  EXPECT_EQ(Item(program, kProfileAutoRun), 1);
  // The 23 radio stores 101 as the day's beginning.
  EXPECT_EQ(Item(program, kProfileRiganBegin), 101);
  EXPECT_EQ(Item(program, kProfileAutoUpdate), 0);
  EXPECT_EQ(Item(program, kProfileUpdateRemind), 1);
  // The hidden start-page list still writes its selection. Index 0 is stored as 201, and no
  // selection as 200 in a later test, so the value is 201 plus the index.
  EXPECT_EQ(Item(program, kProfileDefaultPage), 201);
  EXPECT_TRUE(AutoStart().IsSet()) << "the profile mirrors the switch into the session's autostart";

  // This second dialog works over the same profile; its Cancel must leave autostart at 1 even
  // though its box was clicked.
  CSetConfigDlg cancelled;
  RunDialog(cancelled, [&] {
    cancelled.UserPage()->AutoRunBox()->click();
    cancelled.Button(CSetConfigDlg::kCancelId)->click();
  });
  EXPECT_EQ(Item(program, kProfileAutoRun), 1);
}

TEST(Settings, AStartWithTheSessionThatCannotBeSetIsToldAndNotKept) {
  ProgramFolder program({});
  platform::MakeDirs(std::string(std::getenv("XDG_CONFIG_HOME")));
  // A plain file named autostart sits where the autostart folder belongs, so writing the entry
  // fails.
  std::ofstream(std::string(std::getenv("XDG_CONFIG_HOME")) + "/autostart") << "a file, not a folder";
  // Every message box is answered OK, and its text is recorded in asked.
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  CSetConfigDlg dialog;
  RunDialog(dialog, [&] {
    dialog.UserPage()->AutoRunBox()->click();
    dialog.Button(CSetConfigDlg::kOkId)->click();
  });
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, CUserSetDlg::kAutoRunFailed);
  // The profile keeps 0, because the session start could not be set.
  EXPECT_EQ(Item(program, kProfileAutoRun), 0);
}

TEST(Settings, StoredValuesOutsideTheChoicesAreKeptOrMarkedAsNone) {
  ProgramFolder program({});
  // 105 matches neither radio, 250 matches no entry of the start-page list, and 302 matches the
  // second list's second entry.
  SetItem(program, kProfileRiganBegin, 105);
  SetItem(program, kProfileDefaultPage, 250);
  SetItem(program, kProfileDivDefaultPage, 302);
  CSetConfigDlg dialog;
  RunDialog(dialog, [&] {
    EXPECT_FALSE(Checked(dialog.UserPage()->Rigan23()));
    EXPECT_FALSE(Checked(dialog.UserPage()->Rigan00()));
    // No entry maps to 250, so nothing is selected.
    EXPECT_EQ(dialog.UserPage()->DefaultPage()->GetCurSel(), -1);
    EXPECT_EQ(dialog.UserPage()->DivDefaultPage()->GetCurSel(), 1);
    dialog.Button(CSetConfigDlg::kOkId)->click();
  });
  EXPECT_EQ(Item(program, kProfileRiganBegin), 105) << "neither radio writes";
  // No selection is written as 200, which replaces the stored 250.
  EXPECT_EQ(Item(program, kProfileDefaultPage), 200) << "no selection";
  // 302 reads back unchanged through its matching entry.
  EXPECT_EQ(Item(program, kProfileDivDefaultPage), 302);
}

// Both start-page lists are hidden in this build, so neither page offers a drop list to open; one
// shown later is walked as every window's are.
TEST(Settings, NeitherPageOffersADropList) {
  ProgramFolder program({});
  CSetConfigDlg dialog;
  RunDialog(dialog, [&] {
    EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&dialog, 0));
    dialog.Button(CSetConfigDlg::kUpdatePageId)->click();
    EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&dialog, 0));
    dialog.Button(CSetConfigDlg::kCancelId)->click();
  });
}

TEST(Settings, TheVersionCheckTellsTheGuestToLogIn) {
  server::testing::AccountLoopback loopback;  // it publishes a version
  ASSERT_TRUE(loopback.Started());
  // The loopback's config.ini points the program at it, so the version check reaches a server that
  // publishes a version.
  ProgramFolder program({}, loopback.ConfigIni());
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  CSetConfigDlg dialog;
  RunDialog(dialog, [&] {
    dialog.Button(CSetConfigDlg::kUpdatePageId)->click();
    dialog.UpdatePage()->CheckUpdateButton()->click();
    dialog.Button(CSetConfigDlg::kCancelId)->click();
  });
  ASSERT_EQ(boxes.asked.size(), 1u);
  // Only one box is asked: the guest is told to log in before updating.
  EXPECT_EQ(boxes.asked[0].text, "请登录再更新");
}
