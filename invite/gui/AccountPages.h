#pragma once
// The first page of the mailbox and MSN ways of inviting: the account whose address book the
// invite service reads. Leaving forward fetches the contacts; the password goes to the invite
// service only (over verified https) and is not kept.
#include "invite/gui/StepPage.h"

class CZirIreEdit;
class CExComboBox;

class CEmailInfoDlg : public CBaseStepDlg {
public:
  static constexpr int kTemplateId = 1103;
  explicit CEmailInfoDlg(QWidget* parent = nullptr) : CBaseStepDlg(kTemplateId, parent) {}
  bool OnStepChange(bool leaving) override;

  CZirIreEdit* UserEdit() const { return user_; }
  CExComboBox* ProviderBox() const { return provider_; }
  CZirIreEdit* PasswordEdit() const { return password_; }

protected:
  bool OnInitDialog() override;

private:
  CZirIreEdit* user_ = nullptr;
  CExComboBox* provider_ = nullptr;
  CZirIreEdit* password_ = nullptr;
};

class CMsnInviteDlg : public CBaseStepDlg {
public:
  static constexpr int kTemplateId = 1107;
  explicit CMsnInviteDlg(QWidget* parent = nullptr) : CBaseStepDlg(kTemplateId, parent) {}
  bool OnStepChange(bool leaving) override;

  CZirIreEdit* AccountEdit() const { return account_; }
  CZirIreEdit* PasswordEdit() const { return password_; }

protected:
  bool OnInitDialog() override;

private:
  CZirIreEdit* account_ = nullptr;
  CZirIreEdit* password_ = nullptr;
};
