#include "platform/gui/Dialog.h"

#include <QChildEvent>
#include <QKeyEvent>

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

bool CDialog::PreTranslateMessage(QKeyEvent*) {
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
    for (QWidget* w = receiver; w && !nearest; w = w->parentWidget()) nearest = dynamic_cast<CDialog*>(w);
    if (nearest == this) return WalkPreTranslate(receiver, static_cast<QKeyEvent*>(e));
  }
  return QDialog::eventFilter(watched, e);
}

bool CDialog::WalkPreTranslate(QWidget* receiver, QKeyEvent* key) {
  for (QWidget* w = receiver; w; w = w->parentWidget())
    if (auto* d = dynamic_cast<CDialog*>(w); d && d->PreTranslateMessage(key)) return true;
  return false;
}
