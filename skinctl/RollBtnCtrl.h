#pragma once
// A row of text buttons between a left and a right arrow: as many as fit are shown, centred, with
// a separator between neighbours; the arrows scroll the row by one button. A click marks the button
// selected (bold, dark and disabled) and tells the parent (WM_USER + 901 with the button's command
// and its index).
#include <vector>

#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

class CZirIreButton;

constexpr platform::UINT WM_ROLL_ITEM_CLICKED = platform::WM_USER + 901;

class CRollBtnCtrl : public CBaseDrawWnd {
public:
  static constexpr int kRightArrowId = 1922;
  static constexpr int kLeftArrowId = 1923;
  static constexpr int kFirstItemId = 1924;

  explicit CRollBtnCtrl(QWidget* parent = nullptr);
  ~CRollBtnCtrl() override;

  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);
  void AddStringItem(const QString& caption);
  void DeleAllItem();
  // Shows one button selected; an index that names no button changes nothing.
  void SetSelectItem(int index);

  int ItemCount() const { return static_cast<int>(items_.size()); }
  CZirIreButton* Item(int index) const { return items_[static_cast<size_t>(index)]; }
  CZirIreButton* Arrow(int id) const { return id == kLeftArrowId ? left_ : right_; }
  int First() const { return first_; }
  int ShownCount() const { return shown_; }
  int ItemsLeft() const { return itemsLeft_; }

protected:
  bool event(QEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void DrawBk() override;

private:
  void ShowLeftOrRighBtn();
  void RefInitData();
  void ShowBtnAndDraw();
  void EnableWindowBtn(int index);
  void MoveBtn(int direction);

  std::vector<CZirIreButton*> items_;
  CZirIreButton* left_ = nullptr;
  CZirIreButton* right_ = nullptr;
  int first_ = 0;
  int itemsLeft_ = 0;
  int shown_ = 0;
  skinctl::ImagePtr separator_;
};
