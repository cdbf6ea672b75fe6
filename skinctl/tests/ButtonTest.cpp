#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <functional>

#include "platform/gui/TabFocus.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/SkinButton.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {

QColor Centre(const QImage& img) {
  return img.pixelColor(img.width() / 2, 3);
}

// A preset button in a parent, sized to its picture.
struct ButtonFixture {
  QApplication& app = SkinApp();
  MessageSink parent;
  CZirIreButton* button;
  ButtonFixture() {
    parent.resize(200, 80);
    button = new CZirIreButton(&parent);
    button->Create("确定", true, QRect(10, 10, 10, 10), &parent, 1001);
    button->SetAutoSize();
  }
};

}  // namespace

TEST(SkinButton, DrawsEachOfItsFourStatesFromThePack) {
  ButtonFixture f;
  CZirIreButton& b = *f.button;
  ASSERT_EQ(b.size(), b.Picture(1)->size());  // sized to the normal picture
  for (int s = 1; s <= 4; ++s) ASSERT_NE(b.Picture(s), nullptr) << s;

  QImage normal = Render(b);
  EXPECT_EQ(Centre(normal), Centre(*b.Picture(1)));

  QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
  QApplication::sendEvent(&b, &enter);
  EXPECT_TRUE(b.IsHover());
  EXPECT_EQ(Centre(Render(b)), Centre(*b.Picture(2)));

  b.setDown(true);
  EXPECT_EQ(Centre(Render(b)), Centre(*b.Picture(3)));
  b.setDown(false);

  b.setEnabled(false);  // disabled wins over hover and press
  b.setDown(true);
  EXPECT_EQ(Centre(Render(b)), Centre(*b.Picture(4)));
  EXPECT_NE(Centre(*b.Picture(1)), Centre(*b.Picture(4)));
}

TEST(SkinButton, ClickNotifiesTheParentWithItsIdAndCodeZero) {
  ButtonFixture f;
  f.parent.show();
  QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(f.parent.Count(WM_COMMAND), 1u);
  for (const auto& s : f.parent.seen)
    if (s.message == WM_COMMAND) {
      EXPECT_EQ(LoWord(s.wParam), 1001u);
      EXPECT_EQ(HiWord(s.wParam), 0u);
      EXPECT_EQ(LParamToWidget(s.lParam), f.button);
    }
}

