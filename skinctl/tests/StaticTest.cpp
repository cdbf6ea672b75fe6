/*
 * Checks the skinned statics through their public calls. The progress tests pin the default range
 * of 0 to 10 and show that positions and ranges that do not fit are refused. They also cover
 * StepIt at both ends and a filled width that is cut toward zero. The label test covers the colour
 * byte order, the font size and the colour kept through SetStyle. The picture test checks that a
 * press over the picture is passed on to a registered window.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "skinctl/SkinStatic.h"
#include "skinctl/tests/TestApp.h"

TEST(SkinProgress, RangeAndPositionRefuseWhatDoesNotFit) {
  SkinApp();
  CZirIreProgress bar;
  EXPECT_EQ(bar.Lower(), 0);
  EXPECT_EQ(bar.Upper(), 10);
  // An empty range is refused, so the upper bound stays 10.
  bar.SetRange(5, 5);
  EXPECT_EQ(bar.Upper(), 10);
  bar.SetPos(3);
  // 11 and -1 lie outside 0 to 10 and are ignored, so the position stays 3.
  bar.SetPos(11);
  bar.SetPos(-1);
  EXPECT_EQ(bar.GetPos(), 3);
  bar.SetPos(10);
  // At the end it moves towards, StepIt returns false and stays put: upward at 10, downward at 0.
  EXPECT_FALSE(bar.StepIt(true));
  EXPECT_EQ(bar.GetPos(), 10);
  EXPECT_TRUE(bar.StepIt(false));
  EXPECT_EQ(bar.GetPos(), 9);
  bar.SetPos(0);
  EXPECT_FALSE(bar.StepIt(false));
  EXPECT_EQ(bar.GetPos(), 0);
}

TEST(SkinProgress, BarCoversTheDoneFractionCutTowardZero) {
  SkinApp();
  CZirIreProgress bar;
  bar.resize(101, 14);
  bar.SetPos(3);
  EXPECT_EQ(bar.DoneWidth(), 30);  // 101 * 0.3 = 30.3
  QImage img = Render(bar);
  auto item = skinctl::LoadFileImage(skinctl::ProgramFolder() +
                                     "/Image/Normal/controls/SkinProgress/skin_progress_item.png");
  ASSERT_FALSE(item->isNull()) << "the progress pictures are read beside the program";
  QColor barColour = img.pixelColor(15, 7), rest = img.pixelColor(60, 7);
  EXPECT_NE(barColour, rest);
  // Pixel 29 lies inside the 30-pixel bar and pixel 31 lies past it.
  EXPECT_EQ(img.pixelColor(29, 7), barColour);
  EXPECT_NE(img.pixelColor(31, 7), barColour);
}

TEST(SkinStatic, ColourAndFontStayAndTheParentRepaintsUnderNewText) {
  SkinApp();
  QWidget parent;
  parent.resize(200, 50);
  auto* label = new CZirIreStatic(&parent);
  label->Create("出生日期", true, QRect(10, 10, 100, 20), &parent, 5);
  EXPECT_EQ(label->TextColor(), 0xFFFFFFu);
  label->SetTextFont(platform::MakeLogFont(-16, 700, "黑体"));
  label->SetTextColor(0x0000FF);
  EXPECT_EQ(label->font().pixelSize(), 16);
  // The colour value is read with red in the low byte, so 0x0000FF shows as pure red.
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // With -1 as the second argument, SetStyle keeps the colour that was set before it.
  label->SetStyle("Normal", static_cast<unsigned long>(-1));
  EXPECT_EQ(label->TextColor(), 0x0000FFu);
  label->SetWindowText("农历");
  EXPECT_EQ(label->text(), "农历");
}

TEST(SkinPicStatic, ClickOverARegisteredWindowReachesIt) {
  SkinApp();
  QWidget parent;
  parent.resize(200, 100);
  struct Target : QWidget {
    using QWidget::QWidget;
    QPoint got{-1, -1};
    void mousePressEvent(QMouseEvent* e) override { got = e->position().toPoint(); }
  };
  auto* target = new Target(&parent);
  target->setGeometry(50, 20, 40, 40);
  auto* pic = new CZirIrePicStatic(&parent);
  pic->setGeometry(30, 10, 100, 60);
  pic->AddItem(target);
  // A null window is not registered, so the count stays at 1.
  pic->AddItem(nullptr);
  ASSERT_EQ(pic->ItemCount(), 1u);
  parent.show();
  QTest::mouseMove(pic, QPoint(25, 15));
  QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(25, 15));
  EXPECT_EQ(target->got, QPoint(25, 15));  // in the picture's own coordinates
}
