#pragma once
// The wait boxes of the naming module's long searches: a small skinned box with a waiting text
// followed by a row of ">" that grows every second. A worker marks the box finished from its own
// thread; the box ends at its next tick. The box cannot be closed by the user.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "dialogs/BaseDialog.h"

class CZirIreStatic;

class CWaitingDlg : public CBaseDialog {
public:
  static constexpr int kTextId = 3000010;
  static constexpr int kTickMs = 1000;

  CWaitingDlg(int templateId, QWidget* parent = nullptr);
  ~CWaitingDlg() override;

  // Shown from the next tick (or from the start when set before the box opens).
  void SetWaitText(const std::string& text) { waitText_ = text; }
  // Any thread. A box is used for one run, so a finish that comes before the box has opened is
  // kept: the box then ends at its first tick.
  void SetFinished() { finished_.store(true); }
  bool IsFinished() const { return finished_.load(); }

  CZirIreStatic* TextStatic() const { return text_; }
  // Advances the box as one timer tick does.
  void OnTimer();

protected:
  bool OnInitDialog() override;
  void timerEvent(QTimerEvent* e) override;

private:
  CZirIreStatic* text_ = nullptr;
  std::string waitText_ = "请耐心等待";
  std::atomic<bool> finished_{false};
  int suffix_ = 0;
  int timerId_ = 0;
};

// The box of the Chinese and English name searches.
class CTovinWaiterBox : public CWaitingDlg {
public:
  static constexpr int kTemplateId = 2001;

  explicit CTovinWaiterBox(QWidget* parent = nullptr);

protected:
  bool OnInitDialog() override;
};

namespace naming {

// What the family is told when a search behind the box fails.
inline constexpr char kSearchFailedText[] = "取名时出错，没有完成，请您再试一次。";

// Runs `work` on a worker thread behind a naming wait box, with the host's idle flag cleared, and
// returns once the box has ended and the worker has been joined. Work that ends within `quick`
// shows no box at all; otherwise the box stays up until the work ends, and closes as soon as it
// has. Whatever way the work ends the box is finished; when it fails (throws), the family is told
// so in a message box, and the answer is false.
bool RunBehindWaitBox(const std::function<void()>& work, QWidget* parent = nullptr,
                      std::chrono::milliseconds quick = std::chrono::milliseconds::zero());

}  // namespace naming