// Three buttons in a row of an active window, the middle one disabling itself when pressed as a
// section button does. Qt moves the focus off a focused button being disabled or hidden with the
// reason a Tab gives; only the family's Tab forward shows the button it reaches hovered.
TEST(SkinButton, OnlyTheFamilysTabForwardShowsTheButtonItReachesHovered) {
  SkinApp();
  using Row = CZirIreButton* const*;
  const struct {
    const char* what;
    int start;  // the button focused first
    std::function<void(Row)> act;
    int focused;  // where Qt leaves the focus: the move each case is about did happen
    int hovered;  // -1: none
  } cases[] = {
      {"Tab", 0, [](Row b) { QTest::keyClick(b[0], Qt::Key_Tab); }, 1, 1},
      {"Return that a dialog turns into Tab", 0, [](Row b) { platform::PressTab(b[0]->window()); }, 1, 1},
      {"Shift+Tab", 2, [](Row b) { QTest::keyClick(b[2], Qt::Key_Backtab, Qt::ShiftModifier); }, 1, -1},
      {"a press that disables the button", 0, [](Row b) { QTest::mouseClick(b[1], Qt::LeftButton); }, 2, -1},
      {"the focused button hidden", 1, [](Row b) { b[1]->hide(); }, 2, -1},
      {"the button Tab reached disabled while Tab is held", 0,
       [](Row b) {
         QTest::keyPress(b[0], Qt::Key_Tab);
         b[1]->setEnabled(false);
         QTest::keyRelease(b[2], Qt::Key_Tab);
       },
       2, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageSink parent;
    parent.resize(300, 80);
    CZirIreButton* row[3];
    for (int i = 0; i < 3; ++i) {
      row[i] = new CZirIreButton(&parent);
      row[i]->Create("节", true, QRect(10 + 90 * i, 10, 10, 10), &parent, 1001 + i);
      row[i]->SetAutoSize();
    }
    QObject::connect(row[1], &QAbstractButton::clicked, [b = row[1]] { b->setEnabled(false); });
    parent.show();
    parent.activateWindow();
    QApplication::setActiveWindow(&parent);
    row[c.start]->setFocus();
    c.act(row);
    EXPECT_EQ(QApplication::focusWidget(), row[c.focused]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row[i]->IsHover(), i == c.hovered) << i;
  }
}

TEST(SkinButton, PicturesReplaceKeepOrDropByState) {
  ButtonFixture f;
  CZirIreButton& b = *f.button;
  const QImage* hover = b.Picture(2);
  // CString form: an empty argument keeps that state's picture.
  b.SetPic(QString("/Dialog/长按钮-1.png"), QString(), QString("/Dialog/长按钮-3.png"),
           QString("/Dialog/长按钮-1.png"));
  EXPECT_EQ(b.Picture(2), hover);
  EXPECT_EQ(b.RelativePath(1), "/Dialog/长按钮-1.png");
  EXPECT_EQ(b.Picture(1)->width(), 120);
  // char* form: a null keeps the path but reloads; a path the pack lacks leaves no picture.
  b.SetPic("/Dialog/无此图.png", nullptr, nullptr, nullptr);
  EXPECT_EQ(b.Picture(1), nullptr);
  EXPECT_NE(b.Picture(2), nullptr);
  EXPECT_NE(b.Picture(2), hover);
  // SetStyle with -1 keeps the caption colour.
  b.SetTextColor(0x123456);
  b.SetStyle("Normal", static_cast<unsigned long>(-1));
  EXPECT_EQ(b.TextColor(), 0x123456u);
  EXPECT_NE(b.Picture(3), nullptr);
  b.SetBKPicNull();
  EXPECT_TRUE(b.IsTransparent());
  EXPECT_EQ(b.Picture(3), nullptr);
  QSize before = b.size();
  b.SetAutoSize();  // nothing without a normal picture
  EXPECT_EQ(b.size(), before);
}

TEST(SkinButton, CaptionPlacementRules) {
  ButtonFixture f;
  CZirIreButton& b = *f.button;
  b.SetTextPosition(SBP_LEFT);
  b.SetTextPosition(SBP_INSET);  // ignored without offsets
  EXPECT_EQ(b.Placement(), SBP_LEFT);
  b.SetTextPosition(0, 0);
  EXPECT_EQ(b.Placement(), SBP_INSET);
  EXPECT_EQ(b.CaptionOffset(), QPoint(0, 0));

  // Placement 3 puts the caption 5 pixels above the bottom edge (plus the one-pixel shift).
  CZirIreButton plain;
  plain.SetBKPicNull();
  plain.resize(80, 40);
  plain.setText("一");
  plain.SetTextColor(0x000000);
  plain.SetTextPosition(SBP_BOTTOM);
  QImage img = Render(plain);
  int lowest = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0) lowest = y;
  ASSERT_GE(lowest, 0);
  EXPECT_LE(lowest, 40 - 5);
  EXPECT_GE(lowest, 40 - 5 - 8);
}

TEST(SkinCheckButton, TogglesOncePerClickNotPerRepaint) {
  SkinApp();
  MessageSink parent;
  parent.resize(200, 60);
  auto* box = new CZirIreCheckButton(&parent);
  box->Create("记住密码", true, QRect(5, 5, 120, 24), &parent, 7);
  parent.show();
  EXPECT_EQ(box->GetCheck(), 0);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 12));
  EXPECT_EQ(box->GetCheck(), 1);
  box->setDown(true);  // drawn pressed, several times
  Render(*box);
  Render(*box);
  box->setDown(false);
  EXPECT_EQ(box->GetCheck(), 1);
  EXPECT_EQ(parent.Count(WM_COMMAND), 1u);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 12));
  EXPECT_EQ(box->GetCheck(), 0);

  for (auto [in, out] : {std::pair{2, 1}, {-1, 0}, {0, 0}, {1, 1}}) {
    box->SetCheck(in);
    EXPECT_EQ(box->GetCheck(), out) << in;
  }
}

