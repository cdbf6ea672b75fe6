#include "platform/gui/WindowPlace.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Lives as the window's child; follows the widget's native window, which can be made anew.
class PlaceKeeper : public QObject {
public:
  explicit PlaceKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == window_ && e->type() == QEvent::Show && window_->isWindow()) {
      QWindow* handle = window_->windowHandle();
      if (handle && handle != handle_) {
        handle_ = handle;
        handle->installEventFilter(this);
      }
      mapping_ = true;
    } else if (watched == handle_ && e->type() == QEvent::Expose && mapping_ && handle_->isExposed()) {
      // By the first exposure the manager has taken the window in and Qt has read its place.
      mapping_ = false;
      const QPoint given = window_->geometry().topLeft();
      if (window_->windowState() == Qt::WindowNoState && handle_->position() != given)
        handle_->setPosition(given);
    }
    return false;
  }

private:
  QWidget* window_;
  QPointer<QWindow> handle_;
  bool mapping_ = false;
};

}  // namespace

void KeepPlaceTrue(QWidget* window) {
  if (window) new PlaceKeeper(window);
}

}  // namespace platform
