#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QResizeEvent>

#include "skinctl/MenuEx.h"
#include "skinctl/RollBtnCtrl.h"
#include "skinctl/ScrollBars.h"
#include "skinctl/SkinButton.h"
#include "skinctl/ToolRollCtl.h"
#include "skinctl/VectWnd.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {
void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, at, w->mapToGlobal(at), button,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
}  // namespace

TEST(VectWnd, ScrollsContentTallerThanItself) {
  SkinApp();
  QWidget host;
  auto* content = new QWidget(&host);
  CVectWnd* vect = AddVectWnd(content);
  ASSERT_NE(vect, nullptr);
  EXPECT_EQ(content->parentWidget(), vect);
  vect->setGeometry(0, 0, 400, 300);
  vect->MoveVect();
  // Never set: the show rectangle is the container less 17 pixels at the right.
  EXPECT_EQ(vect->ShowRect(), QRect(0, 0, 383, 300));
  EXPECT_FALSE(vect->BarShown());  // exactly as tall: no bar

  vect->SaveShowRect(QRect(0, 0, 383, 550));
  vect->MoveVect();
  EXPECT_TRUE(vect->BarShown());
  EXPECT_EQ(vect->Overflow(), 250);
  struct Row {
    int position;
    int top;
  } rows[] = {{100, -250}, {33, -82}, {0, 0}};
  for (const Row& row : rows) {
    SendMessage(vect, WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, row.position), 0);
    EXPECT_EQ(content->y(), row.top) << row.position;
  }

  // Fitting content with the centre flag is centred.
  vect->SetMidShowWnd(1);
  vect->SaveShowRect(QRect(0, 0, 300, 200));
  vect->resize(401, 300);
  vect->MoveVect();
  EXPECT_FALSE(vect->BarShown());
  EXPECT_EQ(content->geometry(), QRect(50, 50, 300, 200));

  // Nothing to take when there is no content.
  CVectWnd empty;
  SendMessage(&empty, WM_VECT_TAKE_SIZE, 0, 0);
  EXPECT_EQ(empty.Content(), nullptr);

  // Releasing hands the content back.
  EXPECT_EQ(ReleaseVectWnd(vect), 1);
  EXPECT_EQ(content->parentWidget(), nullptr);
  delete content;
  EXPECT_EQ(ReleaseVectWnd(nullptr), 1);
}

TEST(RollBtnCtrl, ShowsWhatFitsAndScrollsByOne) {
  SkinApp();
  MessageSink parent;
  CRollBtnCtrl row;
  row.Create(true, QRect(0, 0, 400, 30), &parent, 1900);
  row.AddStringItem("五行");
  const int item = row.Item(0)->width(), arrow = row.Arrow(CRollBtnCtrl::kLeftArrowId)->width();
  ASSERT_GT(item, 0);
  // Three that fit are centred between the arrows.
  row.AddStringItem("八字");
  row.AddStringItem("三才");
  EXPECT_EQ(row.ShownCount(), 3);
  EXPECT_EQ(row.ItemsLeft(), (400 - 2 * arrow - 3 * item) / 2 + arrow);
  SendMessage(&row, WM_COMMAND, MakeWParam(CRollBtnCtrl::kRightArrowId, 0), 0);
  EXPECT_EQ(row.First(), 0);

  // More than fit: the right arrow moves one button at a time up to the last.
  const int fit = (400 - 2 * arrow) / item;
  for (int i = 3; i < fit + 2; ++i) row.AddStringItem(QString("项%1").arg(i));
  EXPECT_EQ(row.ShownCount(), fit);
  for (int i = 0; i < 5; ++i) SendMessage(&row, WM_COMMAND, MakeWParam(CRollBtnCtrl::kRightArrowId, 0), 0);
  EXPECT_EQ(row.First(), row.ItemCount() - fit);
  SendMessage(&row, WM_COMMAND, MakeWParam(CRollBtnCtrl::kLeftArrowId, 0), 0);
  EXPECT_EQ(row.First(), row.ItemCount() - fit - 1);
  QResizeEvent resize(QSize(400, 30), QSize(401, 30));
  QApplication::sendEvent(&row, &resize);
  EXPECT_EQ(row.First(), 0);  // a size change starts again at the first

  // A click selects its button only and reports its command and index.
  row.SetSelectItem(-1);
  row.SetSelectItem(row.ItemCount());
  row.SetSelectItem(1);
  EXPECT_FALSE(row.Item(1)->isEnabled());
  row.Item(2)->click();
  EXPECT_TRUE(row.Item(1)->isEnabled());
  EXPECT_FALSE(row.Item(2)->isEnabled());
  ASSERT_EQ(parent.Count(WM_ROLL_ITEM_CLICKED), 1u);
  EXPECT_EQ(LoWord(parent.seen.back().wParam), 1926u);
  EXPECT_EQ(parent.seen.back().lParam, 2);
}

