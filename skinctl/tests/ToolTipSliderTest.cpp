#include <gtest/gtest.h>

#include "skinctl/ToolTipSlider.h"
#include "skinctl/tests/TestApp.h"

TEST(SkinToolTip, SizedToItsTextBelowTheCursorAndKeptOnScreen) {
  SkinApp();
  CSkinToolTip tip;
  EXPECT_TRUE(tip.HasPicture());
  tip.SetText("五行缺木");
  QFontMetrics fm(tip.font());
  const int t = fm.horizontalAdvance("五行缺木");
  QRect r = tip.Placement(QPoint(100, 50), 20, 1024);
  EXPECT_EQ(r, QRect(100, 70, t + 24, fm.height() + 24));
  r = tip.Placement(QPoint(1000, 50), 20, 1024);
  EXPECT_EQ(r.right() + 1, 1024 - 20);
  tip.SetText("");
  EXPECT_EQ(tip.Placement(QPoint(0, 0), 20, 1024).width(), 24);
  tip.SetText("天格\r\n地格");
  EXPECT_EQ(tip.Placement(QPoint(0, 0), 20, 1024).height(), 2 * fm.height() + 24);
  tip.SetPic("Image/Normal/Controls/SkinToopTip/无此图.png");
  EXPECT_FALSE(tip.HasPicture());
  tip.resize(80, 40);
  Render(tip);
}

TEST(ZirIreSliderControl, TickDotsAreSpacedEvenlyAndOneTickDividesByNothing) {
  SkinApp();
  CZirIreSliderControl slider;
  slider.setRange(0, 10);
  slider.setTickInterval(1);
  EXPECT_EQ(slider.TickCount(), 11);
  auto xs = slider.TickPositions(5, 100);
  ASSERT_EQ(xs.size(), 11u);
  EXPECT_EQ(xs[1] - xs[0], 10);
  EXPECT_EQ(xs.back(), 105);
  slider.setRange(0, 0);
  EXPECT_EQ(slider.TickPositions(5, 100), std::vector<int>{5});
  QString path = "a/b.png";
  CZirIreSliderControl::TransExeAbPath(path, 1);
  EXPECT_EQ(path, skinctl::ProgramFolder() + "/a/b.png");
  path = "/a/b.png";
  CZirIreSliderControl::TransExeAbPath(path, 1);
  EXPECT_EQ(path, skinctl::ProgramFolder() + "/a/b.png");
  slider.resize(120, 30);
  Render(slider);
}
