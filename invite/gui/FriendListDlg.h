#pragma once
// The friend list of the import ways: the contacts just imported, each with a tick box; the
// ticked ones become the recipients.
#include <QString>

#include "invite/gui/StepPage.h"

class CZirIreButton;
class CZirIreStatic;
class QTreeWidget;

class CFriendListDlg : public CBaseStepDlg {
public:
  static constexpr int kTemplateId = 1104;
  explicit CFriendListDlg(QWidget* parent = nullptr) : CBaseStepDlg(kTemplateId, parent) {}

  // "~" in the prompt stands for the number of contacts.
  void SetPromptTemplate(const char* prompt) { prompt_ = QString::fromUtf8(prompt); }
  bool OnStepChange(bool leaving) override;

  QTreeWidget* List() const { return list_; }
  CZirIreButton* SelectAllButton() const { return selectAll_; }
  void OnBtnSelectAll();

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  bool allSelected_ = false;
  QString prompt_;
  CZirIreButton* selectAll_ = nullptr;
  CZirIreStatic* promptLabel_ = nullptr;
  QTreeWidget* list_ = nullptr;
};
