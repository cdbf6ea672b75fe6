#pragma once
// The windows of the Chinese naming workspace's pages. Each holds its page's logic over the web
// view of its window; the workspace they are given holds the data they show.
#include <memory>

#include "dialogs/HtmlPageDlg.h"
#include "modules/naming/chinese/ChineseEngine.h"
#include "modules/naming/chinese/ChineseWorkspace.h"
#include "modules/naming/chinese/CollectedPage.h"
#include "modules/naming/chinese/ComparePage.h"
#include "modules/naming/chinese/ExplainPage.h"
#include "modules/naming/chinese/LookAllPage.h"
#include "modules/naming/chinese/ResultListPage.h"

namespace naming {
// The "加入收藏" menu at a point of a page's view; true when it was chosen.
bool ConfirmCollectMenu(QWidget* view, int x, int y);
}  // namespace naming

// The result list inside the result frame.
class CNameResultHtmlDlg : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 2132;
  CNameResultHtmlDlg(naming::ChineseWorkspace& workspace, naming::ChineseEngine& engine,
                     QWidget* parent = nullptr);
  ~CNameResultHtmlDlg() override;
  // Null until the window exists (or without a view).
  naming::ResultListPage* Page() const { return page_.get(); }

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  naming::ChineseWorkspace& workspace_;
  naming::ChineseEngine& engine_;
  std::unique_ptr<naming::ResultListPage> page_;
};

// Every name of one group, shown in place of the result frame.
class TovChinaNameRightLookAllDlg : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 6059;
  explicit TovChinaNameRightLookAllDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr);
  ~TovChinaNameRightLookAllDlg() override;
  naming::LookAllPage* Page() const { return page_.get(); }

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  naming::ChineseWorkspace& workspace_;
  std::unique_ptr<naming::LookAllPage> page_;
};

// The "收藏" tab of the options bar.
class CTovChinaNameLeftDlg : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 6055;
  explicit CTovChinaNameLeftDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr);
  ~CTovChinaNameLeftDlg() override;
  naming::CollectedPage* Page() const { return page_.get(); }
  void RefreshCollectedList(const std::string& key);

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  naming::ChineseWorkspace& workspace_;
  std::unique_ptr<naming::CollectedPage> page_;
};

// The compare table laid over the workspace.
class CTovChinaNameLeftAllCmpDlg : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 6058;
  explicit CTovChinaNameLeftAllCmpDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr);
  ~CTovChinaNameLeftAllCmpDlg() override;
  naming::ComparePage* Page() const { return page_.get(); }
  void RebuildTable();

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  naming::ChineseWorkspace& workspace_;
  std::unique_ptr<naming::ComparePage> page_;
};

// The explanation page inside the name explanation window.
class CNameExplainHtmlDlg : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 2131;
  explicit CNameExplainHtmlDlg(QWidget* parent = nullptr);
  ~CNameExplainHtmlDlg() override;
  naming::ExplainPage* Page() const { return page_.get(); }

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  std::unique_ptr<naming::ExplainPage> page_;
};