TEST(ToolRollCtl, ToolsAndMenuEntriesMakeOneSelection) {
  SkinApp();
  MessageSink parent;
  CToolRollCtl strip;
  strip.Create(true, QRect(0, 0, 400, 40), &parent, 1);
  strip.AddItem("起名", 0);
  strip.AddItem("测名", 0);
  strip.AddItem("分享", 1);
  EXPECT_EQ(strip.ItemRect(2), QRect(100, 10, 20, 15));
  strip.AddMenuItem("周公解梦");
  strip.AddMenuItem("");
  strip.AddMenuItem("黄历");
  EXPECT_EQ(strip.MenuCount(), 2);
  EXPECT_TRUE(strip.Menu().actions()[1]->isSeparator());

  QString chosen;
  Mouse(&strip, QEvent::MouseButtonPress, strip.ItemRect(0).center());
  Mouse(&strip, QEvent::MouseButtonRelease, strip.ItemRect(0).center());
  strip.GetSelectCString(chosen);
  EXPECT_EQ(chosen, "起名");
  EXPECT_EQ(strip.SelectedTool(), 0);

  // The second entry: told, disabled, and the tool is no longer chosen.
  strip.OnCommand(3102);
  EXPECT_EQ(parent.Count(WM_TOOL_CHOSEN), 2u);
  strip.GetSelectCString(chosen);
  EXPECT_EQ(chosen, "黄历");
  EXPECT_EQ(strip.SelectedTool(), -1);
  EXPECT_FALSE(strip.Menu().actions()[2]->isEnabled());
  strip.OnCommand(3200);  // not an entry
  EXPECT_EQ(parent.Count(WM_TOOL_CHOSEN), 2u);

  // A button tool reports its name and leaves the selection as it is.
  Mouse(&strip, QEvent::MouseButtonPress, strip.ItemRect(2).center());
  strip.GetSelectCString(chosen);
  EXPECT_EQ(chosen, "分享");
  EXPECT_EQ(strip.SelectedMenu(), 1);
  // A tool chosen afterwards gives the entry back.
  Mouse(&strip, QEvent::MouseButtonPress, strip.ItemRect(1).center());
  EXPECT_TRUE(strip.Menu().actions()[2]->isEnabled());
  EXPECT_EQ(strip.SelectedMenu(), -1);

  // The tip is moved and retitled once per tool.
  Mouse(&strip, QEvent::MouseMove, strip.ItemRect(0).center());
  EXPECT_EQ(strip.Tip().Text(), "起名");
  strip.Tip().SetText("别的");
  Mouse(&strip, QEvent::MouseMove, strip.ItemRect(0).center() + QPoint(1, 0));
  EXPECT_EQ(strip.Tip().Text(), "别的");
  Mouse(&strip, QEvent::MouseMove, strip.ItemRect(1).center());
  EXPECT_EQ(strip.Tip().Text(), "测名");
}
