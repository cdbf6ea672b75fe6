/*
 * Implements three web-view page windows. Each keeps the workspace it is given and, when
 * CreateLogic receives its view, builds its page logic over that view and the workspace, then
 * loads it.
 */
#include "modules/naming/company/gui/CompanyPageDlgs.h"

CCompanyNameLeft::CCompanyNameLeft(naming::CompanyWorkspace& workspace, QWidget* parent)
    : CHtmlPageDlg(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CCompanyNameLeft");
}

CCompanyNameLeft::~CCompanyNameLeft() = default;

// The page is owned by page_ and replaced if CreateLogic runs again.
void CCompanyNameLeft::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::CompanyListPage>(view, workspace_);
  page_->Load();
}

CCompanyNameDetail::CCompanyNameDetail(naming::CompanyWorkspace& workspace, QWidget* parent)
    : CHtmlPageDlg(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CCompanyNameDetail");
}

CCompanyNameDetail::~CCompanyNameDetail() = default;

void CCompanyNameDetail::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::CompanyDetailPage>(view, workspace_);
  page_->Load();
}

CCompanyNameCompare::CCompanyNameCompare(naming::CompanyWorkspace& workspace, QWidget* parent)
    : CHtmlPageDlg(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CCompanyNameCompare");
}

CCompanyNameCompare::~CCompanyNameCompare() = default;

void CCompanyNameCompare::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::CompanyComparePage>(view, workspace_);
  page_->Load();
}
