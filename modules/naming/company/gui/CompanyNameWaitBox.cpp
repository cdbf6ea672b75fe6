/*
 * Sets up the search wait box: its text and title, a "停止取名" button below the middle, and the
 * waiting text just above it. The stop command calls the stop handler and then finishes the box.
 * Finish may be called from any thread; it queues OnTimer onto the box's own thread.
 */
#include "modules/naming/company/gui/CompanyNameWaitBox.h"

#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

CCompanyNameWaitBox::CCompanyNameWaitBox(QWidget* parent) : CWaitingDlg(kTemplateId, parent) {
  setObjectName("CCompanyNameWaitBox");
  resize(platform::MapDialogSize({200, 120}, platform::BaseUnitsOf("宋体", 9)));
}

CCompanyNameWaitBox::~CCompanyNameWaitBox() = default;

// The wait text and title are set before the base initialisation. The button is placed after
// SetAutoSize, once its size is final: centred horizontally, 40 pixels below the middle.
bool CCompanyNameWaitBox::OnInitDialog() {
  SetWaitText("取名中请您耐心等待");
  SetTitle(QStringLiteral("Zell算命-Ordelin"));
  CWaitingDlg::OnInitDialog();
  Relayout();
  stopButton_ = new CZirIreButton(this);
  stopButton_->Create(QString(), true, QRect(0, 0, 120, 40), this, kStopId);
  stopButton_->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                      "/Dialog/长按钮-2.png");
  stopButton_->QuiteTransparent(true);
  stopButton_->SetTextFont(naming::PixelFont(12, 400));
  stopButton_->SetTextColor(0x9DE8FF);
  stopButton_->setText(QStringLiteral("停止取名"));
  stopButton_->SetAutoSize();
  stopButton_->move((width() - stopButton_->width()) / 2, height() / 2 + 40);
  // The waiting text sits above the button.
  if (CZirIreStatic* text = TextStatic()) text->move(text->x(), height() / 2 - 10);
  return true;
}

// Commands other than stop go to the base dialog.
bool CCompanyNameWaitBox::OnCommand(unsigned id, unsigned code, QWidget* from) {
  if (id == kStopCommand) {
    OnBtnStop();
    return true;
  }
  return CWaitingDlg::OnCommand(id, code, from);
}

// The queued invocation runs OnTimer in the box's thread on its next event-loop pass.
void CCompanyNameWaitBox::Finish() {
  SetFinished();
  QMetaObject::invokeMethod(
      this, [this] { OnTimer(); }, Qt::QueuedConnection);
}

// The stop handler may be unset; the box is finished regardless.
void CCompanyNameWaitBox::OnBtnStop() {
  if (stop_) stop_();
  SetFinished();
}
