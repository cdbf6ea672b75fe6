#pragma once
// The tip for a user who is not logged in with an account: what the program offers, a link to the
// account registration page, and "下次不再出现提示", which turns the tip off in the user's profile
// (item 8, "remind_unlogin") at each click. Ready for a caller that wants it; nothing opens it yet.
#include <array>

#include "dialogs/PictureDialog.h"

class CZirIreButton;
class CZirIreCheckButton;
class CZirIreStatic;

class CUnLoginTipDlg : public CPictureDialog {
public:
  enum : int { kTemplateId = 141, kRegisterId = 1095, kFirstTextId = 33000, kNoTipId = 33010 };
  static constexpr const char* kPicture = "Image/Normal/Dialog/体验用户对话框底板.png";

  explicit CUnLoginTipDlg(QWidget* parent = nullptr);
  ~CUnLoginTipDlg() override;

  CZirIreButton* RegisterLink() const { return register_; }
  CZirIreCheckButton* NoTipBox() const { return noTip_; }
  CZirIreStatic* Text(int index) const { return texts_[static_cast<size_t>(index)]; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  void InitControls();
  void OnCheckNoTip();
  void OnBtnRegister();

  std::array<CZirIreStatic*, 9> texts_{};
  CZirIreButton* register_ = nullptr;
  CZirIreCheckButton* noTip_ = nullptr;
};
