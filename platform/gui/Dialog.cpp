#include "platform/gui/Dialog.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <utility>

namespace platform {
namespace {
constexpr char kTakesReturn[] = "qtvTakesReturn";
}

void SetTakesReturn(QWidget* control, bool takes) {
  if (control) control->setProperty(kTakesReturn, takes);
}

bool TakesReturn(const QWidget* control) {
  return control && control->property(kTakesReturn).toBool();
}

}  // namespace platform

#include "platform/gui/WindowPlace.h"

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), templateId_(templateId) {
  // Every key press inside the dialog passes its filter, which also watches the children added later.
  Watch(this);
  // Drop lists, menus and pickers are placed from the dialog's place on the screen.
  platform::KeepPlaceTrue(this);
}

CDialog::~CDialog() = default;

bool CDialog::Create(QWidget* parent, bool child) {
  if (parent != parentWidget()) setParent(parent, child ? Qt::Widget : windowFlags() | Qt::Dialog);
  if (child) setWindowFlags(Qt::Widget);
  EnsureInitialised();
  return initialised_;
}

int CDialog::DoModal() {
  EnsureInitialised();
  return exec();
}

void CDialog::EndDialog(int result) {
  done(result);
}

void CDialog::setVisible(bool visible) {
  if (visible) EnsureInitialised();
  QDialog::setVisible(visible);
}

void CDialog::EnsureInitialised() {
  if (initialised_ || initialising_) return;
  initialising_ = true;
  OnInitDialog();
  initialising_ = false;
  initialised_ = true;
}

bool CDialog::PreTranslateMessage(QKeyEvent* key) {
  // As a dialog gives a control the keys it asks for: the walk ends here, and the key goes on to the
  // control instead of to the dialogs around this one.
  QWidget* focus = focusWidget();
  if (platform::IsReturn(key) && focus && focus->isEnabled() && platform::TakesReturn(focus)) {
    handedToControl_ = true;
    return true;
  }
  return false;
}

bool CDialog::OnCommand(unsigned, unsigned, QWidget*) {
  return false;
}

bool CDialog::OnMessage(platform::MessageEvent&) {
  return false;
}

bool CDialog::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    bool handled = false;
    if (m->message == platform::WM_COMMAND)
      handled = OnCommand(platform::LoWord(m->wParam), platform::HiWord(m->wParam),
                          platform::LParamToWidget(m->lParam));
    if (!handled) OnMessage(*m);
    return true;
  }
  return QDialog::event(e);
}

void CDialog::Watch(QObject* object) {
  if (!object || !object->isWidgetType()) return;
  object->installEventFilter(this);
  for (QObject* child : object->children()) Watch(child);
}

bool CDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::ChildAdded) {
    Watch(static_cast<QChildEvent*>(e)->child());
  } else if (e->type() == QEvent::KeyPress && watched->isWidgetType()) {
    // The dialog nearest to the receiver walks the chain (each dialog watches its whole subtree, so
    // nested dialogs would otherwise walk it more than once).
    auto* receiver = static_cast<QWidget*>(watched);
    CDialog* nearest = nullptr;
    for (QWidget* w = receiver; w && !nearest; w = OuterInWindow(w)) nearest = dynamic_cast<CDialog*>(w);
    if (nearest == this) return WalkPreTranslate(receiver, static_cast<QKeyEvent*>(e));
  }
  return QDialog::eventFilter(watched, e);
}

QWidget* CDialog::OuterInWindow(QWidget* w) {
  // A window of its own shown over a dialog (a message box, a drop list) keeps its keys, as a modal
  // box's own loop does: the chain ends at the receiver's window.
  return w->isWindow() ? nullptr : w->parentWidget();
}

bool CDialog::WalkPreTranslate(QWidget* receiver, QKeyEvent* key) {
  for (QWidget* w = receiver; w; w = OuterInWindow(w)) {
    auto* d = dynamic_cast<CDialog*>(w);
    if (!d) continue;
    d->handedToControl_ = false;
    if (d->PreTranslateMessage(key)) return !std::exchange(d->handedToControl_, false);
  }
  return false;
}
