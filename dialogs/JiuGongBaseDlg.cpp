/*
 * Loads nine frame pieces and one tile image from the skin pack, composes them into a client-sized
 * image, and copies that image on every paint. OnInitDialog loads the images before it draws, but
 * the surface stays null until the first resize to a non-empty size, so that first draw finds no
 * surface and does nothing. After that, each resize goes through OnSize, which makes a new
 * transparent surface and calls the virtual DrawBkgnd. Each paint goes through OnEraseBkgnd, which
 * runs the OnPreEraseBkgnd hook and then copies the surface.
 */
#include "dialogs/JiuGongBaseDlg.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <string>

#include "dialogs/HostContext.h"
#include "dialogs/SkinTexture.h"

CJiuGongBaseDlg::CJiuGongBaseDlg(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

CJiuGongBaseDlg::~CJiuGongBaseDlg() = default;

// The images must be loaded before DrawBkgnd runs, because DrawBkgnd returns at once when the
// centre piece is missing.
bool CJiuGongBaseDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadSkinImages();
  DrawBkgnd();
  return true;
}

void CJiuGongBaseDlg::LoadSkinImages() {
  // Piece n is stored at index n-1, so the centre piece 5 lands in pieces_[4], which DrawBkgnd
  // checks first.
  for (int n = 1; n <= 9; ++n) {
    const std::string path = "Image/Normal/Mirova/列表框-" + std::to_string(n) + ".png";
    pieces_[n - 1] = dialogs::LoadSkinImage(path.c_str());
  }
  tile_ = dialogs::LoadSkinImage("Image/Normal/Fatelet/Fatelet-底板5.png");
}

bool CJiuGongBaseDlg::PreTranslateMessage(QKeyEvent* key) {
  // Escape and Return are consumed here and never reach CDialog; every other key goes on to the
  // base.
  if (platform::IsEscapeOrReturn(key)) return true;
  return CDialog::PreTranslateMessage(key);
}

void CJiuGongBaseDlg::DrawBkgnd() {
  // Without the centre piece nothing is drawn, in either mode.
  if (memory_.isNull() || !pieces_[4]) return;
  const int w = memory_.width(), h = memory_.height();
  QPainter p(&memory_);
  // A missing piece counts as 0 by 0, so the rectangles below give it no room and TileImage draws
  // nothing for it.
  auto size = [&](int n) { return pieces_[n - 1] ? pieces_[n - 1]->size() : QSize(0, 0); };
  auto piece = [&](int n) { return pieces_[n - 1].get(); };
  auto tile = [&](int n, const QRect& area) {
    // The tiling starts at each band's own top-left, so every band begins with a whole tile.
    dialogs::TileImage(p, area, piece(n), size(n), area.topLeft());
  };
  if (!ninePart_) {
    // The tile grid is fixed at (0,0), so the pattern does not shift when the window grows.
    if (tile_) dialogs::TileImage(p, QRect(0, 0, w, h), tile_.get(), tile_->size(), QPoint(0, 0));
    return;
  }
  // Corners and edges come after the centre and cover it.
  tile(5, QRect(0, size(2).height(), w, h - size(2).height()));
  tile(2, QRect(0, 0, w, size(2).height()));
  if (piece(1)) p.drawImage(0, 0, *piece(1));
  if (piece(3)) p.drawImage(w - size(3).width(), 0, *piece(3));
  // The bottom edge runs between the two bottom corners: with w 300 and corners 12 wide, it is 276
  // wide and starts at x 12.
  tile(8,
       QRect(size(7).width(), h - size(8).height(), w - size(9).width() - size(7).width(), size(8).height()));
  if (piece(7)) p.drawImage(0, h - size(7).height(), *piece(7));
  if (piece(9)) p.drawImage(w - size(9).width(), h - size(9).height(), *piece(9));
  // The left edge fills the height between the top-left and bottom-left corners: h minus both of
  // their heights.
  tile(4, QRect(0, size(1).height(), size(4).width(), h - size(1).height() - size(7).height()));
  tile(6, QRect(w - size(6).width(), size(3).height(), size(6).width(),
                h - size(3).height() - size(9).height()));
}

void CJiuGongBaseDlg::OnSize(int cx, int cy) {
  // A size of nothing keeps the previous surface and only redraws into it.
  if (cx > 0 && cy > 0) {
    // Each new surface is cleared to transparent, so no content from the old size survives.
    memory_ = QImage(cx, cy, QImage::Format_ARGB32_Premultiplied);
    memory_.fill(Qt::transparent);
  }
  DrawBkgnd();
}

bool CJiuGongBaseDlg::OnEraseBkgnd(QPainter& p) {
  OnPreEraseBkgnd(p);
  // The hook runs before the copy, so anything it paints lies under the composed background.
  if (!memory_.isNull()) p.drawImage(0, 0, memory_);
  return true;
}

void CJiuGongBaseDlg::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.setClipRect(e->rect());
  OnEraseBkgnd(p);
}

void CJiuGongBaseDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  OnSize(width(), height());
}
