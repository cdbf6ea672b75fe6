#pragma once
// The ground of the name-test page and its tool bar: light tan with a one-pixel dark brown border.
#include <QPainter>
#include <QWidget>

namespace nametest {

inline void PaintPageGround(QWidget& w) {
  QPainter p(&w);
  p.fillRect(w.rect(), QColor(212, 181, 137));
  p.setPen(QColor(109, 38, 0));
  p.drawRect(w.rect().adjusted(0, 0, -1, -1));
}

}  // namespace nametest
