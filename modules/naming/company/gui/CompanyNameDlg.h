#pragma once
// The company-name workspace, the plug-in window's page 2: the request of the last search, the
// search itself (CompanyRun behind the company wait box), its list of stroke combinations, and the
// panes: the top bar, the left options (list and score filter), the centre panel with the plate,
// and the detail and compare pages shown in their place.
#include <memory>
#include <string>

#include "dialogs/SplitDialog.h"
#include "modules/naming/company/CompanyCentre.h"
#include "modules/naming/company/CompanyRun.h"
#include "modules/naming/company/gui/CompanyNameCenter.h"
#include "modules/naming/company/gui/CompanyPanes.h"

class CCompanyNameWaitBox;

namespace naming {
class PageHost;
}

class CCompanyNameDlg : public CSplitDialog, public CompanyPaneHost {
public:
  static constexpr int kTemplateId = 3401;
  static constexpr const char* kNothingFound = "确实取不到合适的公司名，建议您更换取名条件。";

  // Without an engine the workspace uses the engine library's.
  explicit CCompanyNameDlg(naming::CompanyEngine* engine = nullptr, QWidget* parent = nullptr);
  ~CCompanyNameDlg() override;

  void SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param, int step);
  // One search; returns once its wait box has closed and both threads have ended.
  void RunNaming();
  // A search and its list; false (after telling the user) when it found nothing.
  bool RunAndShowList();

  // What the panes ask (CompanyPaneHost).
  void ApplyScoreFilter(int minScore) override;
  void ShowDetailPage(const COMPANY_TOVIN_INFO& info, bool collected) override;
  void ShowComparePage() override;
  naming::PageHost* GetPageHost() const override { return pageHost_; }
  const COMPANY_PEOPLE_INFO& Owner() const override { return owner_; }
  const COMPANY_TOVIN_PARAM& Param() const override { return param_; }

  // What the pages ask (CompanyWorkspace).
  naming::CompanyCentre& Centre() override { return centre_; }
  void TakeCombination(const std::string& combination) override;
  bool CollectShownName() override;
  void CollectionChanged() override;
  void ShowMainPanes() override;
  bool Ask(const std::string& question) override;

  // Where the workspace is shown as a page; the top bar's "重新取名" closes it there.
  void SetPageHost(naming::PageHost* host) { pageHost_ = host; }

  int SearchStep() const { return step_; }
  const std::string& NameListHtml() const { return nameListHtml_; }
  const std::string& FirstCombination() const { return firstCombination_; }

  // The panes, for the input panel and the tests.
  CCompanyNameTop& TopBar() { return top_; }
  CCompanyLeftOptDlg& LeftOptions() { return left_; }
  CCompanyNameCenter& CentrePanel() { return centrePanel_; }
  CCompanyNameDetail& DetailPage() { return detail_; }
  CCompanyNameCompare& ComparePage() { return compare_; }
  // Called with the box before it opens (tests stop a run through it).
  void SetBoxObserver(std::function<void(CCompanyNameWaitBox&)> observer) {
    boxObserver_ = std::move(observer);
  }

protected:
  bool OnInitDialog() override;
  void LoadSkinImages() override;

private:
  std::unique_ptr<naming::CompanyEngine> ownEngine_;
  naming::CompanyEngine& engine_;
  naming::CompanyCentre centre_{engine_};
  naming::CompanyRun run_{engine_};
  COMPANY_PEOPLE_INFO owner_;
  COMPANY_TOVIN_PARAM param_;
  int step_ = 0;
  std::string nameListHtml_;
  std::string firstCombination_;
  CCompanyNameTop top_;
  CCompanyLeftOptDlg left_;
  CCompanyNameCenter centrePanel_;
  CCompanyNameDetail detail_;
  CCompanyNameCompare compare_;
  std::function<void(CCompanyNameWaitBox&)> boxObserver_;
  naming::PageHost* pageHost_ = nullptr;
};
