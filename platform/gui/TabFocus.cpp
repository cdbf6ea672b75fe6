#include "platform/gui/TabFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

// The keys Qt moves the focus with: Tab, and Shift+Tab (which X reports as Backtab), unless Control
// or Alt is held with them.
bool IsTabKey(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool IsTabReason(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

// Sees every event before its receiver does. A press of Tab stands until the focus first moves, a
// key is released or a mouse button pressed: the focus-in of that move is the family's, and the
// receiver reads it as such while it handles it. Any later move, such as Qt's off the control Tab
// reached when that control is disabled while Tab is still held, is not.
class TabKeyWatch : public QObject {
public:
  using QObject::QObject;
  const QObject* TabbedOnto() const { return tabbedOnto_; }

protected:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        tabPressed_ = IsTabKey(*static_cast<QKeyEvent*>(e));
        break;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
        tabPressed_ = false;
        break;
      case QEvent::FocusIn:
        tabbedOnto_ = tabPressed_ && IsTabReason(static_cast<QFocusEvent*>(e)->reason()) ? receiver : nullptr;
        tabPressed_ = false;
        break;
      default:
        break;
    }
    return false;
  }

private:
  bool tabPressed_ = false;
  QPointer<QObject> tabbedOnto_;
};

// Owned by the application, so a new application gets a new watch.
QPointer<TabKeyWatch>& Watch() {
  static QPointer<TabKeyWatch> watch;
  return watch;
}

}  // namespace

void WatchTabKey() {
  if (Watch() || !qApp) return;
  Watch() = new TabKeyWatch(qApp);
  qApp->installEventFilter(Watch());
}

bool FocusFromTabKey(const QWidget* control, const QFocusEvent& e) {
  return IsTabReason(e.reason()) && Watch() && Watch()->TabbedOnto() == control;
}

void PressTab(QWidget* window) {
  QWidget* focused = window->focusWidget();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(focused ? focused : window, &tab);
}

}  // namespace platform
