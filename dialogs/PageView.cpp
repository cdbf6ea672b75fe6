/*
 * Keeps one process-wide view maker in a function-local static; the default maker builds a
 * WebHtmlView, and SetPageViewFactory swaps the maker out.
 */
#include "dialogs/PageView.h"

#include "platform/html/WebHtmlView.h"

namespace dialogs {

namespace {

PageView MakeWebView(QWidget* parent) {
  auto* view = new platform::html::WebHtmlView(parent);
  // The same object becomes both the owned view and the non-owning widget pointer.
  return {std::unique_ptr<platform::html::HtmlView>(view), view};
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
  // An empty maker puts the default back, so MakePageView always has something to call.
  Factory() = factory ? std::move(factory) : PageViewFactory(MakeWebView);
  return previous;
}

}  // namespace dialogs
