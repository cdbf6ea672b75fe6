#pragma once
// The settings dialog ("算命软件设置"): two tab-like buttons switch between its pages, "高级设置"
// and "升级设置"; "确定" saves both pages into the user's profile, "取消" saves nothing. Either way
// the dialog answers IDCANCEL, so its answer does not tell whether anything was saved.
#include "dialogs/BaseDialog.h"

class CUpdateSetDlg;
class CUserSetDlg;
class CZirIreButton;

class CSetConfigDlg : public CBaseDialog {
public:
  enum : int {
    kTemplateId = 1210,
    kOkId = 1212,
    kCancelId = 1213,
    kUserPageId = 32810,
    kUpdatePageId = 32807
  };
  // Where the shown page sits in the dialog.
  static constexpr QRect kPageRect{140, 35, 375, 250};

  explicit CSetConfigDlg(QWidget* parent = nullptr);
  ~CSetConfigDlg() override;

  CUserSetDlg* UserPage() const { return userPage_; }
  CUpdateSetDlg* UpdatePage() const { return updatePage_; }
  int PageIndex() const { return page_; }
  CZirIreButton* Button(int id) const;

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  void SelectPage();
  void OnOK();

  CZirIreButton* ok_ = nullptr;
  CZirIreButton* cancel_ = nullptr;
  CZirIreButton* userTab_ = nullptr;
  CZirIreButton* updateTab_ = nullptr;
  CUserSetDlg* userPage_ = nullptr;
  CUpdateSetDlg* updatePage_ = nullptr;
  int page_ = 0;
};
