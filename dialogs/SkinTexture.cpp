/*
 * Fills a rectangle with repeats of the top-left cut of a skin image, using a pixmap brush.
 */
#include "dialogs/SkinTexture.h"

#include <QBrush>
#include <QPixmap>

namespace dialogs {

void TileImage(QPainter& p, const QRect& area, const QImage* piece, const QSize& use, const QPoint& origin) {
  if (!piece || piece->isNull() || use.width() <= 0 || use.height() <= 0 || area.isEmpty()) return;
  QBrush brush(QPixmap::fromImage(piece->copy(QRect(QPoint(0, 0), use))));
  // The brush translation sets where the tile grid starts: an origin of (10,0) puts a tile edge at
  // x 10, whatever the area.
  brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
  p.fillRect(area, brush);
}

}  // namespace dialogs
