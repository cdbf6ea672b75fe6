/*
 * Tests the skin drawing helpers by painting into images and reading back single pixels. Nine-part
 * drawing is checked with one solid colour per piece, so a pixel's colour shows which piece
 * covered it. The thumb pieces, the option window's tiled background and nine-part frame, and the
 * memory buffer are checked against pictures from the skin pack.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPainter>

#include "skinctl/DrawBase.h"
#include "skinctl/tests/TestApp.h"

namespace {
// One colour per piece makes each piece's drawn area readable from any pixel inside it.
QImage Solid(int w, int h, QColor c) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}
}  // namespace

TEST(NinePart, CornersAtTheirOwnSizeEdgesAndCentreTiled) {
  SkinApp();
  skinctl::NinePieces f;
  const QColor colours[9] = {Qt::red,    Qt::green, Qt::blue, Qt::cyan, Qt::magenta,
                             Qt::yellow, Qt::black, Qt::gray, Qt::white};
  // Pieces run row by row from top-left; each column shares a width (4, 2, 5) and each row a
  // height (3, 2, 6), so on 40x30 the corners cover x 0–3 and 35–39, y 0–2 and 24–29.
  const QSize sizes[9] = {{4, 3}, {2, 3}, {5, 3}, {4, 2}, {2, 2}, {5, 2}, {4, 6}, {2, 6}, {5, 6}};
  for (int i = 0; i < 9; ++i)
    f[static_cast<size_t>(i)] =
        std::make_unique<QImage>(Solid(sizes[i].width(), sizes[i].height(), colours[i]));
  QImage out(40, 30, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  {
    // The painter lives in its own scope so painting has finished before any pixel is read.
    QPainter p(&out);
    skinctl::DrawNinePart(p, out.rect(), f);
  }
  EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(3, 2), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(39, 0), QColor(Qt::blue));
  EXPECT_EQ(out.pixelColor(35, 2), QColor(Qt::blue));
  EXPECT_EQ(out.pixelColor(0, 29), QColor(Qt::black));
  EXPECT_EQ(out.pixelColor(3, 24), QColor(Qt::black));
  EXPECT_EQ(out.pixelColor(39, 29), QColor(Qt::white));
  EXPECT_EQ(out.pixelColor(35, 24), QColor(Qt::white));
  EXPECT_EQ(out.pixelColor(20, 1), QColor(Qt::green));     // top edge
  EXPECT_EQ(out.pixelColor(20, 28), QColor(Qt::gray));     // bottom edge
  EXPECT_EQ(out.pixelColor(1, 12), QColor(Qt::cyan));      // left edge
  EXPECT_EQ(out.pixelColor(38, 12), QColor(Qt::yellow));   // right edge
  EXPECT_EQ(out.pixelColor(20, 12), QColor(Qt::magenta));  // centre

  f[0].reset();  // a missing piece is simply not drawn
  QImage again(40, 30, QImage::Format_ARGB32_Premultiplied);
  again.fill(Qt::transparent);
  QPainter p(&again);
  skinctl::DrawNinePart(p, again.rect(), f);
  EXPECT_NE(again.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ThumbPieces, ShortThumbsAreCapsAndGripOnly) {
  SkinApp();
  auto thumb = skinctl::LoadPackImage("Image/Normal/Dialog/huakuai-1.png");
  skinctl::ThumbPieces pieces;
  pieces.Cut(thumb);
  ASSERT_TRUE(pieces.Valid());
  QImage out(17, 40, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  {
    QPainter p(&out);
    pieces.Draw(p, 0, 0, 17, 12);  // t = 0: caps at 0 and 9, grip at 2
  }
  // Drawn 12 high from y 0, row 10 lies inside the thumb and row 12 is the first row past it,
  // which must stay clear.
  EXPECT_GT(qAlpha(out.pixel(8, 10)), 0);
  EXPECT_EQ(qAlpha(out.pixel(8, 12)), 0);
  skinctl::ThumbPieces none;
  // A null picture must leave the pieces invalid rather than half cut.
  none.Cut(nullptr);
  EXPECT_FALSE(none.Valid());
}

TEST(CBaseDrawWnd, OptionBackgroundCoversATallWindowAndKeysStayInside) {
  SkinApp();
  QWidget dialog;
  auto* wnd = new CBaseDrawWnd(&dialog);
  ASSERT_TRUE(wnd->HasFrameCentre());  // the base frame is loaded at construction
  wnd->resize(40, 200);
  QImage img = Render(*wnd);
  auto tile = skinctl::LoadPackImage("Image/Normal/Parvo/标题栏-下选项地板.png");
  ASSERT_TRUE(tile);
  // Wrapping the coordinates by the tile's size shows the tile repeats down the 200-pixel window
  // rather than stretching.
  EXPECT_EQ(img.pixelColor(20, 190), tile->pixelColor(20 % tile->width(), 190 % tile->height()));

  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(wnd, &esc);
  // An accepted key event is not passed on to the dialog.
  EXPECT_TRUE(esc.isAccepted());

  // In nine-part mode the corners are the frame's.
  wnd->SetNinePartMode(true);
  wnd->ResetMemDC();
  wnd->SetBkPic();
  auto corner = skinctl::LoadPackImage("Image/Normal/Mirova/列表框-9.png");
  ASSERT_TRUE(corner);
  const int cw = corner->width(), ch = corner->height();
  int checked = 0;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x)
      if (corner->pixelColor(x, y).alpha() == 255) {
        EXPECT_EQ(wnd->Buffer().pixelColor(40 - cw + x, 200 - ch + y), corner->pixelColor(x, y));
        ++checked;
      }
  // Guards against a corner with no opaque pixel passing without comparing anything.
  EXPECT_GT(checked, 0);
}

TEST(CMemDC, CopiesToItsTargetOnlyWhenItHasOne) {
  SkinApp();
  QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::white);
  {
    QPainter p(&target);
    CMemDC mem(&p, 10, 10);
    // Filling the buffer red must reach the white target once the buffer goes out of scope.
    mem.fill(Qt::red);
  }
  EXPECT_EQ(target.pixelColor(5, 5), QColor(Qt::red));
  { CMemDC orphan(nullptr, 10, 10); }
}
