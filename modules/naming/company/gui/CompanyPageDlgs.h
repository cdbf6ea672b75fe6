#pragma once
// The windows of the company workspace's three pages: the list of stroke combinations (in the left
// options panel), the detail page and the compare page (full-page views). Each holds its page's
// logic over the web view of its window; the workspace they are given holds what they show.
#include "modules/naming/common/gui/NamingPageDlg.h"
#include "modules/naming/company/CompanyPages.h"

// The stroke combinations (left options panel).
class CCompanyNameLeft : public CNamingPageDlg<naming::CompanyListPage> {
public:
  static constexpr int kTemplateId = 3405;
  explicit CCompanyNameLeft(naming::CompanyWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CCompanyNameLeft", Over(workspace), parent) {}
};

// One analysed name (full page).
class CCompanyNameDetail : public CNamingPageDlg<naming::CompanyDetailPage> {
public:
  static constexpr int kTemplateId = 2049;
  explicit CCompanyNameDetail(naming::CompanyWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CCompanyNameDetail", Over(workspace), parent) {}
};

// The collected names side by side (full page).
class CCompanyNameCompare : public CNamingPageDlg<naming::CompanyComparePage> {
public:
  static constexpr int kTemplateId = 2061;
  explicit CCompanyNameCompare(naming::CompanyWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CCompanyNameCompare", Over(workspace), parent) {}
};
