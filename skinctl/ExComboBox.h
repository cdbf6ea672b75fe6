#pragma once
// The skinned drop-down list: a combo box whose selection field is painted from the skin (a
// stretched edit background, a one-pixel frame, a drop button at the right edge) and whose list
// items it draws itself. Dialogs fill it through the ordinary combo-box operations, call
// SetItmHight(15) and SetCurSel; the parent hears of the user's choice as WM_COMMAND with
// CBN_SELCHANGE (and CBN_EDITCHANGE from an editable one).
//
// The shown text follows SetCurSel, SelectString, SetEditText and the user's choices; the list's own
// selection changes only through SetCurSel, SelectString and the user.
//
// The dropped list opens under the field, as tall as its entries up to kMostRows rows, as the
// system's own drop lists are; a longer list scrolls. Where the screen leaves less room below, it
// is as tall as the room, and it opens above the field only when not even kFewestRowsBelow rows
// (or all its entries, if fewer) fit below.
#include <QComboBox>

#include "platform/gui/Gdi.h"
#include "skinctl/SkinPack.h"

// Combo-box styles a window is created with.
constexpr unsigned CBS_DROPDOWN = 0x2;      // editable field
constexpr unsigned CBS_DROPDOWNLIST = 0x3;  // field shows the chosen item
constexpr unsigned CBS_OWNERDRAWVARIABLE = 0x20;
constexpr unsigned CBS_SORT = 0x100;
constexpr unsigned CBS_HASSTRINGS = 0x200;

class CExComboBox : public QComboBox {
public:
  static constexpr platform::COLORREF kHighlight = platform::RGB(49, 106, 197);
  static constexpr platform::COLORREF kBackground = platform::RGB(255, 255, 255);
  static constexpr platform::COLORREF kFrame = platform::RGB(179, 140, 110);
  static constexpr int kItemHeight = 15;
  static constexpr int kButtonWidth = 17;  // the width of a system scroll bar
  static constexpr int kMostRows = 30;     // the system drop list's own default
  static constexpr int kFewestRowsBelow = 10;

  explicit CExComboBox(QWidget* parent = nullptr);
  ~CExComboBox() override;

  // The dropped list is wide enough for its longest item and placed as above.
  void showPopup() override;

  // Creates the window at rect's top-left corner and width; the field is one item high plus its
  // border. rect's height, the extent a dialog template gives the dropped list, is not used: the
  // list is as tall as its entries (above). CBS_DROPDOWN makes the field editable, CBS_SORT keeps
  // the items sorted.
  bool Create(unsigned style, const QRect& rect, QWidget* parent, int id);

  // The ordinary combo-box operations (positions from 0; -1 for none).
  int AddString(const QString& text);
  int InsertString(int index, const QString& text);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return count(); }
  int GetCurSel() const { return currentIndex(); }
  QString GetLBText(int index) const { return itemText(index); }
  // The field's text: the shown text, or what was typed into an editable field.
  QString GetWindowText() const;

  // Height of the field and of every item.
  void SetItmHight(int height);
  // -1 empties the text and the selection and returns 0; an index in the list shows its text,
  // selects it and returns it; any other index empties the text and returns -1.
  int SetCurSel(int index);
  // Selects the first item after `start` (wrapping) whose text begins with `text`, ignoring case.
  // A negative start returns -1 and changes nothing; a miss empties the shown text, keeps the
  // selection and returns -1.
  int SelectString(int start, const QString& text);
  // Replaces the shown text without touching the selection.
  void SetEditText(const QString& text);
  // Enables the window when `enable` is nonzero; the enabled look only for exactly 1.
  void EnableWindow(int enable);
  // Accepted for the callers that pass their scroll-bar picture; the list keeps its own look.
  void SkinScroll(void* /*bitmap*/) {}

  QString ShownText() const { return text_; }
  int ButtonState() const { return buttonState_; }  // 0 normal, 1 pressed, 2 hover
  QRect EditRect() const { return editRect_; }
  QRect ButtonRect() const { return buttonRect_; }
  int ItemHeight() const { return itemHeight_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

private:
  void LoadImageRes();
  void KeepUnderField();
  void CountArea();
  void SetState(int state);
  void OnUserChoice(int index);

  skinctl::ImagePtr buttonNormal_, buttonPressed_, buttonHover_, editBk_;
  QRect buttonRect_, editRect_;
  QString text_;
  int buttonState_ = 0;
  int itemHeight_ = kItemHeight;
  bool sorted_ = false;
  QFont font_;
};
