#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTest>

#include "platform/gui/Gdi.h"
#include "skinctl/ExEdit.h"
#include "skinctl/VhHelpCtrl.h"
#include "skinctl/tests/TestApp.h"

TEST(ExEdit, TypingSwitchDropsTypedCharactersOnly) {
  SkinApp();
  CExEdit edit;
  edit.setText("名字");
  edit.setCursorPosition(2);
  QTest::keyClicks(&edit, "ab");
  EXPECT_EQ(edit.text(), "名字ab");

  edit.SetEnable(0);
  QTest::keyClicks(&edit, "cd");
  QTest::keyClick(&edit, Qt::Key_Backspace);  // arrives as a typed character
  EXPECT_EQ(edit.text(), "名字ab");
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);  // not a character: still deletes
  EXPECT_EQ(edit.text(), "字ab");
  QApplication::clipboard()->setText("张");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);  // pasting still works
  EXPECT_EQ(edit.text(), "张字ab");
}

TEST(VhHelpCtrl, DrawMultiLineTextStartsEachParagraphOnANewLine) {
  SkinApp();
  VhHelpCtrl::DrawMultiLineText(nullptr, QRect(0, 0, 100, 100), "无画笔", 2, 0);  // nothing, no crash

  QImage img(200, 80, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(platform::ToQFont(platform::MakeLogFont(-12, 400, "宋体")));
  p.setPen(Qt::black);
  VhHelpCtrl::DrawMultiLineText(&p, QRect(0, 0, 200, 80), "一\n二", 4, platform::DT_LEFT);
  p.end();
  const int lineHeight = QFontMetrics(platform::ToQFont(platform::MakeLogFont(-12, 400, "宋体"))).height();
  auto inkInRow = [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 200; ++x)
        if (img.pixelColor(x, y).lightness() < 128) return true;
    return false;
  };
  EXPECT_TRUE(inkInRow(0, lineHeight));
  EXPECT_TRUE(inkInRow(lineHeight + 4, 2 * lineHeight + 4));  // the short first paragraph still ends its line
  EXPECT_FALSE(inkInRow(2 * lineHeight + 4, 80));
}
