/*
 * Builds the collected-names list into the page's "UlID" element and turns clicks back into
 * workspace calls. A row's close button carries the row's position, which the click handler parses
 * and passes to the workspace for removal, and "compare" opens the comparison view.
 */
#include "modules/naming/chinese/CollectedPage.h"

#include <cstdlib>

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

CollectedPage::CollectedPage(platform::html::HtmlView& view, ChineseWorkspace& owner)
    : view_(view), owner_(owner) {
  view_.OnLoaded([this](bool ok) {
    if (ok) RefreshCollectedList(std::string());
  });
  view_.Bind(EventKind::Click, Target::Id("OnClickHref"), [this](const Event& e) {
    if (!e.value) return;
    if (*e.value == "compare") return owner_.ShowCompareView();
    char* end = nullptr;
    const long index = std::strtol(e.value->c_str(), &end, 10);
    // Only a value that is wholly an integer counts, so "" or "3x" leave the collection untouched.
    if (end == e.value->c_str() || *end != '\0') return;
    owner_.RemoveCollected(static_cast<int>(index), false);
  });
}

Html CollectedPage::ListHtml(const std::vector<TOVIN_GROUP>& collected) {
  Html items;
  for (size_t i = 0; i < collected.size(); ++i) {
    const TOVIN_GROUP& g = collected[i];
    items += Html::Format(
        "<li class=\"li\"><div class=\"names\">{}</div>"
        "<div class=\"close\" id=\"OnClickHref\" value=\"{}\" title=\"删除\"></div></li>",
        g.sFamilyName, static_cast<int>(i));
  }
  return items;
}

void CollectedPage::RefreshCollectedList(const std::string& key) {
  if (!key.empty() && !owner_.AddToCollection(key)) {
    owner_.Notify("对不起已经存在");
    return;
  }
  std::vector<TOVIN_GROUP> groups;
  std::vector<PEP_NAME_INFO_DETAIL> details;
  owner_.GetCollection(groups, details);
  view_.SetInnerHtml("UlID", ListHtml(groups));
}

}  // namespace naming
