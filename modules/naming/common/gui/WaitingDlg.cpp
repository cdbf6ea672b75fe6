/*
 * Shows a wait box that ticks once a second, and runs work behind it. OnInitDialog hides the title
 * buttons, makes the text static and starts the timer. Each tick either ends the box with IDOK
 * once the finished flag is set, or redraws the text with the next of four suffixes.
 * RunBehindWaitBox clears the host's idle flag and runs the work on a thread. It waits up to the
 * quick span for the work and opens the box modally only if the work is still running, then joins
 * the worker and restores the flag.
 */
#include "modules/naming/common/gui/WaitingDlg.h"

#include <QMetaObject>
#include <QTimerEvent>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "interfaces/shell/IAstroContext.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/ExMessageBox.h"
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
  // For a 400 by 200 box the text spans (80, 110) to (397, 197).
  text_->setGeometry(QRect(QPoint(w / 4 - 20, h / 2 + 10), QPoint(w - 2 - 1, h - 2 - 1)));
  suffix_ = 0;
  timerId_ = startTimer(kTickMs);
  return true;
}

void CWaitingDlg::timerEvent(QTimerEvent* e) {
  // Only this box's own timer advances it; every timer event still reaches the base class.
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
  // The suffix index cycles 0 to 3, so the row grows from ">" to ">>>>" and then starts again.
  suffix_ = (suffix_ + 1) % 4;
}

CTovinWaiterBox::CTovinWaiterBox(QWidget* parent) : CWaitingDlg(kTemplateId, parent) {
  setObjectName("CTovinWaiterBox");
  resize(platform::MapDialogSize({200, 100}, platform::BaseUnitsOf("宋体", 9)));
}

bool CTovinWaiterBox::OnInitDialog() {
  // Set before the base init, because OnInitDialog copies the wait text into the static it
  // creates.
  SetWaitText("取名中请您耐心等待");
  SetTitle(QStringLiteral("Ordelin"));
  CWaitingDlg::OnInitDialog();
  Relayout();
  return true;
}

namespace naming {

bool RunBehindWaitBox(const std::function<void()>& work, QWidget* parent, std::chrono::milliseconds quick) {
  CTovinWaiterBox box(parent);
  IAstroContext* context = GetAstroContext();
  if (context) context->SetIdle(false);
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;
  bool failed = false;  // read after the join
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failed = true;
    }
    {
      std::lock_guard hold(lock);
      done = true;
    }
    ended.notify_all();
    // Whatever way the work ended, the box must end, or the family would wait for ever: now rather
    // than at its next tick, or at its first tick when it has not opened yet. A call queued for a
    // box that never opened goes with the box.
    box.SetFinished();
    QMetaObject::invokeMethod(
        &box, [&box] { box.OnTimer(); }, Qt::QueuedConnection);
  });
  bool quickEnd = false;
  if (quick.count() > 0) {
    std::unique_lock hold(lock);
    // A zero quick span skips the wait, so the box always opens; the predicate makes the wait end
    // only once the worker has set done under the lock.
    quickEnd = ended.wait_for(hold, quick, [&] { return done; });
  }
  // DoModal returns only after a tick sees the finished flag, which the worker sets whichever way
  // the work ended.
  if (!quickEnd) box.DoModal();
  worker.join();
  if (context) context->SetIdle(true);
  if (failed) ExMessageBox(6, kSearchFailedText, "提示", platform::MB_OK, nullptr);
  return !failed;
}

}  // namespace naming
