#pragma once
// The company workspace's three pages: the list of stroke combinations found by a search, the
// detail page of one analysed name, and the side-by-side page of the collected names. Each page is
// logic over an HtmlView; every text it writes is escaped.
#include <string>
#include <vector>

#include "modules/naming/company/CompanyWorkspace.h"
#include "platform/html/HtmlView.h"

namespace naming {

class CompanyListPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/company_list.html";

  CompanyListPage(platform::html::HtmlView& view, CompanyWorkspace& owner);
  void Load() { view_.Load(kUrl); }

  // The list items of a search (CompanyRun::ListHtml); none selected.
  void ShowNameList(const platform::html::Html& items);
  // Marks item 1 and hands its combination to the centre panel; nothing for an empty text.
  void SelectFirstCombination(const std::string& combination);

private:
  void Write();

  platform::html::HtmlView& view_;
  CompanyWorkspace& owner_;
  platform::html::Html items_;
  std::string selectedId_ = "0";
};

class CompanyDetailPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/company_detail.html";

  CompanyDetailPage(platform::html::HtmlView& view, CompanyWorkspace& owner);
  void Load() { view_.Load(kUrl); }

  void Show(const COMPANY_TOVIN_INFO& info, bool useChart, bool collected);

  // The elements' contents, for tests.
  static platform::html::Html NameHtml(const COMPANY_TOVIN_INFO& info);
  static platform::html::Html CharactersHtml(const COMPANY_TOVIN_INFO& info);
  static platform::html::Html GridsHtml(const COMPANY_TOVIN_INFO& info);
  static platform::html::Html ChartHtml(const COMPANY_TOVIN_INFO& info, bool useChart);
  static platform::html::Html PatternsHtml(const COMPANY_TOVIN_INFO& info);
  static platform::html::Html RelationsHtml(const COMPANY_TOVIN_INFO& info);

private:
  void Fill();

  platform::html::HtmlView& view_;
  CompanyWorkspace& owner_;
  COMPANY_TOVIN_INFO info_;
  bool useChart_ = false;
  bool collected_ = false;
  bool shown_ = false;
};

class CompanyComparePage {
public:
  static constexpr const char* kUrl = "qrc:/naming/company_compare.html";

  CompanyComparePage(platform::html::HtmlView& view, CompanyWorkspace& owner);
  void Load() { view_.Load(kUrl); }

  // Writes the collection as it is now.
  void Fill();
  static platform::html::Html TableHtml(const std::vector<CollectedCompanyName>& collection);

private:
  void OnClick(const std::string& value);

  platform::html::HtmlView& view_;
  CompanyWorkspace& owner_;
};

}  // namespace naming
