#pragma once
// "公司取名": the company section's input panel. The user enters the legal representative (surname,
// given name, sex and, optionally, the birth moment) and the naming options (characters of the name
// proper, fixed characters, a place name in front, the industry sub-name behind, the search speed).
// "公司取名" checks the input, builds the engine's request, searches again only when the request
// changed (or the last search found nothing) and shows the company workspace, which it owns.
#include <map>
#include <memory>
#include <string>

#include "modules/naming/company/CompanyInput.h"
#include "modules/naming/frame/TqBaseDialog.h"

class CalendarCtrl;
class CCompanyNameDlg;
class CExComboBox;
class IDbAccess;

namespace naming {
class CompanyEngine;
}

class CCompanyUserInfo : public CTqBaseDialog {
public:
  static constexpr int kTemplateId = 3407;
  enum ControlId {
    kIdTitle = 3450,
    kIdDetailTitle = 3452,
    kIdSurnameLabel = 3454,
    kIdGivenLabel = 3456,
    kIdSexLabel = 3458,
    kIdSurname = 3421,
    kIdGiven = 3422,
    kIdSex = 3423,
    kIdImportant = 3459,
    kIdUseChart = 3424,
    kIdBirthLabel = 3460,
    kIdBirth = 3483,
    kIdAdvice = 3462,
    kIdLengthLabel = 3463,
    kIdLength = 3430,
    kIdFixed = 3431,
    kIdFixedFirst = 3432,  // to 3437
    kIdAddPlace = 3438,
    kIdPlace = 3439,
    kIdTypeLabel = 3464,
    kIdType = 3440,
    kIdSubNameLabel = 3465,
    kIdSubName = 3441,
    kIdCustomSubName = 3442,
    kIdCustomSubNameEdit = 3443,
    kIdSpeedLabel = 3466,
    kIdSpeed = 3445,
    kIdStart = 3448,
  };

  // Without an engine the workspace uses the engine library's.
  explicit CCompanyUserInfo(QWidget* parent = nullptr, naming::CompanyEngine* engine = nullptr);
  ~CCompanyUserInfo() override;

  void OnBtnCompanyNaming();
  // The form as the controls hold it.
  naming::CompanyForm ReadForm() const;
  // Whether the request differs from the last search's; a changed one becomes the last one.
  bool IsRequestChanged();

  void SetText(int id, const std::string& text);
  void Check(int id, bool on);
  bool Checked(int id) const;
  CExComboBox* Combo(int id) const;
  CalendarCtrl* Birth() const { return birth_; }
  CCompanyNameDlg* Workspace() const { return workspace_.get(); }
  const naming::CompanyRequest& Request() const { return request_; }
  int Searches() const { return searches_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void CreateControls();
  void InitControls();
  void InitStyles();
  void LayoutControls();
  void FillIndustryTypes();
  void FillIndustrySubNames(const std::string& type);
  void ShowFixedCharEdits();
  std::string Text(int id) const;
  bool FillRequest();

  naming::CompanyEngine* engine_ = nullptr;
  IDbAccess* db_ = nullptr;
  CalendarCtrl* birth_ = nullptr;
  naming::CompanyRequest request_;
  naming::CompanyRequest last_;
  std::unique_ptr<CCompanyNameDlg> workspace_;
  int searches_ = 0;
};
