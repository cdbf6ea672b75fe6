/*
 * Checks CMenuEx and CMenuGroup against menu resources registered in code, either by numeric id or
 * by name. RegisterTrayMenu builds a three-item top level whose first pop-up mixes checked,
 * grayed, separator and nested pop-up items. Several tests load it to inspect item states,
 * heights, widths and the rendered look. Other tests cover the top-level item limit, command
 * tracking through a hook that picks the action, enabling by id, and the button row CMenuGroup
 * builds.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "skinctl/MenuEx.h"
#include "skinctl/MenuGroup.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;
using skinctl::MenuItemResource;

namespace {

constexpr unsigned kTrayMenu = 41001;

void RegisterTrayMenu() {
  skinctl::RegisterMenuResource(
      kTrayMenu, {MenuItemResource::Popup(
                      "托盘", {MenuItemResource::Command("打开主界面", 100),
                               MenuItemResource::Command("开机启动", 101, skinctl::MF_CHECKED),
                               MenuItemResource::Separator(),
                               MenuItemResource::Popup("皮肤", {MenuItemResource::Command("经典", 110)}),
                               MenuItemResource::Command("检查更新", 102, skinctl::MF_GRAYED),
                               MenuItemResource::Command("退出", 103)}),
                  MenuItemResource::Popup("单项", {MenuItemResource::Command("关于", 200)}),
                  MenuItemResource::Command("帮助", 300, skinctl::MF_CHECKED)});
}

// Reads the laid-out height of the action at that position, so the position must be within
// actions().
int HeightOf(CMenuEx& menu, int position) {
  return menu.actionGeometry(menu.actions()[position]).height();
}

}  // namespace

TEST(MenuEx, LoadsResourcesAndMeasuresItems) {
  SkinApp();
  RegisterTrayMenu();
  CMenuEx menu;
  ASSERT_EQ(menu.LoadMenu(kTrayMenu), 1);
  ASSERT_EQ(menu.actions().size(), 3);
  // A top-level command keeps no state; the pop-ups' commands keep theirs.
  EXPECT_FALSE(menu.actions()[2]->isChecked());
  EXPECT_EQ(menu.GetSubMenu(2), nullptr);
  CMenuEx* tray = menu.GetSubMenu(0);
  ASSERT_NE(tray, nullptr);
  ASSERT_EQ(tray->actions().size(), 6);
  EXPECT_TRUE(tray->actions()[1]->isChecked());
  EXPECT_FALSE(tray->actions()[4]->isEnabled());
  EXPECT_NE(tray->GetSubMenu(3), nullptr);  // nested pop-ups are skinned too

  // First and last items 28 high, middle 24, separators 10; the widest text sets the width.
  EXPECT_EQ(HeightOf(*tray, 0), CMenuEx::kEndHeight);
  EXPECT_EQ(HeightOf(*tray, 1), CMenuEx::kMiddleHeight);
  EXPECT_EQ(HeightOf(*tray, 2), CMenuEx::kSeparatorHeight);
  EXPECT_EQ(HeightOf(*tray, 5), CMenuEx::kEndHeight);
  const QFontMetrics fm(tray->font());
  // The width is the text advance plus fixed padding of 35 and 12; item 3 is a pop-up and adds 15
  // more.
  EXPECT_EQ(tray->MeasureItem(tray->actions()[0]).width(), fm.horizontalAdvance("打开主界面") + 35 + 12);
  EXPECT_EQ(tray->MeasureItem(tray->actions()[3]).width(), fm.horizontalAdvance("皮肤") + 35 + 15 + 12);
  // Two ends of 28, a separator of 10 and three middle items of 24 give 138.
  EXPECT_EQ(tray->sizeHint().height(), 28 + 24 + 10 + 24 + 24 + 28);

  // A one-item pop-up is 32 high.
  CMenuEx* single = menu.GetSubMenu(1);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(HeightOf(*single, 0), CMenuEx::kSingleHeight);

  // An id that names no menu gives an empty menu.
  CMenuEx none;
  EXPECT_EQ(none.LoadMenu(999999), 1);
  EXPECT_TRUE(none.actions().isEmpty());
}

TEST(MenuEx, TwentyTopLevelItemsAreRefused) {
  SkinApp();
  // At 19 every item loads; at 20 LoadMenu returns 0 and the menu is left with no actions.
  for (unsigned count : {19u, 20u}) {
    skinctl::MenuResource items;
    for (unsigned i = 0; i < count; ++i) items.push_back(MenuItemResource::Command("项", 500 + i));
    skinctl::RegisterMenuResource(42000 + count, items);
    CMenuEx menu;
    EXPECT_EQ(menu.LoadMenu(42000 + count), count < 20 ? 1 : 0) << count;
    EXPECT_EQ(menu.actions().size(), count < 20 ? static_cast<qsizetype>(count) : 0);
  }
}

TEST(MenuEx, TrackingPostsTheChosenCommand) {
  SkinApp();
  MessageSink window;
  CMenuEx popup;
  popup.AppendMenu(0, 3101, "起名");
  popup.AppendMenu(skinctl::MF_SEPARATOR, 0, nullptr);
  popup.AppendMenu(0, 3102, "测名");
  ASSERT_EQ(popup.actions().size(), 3);
  EXPECT_TRUE(popup.actions()[1]->isSeparator());

  // The hook chooses actions()[2], the 3102 item, in place of a user, and the hook it replaces is
  // kept to be restored at the end.
  auto previous = skinctl::SetPopupMenuHook([](CMenuEx& m) { return m.actions()[2]; });
  // Without TPM_RETURNCMD the call returns 1 and queues a WM_COMMAND, which arrives only once the
  // posted events are delivered.
  EXPECT_EQ(popup.TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, &window), 1);
  EXPECT_EQ(window.Count(WM_COMMAND), 0u);  // posted, not sent
  QCoreApplication::sendPostedEvents(&window);
  ASSERT_EQ(window.Count(WM_COMMAND), 1u);
  EXPECT_EQ(LoWord(window.seen[0].wParam), 3102u);
  EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &window), 3102);

  skinctl::SetPopupMenuHook([](CMenuEx&) { return nullptr; });
  EXPECT_EQ(popup.TrackPopupMenu(0, 10, 10, &window), 0);
  EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &window), 0);
  skinctl::SetPopupMenuHook(previous);

  // EnableMenuItem returns the previous state: 0 while enabled, MF_GRAYED after the graying above,
  // and -1 for an id that no item has.
  EXPECT_EQ(popup.EnableMenuItem(3102, skinctl::MF_GRAYED | skinctl::MF_DISABLED), 0);
  EXPECT_FALSE(popup.actions()[2]->isEnabled());
  EXPECT_EQ(popup.EnableMenuItem(3102, skinctl::MF_ENABLED), static_cast<int>(skinctl::MF_GRAYED));
  EXPECT_EQ(popup.EnableMenuItem(9999, 0), -1);
}

TEST(MenuEx, SelectedCheckedAndGrayedItemsDrawTheirLook) {
  SkinApp();
  RegisterTrayMenu();
  CMenuEx menu;
  menu.LoadMenu(kTrayMenu);
  CMenuEx* tray = menu.GetSubMenu(0);
  tray->resize(tray->sizeHint());
  // Only item 0 is active, so the pixel at y=70 falls in item 3 (rows 62 to 86 by the heights
  // above) and shows no hover bar.
  tray->setActiveAction(tray->actions()[0]);
  const QImage img = Render(*tray);
  const QRect first = tray->actionGeometry(tray->actions()[0]);
  // The hover bar shows under the selected item, the check mark and the grayed icon in the column.
  EXPECT_NE(img.pixelColor(first.center().x(), first.top() + 10), img.pixelColor(first.center().x(), 70));
  auto iconColumn = [&](int i) {
    const QRect r = tray->actionGeometry(tray->actions()[i]);
    return img.copy(r.left() + 2, r.top() + 3, 16, 16);
  };
  EXPECT_NE(iconColumn(1), iconColumn(5));  // the check mark
  EXPECT_NE(iconColumn(4), iconColumn(5));  // the grayed icon
}

TEST(MenuGroup, OneButtonPerTopLevelItem) {
  SkinApp();
  RegisterTrayMenu();
  skinctl::RegisterMenuResource("主菜单", *skinctl::FindMenuResource(kTrayMenu));
  QWidget parent;
  CMenuGroup group;
  group.Create(kTrayMenu, QRect(5, 2, 0, 24), &parent);
  ASSERT_EQ(group.ButtonCount(), 3u);
  // By id: 10 pixels per GBK byte plus 10, side by side.
  EXPECT_EQ(group.Button(0)->geometry(), QRect(5, 2, 4 * 10 + 10, 24));
  EXPECT_EQ(group.Button(1)->x(), 5 + 50);
  EXPECT_EQ(group.Button(0)->text(), "托盘");
  ASSERT_NE(group.GetSubMenu(0), nullptr);
  EXPECT_EQ(group.GetSubMenu(0)->actions().size(), 6);
  EXPECT_EQ(group.GetSubMenu(2), nullptr);

  // By name: 100 pixels each; the buttons of the first Create are replaced.
  group.Create("主菜单", QRect(0, 0, 0, 20), &parent);
  ASSERT_EQ(group.ButtonCount(), 3u);
  EXPECT_EQ(parent.findChildren<CEngPopButton*>().size(), 3);
  // By name each button is 100 wide, so the third sits at x=200; findChildren finding three shows
  // the first Create's buttons are no longer children.
  EXPECT_EQ(group.Button(2)->geometry(), QRect(200, 0, 100, 20));
  group.Create("无此菜单", QRect(0, 0, 0, 20), &parent);
  // A name that has no registered resource leaves the previous three buttons in place.
  EXPECT_EQ(group.ButtonCount(), 3u);
}
