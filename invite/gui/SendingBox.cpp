#include "invite/gui/SendingBox.h"

#include <QMetaObject>

#include "invite/gui/StepPage.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

CSendingBox::CSendingBox(std::function<void()> cancel, QWidget* parent)
    : CBaseDialog(parent), cancel_(std::move(cancel)) {
  setObjectName("CSendingBox");
  setModal(true);
  resize(platform::MapDialogRect({0, 0, 190, 80}).size());
}

bool CSendingBox::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  SetTitle("发送邀请");
  setWindowTitle("发送邀请");
  // Only the close button, which cancels like 取消发送: help and minimise mean nothing here.
  HelpButton()->hide();
  MinimizeButton()->hide();
  text_ = invite::gui::MakeLabel(this, kTextId, kSendingText, {14, 28, 166, 14}, 14, 700);
  cancelButton_ =
      invite::gui::MakeButton(this, kCancelId, "取消发送", {70, 52, 50, 14}, invite::gui::kDialogButton);
  OnSize();
  return true;
}

void CSendingBox::Finish() {
  finished_ = true;
  // Posted to the box's own thread; dropped if the box has gone by then.
  QMetaObject::invokeMethod(
      this, [this] { EndDialog(platform::IDOK); }, Qt::QueuedConnection);
}

void CSendingBox::showEvent(QShowEvent* e) {
  CBaseDialog::showEvent(e);
  // A finish that came before the box showed is not lost.
  if (finished_)
    QMetaObject::invokeMethod(
        this, [this] { EndDialog(platform::IDOK); }, Qt::QueuedConnection);
}

void CSendingBox::OnBtnCancel() {
  text_->setText(QString::fromUtf8(kCancellingText));
  cancelButton_->setEnabled(false);
  if (cancel_) cancel_();
}

bool CSendingBox::OnCommand(unsigned id, unsigned code, QWidget* from) {
  if (id == kCancelId || id == TitleButtons::kCloseCommand) {
    OnBtnCancel();
    return true;
  }
  return CBaseDialog::OnCommand(id, code, from);
}
