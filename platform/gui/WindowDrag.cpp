/*
 * Moves a window by a press inside it. Begin first asks the native window to move itself. Only
 * when that is refused, or there is no native window, does it record the press point. Later Follow
 * calls then keep the window under the pointer until Release sees the left button come up.
 */
#include "platform/gui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

void WindowDrag::Begin(QWidget* window, const QPoint& point) {
  if (!window) return;
  if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove()) return;
  following_ = true;
  pressAt_ = point;
}

bool WindowDrag::Follow(QWidget* window, const QMouseEvent* e) {
  if (!following_ || !window || !(e->buttons() & Qt::LeftButton)) return false;
  // Subtracting the press point keeps the pointer over the same spot of the window: pressed at
  // (10,5), a pointer at (300,200) puts the window at (290,195).
  window->move(e->globalPosition().toPoint() - pressAt_);
  return true;
}

bool WindowDrag::Release(const QMouseEvent* e) {
  if (!following_ || e->button() != Qt::LeftButton) return false;
  following_ = false;
  return true;
}

}  // namespace platform
