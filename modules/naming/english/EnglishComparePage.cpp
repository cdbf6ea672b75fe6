/*
 * Shows a copy of the collection, taken by SetCompareList, in CompareList. The list is redrawn
 * after a successful load, after SetCompareList and after each delete. ListHtml builds one table
 * per name, with popularity drawn by StarsHtml and the bearers line by BearersText. Each delete
 * link's id is "d" followed by the row index.
 */
#include "modules/naming/english/EnglishComparePage.h"

#include "modules/naming/english/EnglishPageParts.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

EnglishComparePage::EnglishComparePage(platform::html::HtmlView& view, EnglishWorkspace& owner)
    : view_(view), owner_(owner) {
  view_.OnLoaded([this](bool ok) {
    if (ok) RenderList();
  });
  view_.Bind(EventKind::Click, Target::Class("close"), [this](const Event&) { owner_.CloseCompareView(); });
  view_.Bind(EventKind::Click, Target::Class("delete"), [this](const Event& e) {
    // The rows are the collection's entries in the same order: both lose the same index.
    const int n = IndexAfter(e.id, "d");
    // Indexes outside the copy are ignored, so the workspace is never asked to remove a row that
    // is not shown.
    if (n < 0 || static_cast<size_t>(n) >= names_.size()) return;
    owner_.RemoveCollected(n);
    names_.erase(names_.begin() + n);
    RenderList();
  });
}

void EnglishComparePage::SetCompareList(std::vector<EngNameInfo> names) {
  names_ = std::move(names);
  RenderList();
}

Html EnglishComparePage::ListHtml(const std::vector<EngNameInfo>& names) {
  Html blocks;
  for (size_t i = 0; i < names.size(); ++i) {
    const EngNameInfo& n = names[i];
    // The bearers text is built once because it fills both the tooltip and the cell.
    const std::string bearers = BearersText(n.sStarName);
    blocks += Html::Format(
        "<table class=\"type42_01\" id=\"dw04_tab_01\" width=\"100%\" border=\"0\" cellpadding=\"0\" "
        "cellspacing=\"0\"><tr class=\"li\">"
        "<td width=\"11%\" class=\"c eng\">{}<span class=\"gap\"></span></td>"
        "<td width=\"6%\" class=\"c\">{}</td>"
        "<td width=\"13%\" class=\"c\">{}</td>"
        "<td width=\"14%\" class=\"c\">{}</td>"
        "<td width=\"10%\" class=\"stars\">{}</td>"
        "<td width=\"11%\"><div class=\"InfoOver\" title=\"{}\">{}</div></td>"
        "<td width=\"12%\"><div class=\"InfoOver\" title=\"{}\">{}</div></td>"
        "<td width=\"12%\" class=\"c\"><u class=\"delete\" id=\"d{}\">删除</u></td>"
        "</tr></table>",
        n.sEngLishName, n.sSex, n.sFrmCountry, n.sChineseName, StarsHtml(n.sGrade), n.sPollux, n.sPollux,
        bearers, bearers, static_cast<int>(i));
  }
  return blocks;
}

void EnglishComparePage::RenderList() {
  view_.SetInnerHtml("CompareList", ListHtml(names_));
}

}  // namespace naming
