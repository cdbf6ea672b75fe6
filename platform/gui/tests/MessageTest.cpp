/*
 * Tests the message layer over QWidget. SendMessage delivers at once and returns what the receiver
 * stored in result, while PostMessage waits in the queue until events are processed; both refuse a
 * null target. NotifyParent and NotifyCommand reach the parent carrying the child's control id.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <vector>

#include "platform/gui/Message.h"
#include "platform/gui/tests/GuiTestApp.h"

using namespace platform;

namespace {

struct Seen {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // A copy of the notify header, taken while the message is being handled.
  NMHDR hdr;
};

class Receiver : public QWidget {
public:
  std::vector<Seen> seen;
  bool event(QEvent* e) override {
    if (auto* m = MessageEvent::From(e)) {
      Seen s{m->message, m->wParam, m->lParam, {}};
      if (m->message == WM_NOTIFY) s.hdr = *reinterpret_cast<NMHDR*>(m->lParam);
      seen.push_back(s);
      // 42 shows that the receiver's result, not a default, is what SendMessage returns.
      m->result = 42;
      return true;
    }
    return QWidget::event(e);
  }
};

}  // namespace

TEST(MessageLayer, SendIsSynchronousAndReturnsTheResult) {
  GuiTestApp();
  Receiver r;
  EXPECT_EQ(SendMessage(&r, WM_USER + 2000, 0x10002000, 7), 42);
  ASSERT_EQ(r.seen.size(), 1u);
  EXPECT_EQ(r.seen[0].message, WM_USER + 2000);
  EXPECT_EQ(r.seen[0].wParam, 0x10002000u);
  EXPECT_EQ(r.seen[0].lParam, 7);
  // A null target gives 0.
  EXPECT_EQ(SendMessage(nullptr, WM_USER), 0);
}

TEST(MessageLayer, PostIsQueuedUntilEventsAreProcessed) {
  GuiTestApp();
  Receiver r;
  EXPECT_TRUE(PostMessage(&r, 0x1E90));
  EXPECT_TRUE(r.seen.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(r.seen.size(), 1u);
  EXPECT_EQ(r.seen[0].message, 0x1E90u);
  EXPECT_FALSE(PostMessage(nullptr, WM_USER));
}

TEST(MessageLayer, WordsAndNegativeCodesSurviveTheTrip) {
  GuiTestApp();
  Receiver parent;
  auto* child = new QWidget(&parent);
  SetControlId(child, 6001);
  WPARAM w = MakeWParam(SB_THUMBTRACK, 1234);
  EXPECT_EQ(LoWord(w), unsigned(SB_THUMBTRACK));
  EXPECT_EQ(HiWord(w), 1234u);

  // A code of −2 travels as an unsigned WPARAM and must read back as −2 after a cast to int.
  NotifyParent(child, 1, static_cast<WPARAM>(-2));
  NotifyCommand(child);
  ASSERT_EQ(parent.seen.size(), 2u);
  EXPECT_EQ(parent.seen[0].message, WM_NOTIFY);
  EXPECT_EQ(static_cast<int>(parent.seen[0].wParam), -2);
  EXPECT_EQ(parent.seen[0].hdr.hwndFrom, child);
  EXPECT_EQ(parent.seen[0].hdr.idFrom, 6001u);
  EXPECT_EQ(parent.seen[0].hdr.code, 1);
  EXPECT_EQ(parent.seen[1].message, WM_COMMAND);
  EXPECT_EQ(LoWord(parent.seen[1].wParam), 6001u);
  EXPECT_EQ(HiWord(parent.seen[1].wParam), 0u);
  // For WM_COMMAND the lParam carries the sending child itself.
  EXPECT_EQ(LParamToWidget(parent.seen[1].lParam), child);
}
