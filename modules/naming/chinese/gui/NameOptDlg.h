#pragma once
// The workspace's left pane: two tabs, "专业过滤" (the filter panel) and "收藏" (the collected
// names). The shown tab is the disabled one. Collecting a name switches to "收藏".
#include "modules/naming/chinese/gui/ChinesePageDlgs.h"
#include "modules/naming/chinese/gui/NameSplitDlg.h"
#include "modules/naming/common/gui/TwoTabPanel.h"

class CNameOptDlg : public CTwoTabPanel {
public:
  static constexpr int kTemplateId = 2134;
  enum ControlId { kIdFilterTab = 2139, kIdFavoritesTab = 2123 };
  static constexpr platform::COLORREF kActive = kCurrent;
  static constexpr platform::COLORREF kInactive = kOther;

  CNameOptDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr);
  ~CNameOptDlg() override;

  void OnBtnFilter() { SelectTab(1); }
  void OnBtnFavorites() { SelectTab(2); }
  void ShowFavorites() { OnBtnFavorites(); }

  CNameSplitDlg& Filter() { return filter_; }
  CTovChinaNameLeftDlg& Favorites() { return favorites_; }
  CZirIreButton* FilterTab() const { return TabButton(1); }
  CZirIreButton* FavoritesTab() const { return TabButton(2); }

protected:
  bool OnInitDialog() override;

private:
  CNameSplitDlg filter_;
  CTovChinaNameLeftDlg favorites_;
};
