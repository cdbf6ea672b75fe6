#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "skinctl/EditEx.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SplitterCtrl.h"
#include "skinctl/TabCtrlEx.h"
#include "skinctl/TreeCtrlEx.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {

void Press(QWidget* w, QPoint at, QEvent::Type type = QEvent::MouseButtonPress) {
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

QWidget* Page() {
  return new QWidget;
}

// A parent whose answer to every message can be chosen.
class Owner : public MessageSink {
public:
  LRESULT answer = 0;

protected:
  bool event(QEvent* e) override {
    if (auto* m = MessageEvent::From(e)) {
      MessageSink::event(e);
      m->result = answer;
      return true;
    }
    return MessageSink::event(e);
  }
};

// A tree whose owner, three windows up, answers its messages.
struct TreeFixture {
  Owner owner;
  CTreeCtrlEx* tree;
  explicit TreeFixture(int height) {
    auto* middle = new QWidget(&owner);
    auto* frame = new QWidget(middle);
    tree = new CTreeCtrlEx(frame);
    tree->setGeometry(0, 0, 240, height);
    tree->LoadItems();
  }
};

}  // namespace

TEST(TabCtrlEx, VisibleCountAndScrollButtons) {
  SkinApp();
  MessageSink parent;
  CTabCtrlEx tabs;
  tabs.Create(1, QRect(0, 0, 10, 300), &parent, 7000);
  ASSERT_GT(tabs.TabWidth(), 0);
  tabs.resize(180 + 4 * tabs.TabWidth(), 300);
  for (const char* t : {"一", "二", "三", "四", "五", "六"}) tabs.AddPage(Page(), t, "");
  EXPECT_EQ(tabs.VisibleCount(), 4);
  EXPECT_EQ(tabs.FirstVisibleTab(), 2);
  EXPECT_TRUE(tabs.ScrollButton(CTabCtrlEx::kScrollLeftId)->isEnabled());
  EXPECT_FALSE(tabs.ScrollButton(CTabCtrlEx::kScrollRightId)->isEnabled());
  EXPECT_TRUE(tabs.ScrollButton(CTabCtrlEx::kScrollLeftId)->isHidden());  // laid out, never shown
  SendMessage(&tabs, WM_COMMAND, MakeWParam(CTabCtrlEx::kScrollLeftId, 0), 0);
  EXPECT_EQ(tabs.FirstVisibleTab(), 1);
  EXPECT_TRUE(tabs.ScrollButton(CTabCtrlEx::kScrollRightId)->isEnabled());

  // A press posts the tab's place among the visible tabs; the release tells the parent.
  const QPoint second = tabs.GetPageItem(2)->tab.center();
  Press(&tabs, second);
  Press(&tabs, second, QEvent::MouseButtonRelease);
  EXPECT_EQ(tabs.GetActiveIndex(), 2);
  QCoreApplication::sendPostedEvents(&parent);
  ASSERT_EQ(parent.Count(WM_TAB_PRESSED), 1u);
  const auto pressed = std::find_if(parent.seen.begin(), parent.seen.end(),
                                    [](const MessageSink::Seen& s) { return s.message == WM_TAB_PRESSED; });
  EXPECT_EQ(pressed->wParam, 1u);
  const auto released = std::find_if(parent.seen.begin(), parent.seen.end(),
                                     [](const MessageSink::Seen& s) { return s.message == WM_NOTIFY; });
  ASSERT_NE(released, parent.seen.end());
  EXPECT_EQ(released->wParam, 1u);
  EXPECT_EQ(released->hdr.code, 1);
  EXPECT_EQ(released->hdr.idFrom, 7000u);

  // Too narrow for the reserved room: every tab counts as visible.
  tabs.resize(100, 300);
  tabs.UpdateWindow(tabs.GetActiveIndex(), false);  // a hidden window hears of its size when shown
  EXPECT_EQ(tabs.FirstVisibleTab(), 0);
  EXPECT_GE(tabs.VisibleCount(), tabs.GetCurrentCount());
}

