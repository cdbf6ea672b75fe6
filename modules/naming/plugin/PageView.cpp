/*
 * MakePageView calls whichever factory is installed, starting with one that returns an empty
 * PageView. SetPageViewFactory swaps in a new factory and returns the old one, and passing an
 * empty factory restores the default.
 */
#include "modules/naming/plugin/PageView.h"

namespace naming {

namespace {

PageView MakeWebView(QWidget*) {
  return {};
}

PageViewFactory& Factory() {
  static PageViewFactory factory = MakeWebView;
  return factory;
}

}  // namespace

PageView MakePageView(QWidget* parent) {
  return Factory()(parent);
}

PageViewFactory SetPageViewFactory(PageViewFactory factory) {
  PageViewFactory previous = std::move(Factory());
  Factory() = factory ? std::move(factory) : PageViewFactory(MakeWebView);
  return previous;
}

}  // namespace naming
