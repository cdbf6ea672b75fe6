#pragma once
// A plain edit whose typing can be switched off: while off, typed characters (Backspace among
// them) are dropped, while the Delete key and pasting still change the text.
#include <QLineEdit>

class CExEdit : public QLineEdit {
public:
  explicit CExEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  void SetEnable(int on) { typing_ = on; }
  int TypingEnabled() const { return typing_; }

protected:
  void keyPressEvent(QKeyEvent*) override;
  void inputMethodEvent(QInputMethodEvent*) override;

private:
  int typing_ = 1;
};
