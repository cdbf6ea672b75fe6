#include "skinctl/EditEx.h"

#include <QKeyEvent>

void CEditEx::focusInEvent(QFocusEvent* e) {
  platform::SendMessage(parentWidget(), WM_EDIT_BEGIN, 0, 0);
  CZirIreEdit::focusInEvent(e);
}

void CEditEx::focusOutEvent(QFocusEvent* e) {
  platform::SendMessage(parentWidget(), WM_EDIT_END, 0, 0);
  CZirIreEdit::focusOutEvent(e);
}

void CEditEx::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    platform::SendMessage(parentWidget(), WM_EDIT_END, 0, 0);
  CZirIreEdit::keyPressEvent(e);  // the key still reaches the edit
}
