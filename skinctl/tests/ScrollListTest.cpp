/*
 * Tests the skinned scroll bars and the lists that use them. BarFixture docks a
 * CSkinVerticleScrollbar on a MessageSink owner with a range of 50 by default, and Scrolls picks
 * out the WM_VSCROLL messages the owner received. These notifications carry the scroll code in the
 * low word of wParam and the new position in the high word. The tests cover docking, arrow, key
 * and drag notifications, an empty range, CSkinScrollBar hit zones and drag limit, CZirIreListBox
 * selection and notification, and CSkinListCtrl sorting and column resizing.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "skinctl/ScrollBars.h"
#include "skinctl/SkinListCtrl.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {

// An owner list window with a docked bar, as the people lists use it.
struct BarFixture {
  QApplication& app = SkinApp();
  MessageSink owner;
  CSkinVerticleScrollbar* bar;
  // Images load first, then the range is set before the thumb is sized from it, and the position
  // starts at 0.
  BarFixture(int range = 50) {
    owner.resize(200, 300);
    bar = new CSkinVerticleScrollbar(&owner);
    bar->owner = &owner;
    bar->LoadResourceImg();
    bar->SetScrollRange(0, range, false);
    bar->VerticleScrollbarAutoSize(range);
    bar->SetScrollPos(0, false);
    owner.show();
  }
  std::vector<MessageSink::Seen> Scrolls() const {
    std::vector<MessageSink::Seen> v;
    for (const auto& s : owner.seen)
      if (s.message == WM_VSCROLL) v.push_back(s);
    return v;
  }
};

}  // namespace

TEST(SkinVerticleScrollbar, DocksAtTheOwnersRightEdge) {
  BarFixture f;
  // The bar is 17 pixels wide at the owner's right edge and as tall as the owner: x = 200 − 17 =
  // 183.
  EXPECT_EQ(f.bar->geometry(), QRect(200 - 17, 0, 17, 300));
  // At position 0 the thumb sits right below the up arrow and is at least 25 pixels tall.
  EXPECT_GE(f.bar->ThumbRect().height(), 25);
  EXPECT_EQ(f.bar->ThumbRect().top(), f.bar->UpRect().bottom() + 1);
  // 51 is above the maximum of 50, so it is refused and the position stays 0.
  EXPECT_FALSE(f.bar->SetScrollPos(51, true));  // above the maximum: refused
  EXPECT_EQ(f.bar->position, 0);
}

// Pressing alone sends nothing. The release sends one SB_LINEDOWN whose high word is the new
// position, 0 + 1 = 1, and also WM_SKINSCROLL_RELEASED.
TEST(SkinVerticleScrollbar, QuickArrowClickSendsOneLineAtRelease) {
  BarFixture f;
  QPoint down = f.bar->DownRect().center();
  QTest::mousePress(f.bar, Qt::LeftButton, {}, down);
  EXPECT_TRUE(f.Scrolls().empty());
  QTest::mouseRelease(f.bar, Qt::LeftButton, {}, down);
  auto s = f.Scrolls();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(LoWord(s[0].wParam), unsigned(SB_LINEDOWN));
  EXPECT_EQ(HiWord(s[0].wParam), 1u);
  EXPECT_EQ(f.owner.Count(WM_SKINSCROLL_RELEASED), 1u);  // the parent hears of every release
}

// End jumps to the maximum of 50 and reports it with the SB_PAGEDOWN code; Home reports 0. A drag
// 400 pixels past the end stops at 50, with the thumb still above the down arrow.
TEST(SkinVerticleScrollbar, HomeEndAndDragReportTheNewPositionInTheHighWord) {
  BarFixture f;
  QTest::keyClick(f.bar, Qt::Key_End);
  auto s = f.Scrolls();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(LoWord(s.back().wParam), unsigned(SB_PAGEDOWN));
  EXPECT_EQ(HiWord(s.back().wParam), 50u);
  QTest::keyClick(f.bar, Qt::Key_Home);
  EXPECT_EQ(HiWord(f.Scrolls().back().wParam), 0u);

  QPoint grip = f.bar->ThumbRect().center();
  QTest::mousePress(f.bar, Qt::LeftButton, {}, grip);
  QTest::mouseMove(f.bar, grip + QPoint(0, 400));  // far past the end
  QTest::mouseRelease(f.bar, Qt::LeftButton, {}, grip + QPoint(0, 400));
  EXPECT_EQ(HiWord(f.Scrolls().back().wParam), 50u);
  EXPECT_LE(f.bar->ThumbRect().bottom(), 300 - f.bar->DownRect().height());
}

// With a range of 0, none of these moves shift the position from 0, and painting still completes.
TEST(SkinVerticleScrollbar, EmptyRangeDividesByNothing) {
  BarFixture f(0);
  f.bar->SetScrollPos(0, true);
  f.bar->ScrollDown();
  f.bar->PageDown();
  f.bar->ScrollUp();
  EXPECT_EQ(f.bar->position, 0);
  Render(f.owner);
}

// The info is minimum 0, maximum 99 and page 10. With a 16-pixel thickness, y 4 falls in the up
// arrow and y 196 in the down arrow, y 18 on the thumb (it starts at 16 at position 0), and y 100
// below it. A drag far past the end stops at 99 − 0 − 10 + 1 = 90.
TEST(SkinScrollBar, DragStopsAtTheLastPageAndHitTestFindsZones) {
  SkinApp();
  MessageSink parent;
  parent.resize(100, 220);
  auto* bar = new CSkinScrollBar(Qt::Vertical, &parent);
  bar->setGeometry(0, 0, 16, 200);
  bar->SetThickness(16);
  bar->SetScrollInfo({0, 99, 10, 0, -1}, true);
  parent.show();
  Render(*bar);
  EXPECT_EQ(bar->HitTest(QPoint(8, 4)), SB_LINEUP);
  EXPECT_EQ(bar->HitTest(QPoint(8, 196)), SB_LINEDOWN);
  EXPECT_EQ(bar->HitTest(QPoint(8, 100)), SB_PAGEDOWN);
  EXPECT_EQ(bar->HitTest(QPoint(8, 18)), SB_THUMBTRACK);
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, 18));
  QTest::mouseMove(bar, QPoint(8, 500));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(8, 500));
  ASSERT_FALSE(parent.seen.empty());
  const auto& last = parent.seen.back();
  EXPECT_EQ(last.message, WM_VSCROLL);
  EXPECT_EQ(LoWord(last.wParam), unsigned(SB_THUMBTRACK));
  EXPECT_EQ(HiWord(last.wParam), 90u);  // maximum - minimum - page + 1
  EXPECT_EQ(LParamToWidget(last.lParam), bar);

  // A zero range still renders.
  bar->SetScrollInfo({0, 0, 0, 0, -1}, true);  // nothing to scroll: still draws
  Render(*bar);
}

// The list box holds eight rows and places its scroll bar just right of itself: the bar's left
// edge is the list's right edge + 1.
TEST(SkinListCtrl, ListBoxModeSelectsClicksAndNotifies) {
  SkinApp();
  MessageSink parent;
  parent.resize(300, 300);
  auto* list = new CZirIreListBox(&parent);
  list->setGeometry(10, 10, 150, 100);
  list->Init(false, true, true);
  for (const char* s : {"北京", "上海", "广州", "深圳", "杭州", "南京", "成都", "西安"}) list->AddString(s);
  ASSERT_NE(list->ScrollBar(), nullptr);  // the four thumb-bar pictures are beside the program
  EXPECT_EQ(list->ScrollBar()->geometry().left(), list->geometry().right() + 1);
  parent.show();

  // y = 2 × RowHeight + 2 falls in the third row, so index 2 is selected, its text is read back,
  // and the parent gets one NM_CLICK naming the list.
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, list->RowHeight() * 2 + 2));
  EXPECT_EQ(list->GetCurSel(), 2);
  QString text;
  list->GetItemText(text);
  EXPECT_EQ(text, "广州");
  ASSERT_EQ(parent.Count(WM_NOTIFY), 1u);
  EXPECT_EQ(parent.seen.back().hdr.code, NM_CLICK);
  EXPECT_EQ(parent.seen.back().hdr.hwndFrom, list);

  // -1 clears the selection, while 99 is out of range and refused. After deleting index 0, seven
  // rows remain, so index 7 no longer exists.
  EXPECT_TRUE(list->SetCurSel(-1));
  EXPECT_EQ(list->GetCurSel(), -1);
  EXPECT_FALSE(list->SetCurSel(99));
  EXPECT_TRUE(list->DeleteString(0));
  EXPECT_EQ(list->GetCount(), 7);
  EXPECT_FALSE(list->DeleteString(7));

  // The thumb bar's lower arrow scrolls the list one row.
  SendMessage(list, WM_VSCROLL, MakeWParam(SB_LINEDOWN, 0), 0);
  // One SB_LINEDOWN from the bar scrolls the top row from 0 to 1.
  EXPECT_EQ(list->TopRow(), 1);
}

// x 150 lies in column 1, which spans 100 to 300. The rows come out in item-data order 1, 2, 3, so
// "甲" comes first and "丙" last, and a second click clears the sort mark to -1.
TEST(SkinListCtrl, HeaderClickSortsThenClearsTheMark) {
  SkinApp();
  QWidget parent;
  auto* list = new CSkinListCtrl(&parent);
  list->setGeometry(0, 0, 300, 200);
  list->Init(true, false);
  list->InsertColumn(0, "姓名", 100);
  list->InsertColumn(1, "生日", 200);
  EXPECT_GT(list->Header()->height(), 0);
  for (const char* s : {"丙", "甲", "乙"}) list->AddString(s);
  list->SetItemData(0, 3);
  list->SetItemData(1, 1);
  list->SetItemData(2, 2);
  parent.show();
  QTest::mouseClick(list->Header(), Qt::LeftButton, {}, QPoint(150, 5));
  EXPECT_EQ(list->Header()->SortedColumn(), 1);
  EXPECT_EQ(list->GetItemText(0, 0), "甲");
  EXPECT_EQ(list->GetItemText(2, 0), "丙");
  QTest::mouseClick(list->Header(), Qt::LeftButton, {}, QPoint(150, 5));
  EXPECT_EQ(list->Header()->SortedColumn(), -1);

  // Dragging the first column's divider widens it; it sorts nothing.
  QTest::mousePress(list->Header(), Qt::LeftButton, {}, QPoint(100, 5));
  // x 100 is exactly the divider after column 0, so the press starts tracking, and the drag sets
  // that column to 130.
  EXPECT_TRUE(list->Header()->IsTracking());
  QTest::mouseMove(list->Header(), QPoint(130, 5));
  QTest::mouseRelease(list->Header(), Qt::LeftButton, {}, QPoint(130, 5));
  EXPECT_EQ(list->ColumnWidth(0), 130);
  EXPECT_FALSE(list->Header()->IsTracking());
  EXPECT_EQ(list->Header()->SortedColumn(), -1);
}
