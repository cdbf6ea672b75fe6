/*
 * Tests SkinWndScroll, which wraps a QListWidget in a CSkinScrollWnd frame. The frame takes over
 * the list's geometry, moves the list under its LimitWindow and keeps the skinned bars and the
 * list's own scroll bars in step in both directions. UnskinWndScroll gives back the original
 * parent and geometry. A second test checks that deleting the wrapped list also removes the frame.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPointer>
#include <QScrollBar>

#include "skinctl/SkinScrollWnd.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

TEST(SkinScrollWnd, WrapsAListFollowsItAndGivesItBack) {
  SkinApp();
  QWidget dialog;
  dialog.resize(300, 300);
  auto* list = new QListWidget(&dialog);
  list->setGeometry(20, 20, 150, 120);
  for (int i = 0; i < 40; ++i) list->addItem(QString("第%1项").arg(i));
  dialog.show();

  CSkinScrollWnd* frame = SkinWndScroll(list);
  ASSERT_NE(frame, nullptr);
  // Wrapping again returns the same frame instead of nesting a second one.
  EXPECT_EQ(SkinWndScroll(list), frame);  // a window is wrapped once
  EXPECT_EQ(frame->geometry(), QRect(20, 20, 150, 120));
  EXPECT_EQ(list->parentWidget(), frame->LimitWindow());
  // Synchronise runs before the visibility checks. Forty rows overflow 120 pixels, so only the
  // vertical bar shows, at the frame's right edge: 150 − 1 = 149.
  frame->Synchronise();
  ASSERT_TRUE(frame->VerticalBar()->isVisible());
  EXPECT_FALSE(frame->HorizontalBar()->isVisible());
  EXPECT_EQ(frame->Corner(), 0);
  EXPECT_EQ(frame->VerticalBar()->geometry().right(), 149);  // at the right edge

  // The list scrolls: the bar follows. The bar scrolls: the list follows.
  list->verticalScrollBar()->setValue(5);
  EXPECT_EQ(frame->VerticalBar()->GetScrollInfo().pos, 5);
  // SB_THUMBTRACK carries the target, 12, in the high word, with lParam naming the bar.
  // SB_LINEDOWN with lParam 0 then moves one step to 13, and the bar follows.
  SendMessage(frame, WM_VSCROLL, MakeWParam(SB_THUMBTRACK, 12), WidgetToLParam(frame->VerticalBar()));
  EXPECT_EQ(list->verticalScrollBar()->value(), 12);
  SendMessage(frame, WM_VSCROLL, MakeWParam(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(list->verticalScrollBar()->value(), 13);
  EXPECT_EQ(frame->VerticalBar()->GetScrollInfo().pos, 13);
  Render(dialog);

  // Unwrapping gives true both times, even when the list is no longer wrapped.
  EXPECT_TRUE(UnskinWndScroll(list));
  EXPECT_EQ(list->parentWidget(), &dialog);
  EXPECT_EQ(list->geometry(), QRect(20, 20, 150, 120));
  EXPECT_TRUE(UnskinWndScroll(list));  // not wrapped any more: still fine
}

TEST(SkinScrollWnd, DestroyingTheWindowTakesTheFrameAlong) {
  SkinApp();
  QWidget dialog;
  auto* list = new QListWidget(&dialog);
  QPointer<CSkinScrollWnd> frame = SkinWndScroll(list);
  delete list;
  // The frame is removed through a deferred delete, so posted deletions are flushed before the
  // QPointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.isNull());
}
