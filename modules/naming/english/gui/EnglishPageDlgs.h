#pragma once
// The windows of the English workspace's four pages. Each holds its page's logic over the web view
// of its window; the workspace they are given holds the names they show.
#include <memory>

#include "dialogs/HtmlPageDlg.h"
#include "modules/naming/english/EnglishCollectedPage.h"
#include "modules/naming/english/EnglishComparePage.h"
#include "modules/naming/english/EnglishDetailPage.h"
#include "modules/naming/english/EnglishListPage.h"

// Makes one English page window: a CHtmlPageDlg whose logic is `Page`.
template <typename Page>
class CEnglishPageDlg : public CHtmlPageDlg {
public:
  CEnglishPageDlg(int templateId, const char* name, naming::EnglishWorkspace& workspace)
      : CHtmlPageDlg(templateId, nullptr), workspace_(workspace) {
    setObjectName(name);
  }
  // Null until the window exists (or without a view).
  Page* Logic() const { return page_.get(); }

protected:
  void CreateLogic(platform::html::HtmlView& view) override {
    page_ = std::make_unique<Page>(view, workspace_);
    page_->Load();
  }

private:
  naming::EnglishWorkspace& workspace_;
  std::unique_ptr<Page> page_;
};

// The name list (centre).
class CEgNameComShowDlg : public CEnglishPageDlg<naming::EnglishListPage> {
public:
  static constexpr int kTemplateId = 3104;
  explicit CEgNameComShowDlg(naming::EnglishWorkspace& w)
      : CEnglishPageDlg(kTemplateId, "CEgNameComShowDlg", w) {}
  naming::EnglishListPage* Page() const { return Logic(); }
};

// One name in full (centre, in place of the list).
class CEgNameMoreInfoDlg : public CEnglishPageDlg<naming::EnglishDetailPage> {
public:
  static constexpr int kTemplateId = 3103;
  explicit CEgNameMoreInfoDlg(naming::EnglishWorkspace& w)
      : CEnglishPageDlg(kTemplateId, "CEgNameMoreInfoDlg", w) {}
  naming::EnglishDetailPage* Page() const { return Logic(); }
};

// The names put aside for comparison (left bar).
class CEgNameLeftDlg : public CEnglishPageDlg<naming::EnglishCollectedPage> {
public:
  static constexpr int kTemplateId = 3105;
  explicit CEgNameLeftDlg(naming::EnglishWorkspace& w) : CEnglishPageDlg(kTemplateId, "CEgNameLeftDlg", w) {}
  naming::EnglishCollectedPage* Page() const { return Logic(); }
};

// The comparison, over the whole workspace but the top bar.
class CEgNameCompareDlg : public CEnglishPageDlg<naming::EnglishComparePage> {
public:
  static constexpr int kTemplateId = 3106;
  explicit CEgNameCompareDlg(naming::EnglishWorkspace& w)
      : CEnglishPageDlg(kTemplateId, "CEgNameCompareDlg", w) {}
  naming::EnglishComparePage* Page() const { return Logic(); }
};
