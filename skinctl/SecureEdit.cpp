#include "skinctl/SecureEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/gui/Message.h"

namespace {
constexpr int kButtonRoom = 24;  // the edit gives up this much width to its keyboard button

// Overwrites a text that held a secret before it is freed.
void WipeText(QString& text) {
  if (!text.isEmpty())
    skinctl::WipeMemory(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
  text.clear();
}

bool IsTypedText(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  return !t.isEmpty() && t.at(0).isPrint();
}
}  // namespace

// ======== CSecureButton

CSecureButton::CSecureButton(CZirIreSecureEdit* edit, QWidget* parent)
    : CZirIreButton(parent), edit_(edit), keyboard_(new CSoftKeyBoard(edit, this)) {
  connect(this, &QAbstractButton::clicked, this, [this] { Toggle(); });
}

CSecureButton::~CSecureButton() = default;

void CSecureButton::Toggle() {
  if (keyboard_->isVisible()) {
    keyboard_->hide();
    return;
  }
  keyboard_->move(edit_->mapToGlobal(QPoint(0, edit_->height())));
  keyboard_->show();
  keyboard_->raise();
}

// ======== CZirIreSecureEdit

CZirIreSecureEdit::CZirIreSecureEdit(QWidget* parent) : CSkinEdit(parent) {
  SetBKColor(0xFFFFFF);
  SetTextColor(0x000000);
  SetBorderColor(0xE39F00);
  setAcceptDrops(false);
  setDragEnabled(false);
  setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                      Qt::ImhNoAutoUppercase);
}

CZirIreSecureEdit::~CZirIreSecureEdit() = default;

int CZirIreSecureEdit::Create(bool visible, const QRect& rect, QWidget* parent, int id, int buttonId) {
  if (rect.isEmpty()) return 0;
  CSkinEdit::Create(visible, rect.adjusted(0, 0, -kButtonRoom, 0), parent, id);
  if (!button_) {
    button_ = new CSecureButton(this, parent);
    const int h = height();
    button_->Create(QString(), true, QRect(x() + width() + 2, y() + (h - 16) / 2, 22, 16), parent, buttonId);
    button_->SetPic("/Controls/SecureEdit/小键盘-1.png", "/Controls/SecureEdit/小键盘-2.png",
                    "/Controls/SecureEdit/小键盘-1.png", "/Controls/SecureEdit/小键盘-1.png");
    button_->SetAutoSize();
    button_->QuiteTransparent(true);
  }
  SetTextFont(platform::MakeLogFont(12, 0, "宋体"));
  return 1;
}

int CZirIreSecureEdit::GetBnID() const {
  return button_ ? platform::ControlId(button_) : 0;
}

void CZirIreSecureEdit::SetBnID(int id) {
  if (button_) platform::SetControlId(button_, id);
}

void CZirIreSecureEdit::EnableSecureMode(int on) {
  store_.Clear();
  shown_ = false;
  clear();
  secure_ = on != 0;
}

void CZirIreSecureEdit::SetPwd(const std::string& password) {
  store_.Clear();
  shown_ = false;
  if (password.empty() || !secure_) {
    setText(QString::fromStdString(password));
    return;
  }
  QString text = QString::fromStdString(password);
  store_.Insert(0, text);
  WipeText(text);
  shown_ = true;
  ShowMask(static_cast<int>(store_.Size()));
}

std::string CZirIreSecureEdit::GetPwd() const {
  return secure_ ? store_.Utf8() : text().toStdString();
}

void CZirIreSecureEdit::ShowMask(int caret) {
  setText(QString(static_cast<qsizetype>(store_.Size()), QLatin1Char('*')));
  setCursorPosition(caret);
}

void CZirIreSecureEdit::ClearSelection() {
  if (secure_ && hasSelectedText()) setCursorPosition(selectionStart());
}

