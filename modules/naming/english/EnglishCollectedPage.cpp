/*
 * Draws the workspace's collected English names into collect_list after each successful load and
 * on each RefreshList call, and turns clicks into workspace requests. Each row's speaker id is
 * "fy" plus the row index, and its remove id is "d" plus the index; IndexAfter reads the index
 * back. A title click opens the compare view only when its text contains 名字对比.
 */
#include "modules/naming/english/EnglishCollectedPage.h"

#include "modules/naming/english/EnglishPageParts.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

EnglishCollectedPage::EnglishCollectedPage(platform::html::HtmlView& view, EnglishWorkspace& owner)
    : view_(view), owner_(owner) {
  view_.OnLoaded([this](bool ok) {
    if (ok) RefreshList();
  });
  view_.Bind(EventKind::Click, Target::Class("titleright"), [this](const Event& e) {
    if (e.text.find("名字对比") != std::string::npos) owner_.OpenCompareView();
  });
  view_.Bind(EventKind::Click, Target::Class("music"), [this](const Event& e) {
    const std::vector<EngNameInfo>& names = owner_.CollectedNames();
    const int n = IndexAfter(e.id, "fy");
    // The index is checked against the current collection before an entry is read.
    if (n >= 0 && static_cast<size_t>(n) < names.size())
      owner_.Speak(names[static_cast<size_t>(n)].sEngLishName);
  });
  view_.Bind(EventKind::Click, Target::Class("close"), [this](const Event& e) {
    const int n = IndexAfter(e.id, "d");
    // Any non-negative index goes to the workspace, which decides what to remove.
    if (n >= 0) owner_.RemoveCollected(n);
  });
}

Html EnglishCollectedPage::ListHtml(const std::vector<EngNameInfo>& names) {
  Html rows;
  for (size_t i = 0; i < names.size(); ++i) {
    const int n = static_cast<int>(i);
    rows += Html::Format(
        "<li class=\"li\"><div class=\"names\">{}</div><div class=\"music\" id=\"fy{}\" "
        "title=\"听读音\"></div>"
        "<div class=\"sex\">{}</div><div class=\"close\" id=\"d{}\" title=\"删除\"></div></li>",
        names[i].sEngLishName, n, names[i].sSex, n);
  }
  return rows;
}

void EnglishCollectedPage::RefreshList() {
  view_.SetInnerHtml("collect_list", ListHtml(owner_.CollectedNames()));
}

}  // namespace naming