TEST(SkinCheckButton, PictureFollowsStateAndSitsBesideTheCaption) {
  SkinApp();
  QWidget parent;
  auto* box = new CZirIreCheckButton(&parent);
  box->resize(120, 24);
  auto pic = skinctl::LoadPackImage("Image/Normal/Controls/SkinCheckButton/skin_checkbutton_sel.png");
  auto unsel = skinctl::LoadPackImage("Image/Normal/Controls/SkinCheckButton/skin_checkbutton_unsel.png");
  ASSERT_TRUE(pic && unsel);
  const int y = 24 / 2 - unsel->height() / 2;
  const QPoint inBox(2 + unsel->width() / 2 - 1, y + unsel->height() / 2 + 2);  // on the tick

  box->SetCheck(1);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(box, &enter);  // hovered and checked: still the checked picture
  QImage img = Render(*box);
  EXPECT_EQ(img.pixelColor(inBox), pic->pixelColor(inBox - QPoint(2, y)));
  box->setEnabled(false);
  img = Render(*box);
  EXPECT_EQ(img.pixelColor(inBox), pic->pixelColor(inBox - QPoint(2, y)));
  box->SetCheck(0);
  img = Render(*box);
  EXPECT_EQ(img.pixelColor(inBox), unsel->pixelColor(inBox - QPoint(2, y)));
  EXPECT_EQ(qAlpha(img.pixel(1, 12)), 0);  // the picture starts 2 pixels in
}

TEST(SkinRadioButton, ClickChecksItAndUnchecksTheRestOfItsGroup) {
  SkinApp();
  MessageSink parent;
  parent.resize(300, 100);
  CZirIreRadioButton* r[4];
  for (int i = 0; i < 4; ++i) {
    r[i] = new CZirIreRadioButton(&parent);
    r[i]->Create(QString("选项%1").arg(i), true, QRect(5 + 70 * i, 5, 65, 24), &parent, 10 + i);
  }
  r[0]->SetGroupStart(true);
  r[3]->SetGroupStart(true);  // a group of its own
  SendMessage(r[3], BM_SETCHECK, BST_CHECKED);
  SendMessage(r[0], BM_SETCHECK, BST_CHECKED);
  parent.show();

  // Released outside the button: still checked, and no click notice.
  QTest::mousePress(r[1], Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(r[1], Qt::LeftButton, {}, QPoint(200, 50));
  EXPECT_EQ(SendMessage(r[1], BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(SendMessage(r[0], BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(r[2], BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(r[3], BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(parent.Count(WM_COMMAND), 0u);

  QTest::mouseClick(r[2], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(SendMessage(r[2], BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(SendMessage(r[1], BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(parent.Count(WM_COMMAND), 1u);
}

TEST(SkinRadioButton, DisabledShowsTheDisabledPicture) {
  SkinApp();
  QWidget parent;
  auto* r = new CZirIreRadioButton(&parent);
  r->resize(80, 24);
  r->SetFullScreen(true);
  SendMessage(r, BM_SETCHECK, BST_CHECKED);
  r->setEnabled(false);
  auto grey = skinctl::LoadPackImage("Image/Normal/Controls/skinradiobutton/skin_radiobutton_grey.png");
  QImage img = Render(*r);
  QImage expect = grey->scaled(80, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QColor a = img.pixelColor(40, 2), b = expect.pixelColor(40, 2);
  EXPECT_NEAR(a.red(), b.red(), 24);
  EXPECT_NEAR(a.green(), b.green(), 24);
}
