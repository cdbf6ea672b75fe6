/*
 * Tests the nine-piece and tiled backgrounds of CJiuGongBaseDlg and the CMemDCHolder drawing
 * surface. Panel chooses the mode, adds a line edit for the key tests, and can drop the centre
 * piece after the skin loads. Each test shows a panel so that its memory background gets built. It
 * then compares surface pixels with source-piece pixels located by Opaque and At.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "dialogs/JiuGongBaseDlg.h"
#include "dialogs/MemDCHolder.h"
#include "dialogs/tests/DialogTestApp.h"

namespace {

class Panel : public CJiuGongBaseDlg {
public:
  explicit Panel(bool ninePart, bool withoutCentre = false)
      : CJiuGongBaseDlg(2132), withoutCentre_(withoutCentre) {
    // ninePart_ belongs to the base class, so it can only be assigned in the body, not in the
    // initialiser list.
    ninePart_ = ninePart;
    resize(300, 200);
  }
  using CJiuGongBaseDlg::OnSize;
  QLineEdit* edit = nullptr;

protected:
  bool OnInitDialog() override {
    CJiuGongBaseDlg::OnInitDialog();
    edit = new QLineEdit(this);
    return true;
  }
  void LoadSkinImages() override {
    CJiuGongBaseDlg::LoadSkinImages();
    // Index 4 is the middle of the nine pieces; clearing it after the base has loaded them gives a
    // panel that has no centre.
    if (withoutCentre_) pieces_[4].reset();
  }

private:
  bool withoutCentre_;
};

QRgb At(const QImage* img, int x, int y) {
  return img->pixel(x, y);
}

// A pixel the piece covers fully, so the composed surface shows exactly that pixel there.
QPoint Opaque(const QImage* piece, bool fromEnd) {
  // Scans row by row from the first pixel, or backwards from the last, so a bottom-right corner
  // piece is sampled near its own far corner. Answers (0,0) when no pixel is fully opaque.
  for (int i = 0; i < piece->width() * piece->height(); ++i) {
    int k = fromEnd ? piece->width() * piece->height() - 1 - i : i;
    QPoint at(k % piece->width(), k / piece->width());
    if (qAlpha(piece->pixel(at)) == 255) return at;
  }
  return {};
}

}  // namespace

TEST(JiuGongBaseDlg, NinePartFrameCornersEdgesAndCentre) {
  DialogApp();
  Panel d(true);
  d.show();
  const QImage* m = d.MemoryBackground();
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), QSize(300, 200));
  for (int n = 1; n <= 9; ++n) ASSERT_TRUE(d.Piece(n)) << n;
  const QImage* p1 = d.Piece(1);
  const QImage* p5 = d.Piece(5);
  const QImage* p9 = d.Piece(9);
  const QImage* p6 = d.Piece(6);
  const QPoint a = Opaque(p1, false), b = Opaque(p9, true);
  EXPECT_EQ(At(m, a.x(), a.y()), At(p1, a.x(), a.y()));
  // The bottom-right piece sits flush with the 300x200 corner, so its pixel b lands at (300 -
  // width + b.x, 200 - height + b.y).
  EXPECT_EQ(At(m, 300 - p9->width() + b.x(), 200 - p9->height() + b.y()), At(p9, b.x(), b.y()));
  const int top = d.Piece(2)->height();
  // The expected centre pixel takes x modulo the piece width from 0, but takes y only after
  // subtracting the top edge's height: the centre tiles from below the top edge.
  EXPECT_EQ(At(m, 150, 100), At(p5, 150 % p5->width(), (100 - top) % p5->height()));
  // The right edge tiles downwards from under the top-right corner.
  const int y = d.Piece(3)->height() + p6->height() + 1;
  // y is one past the first full right-edge tile, so it maps to row 1 of that piece; column 299 is
  // the last column of both the surface and the piece.
  EXPECT_EQ(At(m, 299, y), At(p6, p6->width() - 1, 1));
}

TEST(JiuGongBaseDlg, TileModeRepeatsTheTileOverTheClientArea) {
  DialogApp();
  Panel d(false);
  d.show();
  const QImage* tile = d.TileImage();
  ASSERT_TRUE(tile);
  const QImage* m = d.MemoryBackground();
  // Besides the corners and middle, one point lies just past the first tile, where x wraps to 3.
  for (QPoint at : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199), QPoint(tile->width() + 3, 7)})
    EXPECT_EQ(At(m, at.x(), at.y()), At(tile, at.x() % tile->width(), at.y() % tile->height()));
}

TEST(JiuGongBaseDlg, NoCentrePieceNoBackgroundAndEmptySizesKeepTheSurface) {
  DialogApp();
  for (bool ninePart : {false, true}) {
    Panel d(ninePart, true);
    d.show();
    ASSERT_TRUE(d.MemoryBackground());
    // Without the centre piece the test expects no background in either mode: both the middle and
    // the corner stay fully transparent.
    EXPECT_EQ(At(d.MemoryBackground(), 150, 100), qRgba(0, 0, 0, 0));
    EXPECT_EQ(At(d.MemoryBackground(), 0, 0), qRgba(0, 0, 0, 0));
  }
  Panel d(false);
  d.show();
  // A zero width leaves the previous surface in place; a non-empty size replaces it with one of
  // that size.
  d.OnSize(0, 120);
  EXPECT_EQ(d.MemoryBackground()->size(), QSize(300, 200));
  d.OnSize(120, 80);
  EXPECT_EQ(d.MemoryBackground()->size(), QSize(120, 80));
}

TEST(JiuGongBaseDlg, EscapeAndReturnNeverClose) {
  DialogApp();
  Panel d(false);
  d.show();
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    // Each key goes both to the child edit and to the dialog itself, so neither route may close
    // it.
    QTest::keyClick(d.edit, key);
    QTest::keyClick(&d, key);
  }
  EXPECT_TRUE(d.isVisible());
}

TEST(MemDCHolder, DrawsScaledAndStretchedImages) {
  DialogApp();
  QWidget owner;
  CMemDCHolder holder;
  holder.Initialise(&owner);
  EXPECT_EQ(holder.GetMemDC(), nullptr);
  holder.Create(40, 20);
  ASSERT_TRUE(holder.GetMemDC());
  QImage two(2, 1, QImage::Format_ARGB32);
  two.setPixel(0, 0, qRgb(255, 0, 0));
  two.setPixel(1, 0, qRgb(0, 0, 255));
  // Stretching the 2x1 image over 40 columns gives each source pixel 20 columns, so column 19 is
  // the last red one and column 20 the first blue.
  holder.StretchImage(&two, QRect(0, 0, 40, 20));
  EXPECT_EQ(holder.GetMemDC()->pixel(19, 10), qRgb(255, 0, 0));
  EXPECT_EQ(holder.GetMemDC()->pixel(20, 10), qRgb(0, 0, 255));
  holder.DrawImage(&two, QRect(0, 0, 10, 10));
  EXPECT_EQ(holder.GetMemDC()->pixel(0, 0), qRgb(255, 0, 0));
  // Column 30 lies outside the 10x10 draw, so it still shows the stretch's blue.
  EXPECT_EQ(holder.GetMemDC()->pixel(30, 10), qRgb(0, 0, 255));
  // Release drops both the surface and the owner that Initialise set.
  holder.Release();
  EXPECT_EQ(holder.GetMemDC(), nullptr);
  EXPECT_EQ(holder.Owner(), nullptr);
}
