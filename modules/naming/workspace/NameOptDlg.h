/*
 * Declares the left-pane dialog, which holds both panels by value and the two tab buttons as
 * pointers that OnInitDialog fills. The public accessors give callers the panels and tabs, and the
 * Show helpers switch tabs from outside.
 */
#pragma once
// The workspace's left pane: two tabs, "专业过滤" (the filter panel) and "收藏" (the collected
// names). The shown tab is the disabled one. Collecting a name switches to "收藏".
#include <QImage>
#include <memory>

#include "modules/naming/workspace/NameSplitDlg.h"
#include "modules/naming/workspace/WorkspacePages.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Gdi.h"

class CZirIreButton;

class CNameOptDlg : public CDialog {
public:
  // The template id is passed to CDialog; the two control ids are given to the tab buttons and
  // matched in OnCommand.
  static constexpr int kTemplateId = 2134;
  enum ControlId { kIdFilterTab = 2139, kIdFavoritesTab = 2123 };
  static constexpr platform::COLORREF kActive = platform::RGB(95, 48, 0);
  static constexpr platform::COLORREF kInactive = platform::RGB(148, 97, 39);

  CNameOptDlg(naming::ChinaWorkspace& workspace, QWidget* parent = nullptr);
  ~CNameOptDlg() override;

  void OnBtnFilter();
  void OnBtnFavorites();
  // Both helpers just call OnBtnFavorites.
  void ShowFavorites() { OnBtnFavorites(); }
  void ShowCollectTab() { OnBtnFavorites(); }

  CNameSplitDlg& Filter() { return filter_; }
  CTovChinaNameLeftDlg& Favorites() { return favorites_; }
  CZirIreButton* FilterTab() const { return filterTab_; }
  CZirIreButton* FavoritesTab() const { return favoritesTab_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void BuildBackground();

  CNameSplitDlg filter_;
  CTovChinaNameLeftDlg favorites_;
  // These stay null until OnInitDialog, and OnBtnFilter and OnBtnFavorites dereference them, so no
  // tab switch may come before it.
  CZirIreButton* filterTab_ = nullptr;
  CZirIreButton* favoritesTab_ = nullptr;
  // Either may be null when its image did not load.
  std::unique_ptr<QImage> head_, band_;
  // The finished background, redrawn on every resize and copied by paintEvent.
  QImage background_;
};
