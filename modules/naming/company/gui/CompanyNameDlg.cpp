/*
 * Implements the company-name workspace. It builds one engine, the CompanyCentre and CompanyRun
 * over it, and the five panes. OnInitDialog registers the panes with the split layout, RunNaming
 * runs a search behind the wait box, and the show methods switch between the main panes and the
 * full-page detail or compare page. Construction relies on the header's member order: ownEngine_
 * before engine_, and engine_ before centre_ and run_.
 */
#include "modules/naming/company/gui/CompanyNameDlg.h"

#include "interfaces/shell/IAstroContext.h"
#include "modules/naming/company/SynchQuery.h"
#include "modules/naming/company/gui/CompanyNameWaitBox.h"
#include "modules/naming/company/gui/TovinCompanyEngine.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"

namespace {

// Hides and shows panes with the split background paused, so nothing flashes between.
class CompanyPanesSwitch {
public:
  // Held for the scope of a pane switch: background painting is paused on construction, then
  // resumed and the left bar invalidated on destruction.
  explicit CompanyPanesSwitch(CSplitDialog& d) : d_(d) { d_.EnableBkgndPaint(false); }
  ~CompanyPanesSwitch() {
    d_.EnableBkgndPaint(true);
    d_.InvalidateLeftBar();
  }

private:
  CSplitDialog& d_;
};

// A given engine is used as is and not owned; otherwise a TovinCompanyEngine is created into own.
// ownEngine_ is declared before engine_, so it is already constructed when this assigns it.
naming::CompanyEngine* LibraryEngine(std::unique_ptr<naming::CompanyEngine>& own,
                                     naming::CompanyEngine* given) {
  if (given) return given;
  own = std::make_unique<naming::TovinCompanyEngine>();
  return own.get();
}

}  // namespace

CCompanyNameDlg::CCompanyNameDlg(naming::CompanyEngine* engine, QWidget* parent)
    : CSplitDialog(kTemplateId, parent),
      engine_(*LibraryEngine(ownEngine_, engine)),
      top_(*this),
      left_(*this),
      centrePanel_(*this, centre_),
      detail_(*this),
      compare_(*this) {
  setObjectName("CCompanyNameDlg");
  // 680×398 dialog units, converted to pixels with the base units of 8-point MS Shell Dlg.
  resize(platform::MapDialogSize({680, 398}, platform::BaseUnitsOf("MS Shell Dlg", 8)));
}

// The run's threads are joined before the query is released.
CCompanyNameDlg::~CCompanyNameDlg() {
  run_.Join();
  ReleaseSynchQuery();
}

bool CCompanyNameDlg::OnInitDialog() {
  CSplitDialog::OnInitDialog();
  SetTopBarHeight(80);
  top_.Create(this, true);
  top_.show();
  AddTopWnd(&top_);
  left_.Create(this, true);
  left_.show();
  AddLeftWnd(&left_);
  centrePanel_.Create(this, true);
  centrePanel_.show();
  detail_.Create(this, true);
  detail_.hide();
  compare_.Create(this, true);
  compare_.hide();
  AddCenterWnd(&centrePanel_);
  AddOverlayWnd(&detail_, false);
  AddOverlayWnd(&compare_, false);
  RecalcLayout();
  return true;
}

void CCompanyNameDlg::LoadSkinImages() {
  CSplitDialog::LoadSkinImages();
  tile_ = naming::LoadHostImage(QString::fromUtf8(
      naming::BySkin("Image/Normal/Mirova/主窗底版-5.png", "Image/Normal/Dialog/主窗底版-5.png")));
}

void CCompanyNameDlg::SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param,
                                 int step) {
  owner_ = owner;
  param_ = param;
  step_ = step;
  centre_.SetRequest(owner_, param_);
  top_.UpdateRequestInfo();
}

