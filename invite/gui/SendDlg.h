#pragma once
// The last page of every way of inviting: the recipients (typed in the direct list, the friends
// ticked in the import lists), the friend type, the subject and a postscript. Leaving it forward
// (完成) sends the invitation off the window's thread, behind a box that can cancel it, and tells
// the user truthfully what happened.
#include <string>

#include "invite/core/Invite.h"
#include "invite/gui/StepPage.h"

class CZirIreEdit;
class CZirIreStatic;
class QComboBox;
class QPlainTextEdit;

class CSendDlg : public CBaseStepDlg {
public:
  static constexpr int kTemplateId = 1105;
  explicit CSendDlg(QWidget* parent = nullptr) : CBaseStepDlg(kTemplateId, parent) {}

  void SetTitleText(const char* title);
  // The import lists take their recipients from the friend list only.
  void SetRecipientsEditable(bool editable);
  bool OnStepChange(bool leaving) override;

  QPlainTextEdit* RecipientsBox() const { return recipients_; }
  CZirIreEdit* SubjectEdit() const { return subject_; }
  QPlainTextEdit* PostscriptBox() const { return postscript_; }

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;

private:
  invite::SendReport Send(invite::CInvite& invite, const std::string& subject, const std::string& postscript);

  CZirIreStatic* title_ = nullptr;
  QPlainTextEdit* recipients_ = nullptr;
  QComboBox* friendType_ = nullptr;
  CZirIreEdit* subject_ = nullptr;
  QPlainTextEdit* postscript_ = nullptr;
};
