#pragma once
// The dialog base every window built from a dialog template derives from: a QDialog that is made
// once (OnInitDialog runs on Create, DoModal or the first show), ends with EndDialog(code), hands
// its children's WM_COMMAND to OnCommand, and lets key presses anywhere inside it pass through
// PreTranslateMessage first, from the dialog the key lands in out through the dialogs around it
// within that window (a message box or drop list shown over a dialog keeps its keys).
// A dialog that leaves a key to CDialog::PreTranslateMessage hands it to its focused control when
// that control takes it (a box that accepts Return); the dialogs around it then never see it.
#include <QDialog>
#include <QKeyEvent>

#include "platform/gui/DialogCodes.h"
#include "platform/gui/Message.h"

namespace platform {
// The two keys no dialog of the system lets close it or press its default button.
inline bool IsReturn(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}
inline bool IsEscapeOrReturn(const QKeyEvent* key) {
  return key->key() == Qt::Key_Escape || IsReturn(key);
}

// Marks a control as one that takes Return itself, as a multi-line box accepting Return does: its
// dialog hands it Return (and keypad Enter) instead of pressing a button or letting them pass on.
void SetTakesReturn(QWidget* control, bool takes = true);
bool TakesReturn(const QWidget* control);
}  // namespace platform

class CDialog : public QDialog {
public:
  explicit CDialog(int templateId, QWidget* parent = nullptr);
  ~CDialog() override;

  int TemplateId() const { return templateId_; }

  // Makes the window without showing it: a child pane inside `parent`, or a top-level dialog
  // owned by it. Runs OnInitDialog the first time. Answers whether the dialog is initialised.
  bool Create(QWidget* parent, bool child);
  // Runs the dialog modally (initialising it first); answers the code EndDialog was given.
  int DoModal();
  void EndDialog(int result);
  bool IsInitialised() const { return initialised_; }

  // Closing by the window manager or Escape reaches the dialog as IDCANCEL, accepting as IDOK.
  void accept() override { EndDialog(platform::IDOK); }
  void reject() override { EndDialog(platform::IDCANCEL); }
  void setVisible(bool visible) override;

protected:
  // Builds the dialog's content; runs once, before the dialog first shows.
  virtual bool OnInitDialog() { return true; }
  // True swallows the key press before any control of the dialog sees it; false lets the dialogs
  // around this one see it. A press nobody swallows may be offered again as Qt passes it out through
  // the parents: answer without side effects unless swallowing. CDialog's own answer ends the walk
  // with the key handed to the focused control when that control takes it (SetTakesReturn), and
  // otherwise lets the key pass.
  virtual bool PreTranslateMessage(QKeyEvent* key);
  // A WM_COMMAND from a child: the low 16 bits of its control id and the notification code.
  // True when handled.
  virtual bool OnCommand(unsigned id, unsigned code, QWidget* from);
  // Any other message; true when handled (the result goes in `m.result`).
  virtual bool OnMessage(platform::MessageEvent& m);

  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void EnsureInitialised();
  void Watch(QObject* object);
  bool WalkPreTranslate(QWidget* receiver, QKeyEvent* key);
  // The next widget out from `w` in the chain a key walks (null past the receiver's window).
  static QWidget* OuterInWindow(QWidget* w);

  int templateId_;
  bool initialised_ = false;
  bool initialising_ = false;
  // Set by CDialog::PreTranslateMessage when its true answer means "delivered to the control".
  bool handedToControl_ = false;
};
