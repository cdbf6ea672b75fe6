#include "modules/naming/chinese/gui/TovChinaNameDlg.h"

#include "interfaces/account/IPlayer.h"
#include "interfaces/shell/MainWindowCommands.h"
#include "modules/naming/common/gui/WaitingDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PageHost.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Message.h"
#include "skinctl/ExMessageBox.h"

namespace {

// Hides and shows panes with the split background paused, so nothing flashes between.
class PanesSwitch {
public:
  explicit PanesSwitch(CSplitDialog& d) : d_(d) { d_.EnableBkgndPaint(false); }
  ~PanesSwitch() { d_.EnableBkgndPaint(true); }

private:
  CSplitDialog& d_;
};

}  // namespace

CTovChinaNameDlg::CTovChinaNameDlg(QWidget* parent)
    : CSplitDialog(kTemplateId, parent),
      result_(*this, engine_),
      options_(*this),
      compare_(*this),
      lookAll_(*this) {
  setObjectName("CTovChinaNameDlg");
  result_.SetBackHandler([this] {
    if (pageHost_) pageHost_->CloseCurrentPage(kPageChinese);
  });
  resize(platform::MapDialogSize({680, 398}, platform::BaseUnitsOf("MS Shell Dlg", 8)));
}

CTovChinaNameDlg::~CTovChinaNameDlg() = default;

bool CTovChinaNameDlg::OnInitDialog() {
  CSplitDialog::OnInitDialog();
  result_.Create(this, true);
  result_.show();
  options_.Create(this, true);
  options_.show();
  compare_.Create(this, true);
  compare_.hide();
  lookAll_.Create(this, true);
  lookAll_.hide();
  AddLeftWnd(&options_);
  AddCenterWnd(&result_);
  AddCenterWnd(&lookAll_);
  SetTopBarHeight(0);
  AddOverlayWnd(&compare_, false);
  ExplainDialog();
  return true;
}

void CTovChinaNameDlg::LoadSkinImages() {
  CSplitDialog::LoadSkinImages();
  tile_ = naming::LoadHostImage(QString::fromUtf8(
      naming::BySkin("Image/Normal/Mirova/主窗底版-5.png", "Image/Normal/Dialog/主窗底版-5.png")));
}

void CTovChinaNameDlg::hideEvent(QHideEvent* e) {
  CSplitDialog::hideEvent(e);
  // Hidden itself, the workspace was left for the child's data or another section, and comes back
  // only through a start, which may bring another run: the result page stands blank from now on,
  // while off the screen, so that no frame of this run shows before another's. Hidden with the
  // window around it (another module's page, a minimised main window), it comes back as it was.
  if (isHidden()) result_.LeaveRun();
}

void CTovChinaNameDlg::SetUserInfo(TOVIN_USER_INFO info) {
  model_.SetUserInfo(info);
}

int CTovChinaNameDlg::StartNaming() {
  ++runs_;
  IPlayer* player = GetAccountPlayer();
  if (!player || !player->IsLogin())
    return ExMessageBox(6, "需要登录后才能使用取名功能", "提示", platform::MB_OK, nullptr);
  ShowResultPanes();
  if (!model_.PrepareRun()) {
    // Nothing new was asked: the run comes back as the family left it.
    result_.ReturnToRun();
    return 0;
  }
  // The first run of a request is quick enough to run here, without a wait box.
  model_.Generate();
  ReloadResultPages();
  CNameSplitDlg& filter = options_.Filter();
  filter.ResetFilter();
  const naming::FilterPositions p = model_.Positions();
  filter.SetFirstCharFree(p.firstFree);
  filter.SetSecondCharFree(p.secondFree);
  filter.EnableCombination(p.combination);
  return 0;
}

void CTovChinaNameDlg::RunNaming() {
  CNameSplitDlg& filter = options_.Filter();
  if (!filter.IsInitialised()) return;
  ShowResultPanes();
  InvalidateLeftBar();
  TOVIN_FILTER_INFO f;
  filter.GetFilterInfo(f);
  if (!model_.FilterChanged(f)) return;
  if (model_.NeedsRegeneration(f)) {
    model_.PrepareRegeneration(f);
    naming::RunBehindWaitBox([this] { model_.Generate(); }, this);
  }
  model_.ApplyFilter(f);
  ReloadResultPages();
}

void CTovChinaNameDlg::ReloadResultPages() {
  if (naming::ResultListPage* page = result_.Page()) page->pager.SetData(model_.GetShownGroups());
  result_.InitPageList();
}

