#pragma once
// Skinned edits: the system edit in the skin's colours with a flat border or an underline, the
// preset colour sets, and a fill-in-the-blank edit that keeps typing inside its blank.
#include <QLineEdit>
#include <QPointer>

#include "platform/gui/Gdi.h"

class CSkinEdit : public QLineEdit {
public:
  explicit CSkinEdit(QWidget* parent = nullptr);

  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);

  void SetTextFont(const platform::LOGFONTA& font);
  void SetTextColor(const platform::COLORREF& colour);
  void SetBorderColor(const platform::COLORREF& colour);
  void SetBKColor(const platform::COLORREF& colour);
  void SetLineColor(const platform::COLORREF& colour);
  void QuiteTransparent(bool on) { transparent_ = on; }
  virtual void SetStyle(const QString& style, platform::COLORREF colour);

  bool DrawsBorder() const { return drawBorder_; }
  bool DrawsUnderline() const { return drawLine_; }
  platform::COLORREF BkColour() const { return bkColour_; }
  platform::COLORREF TextColour() const { return textColour_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void ApplyColours();
  void RepaintParentUnder();

  bool transparent_ = false;
  bool drawBorder_ = false;
  bool drawLine_ = false;
  platform::COLORREF bkColour_ = 0x00FF00;
  platform::COLORREF borderColour_ = 0x0000FF;
  platform::COLORREF textColour_ = 0xFF00FF;
  platform::COLORREF lineColour_ = 0xFFFFFF;
};

class CZirIreEdit : public CSkinEdit {
public:
  explicit CZirIreEdit(QWidget* parent = nullptr);
  void SetStyle(const QString& style, platform::COLORREF colour) override;
};

// The combo box's edit: it takes neither clicks nor keys; the combo box gives it its text.
class CLEdit : public CZirIreEdit {
public:
  explicit CLEdit(QWidget* parent = nullptr);

protected:
  void mousePressEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent*) override {}
};

// An edit with a companion window shown when the edit's window is deactivated.
class CSelectEditCtrl : public CZirIreEdit {
public:
  explicit CSelectEditCtrl(QWidget* parent = nullptr) : CZirIreEdit(parent) {}
  void SetCompanion(QWidget* w) { companion_ = w; }

protected:
  void changeEvent(QEvent*) override;

private:
  QPointer<QWidget> companion_;
};

// Fill-in-the-blank: a word shown as underscores, or a sentence with the word as a blank. Typing
// fills the blank from the left; Backspace takes back the last character. Lengths count characters,
// so Chinese and Latin text mix freely.
class CZirIreULEdit : public CSkinEdit {
public:
  enum Mode { kNone = 100, kWord = 101, kSentence = 102 };
  explicit CZirIreULEdit(QWidget* parent = nullptr);

  int SetWordMode(const QString& word);
  int SetSentenceMode(const QString& word, const QString& sentence);
  int Check() const;
  void SetStyle(const QString& style, platform::COLORREF colour) override;
  Mode CurrentMode() const { return mode_; }

protected:
  void keyPressEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;

private:
  void Reformat();
  int BlankCaret() const;

  Mode mode_ = kNone;
  int answerLength_ = 0;
  QString answer_;
  QString sentence_;
  QString before_;
  QString after_;
  bool reformatting_ = false;
};
