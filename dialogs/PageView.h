#pragma once
// Where the HTML pages of the program and its modules get their views: the web view in the program, a fake
// view in tests that drive page logic through the windows.
#include <functional>
#include <memory>

#include "platform/html/HtmlView.h"

class QWidget;

namespace dialogs {

// The page window keeps the view in a member, so the view goes before the window's other children.
struct PageView {
  std::unique_ptr<platform::html::HtmlView> view;
  QWidget* widget = nullptr;  // the view's window inside `parent`; null for a view without one
};

using PageViewFactory = std::function<PageView(QWidget* parent)>;

// A view for a page window.
PageView MakePageView(QWidget* parent);
// Replaces the maker (tests); an empty one restores the web view. Returns the previous maker.
PageViewFactory SetPageViewFactory(PageViewFactory factory);

}  // namespace dialogs