void CTovChinaNameDlg::ShowResultPanes() {
  PanesSwitch paused(*this);
  compare_.hide();
  lookAll_.hide();
  result_.show();
  options_.show();
}

void CTovChinaNameDlg::ShowResultPage() {
  PanesSwitch paused(*this);
  lookAll_.hide();
  result_.show();
}

bool CTovChinaNameDlg::ShowGroupNames(int groupNumber) {
  naming::LookAllPage* page = lookAll_.Page();
  if (!page) return false;
  page->pager.SetPageSize(naming::LookAllPage::kNamesPerPage);
  const TOVIN_GROUP* group = model_.FillGroupNames(groupNumber);
  if (!group) return false;
  page->pager.SetData(group->fit_name_vcr);
  page->SetGroupIndex(groupNumber - 1);
  page->ShowPage(naming::LookAllPage::kFirst);
  PanesSwitch paused(*this);
  result_.hide();
  lookAll_.show();
  return true;
}

void CTovChinaNameDlg::ShowNameDetail(const std::string& key) {
  const auto request = model_.ExplainRequestFor(key);
  if (!request) return;
  CNameExplainDlg& window = ExplainDialog();
  window.SetRequest(*request, result_.Page());
  window.DoModal();
}

CNameExplainDlg& CTovChinaNameDlg::ExplainDialog() {
  // Made with the workspace and kept: its page loads while the family fills in the child's data, so
  // a click on a name only writes into a page that is ready.
  if (!explain_) {
    explain_ = std::make_unique<CNameExplainDlg>(engine_, nullptr);
    explain_->SetWorkspace(this);
    explain_->Create(nullptr, false);
  }
  return *explain_;
}

void CTovChinaNameDlg::CollectName(const std::string& key) {
  options_.Favorites().RefreshCollectedList(key);
  options_.ShowFavorites();
}

bool CTovChinaNameDlg::AddToCollection(const std::string& key) {
  return model_.AddToCollection(key) == naming::ChineseNamingModel::CollectResult::Added;
}

void CTovChinaNameDlg::RemoveCollected(int index, bool fromCompare) {
  if (index != -1 && !model_.RemoveCollected(index)) return;
  if (index != -1 && fromCompare) {
    compare_.RebuildTable();
  } else {
    options_.Favorites().RefreshCollectedList(std::string());
  }
}

void CTovChinaNameDlg::ShowCompareView() {
  if (model_.CollectedGroups().empty()) {
    Notify("没有收藏比对数据");
    return;
  }
  RebuildCompareView();
  PanesSwitch paused(*this);
  result_.hide();
  options_.hide();
  lookAll_.hide();
  compare_.show();
}

void CTovChinaNameDlg::CloseCompareView() {
  {
    PanesSwitch paused(*this);
    compare_.hide();
    result_.show();
    options_.show();
  }
  update();
}

void CTovChinaNameDlg::RebuildCompareView() {
  compare_.RebuildTable();
}

void CTovChinaNameDlg::OpenXysSetting() {
  const XysSetting setting = model_.GetXysSetting();
  model_.SetXysSetting(setting);
  CTovChnXysSetDlg dialog(&setting, nullptr);
  dialog.SetOwner(this);
  if (dialog.DoModal() != platform::IDOK) return;
  model_.ApplyXysSetting();
  if (naming::ResultListPage* page = result_.Page()) page->ShowBaziInfo();
}

void CTovChinaNameDlg::SetXysSetting(const XysSetting* setting) {
  if (setting) model_.SetXysSetting(*setting);
}

bool CTovChinaNameDlg::IsGuest() const {
  IPlayer* player = GetAccountPlayer();
  return !player || player->IsGuest();
}

void CTovChinaNameDlg::Notify(const std::string& text) {
  ExMessageBox(6, text.c_str(), "提示", platform::MB_OK, nullptr);
}

bool CTovChinaNameDlg::OfferLogin() {
  // The box's buttons read 确定 and 取消: 确定 opens the login dialog.
  if (ExMessageBox(6, "请您先登录软件", "提示", platform::MB_YESNO, nullptr) != platform::IDYES) return false;
  // The main window runs the login dialog, as its own "更改用户登录..." does.
  if (QWidget* main = GetMainWndHandle())
    platform::SendMessage(main, platform::WM_COMMAND, shell::kMainCmdChangeUser, 0);
  return !IsGuest();
}
