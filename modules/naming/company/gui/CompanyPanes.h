/*
 * Declares the three panes, each holding a reference to a CompanyPaneHost, which must outlive
 * them. Through that reference a pane reads the request and drives the workspace. The left panel
 * holds the list pane and the score filter as members, so they live exactly as long as it does.
 * The widgets the panes create are parented to the pane and kept here only as raw pointers.
 * OnCommand routes by comparing against the fixed control ids declared here.
 */
#pragma once
// The company workspace's small panes: the top bar (a summary of the request and "重新取名"), the
// score filter, and the left options panel with its two tabs, the combination list and the filter.
#include <QImage>
#include <map>
#include <memory>

#include "modules/naming/common/gui/TwoTabPanel.h"
#include "modules/naming/company/gui/CompanyPageDlgs.h"
#include "modules/naming/company/gui/CompanyPaneHost.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Gdi.h"

class CExComboBox;
class CZirIreButton;
class CZirIreStatic;

class CCompanyNameTop : public CDialog {
public:
  static constexpr int kTemplateId = 3406;
  static constexpr int kRenamingId = 3481;

  explicit CCompanyNameTop(CompanyPaneHost& workspace, QWidget* parent = nullptr);
  ~CCompanyNameTop() override;

  // Shows the workspace's request.
  void UpdateRequestInfo();
  void OnBtnRenaming();
  // Text of the static with that id, or an empty string for an unknown id; the map is not changed.
  QString ValueText(int id) const;

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void LayoutControls();
  void BuildBackground();

  CompanyPaneHost& workspace_;
  // The top bar's label and value statics, keyed by control id.
  std::map<int, CZirIreStatic*> statics_;
  CZirIreButton* renaming_ = nullptr;
  // Loaded in OnInitDialog; without the bar no background is built, and the pane paints nothing
  // behind its controls.
  std::unique_ptr<QImage> bar_, icon_;
  // Drawn once per size from the bar and the icon; paintEvent only copies it.
  QImage background_;
};

class CCompanyNameFilter : public CDialog {
public:
  static constexpr int kTemplateId = 2102;
  enum ControlId { kFilterId = 2057, kResetId = 2056, kLabelId = 2178, kScoreId = 2177 };

  explicit CCompanyNameFilter(CompanyPaneHost& workspace, QWidget* parent = nullptr);
  ~CCompanyNameFilter() override;

  // Back to "不考虑分数"; starts no search.
  void ResetFilter();
  // The chosen minimum score, or -1 for 不考虑分数 or when nothing is selected.
  int GetScoreSelection() const;
  void OnBtnFilter();
  CExComboBox* ScoreList() const { return scores_; }
  // The score last passed to ApplyScoreFilter, or -1 after a reset.
  int LastMinScore() const { return lastMinScore_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  bool CheckLoggedIn() const;

  CompanyPaneHost& workspace_;
  CZirIreButton* filter_ = nullptr;
  CZirIreButton* reset_ = nullptr;
  CZirIreStatic* label_ = nullptr;
  CExComboBox* scores_ = nullptr;
  int curMinScore_ = -1;
  // OnBtnFilter compares against this to skip repeating the same filter.
  int lastMinScore_ = -1;
};

class CCompanyLeftOptDlg : public CTwoTabPanel {
public:
  static constexpr int kTemplateId = 2101;
  enum ControlId { kListTabId = 2057, kFilterTabId = 2058 };

  explicit CCompanyLeftOptDlg(CompanyPaneHost& workspace, QWidget* parent = nullptr);
  ~CCompanyLeftOptDlg() override;

  // 1 the combination list, 2 the score filter; other values do nothing.
  void ShowTab(int tab) { SelectTab(tab); }
  CCompanyNameLeft& List() { return list_; }
  CCompanyNameFilter& Filter() { return filter_; }
  CZirIreButton* ListTab() const { return TabButton(1); }
  CZirIreButton* FilterTab() const { return TabButton(2); }

protected:
  bool OnInitDialog() override;

private:
  CCompanyNameLeft list_;
  CCompanyNameFilter filter_;
};
