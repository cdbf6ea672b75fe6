#pragma once
// The skinned combo box: an edit, a skinned drop button and a pop-up list of its own in place of
// the system combo box. Choosing an item in the list puts its text into the edit.
#include <QWidget>

#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinListCtrl.h"

class CSkinComboBox;

// The drop button: a press opens the list.
class CRButton : public CZirIreButton {
public:
  explicit CRButton(CSkinComboBox* combo, QWidget* parent = nullptr);

protected:
  void mousePressEvent(QMouseEvent*) override;

private:
  CSkinComboBox* combo_;
};

// The pop-up window holding the list.
class CDropList : public QWidget {
public:
  explicit CDropList(CSkinComboBox* combo);
  CZirIreListBox* List() { return list_; }

protected:
  bool event(QEvent*) override;  // the list's NM_CLICK and NM_KILLFOCUS
  void resizeEvent(QResizeEvent*) override;

private:
  CZirIreListBox* list_;
  CSkinComboBox* combo_;
};

class CSkinComboBox : public QWidget {
public:
  explicit CSkinComboBox(QWidget* parent = nullptr);
  ~CSkinComboBox() override;

  bool Create(const QRect& rect, QWidget* parent, int id, int dropHeight = 120);

  int AddString(const char* text) { return list()->AddString(text); }
  int InsertString(int index, const char* text) { return list()->InsertString(index, text); }
  bool DeleteString(unsigned index) { return list()->DeleteString(index); }
  void ResetContent() { list()->ResetContent(); }
  int GetCount() const { return drop_->List()->GetCount(); }
  int GetCurSel() const { return drop_->List()->GetCurSel(); }
  bool SetCurSel(int index);
  void ShowDropDown();
  void SetTextFont(platform::LOGFONTA font) { edit_->SetTextFont(font); }
  void SetFreshWindow(QWidget* w) { button_->SetFreshWindow(w); }
  void SetEditEnable(bool on) { editEnabled_ = on; }
  virtual void SetPic(const char*, const char*, const char*, const char*) {}
  virtual void SetPic(const QString&, const QString&, const QString&, const QString&) {}

  QString GetWindowText() const { return edit_->text(); }
  void SetEditText(const QString& text) { edit_->setText(text); }
  CLEdit* Edit() const { return edit_; }
  CRButton* DropButton() const { return button_; }
  CDropList* Drop() const { return drop_; }

protected:
  void resizeEvent(QResizeEvent*) override;
  void focusInEvent(QFocusEvent*) override;

private:
  CZirIreListBox* list() { return drop_->List(); }

  bool editEnabled_ = true;
  int dropHeight_ = 120;
  CLEdit* edit_;
  CRButton* button_;
  CDropList* drop_;
};

class CZirIreComboBox : public CSkinComboBox {
public:
  using CSkinComboBox::CSkinComboBox;
};
