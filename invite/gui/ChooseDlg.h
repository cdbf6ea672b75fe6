#pragma once
// The wizard's first page: four ways of inviting. It makes every page of every way once and
// owns them for the life of the frame; a choice forgets the last import and enters its way.
#include <array>
#include <functional>

#include "invite/gui/StepPage.h"

class CZirIreButton;

class CInviteChooseDlg : public CBaseStepDlg {
public:
  static constexpr int kTemplateId = 1106;
  enum Way { kDirect, kMailbox, kMsn, kQQ, kWayCount };

  // next: the frame's Next, run after a choice (and by the QQ page when it took the friend list).
  explicit CInviteChooseDlg(std::function<void()> next, QWidget* parent = nullptr);
  ~CInviteChooseDlg() override;

  bool CreateStep(const QRect& rect, QWidget* parent) override;
  bool OnStepChange(bool) override { return true; }
  StepList& CurrentList() { return lists_[current_]; }
  StepList& List(Way way) { return lists_[way]; }
  void Choose(Way way);
  CZirIreButton* Button(Way way) const { return buttons_[way]; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  void BuildLists();

  std::function<void()> next_;
  std::array<CZirIreButton*, kWayCount> buttons_{};
  std::array<StepList, kWayCount> lists_;
  Way current_ = kDirect;
};
