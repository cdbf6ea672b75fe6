/*
 * Builds the left pane by creating the filter panel and the collected-names list as children, then
 * handing both to the two tabs with their labels.
 */
#include "modules/naming/chinese/gui/NameOptDlg.h"

CNameOptDlg::CNameOptDlg(naming::ChineseWorkspace& workspace, QWidget* parent)
    : CTwoTabPanel(kTemplateId, parent), filter_(workspace), favorites_(workspace) {
  setObjectName("CNameOptDlg");
}

CNameOptDlg::~CNameOptDlg() = default;

bool CNameOptDlg::OnInitDialog() {
  filter_.Create(this, true);
  favorites_.Create(this, true);
  CreateTabs({kIdFilterTab, "专业过滤", 23, &filter_}, {kIdFavoritesTab, "收藏", 35, &favorites_});
  return true;
}
