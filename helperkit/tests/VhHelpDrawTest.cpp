#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "helperkit/VhHelp.h"
#include "helperkit/WindowShape.h"

namespace {

// A white canvas with a painter in a fixed CJK-capable font.
struct Canvas {
  explicit Canvas(int w = 200, int h = 120) : image(w, h, QImage::Format_ARGB32_Premultiplied) {
    image.fill(Qt::white);
    painter.begin(&image);
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(16);
    painter.setFont(font);
  }
  int Width(const std::string& text) {
    return QFontMetrics(painter.font(), painter.device()).horizontalAdvance(QString::fromStdString(text));
  }
  QImage image;
  QPainter painter;
};

QImage Solid(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

TEST(VhHelpDraw, ChamferedOutlineCorners) {
  QPolygon expected({{0, 3}, {3, 0}, {197, 0}, {200, 3}, {200, 96}, {196, 100}, {4, 100}, {0, 96}});
  EXPECT_EQ(helperkit::ChamferedOutline(200, 100, 3, 3, 4, 4), expected);
}

TEST(VhHelpDraw, PolygonRegionCutsTheWindowCorners) {
  QWidget window;
  window.resize(200, 100);
  QRegion region = VhHelp::GetPolygonRGN(&window, 3, 3, 4, 4);
  EXPECT_EQ(region.boundingRect(), QRect(0, 0, 200, 100));
  // The four corners are cut, the edges beside them are not.
  for (QPoint out :
       {QPoint(0, 0), QPoint(1, 0), QPoint(199, 0), QPoint(0, 99), QPoint(2, 99), QPoint(199, 99)}) {
    EXPECT_FALSE(region.contains(out)) << out.x() << "," << out.y();
  }
  for (QPoint in :
       {QPoint(5, 0), QPoint(0, 5), QPoint(100, 50), QPoint(194, 0), QPoint(6, 99), QPoint(199, 90)}) {
    EXPECT_TRUE(region.contains(in)) << in.x() << "," << in.y();
  }
  EXPECT_TRUE(VhHelp::GetPolygonRGN(nullptr, 3, 3, 4, 4).isEmpty());
}

TEST(VhHelpDraw, BackgroundInThreePieces) {
  const QImage top = Solid(4, 10, Qt::red), middle = Solid(4, 4, Qt::green), bottom = Solid(4, 8, Qt::blue);
  {
    Canvas canvas(60, 80);
    VhHelp::DrawBk(&canvas.painter, QRect(5, 5, 30, 60), {&top, &middle, &bottom});
    canvas.painter.end();
    const QImage& img = canvas.image;
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(34, 14), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(20, 15), QColor(Qt::green));  // stretched to fill between
    EXPECT_EQ(img.pixelColor(20, 56), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(20, 57), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(34, 64), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(35, 30), QColor(Qt::white));  // nothing beyond the rectangle
    EXPECT_EQ(img.pixelColor(20, 65), QColor(Qt::white));
  }
  for (std::vector<const QImage*> images :
       {std::vector<const QImage*>{&top, &middle}, std::vector<const QImage*>{&top, &middle, nullptr}}) {
    Canvas canvas(60, 80);
    VhHelp::DrawBk(&canvas.painter, QRect(5, 5, 30, 60), images);
    canvas.painter.end();
    EXPECT_EQ(canvas.image.pixelColor(10, 10), QColor(Qt::white));
  }
}

TEST(VhHelpDraw, OutlinedTextIsFilledInsideItsBox) {
  Canvas canvas(120, 80);
  EXPECT_TRUE(
      VhHelp::DrawString(&canvas.painter, "田", QRect(10, 10, 60, 60), 48, Qt::black, "Noto Sans CJK SC"));
  EXPECT_TRUE(
      VhHelp::DrawString(&canvas.painter, "", QRect(10, 10, 60, 60), 48, Qt::black, "Noto Sans CJK SC"));
  canvas.painter.end();
  int inside = 0, outside = 0;
  for (int y = 0; y < canvas.image.height(); ++y) {
    for (int x = 0; x < canvas.image.width(); ++x) {
      if (canvas.image.pixelColor(x, y).lightness() > 128) continue;
      (QRect(10, 10, 60, 60).contains(x, y) ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST(VhHelpDraw, WrappedLinesStayNarrowerThanTheRectangle) {
  Canvas canvas;
  const std::string text = "天地人三才配置吉凶，五格剖象以姓名笔画数理推断运势。";
  const QRect rect(0, 0, canvas.Width("天地人三才") + 1, 200);
  std::vector<std::string> lines{"old"};
  EXPECT_TRUE(VhHelp::SegmentNormalStr(rect, text, lines, &canvas.painter));
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LT(canvas.Width(line), rect.width()) << line;
    joined += line;
  }
  EXPECT_EQ(joined, text);
  EXPECT_EQ(lines[0], "天地人三才");

  // Line breaks start paragraphs; empty ones vanish; lines are appended.
  lines = {"kept"};
  EXPECT_TRUE(
      VhHelp::SegmentChnStrByFlag(QRect(0, 0, 500, 100), "第一行\n\n第二行\n", lines, &canvas.painter, "\n"));
  EXPECT_EQ(lines, (std::vector<std::string>{"kept", "第一行", "第二行"}));

  EXPECT_FALSE(VhHelp::SegmentNormalStr(rect, text, lines, nullptr));
  EXPECT_TRUE(lines.empty());
}

TEST(VhHelpDraw, EnglishWrappingInThePainterFont) {
  Canvas canvas;
  std::vector<std::string> lines;
  // The blank that ends a broken line stays on it.
  const int width = canvas.Width("one two ") + 1;
  EXPECT_TRUE(
      VhHelp::SegmentEngSentenceStr(QRect(0, 0, width, 100), "one two three", lines, &canvas.painter));
  EXPECT_EQ(lines, (std::vector<std::string>{"one two ", "three"}));

  const int lineHeight = QFontMetrics(canvas.painter.font()).height();
  EXPECT_FALSE(
      VhHelp::SegmentEngStr(QRect(0, 0, width, lineHeight), "one two three", lines, &canvas.painter));
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(
      VhHelp::SegmentEngStr(QRect(0, 0, width, lineHeight * 5), "one two three", lines, &canvas.painter));
  EXPECT_GE(lines.size(), 2u);

  lines.clear();
  EXPECT_TRUE(VhHelp::SegmentChnStr(QRect(0, 0, 1000, 50), "短句；后文", lines, &canvas.painter, 2, "", ""));
  EXPECT_EQ(lines, (std::vector<std::string>{"短句；后文"}));
}

TEST(VhHelpDraw, MultiLineTextReportsTheHeightDrawn) {
  Canvas canvas;
  const int lineHeight = QFontMetrics(canvas.painter.font(), canvas.painter.device()).height();
  const int height =
      VhHelp::DrawMultiLineText(&canvas.painter, QRect(0, 0, 200, 120), "第一行\n\n第二行", 5, Qt::AlignLeft);
  EXPECT_EQ(height, 2 * lineHeight + 5);  // two lines, one gap
  EXPECT_EQ(VhHelp::DrawMultiLineText(nullptr, QRect(0, 0, 200, 120), "x", 5, 0), 0);
  canvas.painter.end();
  // The second line is drawn one line and one gap below the first.
  bool inkOnSecondLine = false;
  for (int x = 0; x < 100 && !inkOnSecondLine; ++x) {
    for (int y = lineHeight + 5; y < 2 * lineHeight + 5; ++y) {
      if (canvas.image.pixelColor(x, y).lightness() < 128) inkOnSecondLine = true;
    }
  }
  EXPECT_TRUE(inkOnSecondLine);
}

}  // namespace
