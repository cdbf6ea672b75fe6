#pragma once
// The windows of the Chinese naming workspace's pages. Each holds its page's logic over the web
// view of its window; the workspace they are given holds the data they show.
#include <string>

#include "modules/naming/chinese/ChineseEngine.h"
#include "modules/naming/chinese/ChineseWorkspace.h"
#include "modules/naming/chinese/CollectedPage.h"
#include "modules/naming/chinese/ComparePage.h"
#include "modules/naming/chinese/ExplainPage.h"
#include "modules/naming/chinese/LookAllPage.h"
#include "modules/naming/chinese/ResultListPage.h"
#include "modules/naming/common/gui/NamingPageDlg.h"

namespace naming {
// The "加入收藏" menu at a point of a page's view; true when it was chosen.
bool ConfirmCollectMenu(QWidget* view, int x, int y);
}  // namespace naming

// The result list inside the result frame.
class CNameResultHtmlDlg : public CNamingPageDlg<naming::ResultListPage> {
public:
  static constexpr int kTemplateId = 2132;
  CNameResultHtmlDlg(naming::ChineseWorkspace& workspace, naming::ChineseEngine& engine,
                     QWidget* parent = nullptr);
};

// Every name of one group, shown in place of the result frame.
class TovChinaNameRightLookAllDlg : public CNamingPageDlg<naming::LookAllPage> {
public:
  static constexpr int kTemplateId = 6059;
  explicit TovChinaNameRightLookAllDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr);

protected:
  void hideEvent(QHideEvent* e) override;
};

// The "收藏" tab of the options bar.
class CTovChinaNameLeftDlg : public CNamingPageDlg<naming::CollectedPage> {
public:
  static constexpr int kTemplateId = 6055;
  explicit CTovChinaNameLeftDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CTovChinaNameLeftDlg", Over(workspace), parent), workspace_(workspace) {}
  // Adds the name of that key to the collection (before the page exists, straight to the workspace).
  void RefreshCollectedList(const std::string& key);

private:
  naming::ChineseWorkspace& workspace_;
};

// The compare table laid over the workspace.
class CTovChinaNameLeftAllCmpDlg : public CNamingPageDlg<naming::ComparePage> {
public:
  static constexpr int kTemplateId = 6058;
  explicit CTovChinaNameLeftAllCmpDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CTovChinaNameLeftAllCmpDlg", Over(workspace), parent) {}
  void RebuildTable() {
    if (Page()) Page()->RebuildTable();
  }
};

// The explanation page inside the name explanation window.
class CNameExplainHtmlDlg : public CNamingPageDlg<naming::ExplainPage> {
public:
  static constexpr int kTemplateId = 2131;
  explicit CNameExplainHtmlDlg(QWidget* parent = nullptr);
};
