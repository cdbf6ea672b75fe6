/*
 * Composes the background of every input panel off screen from skin-pack images. LoadSkinImages
 * fetches the nine frame pieces, the centre emblem and the header picked by the panel kind. Each
 * resize calls DrawBkgnd once the first frame piece is loaded. DrawBkgnd lays out the corners and
 * tiled bands into `background_`, and paintEvent copies the damaged part from it. Any piece that
 * fails to load is skipped, and its neighbours take up its space.
 */
#include "modules/naming/frame/TqBaseDialog.h"

#include <QPainter>

#include "modules/naming/frame/HostAccess.h"

namespace {

bool Ready(const std::unique_ptr<QImage>& img) {
  return img && !img->isNull();
}

// Tiles an image over a rectangle from the rectangle's own origin, leaving out the image's last
// column (a horizontal band) or last row (a vertical band): the pieces carry a seam pixel there.
void Tile(QPainter& p, const QRect& area, const QImage& img, bool horizontalBand) {
  if (area.isEmpty()) return;
  // For example, a 20 × 30 top-band piece is tiled as 19 × 30. The max(1) keeps a one-pixel-wide
  // piece from becoming zero width.
  const QRect source = horizontalBand ? QRect(0, 0, std::max(1, img.width() - 1), img.height())
                                      : QRect(0, 0, img.width(), std::max(1, img.height() - 1));
  QBrush brush(QPixmap::fromImage(img.copy(source)));
  // Tiling is anchored at the area's own origin rather than the painter's. Because of this, the
  // bottom band and the side bands start at the first pixel of their piece.
  brush.setTransform(QTransform::fromTranslate(area.left(), area.top()));
  p.fillRect(area, brush);
}

}  // namespace

CTqBaseDialog::CTqBaseDialog(int templateId, QWidget* parent, int kind)
    : CDialog(templateId, parent), kind_(kind) {}

CTqBaseDialog::~CTqBaseDialog() = default;

const char* CTqBaseDialog::HeaderPath(int kind) {
  switch (kind) {
    case kEnglish:
      return "Image/Normal/Tovin/取名_英文取名.png";
    case kCompany:
      return "Image/Normal/Tovin/取名_公司取名.png";
    case kNameTest:
      return "Image/Normal/Tovin/取名_测试我的中文名.png";
    // kChinese, and any unknown kind, fall back to the Chinese header.
    default:
      return "Image/Normal/Tovin/取名_中文取名.png";
  }
}

bool CTqBaseDialog::OnInitDialog() {
  LoadSkinImages();
  return true;
}

void CTqBaseDialog::LoadSkinImages() {
  const QString prefix = naming::BySkin("Image/Normal/Tovin/D取名底版-", "Image/Normal/Tovin/取名底版-");
  // Index 0 is never filled. Piece n is the prefix followed by "n.png".
  for (int piece = 1; piece <= 9; ++piece)
    frame_[piece] = naming::LoadHostImage(prefix + QString::number(piece) + ".png");
  emblem_ = naming::LoadHostImage("Image/Normal/Tovin/取名中间底纹.png");
  header_ = naming::LoadHostImage(HeaderPath(kind_));
}

void CTqBaseDialog::DrawBkgnd() {
  const int w = width(), h = height();
  // A zero size keeps the previous background rather than making a null pixmap.
  if (w <= 0 || h <= 0) return;
  background_ = QPixmap(w, h);
  background_.fill(Qt::transparent);
  QPainter p(&background_);
  const auto& f = frame_;
  // A missing band gives a height of 0. That row is skipped, and the side bands grow to fill the
  // space.
  const int topH = Ready(f[2]) ? f[2]->height() : 0;
  const int bottomH = Ready(f[8]) ? f[8]->height() : 0;
  if (topH) {
    Tile(p, QRect(0, 0, w, topH), *f[2], true);
    if (Ready(f[1])) p.drawImage(0, 0, *f[1]);
    if (Ready(f[3])) p.drawImage(w - f[3]->width(), 0, *f[3]);
  }
  if (bottomH) {
    const int y = h - bottomH;
    Tile(p, QRect(0, y, w, bottomH), *f[8], true);
    if (Ready(f[7])) p.drawImage(0, y, *f[7]);
    if (Ready(f[9])) p.drawImage(w - f[9]->width(), y, *f[9]);
  }
  if (Ready(f[4])) {
    // For example, with h = 300, a 40-pixel top and a 30-pixel bottom, the side bands and centre
    // are 230 pixels tall. The centre is w minus both side widths wide.
    const int middle = h - bottomH - topH;
    const int leftW = f[4]->width();
    const int rightW = Ready(f[6]) ? f[6]->width() : 0;
    Tile(p, QRect(0, topH, leftW, middle), *f[4], false);
    if (rightW) Tile(p, QRect(w - rightW, topH, rightW, middle), *f[6], false);
    if (Ready(f[5])) Tile(p, QRect(leftW, topH, w - leftW - rightW, middle), *f[5], false);
  }
  // The header and the emblem are drawn only when both loaded. The header sits at (40,20), and the
  // emblem is centred with integer halves.
  if (Ready(header_) && Ready(emblem_)) {
    p.drawImage(40, 20, *header_);
    p.drawImage((w - emblem_->width()) / 2, (h - emblem_->height()) / 2, *emblem_);
  }
}

void CTqBaseDialog::resizeEvent(QResizeEvent* e) {
  // The background is rebuilt before the base handling runs, using the new width() and height().
  // Resizes before the images load are ignored.
  if (Ready(frame_[1])) DrawBkgnd();
  CDialog::resizeEvent(e);
}

void CTqBaseDialog::paintEvent(QPaintEvent* e) {
  if (background_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(e->rect(), background_, e->rect());
}

bool CTqBaseDialog::PreTranslateMessage(QKeyEvent* key) {
  // Neither key closes the panel or presses a default button.
  return platform::IsEscapeOrReturn(key);
}
