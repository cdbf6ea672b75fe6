#pragma once
// Draws one skin image from its row of skin/images.txt: the pack path and the recipe after it
// (painter, size, words). The state (normal, hover, pressed, disabled; a frame's piece) comes from
// the path's "-N" suffix or its words unless the recipe says state=N.
#include <QImage>
#include <QString>

namespace skin {

// A null image, with the reason in `error`, when the recipe names no painter or a word the painter
// doesn't know.
QImage PaintImage(const QString& packPath, const QString& recipe, QString* error);

}  // namespace skin
