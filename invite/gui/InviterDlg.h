#pragma once
// The inviter's one window: the skinned frame with the step area and the four wizard buttons
// (上一步, 下一步, 完成, 取消). It moves between the chooser and the pages of the chosen way.
#include "invite/gui/BaseDialog.h"

class CInviteChooseDlg;
class CZirIreButton;

class CInviterDlg : public invite::gui::CBaseDialog {
public:
  enum : int { kIdPrev = 1009, kIdCancel = 1010, kIdNext = 1012, kIdFinish = 1014 };
  static constexpr char kTitle[] = "Qarn算命好友邀请";

  explicit CInviterDlg(QWidget* parent = nullptr);
  ~CInviterDlg() override;

  void OnBtnNext();
  void OnBtnPrev();
  void OnBtnFinish();

  CInviteChooseDlg* Chooser() const { return chooser_; }
  CZirIreButton* Button(int id) const;

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void mousePressEvent(QMouseEvent* e) override;

private:
  void ShowLastButtons(bool last);

  CZirIreButton* cancel_ = nullptr;
  CZirIreButton* next_ = nullptr;
  CZirIreButton* prev_ = nullptr;
  CZirIreButton* finish_ = nullptr;
  CInviteChooseDlg* chooser_ = nullptr;
};
