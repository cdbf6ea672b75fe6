#pragma once
// The company search's wait box: the naming wait box with a "停止取名" button. The run finishes
// the box from its consumer thread when the list is complete; the button stops the run.
#include <functional>

#include "modules/naming/common/gui/WaitingDlg.h"
#include "modules/naming/company/CompanyRun.h"

class CZirIreButton;

class CCompanyNameWaitBox : public CWaitingDlg, public naming::CompanyRunBox {
public:
  static constexpr int kTemplateId = 2063;
  static constexpr int kStopId = 3000021;
  // What a command notification carries of the button's id: its low 16 bits.
  static constexpr unsigned kStopCommand = kStopId & 0xFFFF;

  explicit CCompanyNameWaitBox(QWidget* parent = nullptr);
  ~CCompanyNameWaitBox() override;

  // What "停止取名" does (the run's Stop); the box is finished either way.
  void SetStopHandler(std::function<void()> stop) { stop_ = std::move(stop); }
  // Any thread: the box ends as soon as its own thread gets to it, not at the next tick.
  void Finish() override;
  void OnBtnStop();
  CZirIreButton* StopButton() const { return stopButton_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  CZirIreButton* stopButton_ = nullptr;
  std::function<void()> stop_;
};
