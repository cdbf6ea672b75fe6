#pragma once
// The box the send page shows while the invitation goes out on its worker (invite::SendRun): the
// inviter's skinned dialog saying "正在发送邀请邮件，请稍候……" with a "取消发送" button. The
// window under it keeps painting meanwhile. Cancelling (the button or the close button) asks the
// run to stop and says so; the box ends only when the worker has ended (Finish, from any thread),
// so the page never goes on while the worker still uses the invite client.
#include <atomic>
#include <functional>

#include "invite/gui/BaseDialog.h"

class CZirIreStatic;

class CSendingBox : public invite::gui::CBaseDialog {
public:
  static constexpr int kTextId = 1041;
  static constexpr int kCancelId = 1042;
  static constexpr char kSendingText[] = "正在发送邀请邮件，请稍候……";
  static constexpr char kCancellingText[] = "正在取消发送……";

  explicit CSendingBox(std::function<void()> cancel, QWidget* parent = nullptr);

  // Any thread: the box ends as soon as its own thread gets to it.
  void Finish();
  void OnBtnCancel();

  CZirIreStatic* TextStatic() const { return text_; }
  CZirIreButton* CancelButton() const { return cancelButton_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void showEvent(QShowEvent* e) override;

private:
  std::function<void()> cancel_;
  std::atomic<bool> finished_{false};
  CZirIreStatic* text_ = nullptr;
  CZirIreButton* cancelButton_ = nullptr;
};
