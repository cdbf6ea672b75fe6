#pragma once
// One page window of a naming section: an HTML page window whose logic, a page over the window's
// web view, is made by the given maker once the view exists and then loaded. Every section's page
// windows derive from it and only name their template, their object name and their maker.
#include <functional>
#include <memory>
#include <utility>

#include "dialogs/HtmlPageDlg.h"

template <typename PageLogic>
class CNamingPageDlg : public CHtmlPageDlg {
public:
  using Maker = std::function<std::unique_ptr<PageLogic>(platform::html::HtmlView&)>;

  CNamingPageDlg(int templateId, const char* name, Maker make, QWidget* parent)
      : CHtmlPageDlg(templateId, parent), make_(std::move(make)) {
    setObjectName(name);
  }

  // Null until the window exists (or without a view).
  PageLogic* Page() const { return page_.get(); }

  // The usual maker: the page over the view and the section's workspace, which outlives the window.
  template <typename Workspace>
  static Maker Over(Workspace& workspace) {
    return
        [&workspace](platform::html::HtmlView& view) { return std::make_unique<PageLogic>(view, workspace); };
  }

protected:
  void CreateLogic(platform::html::HtmlView& view) override {
    page_ = make_(view);
    page_->Load();
  }

private:
  Maker make_;
  std::unique_ptr<PageLogic> page_;
};
