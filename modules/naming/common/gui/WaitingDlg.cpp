#include "modules/naming/common/gui/WaitingDlg.h"

#include <QTimerEvent>
#include <thread>

#include "interfaces/shell/IAstroContext.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr const char* kSuffixes[] = {">", ">>", ">>>", ">>>>"};
constexpr platform::COLORREF kTextColour = platform::RGB(97, 52, 11);

}  // namespace

CWaitingDlg::CWaitingDlg(int templateId, QWidget* parent) : CBaseDialog(templateId, parent) {}

CWaitingDlg::~CWaitingDlg() {
  if (timerId_) killTimer(timerId_);
}

bool CWaitingDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  HideCloseButton();
  HideHelpButton();
  HideMinimizeButton();
  text_ = new CZirIreStatic(this);
  text_->Create(QString(), true, QRect(), this, kTextId);
  text_->SetTextFont(naming::PixelFont(13, 400));
  text_->SetWindowText(QString::fromStdString(waitText_));
  text_->SetTextColor(kTextColour);
  const int w = width(), h = height();
  text_->setGeometry(QRect(QPoint(w / 4 - 20, h / 2 + 10), QPoint(w - 2 - 1, h - 2 - 1)));
  suffix_ = 0;
  timerId_ = startTimer(kTickMs);
  return true;
}

void CWaitingDlg::timerEvent(QTimerEvent* e) {
  if (e->timerId() == timerId_) OnTimer();
  CBaseDialog::timerEvent(e);
}

void CWaitingDlg::OnTimer() {
  if (IsFinished()) {
    if (timerId_) killTimer(timerId_);
    timerId_ = 0;
    EndDialog(platform::IDOK);
    return;
  }
  if (text_) {
    text_->SetWindowText(QString::fromStdString(waitText_ + kSuffixes[suffix_]));
    text_->repaint();
  }
  suffix_ = (suffix_ + 1) % 4;
}

CTovinWaiterBox::CTovinWaiterBox(QWidget* parent) : CWaitingDlg(kTemplateId, parent) {
  setObjectName("CTovinWaiterBox");
  resize(platform::MapDialogSize({200, 100}, platform::BaseUnitsOf("宋体", 9)));
}

bool CTovinWaiterBox::OnInitDialog() {
  SetWaitText("取名中请您耐心等待");
  SetTitle(QStringLiteral("Ordelin"));
  CWaitingDlg::OnInitDialog();
  Relayout();
  if (ready_) ready_->release();
  return true;
}

namespace naming {

void RunBehindWaitBox(const std::function<void()>& work, QWidget* parent) {
  CTovinWaiterBox box(parent);
  CTovinWaiterBox::ReadySemaphore ready(0);
  box.SetReadySemaphore(&ready);
  IAstroContext* context = GetAstroContext();
  if (context) context->SetIdle(false);
  std::thread worker([&] {
    // Whatever happens in the work, the box must end, or the user would wait for ever.
    struct Finish {
      CTovinWaiterBox& box;
      CTovinWaiterBox::ReadySemaphore& ready;
      ~Finish() {
        ready.try_acquire_for(kBoxReadyWait);
        box.SetFinished();
      }
    } finish{box, ready};
    try {
      work();
    } catch (...) {
    }
  });
  box.DoModal();
  worker.join();
  if (context) context->SetIdle(true);
}

}  // namespace naming
