#include "modules/naming/chinese/HistoryListPage.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

namespace {

constexpr size_t kPlaceWidth = 8;  // GBK bytes shown whole
constexpr size_t kCutWidth = 6;    // GBK bytes kept of a longer place

// The key of an element id "sel_37" or "del_37"; 0 when it carries none.
int KeyOf(const std::string& id) {
  return id.size() > 4 ? std::atoi(id.c_str() + 4) : 0;
}

std::string Date(const TOVIN_USER_INFO& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", r.iYear, r.iMonth, r.iDay);
  return text;
}

}  // namespace

HistoryListPage::HistoryListPage(platform::html::HtmlView& view, HistoryOwner& owner,
                                 std::function<bool()> confirmClear)
    : view_(view), owner_(owner), confirmClear_(std::move(confirmClear)) {
  view_.OnLoaded([this](bool ok) {
    if (ok) RefreshList();
  });
  view_.Bind(EventKind::Click, Target::Class("row"), [this](const Event& e) {
    if (const int code = KeyOf(e.id)) owner_.ApplyHistoryRow(code);
  });
  view_.Bind(EventKind::Click, Target::Class("clearOne"), [this](const Event& e) {
    if (const int code = KeyOf(e.id)) owner_.DeleteHistoryRow(code);
  });
  view_.Bind(EventKind::Click, Target::Id("OnClickHref"), [this](const Event& e) {
    if (e.value == "allclear" && confirmClear_ && confirmClear_()) owner_.ClearHistory();
  });
}

std::string HistoryListPage::ShortPlace(const std::string& place) {
  if (platform::GbkWidth(place) <= kPlaceWidth) return place;
  return platform::CutToGbkWidth(place, kCutWidth) + "..";
}

Html HistoryListPage::RowsHtml(const std::vector<TovinHistoryRow>& rows) {
  // Said only once the rows are known: the page file's list stays blank until then, so a history
  // that has rows never shows this for a moment while they come.
  if (rows.empty()) return Html::Markup("<li class=\"empty\">还没有取名记录</li>");
  Html html;
  const size_t shown = std::min(rows.size(), kRowLimit);
  for (size_t k = 1; k <= shown; ++k) {
    const TovinHistoryRow& row = rows[rows.size() - k];
    const TOVIN_USER_INFO& r = row.info;
    const std::string place = r.sProvince + r.sCity;
    html += Html::Format(
        "<li class=\"row\" id=\"sel_{}\"><span class=\"col-name\">{}</span><span class=\"col-sex\">{}</span>"
        "<span class=\"col-date\">{}</span><span class=\"col-place\" title=\"{}\">{}</span>"
        "<span class=\"clearOne\" id=\"del_{}\" value=\"{}\" title=\"删除\"></span></li>",
        row.iAutoCode, r.sFamilyName, r.bSex ? "男" : "女", Date(r), place, ShortPlace(place), row.iAutoCode,
        row.iAutoCode);
  }
  return html;
}

void HistoryListPage::RefreshList() {
  view_.SetInnerHtml("collect_list", RowsHtml(owner_.GetHistoryRows()));
}

}  // namespace naming