bool CZirIreSecureEdit::RemoveReplaced(int& caret) {
  if (shown_) {
    shown_ = false;
    store_.Clear();
    caret = 0;
    return true;
  }
  if (!hasSelectedText()) return false;
  caret = selectionStart();
  store_.Remove(static_cast<std::size_t>(caret), static_cast<std::size_t>(selectedText().size()));
  return true;
}

void CZirIreSecureEdit::InsertAtCaret(const QString& text) {
  if (text.isEmpty()) return;
  int caret = cursorPosition();
  RemoveReplaced(caret);
  const std::size_t before = store_.Size();
  store_.Insert(static_cast<std::size_t>(caret), text);
  ShowMask(caret + static_cast<int>(store_.Size() - before));
}

void CZirIreSecureEdit::DeleteKey(bool before) {
  int caret = cursorPosition();
  if (RemoveReplaced(caret)) {
    ShowMask(caret);
    return;
  }
  RemoveAt(before ? caret - 1 : caret, 1);
}

void CZirIreSecureEdit::RemoveAt(int pos, int count) {
  if (pos < 0 || !store_.Remove(static_cast<std::size_t>(pos), static_cast<std::size_t>(count))) return;
  ShowMask(pos);
}

void CZirIreSecureEdit::InsertOneChar(const QString& character) {
  if (!secure_) {
    if (!hasSelectedText()) insert(character);
    return;
  }
  InsertAtCaret(character);
}

void CZirIreSecureEdit::DeleteOneChar() {
  if (!secure_) {
    if (cursorPosition() > 0) backspace();
    return;
  }
  DeleteKey(true);
}

void CZirIreSecureEdit::keyPressEvent(QKeyEvent* e) {
  if (!secure_) {
    CSkinEdit::keyPressEvent(e);
    return;
  }
  const int key = e->key();
  if ((key == Qt::Key_Home || key == Qt::Key_End) && (e->modifiers() & Qt::ShiftModifier)) {
    store_.Clear();
    shown_ = false;
    ShowMask(0);
    return;
  }
  if (e->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  if (e->matches(QKeySequence::Paste)) {
    QString pasted = QApplication::clipboard()->text();
    pasted.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    InsertAtCaret(pasted);
    WipeText(pasted);
    return;
  }
  if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    DeleteKey(key == Qt::Key_Backspace);
    return;
  }
  if (IsTypedText(e)) {
    InsertAtCaret(e->text());
    return;
  }
  // Other editing shortcuts (cut, copy, undo, delete word...) would act on the asterisks.
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    e->ignore();
    return;
  }
  CSkinEdit::keyPressEvent(e);  // caret movement, Tab, Return
  ClearSelection();
}

void CZirIreSecureEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (!secure_) {
    CSkinEdit::inputMethodEvent(e);
    return;
  }
  // Only committed text counts; a composition in progress is never shown.
  if (!e->commitString().isEmpty()) InsertAtCaret(e->commitString());
  e->accept();
}

void CZirIreSecureEdit::mousePressEvent(QMouseEvent* e) {
  if (secure_ && e->button() == Qt::MiddleButton) return;  // no selection paste
  CSkinEdit::mousePressEvent(e);
  ClearSelection();
}

void CZirIreSecureEdit::mouseMoveEvent(QMouseEvent* e) {
  CSkinEdit::mouseMoveEvent(e);
  ClearSelection();
}

void CZirIreSecureEdit::mouseReleaseEvent(QMouseEvent* e) {
  if (secure_ && e->button() == Qt::MiddleButton) return;
  CSkinEdit::mouseReleaseEvent(e);
  ClearSelection();
}

void CZirIreSecureEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  CSkinEdit::mouseDoubleClickEvent(e);
  ClearSelection();
}

void CZirIreSecureEdit::contextMenuEvent(QContextMenuEvent* e) {
  if (secure_) return;  // its copy, cut and paste would act on the asterisks
  CSkinEdit::contextMenuEvent(e);
}

void CZirIreSecureEdit::focusInEvent(QFocusEvent* e) {
  CSkinEdit::focusInEvent(e);
  ClearSelection();
}
