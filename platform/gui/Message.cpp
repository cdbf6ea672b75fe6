#include "platform/gui/Message.h"

#include <QCoreApplication>
#include <QVariant>

namespace platform {

namespace {
const char kControlIdProperty[] = "qtv_control_id";
}

MessageEvent::MessageEvent(UINT m, WPARAM w, LPARAM l)
    : QEvent(EventType()), message(m), wParam(w), lParam(l) {}

QEvent::Type MessageEvent::EventType() {
  // A fixed number: every module links its own copy of this layer, and all must agree.
  return static_cast<QEvent::Type>(QEvent::User + 0x0F00);
}

MessageEvent* MessageEvent::From(QEvent* e) {
  return e && e->type() == EventType() ? static_cast<MessageEvent*>(e) : nullptr;
}

LRESULT SendMessage(QWidget* target, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!target) return 0;
  MessageEvent ev(message, wParam, lParam);
  QCoreApplication::sendEvent(target, &ev);
  return ev.result;
}

bool PostMessage(QWidget* target, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!target) return false;
  QCoreApplication::postEvent(target, new MessageEvent(message, wParam, lParam));
  return true;
}

void SetControlId(QWidget* w, int id) {
  if (w) w->setProperty(kControlIdProperty, id);
}

int ControlId(const QWidget* w) {
  if (!w) return 0;
  QVariant v = w->property(kControlIdProperty);
  return v.isValid() ? v.toInt() : 0;
}

LRESULT NotifyCommand(QWidget* from, unsigned code) {
  if (!from) return 0;
  return SendMessage(from->parentWidget(), WM_COMMAND,
                     MakeWParam(static_cast<unsigned>(ControlId(from)), code), WidgetToLParam(from));
}

LRESULT NotifyParent(QWidget* from, int code, WPARAM wParam) {
  if (!from) return 0;
  NMHDR hdr{from, static_cast<std::uintptr_t>(ControlId(from)), code};
  return SendMessage(from->parentWidget(), WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(&hdr));
}

}  // namespace platform
