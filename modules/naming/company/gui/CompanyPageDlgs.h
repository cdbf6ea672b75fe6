#pragma once
// The windows of the company workspace's three pages: the list of stroke combinations (in the left
// options panel), the detail page and the compare page (full-page views). Each holds its page's
// logic over the web view of its window.
#include <memory>

#include "dialogs/HtmlPageDlg.h"
#include "modules/naming/company/CompanyPages.h"

class CCompanyNameLeft : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 3405;
  explicit CCompanyNameLeft(naming::CompanyWorkspace& workspace, QWidget* parent = nullptr);
  ~CCompanyNameLeft() override;
  // Null until the window exists (or without a view).
  naming::CompanyListPage* Page() const { return page_.get(); }

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  naming::CompanyWorkspace& workspace_;
  std::unique_ptr<naming::CompanyListPage> page_;
};

class CCompanyNameDetail : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 2049;
  explicit CCompanyNameDetail(naming::CompanyWorkspace& workspace, QWidget* parent = nullptr);
  ~CCompanyNameDetail() override;
  naming::CompanyDetailPage* Page() const { return page_.get(); }

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  naming::CompanyWorkspace& workspace_;
  std::unique_ptr<naming::CompanyDetailPage> page_;
};

class CCompanyNameCompare : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 2061;
  explicit CCompanyNameCompare(naming::CompanyWorkspace& workspace, QWidget* parent = nullptr);
  ~CCompanyNameCompare() override;
  naming::CompanyComparePage* Page() const { return page_.get(); }

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  naming::CompanyWorkspace& workspace_;
  std::unique_ptr<naming::CompanyComparePage> page_;
};
