#pragma once
// The password edit: a skinned edit whose own text only ever holds asterisks, with a small button
// beside it that opens the on-screen keyboard. In secure mode every key, input-method and paste
// event is taken before the line edit sees it: the typed characters go straight into a masked
// store (SecretText, wiped when released) and the edit shows one '*' per character. Only select
// all (Ctrl+A) makes a selection; mouse and Shift selections collapse, and an edit replaces what
// is selected. A password shown by SetPwd was not typed and cannot be seen, so it is edited only
// as a whole: the first character typed replaces it, Backspace or Delete empties it. The masking
// is obfuscation against casual inspection, not encryption.
#include <QPointer>
#include <string>

#include "skinctl/SecretText.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SoftKeyBoard.h"

class CZirIreSecureEdit;

// The keyboard button: a click shows the keyboard under the edit, or hides it.
class CSecureButton : public CZirIreButton {
public:
  explicit CSecureButton(CZirIreSecureEdit* edit, QWidget* parent);
  ~CSecureButton() override;

  CSoftKeyBoard* Keyboard() const { return keyboard_; }
  void Toggle();

private:
  CZirIreSecureEdit* edit_;
  // A window of the button's own: a modal dialog holding the edit does not block it.
  CSoftKeyBoard* keyboard_;
};

class CZirIreSecureEdit : public CSkinEdit, public IKeyboardTarget {
public:
  explicit CZirIreSecureEdit(QWidget* parent = nullptr);
  ~CZirIreSecureEdit() override;

  // Creates the edit in `parent` and places the keyboard button 24 pixels of it at its right (the
  // edit becomes that much narrower). 0 when the rectangle is empty.
  int Create(bool visible, const QRect& rect, QWidget* parent, int id, int buttonId);

  // Shows a password (an empty one empties the edit); the next edit replaces it whole.
  void SetPwd(const std::string& password);
  // The password: in secure mode from the store, else the edit's text. A copy the caller wipes
  // (skinctl::Wipe) once it has used it.
  std::string GetPwd() const;
  int GetBnID() const;
  void SetBnID(int id);

  // Types at the caret, replacing a selection or a shown password (the keyboard's character keys).
  void InsertOneChar(const QString& character) override;
  // Deletes the character before the caret, or the selection or a shown password (the keyboard's
  // Backspace).
  void DeleteOneChar() override;
  // Switches secure mode; either way the store and the edit are emptied.
  void EnableSecureMode(int on);
  bool SecureMode() const { return secure_; }
  // True while the edit shows a password set by SetPwd that has not been edited since.
  bool ShowsSetPassword() const { return shown_; }
  CSecureButton* KeyboardButton() const { return button_; }
  // The masked store, for tests of the mask.
  const skinctl::SecretText& Store() const { return store_; }

protected:
  void keyPressEvent(QKeyEvent*) override;
  void inputMethodEvent(QInputMethodEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void focusInEvent(QFocusEvent*) override;

private:
  void InsertAtCaret(const QString& text);
  // Removes what an edit replaces: a shown password whole, else the selection. True when it did;
  // `caret` is then where the edit goes on.
  bool RemoveReplaced(int& caret);
  // Backspace (before the caret) or Delete (at it), unless a shown password or a selection goes.
  void DeleteKey(bool before);
  void RemoveAt(int pos, int count);
  void ShowMask(int caret);
  void ClearSelection();

  bool secure_ = true;
  bool shown_ = false;
  skinctl::SecretText store_;
  CSecureButton* button_ = nullptr;
};
