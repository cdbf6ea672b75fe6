#pragma once
// Moving a captionless window by a press inside it. The window system moves the window where it
// offers that (a window manager on X); otherwise the window follows the pointer until the button
// is released. The window forwards its mouse events while a drag may be running.
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace platform {

class WindowDrag {
public:
  // Starts moving `window` from a press at `point` (the window's own coordinates).
  void Begin(QWidget* window, const QPoint& point);
  // A mouse move: true when it moved the window.
  bool Follow(QWidget* window, const QMouseEvent* e);
  // A button release: true when it ended a drag this object was running.
  bool Release(const QMouseEvent* e);

private:
  bool following_ = false;
  QPoint pressAt_;
};

}  // namespace platform
