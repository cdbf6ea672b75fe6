#include "modules/naming/chinese/gui/TovChnHistoryListDlg.h"

#include "platform/gui/DialogUnits.h"
#include "skin/Palette.h"
#include "skinctl/ExMessageBox.h"

CTovChnHistoryListDlg::CTovChnHistoryListDlg(QWidget* parent) : CHtmlPageDlg(kTemplateId, parent) {
  setObjectName("CTovChnHistoryListDlg");
  SetBackdrop(skin::kPaper);  // the page's paper
  resize(platform::MapDialogSize({146, 254}, platform::BaseUnitsOf("宋体", 9)));
}

CTovChnHistoryListDlg::~CTovChnHistoryListDlg() {
  relay_.owner = nullptr;
}

void CTovChnHistoryListDlg::CreateLogic(platform::html::HtmlView& view) {
  logic_ = std::make_unique<naming::HistoryListPage>(view, relay_, [] {
    return ExMessageBox(6, "确实要清空历史记录吗？", "提示", platform::MB_YESNO, nullptr) == platform::IDYES;
  });
  logic_->Load();
}

void CTovChnHistoryListDlg::SetOwner(naming::HistoryOwner* owner) {
  relay_.owner = owner;
  RefreshList();
}

void CTovChnHistoryListDlg::RefreshList() {
  if (logic_ && View()->IsLoaded()) logic_->RefreshList();
}