TEST(TabCtrlEx, PagesAddedFoundAndRemoved) {
  SkinApp();
  QWidget parent;
  CTabCtrlEx tabs;
  tabs.Create(0, QRect(0, 0, 900, 300), &parent, 1);
  QWidget* first = Page();
  CTabCtrlEx::CPageItem* one = tabs.AddPage(first, "甲", "");
  tabs.AddPage(Page(), "乙", "");
  EXPECT_EQ(tabs.GetActiveIndex(), 1);
  EXPECT_EQ(tabs.AddPage(Page(), "甲", ""), one);  // the existing page is activated, nothing is added
  EXPECT_EQ(tabs.GetCurrentCount(), 2);
  EXPECT_EQ(tabs.GetActiveIndex(), 0);
  EXPECT_TRUE(first->isVisibleTo(&tabs));
  EXPECT_EQ(first->geometry(), tabs.GetClientRect());
  EXPECT_TRUE(tabs.AddPage([](QWidget* p) { return new QWidget(p); }, "丙", ""));
  tabs.AddPage(Page(), "丁", "");
  EXPECT_EQ(tabs.IsHavePage("丙"), 2);
  EXPECT_TRUE(tabs.ModifyPage("戊", "丁"));
  EXPECT_EQ(tabs.IsHavePage("戊"), 3);
  EXPECT_FALSE(tabs.ModifyPage("己", "无"));

  // Removing the active page at index 3 activates index 2.
  EXPECT_EQ(tabs.GetActiveIndex(), 3);
  QWidget* out = first;
  EXPECT_TRUE(tabs.RemovePage(3, &out));
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(tabs.GetActiveIndex(), 2);
  EXPECT_FALSE(tabs.RemovePage(3));

  // Removing page 0 of three activates the new first page.
  tabs.SetActivePage(0);
  EXPECT_TRUE(tabs.RemovePage("甲"));
  EXPECT_EQ(tabs.GetActiveIndex(), 0);
  EXPECT_EQ(tabs.GetActivePage()->title, "乙");
  EXPECT_TRUE(tabs.GetActivePage()->page->isVisibleTo(&tabs));

  // The function button hides the active page.
  QWidget* shown = tabs.GetActivePage()->page;
  tabs.SetActivePage(CTabCtrlEx::kFunctionButton);
  EXPECT_EQ(tabs.GetActivePage(), nullptr);
  EXPECT_FALSE(shown->isVisibleTo(&tabs));
  tabs.RemoveAllPage();
  EXPECT_EQ(tabs.GetActiveIndex(), -1);
}

TEST(TreeCtrlEx, AddDeleteAndModifyGoToTheOwner) {
  SkinApp();
  TreeFixture f(400);
  CTreeCtrlEx* tree = f.tree;
  Owner& owner = f.owner;
  TreeItemData familyData{0, 1}, mumData{0, 11}, dadData{0, 12};
  HTREEITEM family = tree->InsertItem("家人", nullptr, &familyData);
  HTREEITEM mum = tree->InsertItem("妈妈", family, &mumData);
  tree->InsertItem("爸爸", family, &dadData);
  tree->AddBtnGroup(family);
  family->setExpanded(true);
  ASSERT_EQ(family->childCount(), 3);
  HTREEITEM add = family->child(2);
  EXPECT_EQ(add->text(0), "新建");
  EXPECT_EQ(CTreeCtrlEx::GetItemData(add)->kind, TreeItemData::kAddRow);

  // Hovering a child shows its buttons; delete and modify go to the owner with the item's id.
  const QPoint onMum = tree->visualItemRect(mum).center();
  SendMouseMove(tree->viewport(), onMum);
  Render(*tree);
  ASSERT_FALSE(tree->DeleteButtonRect().isEmpty());
  Press(tree->viewport(), tree->DeleteButtonRect().center());
  ASSERT_EQ(owner.Count(WM_TREE_DELETE), 1u);
  EXPECT_EQ(owner.seen.back().wParam, 1u);  // a child: the owner deletes it itself
  EXPECT_EQ(owner.seen.back().lParam, 11);
  QString text;
  EXPECT_EQ(tree->GetCuOptItem(text), mum);
  EXPECT_EQ(text, "妈妈");
  Press(tree->viewport(), tree->ModifyButtonRect().center());
  EXPECT_EQ(owner.seen.back().message, WM_TREE_MODIFY);
  EXPECT_EQ(owner.seen.back().wParam, 1u);

  // A group: the owner's nonzero answer deletes it.
  SendMouseMove(tree->viewport(), tree->visualItemRect(family).center());
  Render(*tree);
  ASSERT_FALSE(tree->DeleteButtonRect().isEmpty());
  owner.answer = 1;
  Press(tree->viewport(), tree->DeleteButtonRect().center());
  EXPECT_EQ(owner.seen.back().message, WM_TREE_DELETE);
  EXPECT_EQ(owner.seen.back().wParam, 0u);
  EXPECT_EQ(owner.seen.back().lParam, 1);
  EXPECT_EQ(tree->topLevelItemCount(), 0);
  EXPECT_EQ(tree->GetCuOptItem(text), nullptr);
}

