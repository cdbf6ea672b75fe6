/*
 * Keeps an ARGB surface sized by Create and draws images onto it, either smoothly scaled or
 * stretched without smoothing; Initialise and Release drop the owner and the surface.
 */
#include "dialogs/MemDCHolder.h"

#include <QPainter>

void CMemDCHolder::Initialise(QWidget* owner) {
  owner_ = owner;
  width_ = height_ = 0;
  memory_ = QImage();
}

void CMemDCHolder::Create(int width, int height) {
  width_ = width;
  height_ = height;
  // A zero or negative size gives a null surface, so both draw calls do nothing until Create is
  // called with a positive size.
  memory_ = width > 0 && height > 0 ? QImage(width, height, QImage::Format_ARGB32_Premultiplied) : QImage();
  if (!memory_.isNull()) memory_.fill(Qt::transparent);
}

void CMemDCHolder::DrawImage(const QImage* image, const QRect& rect) {
  if (!image || image->isNull() || memory_.isNull() || width_ == 0 || height_ == 0) return;
  QPainter p(&memory_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect, *image);
}

void CMemDCHolder::StretchImage(const QImage* image, const QRect& rect) {
  if (!image || image->isNull() || memory_.isNull()) return;
  QPainter p(&memory_);
  // Smoothing is switched off here, so scaled pixels are repeated rather than blended.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(rect, *image, image->rect());
}

void CMemDCHolder::Release() {
  owner_ = nullptr;
  memory_ = QImage();
}