// Earlier results are cleared first, so a run that fails leaves both outputs empty. The host is
// marked busy for the run, and the box is shown modally only when Start succeeds. Join runs in
// either case before the idle flag is restored and any error is shown.
void CCompanyNameDlg::RunNaming() {
  nameListHtml_.clear();
  firstCombination_.clear();
  naming::CompanyRequest request;
  request.owner = owner_;
  request.param = param_;
  request.step = step_;
  CCompanyNameWaitBox box;
  box.SetStopHandler([this] { run_.Stop(); });
  if (boxObserver_) boxObserver_(box);
  IAstroContext* context = GetAstroContext();
  if (context) context->SetIdle(false);
  if (run_.Start(request, box)) box.DoModal();
  // Both threads end before the box and the queue go.
  run_.Join();
  if (context) context->SetIdle(true);
  if (!run_.Error().empty()) ExMessageBox(6, run_.Error().c_str(), "提示", platform::MB_OK, nullptr);
  const auto& combinations = run_.Combinations();
  nameListHtml_ = naming::CompanyRun::ListHtml(combinations).str();
  if (!combinations.empty()) firstCombination_ = combinations.front();
}

// An error was already shown by RunNaming, so the "nothing found" message appears only when there
// is none.
bool CCompanyNameDlg::RunAndShowList() {
  RunNaming();
  if (nameListHtml_.empty()) {
    if (run_.Error().empty()) ExMessageBox(6, kNothingFound, "提示", platform::MB_OK, nullptr);
    return false;
  }
  if (naming::CompanyListPage* page = left_.List().Page())
    page->ShowNameList(naming::CompanyRun::ListHtml(run_.Combinations()));
  return true;
}

// The centre and panel are cleared before the new search. Only on success is the first combination
// selected and tab 1 shown.
void CCompanyNameDlg::ApplyScoreFilter(int minScore) {
  param_.iMinScore = minScore;
  centre_.SetRequest(owner_, param_);
  centrePanel_.ShowResultControls(false);
  centrePanel_.ClearLists();
  centrePanel_.update();
  if (!RunAndShowList()) return;
  if (naming::CompanyListPage* page = left_.List().Page()) page->SelectFirstCombination(firstCombination_);
  left_.ShowTab(1);
}

// The page is filled before the switch; the panes change inside the paused scope.
void CCompanyNameDlg::ShowDetailPage(const COMPANY_TOVIN_INFO& info, bool collected) {
  if (naming::CompanyDetailPage* page = detail_.Page()) page->Show(info, centre_.UsesOwnerChart(), collected);
  CompanyPanesSwitch paused(*this);
  left_.hide();
  centrePanel_.hide();
  compare_.hide();
  detail_.show();
}

void CCompanyNameDlg::ShowComparePage() {
  CompanyPanesSwitch paused(*this);
  if (naming::CompanyComparePage* page = compare_.Page()) page->Fill();
  left_.hide();
  centrePanel_.hide();
  detail_.hide();
  compare_.show();
}

void CCompanyNameDlg::ShowMainPanes() {
  CompanyPanesSwitch paused(*this);
  left_.show();
  centrePanel_.show();
  detail_.hide();
  compare_.hide();
}

void CCompanyNameDlg::TakeCombination(const std::string& combination) {
  centrePanel_.SetStrokeCombination(combination);
}

// Ticks the box and runs its handler as a click would. The result is read from the centre because
// the handler may untick the box.
bool CCompanyNameDlg::CollectShownName() {
  if (auto* box = centrePanel_.CollectBox()) box->SetCheck(1);
  centrePanel_.OnCheckCollect();
  return centre_.IsCollected();
}

void CCompanyNameDlg::CollectionChanged() {
  centrePanel_.MirrorCollected();
}

bool CCompanyNameDlg::Ask(const std::string& question) {
  // True only for a Yes answer.
  return ExMessageBox(6, question.c_str(), "提示", platform::MB_YESNO, nullptr) == platform::IDYES;
}
