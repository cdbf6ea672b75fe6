#pragma once
// Draws one skin image for a pack path. The kind of picture (button, frame piece, arrow, thumb ...)
// and its size follow from the path by the rules in Painter.cpp; the state comes from the suffix.
#include <QImage>
#include <QString>

namespace skin {

QImage PaintImage(const QString& packPath);

}  // namespace skin
