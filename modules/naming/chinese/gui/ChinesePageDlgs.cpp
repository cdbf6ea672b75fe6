#include "modules/naming/chinese/gui/ChinesePageDlgs.h"

#include "skinctl/MenuEx.h"

namespace {
constexpr unsigned kCollectCommand = 6063;
}  // namespace

namespace naming {

bool ConfirmCollectMenu(QWidget* view, int x, int y) {
  CMenuEx menu;
  menu.AppendMenu(0, kCollectCommand, "加入收藏");
  const QPoint at = view ? view->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
  return menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, at.x(), at.y(), view) ==
         static_cast<int>(kCollectCommand);
}

}  // namespace naming

CNameResultHtmlDlg::CNameResultHtmlDlg(naming::ChineseWorkspace& workspace, naming::ChineseEngine& engine,
                                       QWidget* parent)
    : CHtmlPageDlg(kTemplateId, parent), workspace_(workspace), engine_(engine) {
  setObjectName("CNameResultHtmlDlg");
}

CNameResultHtmlDlg::~CNameResultHtmlDlg() = default;

void CNameResultHtmlDlg::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::ResultListPage>(view, workspace_, engine_, [this](int x, int y) {
    return naming::ConfirmCollectMenu(ViewWidget(), x, y);
  });
  page_->Load();
}

TovChinaNameRightLookAllDlg::TovChinaNameRightLookAllDlg(naming::ChineseWorkspace& workspace, QWidget* parent)
    : CHtmlPageDlg(kTemplateId, parent), workspace_(workspace) {
  setObjectName("TovChinaNameRightLookAllDlg");
}

TovChinaNameRightLookAllDlg::~TovChinaNameRightLookAllDlg() = default;

void TovChinaNameRightLookAllDlg::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::LookAllPage>(
      view, workspace_, [this](int x, int y) { return naming::ConfirmCollectMenu(ViewWidget(), x, y); });
  page_->Load();
}

CTovChinaNameLeftDlg::CTovChinaNameLeftDlg(naming::ChineseWorkspace& workspace, QWidget* parent)
    : CHtmlPageDlg(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CTovChinaNameLeftDlg");
}

CTovChinaNameLeftDlg::~CTovChinaNameLeftDlg() = default;

void CTovChinaNameLeftDlg::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::CollectedPage>(view, workspace_);
  page_->Load();
}

void CTovChinaNameLeftDlg::RefreshCollectedList(const std::string& key) {
  if (page_) {
    page_->RefreshCollectedList(key);
  } else if (!key.empty() && !workspace_.AddToCollection(key)) {
    workspace_.Notify("对不起已经存在");
  }
}

CTovChinaNameLeftAllCmpDlg::CTovChinaNameLeftAllCmpDlg(naming::ChineseWorkspace& workspace, QWidget* parent)
    : CHtmlPageDlg(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CTovChinaNameLeftAllCmpDlg");
}

CTovChinaNameLeftAllCmpDlg::~CTovChinaNameLeftAllCmpDlg() = default;

void CTovChinaNameLeftAllCmpDlg::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::ComparePage>(view, workspace_);
  page_->Load();
}

void CTovChinaNameLeftAllCmpDlg::RebuildTable() {
  if (page_) page_->RebuildTable();
}

CNameExplainHtmlDlg::CNameExplainHtmlDlg(QWidget* parent) : CHtmlPageDlg(kTemplateId, parent) {
  setObjectName("CNameExplainHtmlDlg");
}

CNameExplainHtmlDlg::~CNameExplainHtmlDlg() = default;

void CNameExplainHtmlDlg::CreateLogic(platform::html::HtmlView& view) {
  page_ = std::make_unique<naming::ExplainPage>(view);
  page_->Load();
}
