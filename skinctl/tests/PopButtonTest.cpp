/*
 * Tests the pop-up button CEngPopButton and the drop-down CEngDownButton against a MessageSink
 * owner that records the messages it receives. MakeMenu builds a three-item menu whose action data
 * holds command ids, and Group is a minimal IMenuGroup that always returns one fixed submenu. The
 * tests call OnCommand directly, then check the chosen command, check marks, shown captions, the
 * WM_COMMAND messages sent and where the menu opens.
 */
#include <gtest/gtest.h>

#include "skinctl/PopButton.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {
QMenu* MakeMenu(QWidget* owner) {
  auto* m = new QMenu(owner);
  int id = 500;
  // The ids run 500, 501, 502 in order, so actions()[1] carries 501 and actions()[0] carries 500.
  for (const char* t : {"男孩", "女孩", "不限"}) m->addAction(QString::fromUtf8(t))->setData(id++);
  return m;
}

struct Group : skinctl::IMenuGroup {
  QMenu* sub = nullptr;
  QMenu* GetSubMenu(int) override { return sub; }
};
}  // namespace

// In check-mark mode, choosing 501 twice checks and then unchecks it, and the second choice resets
// chosenCommand to -1. Both choices send WM_COMMAND, with the control id 3001 in the low word of
// wParam and the button in lParam.
TEST(EngPopButton, CheckMarkModeTogglesTheSameCommandAndNotifiesEachTime) {
  SkinApp();
  MessageSink owner;
  auto* b = new CEngPopButton(nullptr, 0, &owner);
  b->Create(QString(), true, QRect(0, 0, 80, 26), &owner, 3001);
  b->IsLog(true);
  EXPECT_FALSE(b->CheckMarks());  // no effect before the menu is there
  b->menu = MakeMenu(&owner);
  // IsLog has to be called again now that the menu exists, because the first call had no effect.
  b->IsLog(true);
  EXPECT_TRUE(b->CheckMarks());
  b->OnCommand(501);
  EXPECT_EQ(b->chosenCommand, 501);
  EXPECT_TRUE(b->menu->actions()[1]->isChecked());
  b->OnCommand(501);
  EXPECT_EQ(b->chosenCommand, -1);
  EXPECT_FALSE(b->menu->actions()[1]->isChecked());
  ASSERT_EQ(owner.Count(WM_COMMAND), 2u);
  EXPECT_EQ(LoWord(owner.seen.back().wParam), 3001u);
  EXPECT_EQ(LParamToWidget(owner.seen.back().lParam), b);
}

// A button that belongs to a group records the command but sends the owner nothing.
TEST(EngPopButton, GroupButtonOnlyRecordsAndMenusOpenWhereTheyShould) {
  SkinApp();
  MessageSink owner;
  Group group;
  auto* b = new CEngPopButton(&group, 2, &owner);
  b->setGeometry(10, 10, 80, 26);
  b->OnCommand(42);
  EXPECT_EQ(b->chosenCommand, 42);
  EXPECT_EQ(owner.Count(WM_COMMAND), 0u);
  // The group's pop-up opens at the bottom edge; an owner's menu without a picture 7 pixels higher.
  EXPECT_EQ(b->MenuPosition(), b->mapToGlobal(QPoint(0, 26)));
  CEngPopButton plain(nullptr, 0, &owner);
  plain.resize(80, 26);
  // No picture by this name exists, so the menu opens 7 pixels above the bottom edge: 26 − 7 = 19.
  plain.SetMenuPic("/controls/SkinButton/无此图.png");
  EXPECT_EQ(plain.MenuPosition(), plain.mapToGlobal(QPoint(0, 19)));
}

// With nothing chosen, the caption is the built-in default. SetSel(1) shows the second item's
// text, and the next OnCommand is recorded but leaves that caption in place just once.
TEST(EngDownButton, SelectionCaptionsAndTheOnceIgnoredCommand) {
  SkinApp();
  MessageSink owner;
  auto* sel = new CEngDownButton(&owner);
  EXPECT_TRUE(sel->NothingChosen());
  EXPECT_EQ(sel->ShownCaption(), "未选中");
  sel->menu = MakeMenu(&owner);
  sel->IsLog(true);
  sel->SetSel(1);
  EXPECT_EQ(sel->ShownCaption(), "女孩");
  sel->OnCommand(502);  // recorded and checked, but the caption SetSel gave stays once
  EXPECT_EQ(sel->chosenCommand, 502);
  EXPECT_EQ(sel->ShownCaption(), "女孩");
  sel->OnCommand(500);
  EXPECT_EQ(sel->ShownCaption(), "男孩");
  sel->SetDefaultText("请选择");
  // SetDefaultText does not replace the caption while an item is chosen; it only shows once the
  // choice is cleared.
  EXPECT_EQ(sel->ShownCaption(), "男孩");
  sel->OnCommand(500);  // the checked item again: back to the default caption
  EXPECT_EQ(sel->chosenCommand, -1);
  EXPECT_EQ(sel->ShownCaption(), "请选择");
  EXPECT_TRUE(sel->NothingChosen());
}
