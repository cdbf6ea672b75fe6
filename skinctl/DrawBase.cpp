#include "skinctl/DrawBase.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/gui/Gdi.h"

namespace skinctl {

NinePieces LoadNinePieces(const QString& stem) {
  NinePieces pieces;
  for (int i = 0; i < 9; ++i) pieces[i] = LoadPackImage(stem + QStringLiteral("-%1.png").arg(i + 1));
  return pieces;
}

void TileImage(QPainter& p, const QRect& area, const QImage& img) {
  if (img.isNull() || area.isEmpty()) return;
  QBrush brush(img);
  brush.setTransform(QTransform::fromTranslate(area.left(), area.top()));
  p.fillRect(area, brush);
}

void TileImage(QPainter& p, const QRect& area, const ImagePtr& img) {
  if (Drawable(img)) TileImage(p, area, *img);
}

void DrawNinePart(QPainter& p, const QRect& a, const NinePieces& f) {
  enum { TL, T, TR, L, C, R, BL, B, BR };
  auto w = [&](int i) { return Width(f[i]); };
  auto h = [&](int i) { return Height(f[i]); };
  const int W = a.width(), H = a.height(), x0 = a.left(), y0 = a.top();
  TileImage(p, QRect(x0, y0 + h(T), W, H - h(T)), f[C]);
  TileImage(p, QRect(x0, y0, W, h(T)), f[T]);
  if (Drawable(f[TL])) p.drawImage(x0, y0, *f[TL]);
  if (Drawable(f[TR])) p.drawImage(x0 + W - w(TR), y0, *f[TR]);
  TileImage(p, QRect(x0 + w(BL), y0 + H - h(B), W - w(BR) - w(BL), h(B)), f[B]);
  if (Drawable(f[BL])) p.drawImage(x0, y0 + H - h(BL), *f[BL]);
  if (Drawable(f[BR])) p.drawImage(x0 + W - w(BR), y0 + H - h(BR), *f[BR]);
  TileImage(p, QRect(x0, y0 + h(TL), w(L), H - h(TL) - h(BL)), f[L]);
  TileImage(p, QRect(x0 + W - w(R), y0 + h(TR), w(R), H - h(TR) - h(BR)), f[R]);
}

void ThumbPieces::Cut(const ImagePtr& thumb) {
  valid_ = false;
  if (!Drawable(thumb) || thumb->height() < 105) return;
  const QImage src = thumb->convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = src.width();
  top_ = src.copy(0, 0, w, 2);
  upper_ = src.copy(0, 2, w, 19);
  grip_ = src.copy(0, 21, w, 7);
  lower_ = src.copy(0, 28, w, 19);
  bottom_ = src.copy(0, 103, w, 2);
  valid_ = true;
}

void ThumbPieces::Draw(QPainter& p, int x, int y, int width, int height) const {
  if (!valid_ || width <= 0) return;
  int t = (height - 11) / 2;
  if (t < 0) t = 0;
  p.drawImage(QRect(x, y, width, 2), top_);
  if (t > 0) p.drawImage(QRect(x, y + 2, width, t), upper_);
  p.drawImage(QRect(x, y + t + 2, width, 7), grip_);
  if (t > 0) p.drawImage(QRect(x, y + t + 9, width, t), lower_);
  p.drawImage(QRect(x, y + 2 * t + 9, width, 2), bottom_);
}

}  // namespace skinctl

CMemDC::CMemDC(QPainter* target, int width, int height)
    : QImage(qMax(1, width), qMax(1, height), QImage::Format_ARGB32_Premultiplied), target_(target) {
  fill(Qt::transparent);
}

CMemDC::~CMemDC() {
  if (target_) target_->drawImage(0, 0, *this);
}

CBaseDrawWnd::CBaseDrawWnd(QWidget* parent) : QWidget(parent) {
  normalFont_ = platform::ToQFont(platform::MakeLogFont(13, 500, "宋体"));
  boldFont_ = platform::ToQFont(platform::MakeLogFont(13, 700, "宋体"));
  CBaseDrawWnd::ImageFromIDResource();
}

CBaseDrawWnd::~CBaseDrawWnd() = default;

void CBaseDrawWnd::ImageFromIDResource() {
  frame_ = skinctl::LoadNinePieces(QStringLiteral("Image/Normal/Mirova/列表框"));
  optionBk_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Parvo/标题栏-下选项地板.png"));
}

void CBaseDrawWnd::SetCopyParent(bool on, const QImage* source, QWidget* reference) {
  copyParent_ = on;
  source_ = source;
  reference_ = reference;
}

void CBaseDrawWnd::CreateBuffer(int width, int height) {
  if (width <= 0 || height <= 0) return;  // a zero-sized client keeps the old buffer
  buffer_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  buffer_.fill(Qt::transparent);
}

CBaseDrawWnd* CBaseDrawWnd::ResetMemDC() {
  CreateBuffer(width(), height());
  return this;
}

void CBaseDrawWnd::CopyFromParent() {
  if (!copyParent_ || !source_ || buffer_.isNull()) return;
  QWidget* ref = reference_ ? reference_.data() : parentWidget();
  if (!ref) return;
  if (!reference_) reference_ = ref;
  QPoint at = mapTo(ref, QPoint(0, 0));
  QPainter p(&buffer_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), *source_, QRect(at, size()));
}

void CBaseDrawWnd::SetBkPic() {
  if (copyParent_) {
    CopyFromParent();
    return;
  }
  if (!frame_[4] || buffer_.isNull()) return;
  QPainter p(&buffer_);
  if (!ninePart_) {
    if (skinctl::Drawable(optionBk_)) {
      QBrush brush(*optionBk_);
      p.fillRect(buffer_.rect(), brush);
    }
    return;
  }
  skinctl::DrawNinePart(p, buffer_.rect(), frame_);
}

void CBaseDrawWnd::paintEvent(QPaintEvent*) {
  if (buffer_.isNull()) return;
  if (copyParent_) SetBkPic();
  DrawBk();
  QPainter p(this);
  p.drawImage(0, 0, buffer_);
}

void CBaseDrawWnd::resizeEvent(QResizeEvent* e) {
  CreateBuffer(width(), height());
  SetBkPic();
  QWidget::resizeEvent(e);
}

void CBaseDrawWnd::keyPressEvent(QKeyEvent* e) {
  // Escape and Return stop here, so a dialog holding this window does not close.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}
