/*
 * Loads one skin picture from the path given at construction and makes it the memory background,
 * drawn at its own size from the top-left on a transparent, client-sized image. A left press that
 * BeginWindowDrag accepts drags the window.
 */
#include "dialogs/PictureDialog.h"

#include <QMouseEvent>
#include <QPainter>

#include "dialogs/HostContext.h"

CPictureDialog::CPictureDialog(int templateId, std::string picturePath, QWidget* parent)
    : CBaseDialog(templateId, parent), picturePath_(std::move(picturePath)) {}

CPictureDialog::~CPictureDialog() = default;

void CPictureDialog::LoadSkinImages() {
  picture_ = dialogs::LoadSkinImage(picturePath_.c_str());
}

void CPictureDialog::DrawBkgnd() {
  // Without the picture there is no background at all.
  if (!picture_ || width() <= 0 || height() <= 0) return;
  // Client area beyond the picture stays transparent, and a picture larger than the client area is
  // cut off at the right and bottom.
  QImage memory(size(), QImage::Format_ARGB32_Premultiplied);
  memory.fill(Qt::transparent);
  QPainter p(&memory);
  p.drawImage(0, 0, *picture_);
  p.end();
  SetMemoryBackground(std::move(memory));
}

void CPictureDialog::mousePressEvent(QMouseEvent* e) {
  // When BeginWindowDrag declines the point, the press falls through to CBaseDialog.
  if (e->button() == Qt::LeftButton && BeginWindowDrag(e->position().toPoint())) {
    e->accept();
    return;
  }
  CBaseDialog::mousePressEvent(e);
}
