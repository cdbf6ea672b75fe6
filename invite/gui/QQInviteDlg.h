#pragma once
// The first page of the QQ way of inviting: the QQ friend page of the invite service's host in an
// embedded browser. The user signs in there; once a loaded page holds the friend list, the page
// takes it and moves the wizard on by itself.
#include <functional>

#include "invite/gui/StepPage.h"

class CExplorer1;

class CQQInviteDlg : public CBaseStepDlg {
public:
  static constexpr int kTemplateId = 1108;
  explicit CQQInviteDlg(QWidget* parent = nullptr) : CBaseStepDlg(kTemplateId, parent) {}

  // What runs when the friend list was taken (the frame's Next).
  void SetOnFriendsTaken(std::function<void()> next) { onTaken_ = std::move(next); }
  bool OnStepChange(bool leaving) override;
  bool FriendsTaken() const { return taken_; }
  CExplorer1* Browser() const { return browser_; }

protected:
  bool OnInitDialog() override;

private:
  void Navigate();
  void OnDocumentComplete();

  bool taken_ = false;
  CExplorer1* browser_ = nullptr;
  std::function<void()> onTaken_;
};
