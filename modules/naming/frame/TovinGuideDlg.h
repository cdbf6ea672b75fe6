#pragma once
// The section guide the plug-in window shows when no work page covers it: the section index in
// the left bar and the chosen section's input panel in the centre. Sections: 0 Chinese baby names,
// 1 English names, 2 company names, 3 name test; 5 while a work page hides them all.
#include "dialogs/SplitDialog.h"
#include "modules/naming/chinese/gui/TovChnUserInfoDlg.h"
#include "modules/naming/company/gui/CompanyUserInfo.h"
#include "modules/naming/english/gui/EngTqInputDlg.h"
#include "modules/naming/frame/TovinIndexDlg.h"
#include "modules/naming/frame/TqTestTqInputDlg.h"

class CTovinGuideDlg : public CSplitDialog {
public:
  static constexpr int kTemplateId = 2038;
  static constexpr int kNoSection = 5;

  explicit CTovinGuideDlg(QWidget* parent = nullptr);
  ~CTovinGuideDlg() override;

  // Shows the index and the section's input panel (nothing when that section is shown).
  void SelectSection(int section);
  // Moves the index highlight too: the plug-in window's way to a section.
  void SwitchSection(int section);
  // Hides the index and every panel while a work page covers the guide.
  void HideAllInputs();
  // Every section panel shows its work page there.
  void SetPageHost(naming::PageHost* host);

  int ShownSection() const { return shown_; }
  CTovinIndexDlg& Index() { return index_; }
  CTovChnUserInfoDlg& ChinesePanel() { return chinese_; }
  CEngTqInputDlg& EnglishPanel() { return english_; }
  CCompanyUserInfo& CompanyPanel() { return company_; }
  CTqTestTqInputDlg& TestPanel() { return test_; }

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void LoadSkinImages() override;

private:
  CTovinIndexDlg index_;
  CTovChnUserInfoDlg chinese_;
  CEngTqInputDlg english_;
  CCompanyUserInfo company_;
  CTqTestTqInputDlg test_;
  int shown_ = 0;
};