TEST(TreeCtrlEx, AddRowsTakeTextThroughTheEditor) {
  SkinApp();
  TreeFixture f(300);
  CTreeCtrlEx* tree = f.tree;
  Owner& owner = f.owner;
  TreeItemData groupData{0, 5};
  HTREEITEM group = tree->InsertItem("同学", nullptr, &groupData);
  tree->AddBtnGroup(group);
  group->setExpanded(true);
  HTREEITEM add = group->child(0);
  Press(tree->viewport(), tree->visualItemRect(add).center());
  ASSERT_NE(tree->Editor(), nullptr);
  EXPECT_TRUE(tree->Editor()->isVisibleTo(tree));

  // Nothing typed: the editor goes without a message.
  SendMessage(tree, WM_EDIT_END, 0, 0);
  EXPECT_EQ(owner.Count(WM_TREE_NEW_TEXT), 0u);
  EXPECT_FALSE(tree->Editor()->isVisibleTo(tree));

  // Text and Return: the owner hears of it; answering 0 drops it.
  Press(tree->viewport(), tree->visualItemRect(add).center());
  tree->Editor()->setText("小李");
  QTest::keyClick(tree->Editor(), Qt::Key_Return);
  ASSERT_EQ(owner.Count(WM_TREE_NEW_TEXT), 1u);
  QString text;
  tree->GetStrNewAddItem(text);
  EXPECT_EQ(text, "小李");
  EXPECT_EQ(tree->GetCurEditItem(text), add);
  EXPECT_TRUE(tree->Editor()->text().isEmpty());
  EXPECT_FALSE(tree->Editor()->isVisibleTo(tree));

  // Searching.
  TreeItemData excluded{TreeItemData::kExcluded, 9}, pal{0, 9};
  tree->InsertItem("甲", group, &excluded);
  HTREEITEM second = tree->InsertItem("乙", group, &pal);
  EXPECT_EQ(tree->FindItem(tree->topLevelItem(0), 9, 0), second);  // kind -2 is passed over
  EXPECT_EQ(tree->FindItem(tree->topLevelItem(0), 5, 1), group);
  EXPECT_EQ(tree->FindItem(tree->topLevelItem(0), -1, 0), nullptr);
  EXPECT_EQ(tree->FindItem(tree->topLevelItem(0), QString("乙")), second);
  EXPECT_EQ(tree->FindFirstSunItem(tree->topLevelItem(0)), add);
}

TEST(EditEx, TellsItsParentOfFocusAndReturn) {
  SkinApp();
  MessageSink parent;
  parent.show();
  auto* edit = new CEditEx(&parent);
  edit->show();
  QApplication::setActiveWindow(&parent);
  edit->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(parent.Count(WM_EDIT_BEGIN), 1u);
  QTest::keyClicks(edit, "ab");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(parent.Count(WM_EDIT_END), 1u);
  EXPECT_EQ(edit->text(), "ab");
  edit->clearFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(parent.Count(WM_EDIT_END), 2u);
}

TEST(SplitterCtrl, StaysInsideItsRangeAndReportsEachStep) {
  SkinApp();
  // Records the distance each notice carries.
  struct Parent : QWidget {
    std::vector<int> deltas;
    bool event(QEvent* e) override {
      if (auto* m = MessageEvent::From(e)) {
        const auto* info = reinterpret_cast<const NMSPLITTER*>(m->lParam);
        if (m->message == WM_NOTIFY && info->hdr.code == CSplitterCtrl::kSplitterMoved)
          deltas.push_back(info->delta);
        return true;
      }
      return QWidget::event(e);
    }
  } parent;
  parent.resize(600, 300);
  CSplitterCtrl bar;
  bar.Create(true, QRect(200, 0, 6, 200), &parent, 801);
  EXPECT_EQ(bar.GetStyle(), CSplitterCtrl::kVertical);
  EXPECT_EQ(bar.RangeMinimum(), 203);  // pinned to its own centre until a range is set
  EXPECT_EQ(bar.RangeMaximum(), 203);
  bar.SetRange(100, 300);

  // The pointer goes far left of the range: the bar's centre stops at 100.
  Press(&bar, QPoint(3, 50));
  QMouseEvent drag(QEvent::MouseMove, QPointF(-150, 50), bar.mapToGlobal(QPointF(-150, 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&bar, &drag);
  EXPECT_EQ(bar.x() + bar.width() / 2, 100);
  // A release without a move since reports 0.
  Press(&bar, QPoint(3, 50), QEvent::MouseButtonRelease);
  EXPECT_EQ(parent.deltas, (std::vector<int>{100 - 203, 0}));

  CSplitterCtrl square;
  square.Create(true, QRect(0, 0, 20, 20), &parent, 802);
  EXPECT_EQ(square.GetStyle(), CSplitterCtrl::kHorizontal);

  QWidget w(&parent);
  w.setGeometry(50, 50, 100, 40);
  CSplitterCtrl::ChangeWidth(&w, 10, 2);
  EXPECT_EQ(w.geometry(), QRect(40, 50, 110, 40));
  CSplitterCtrl::ChangeWidth(&w, 10, 5);
  EXPECT_EQ(w.geometry(), QRect(40, 50, 110, 40));
  CSplitterCtrl::ChangeHeight(&w, 5, 3);
  EXPECT_EQ(w.height(), 45);
  CSplitterCtrl::ChangePos(&w, 5, 5);
  EXPECT_EQ(w.pos(), QPoint(35, 55));
}
