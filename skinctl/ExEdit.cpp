#include "skinctl/ExEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {
// A key that arrives as a typed character: printable text or Backspace, without a shortcut.
bool IsTypedCharacter(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Backspace) return true;
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  return !t.isEmpty() && t.at(0).isPrint();
}
}  // namespace

void CExEdit::keyPressEvent(QKeyEvent* e) {
  if (!typing_ && IsTypedCharacter(e)) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void CExEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (!typing_) {
    e->accept();  // characters from an input method are typed characters too
    return;
  }
  QLineEdit::inputMethodEvent(e);
}
