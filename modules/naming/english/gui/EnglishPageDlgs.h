#pragma once
// The windows of the English workspace's four pages. Each holds its page's logic over the web view
// of its window; the workspace they are given holds the names they show.
#include "modules/naming/common/gui/NamingPageDlg.h"
#include "modules/naming/english/EnglishCollectedPage.h"
#include "modules/naming/english/EnglishComparePage.h"
#include "modules/naming/english/EnglishDetailPage.h"
#include "modules/naming/english/EnglishListPage.h"

// The name list (centre).
class CEgNameComShowDlg : public CNamingPageDlg<naming::EnglishListPage> {
public:
  static constexpr int kTemplateId = 3104;
  explicit CEgNameComShowDlg(naming::EnglishWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CEgNameComShowDlg", Over(workspace), parent) {}
};

// One name in full (centre, in place of the list).
class CEgNameMoreInfoDlg : public CNamingPageDlg<naming::EnglishDetailPage> {
public:
  static constexpr int kTemplateId = 3103;
  explicit CEgNameMoreInfoDlg(naming::EnglishWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CEgNameMoreInfoDlg", Over(workspace), parent) {}
};

// The names put aside for comparison (left bar).
class CEgNameLeftDlg : public CNamingPageDlg<naming::EnglishCollectedPage> {
public:
  static constexpr int kTemplateId = 3105;
  explicit CEgNameLeftDlg(naming::EnglishWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CEgNameLeftDlg", Over(workspace), parent) {}
};

// The comparison, over the whole workspace but the top bar.
class CEgNameCompareDlg : public CNamingPageDlg<naming::EnglishComparePage> {
public:
  static constexpr int kTemplateId = 3106;
  explicit CEgNameCompareDlg(naming::EnglishWorkspace& workspace, QWidget* parent = nullptr)
      : CNamingPageDlg(kTemplateId, "CEgNameCompareDlg", Over(workspace), parent) {}
};
