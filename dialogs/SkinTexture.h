#pragma once
// Drawing helpers the dialog bases share: tiling a skin piece over a rectangle.
#include <QImage>
#include <QPainter>
#include <QRect>

namespace dialogs {

// Tiles `piece` (cut to `use`, its top-left part) over `area`, the tiles starting at `origin`.
// Nothing for a missing piece or an empty cut.
void TileImage(QPainter& p, const QRect& area, const QImage* piece, const QSize& use, const QPoint& origin);

}  // namespace dialogs
