/*
 * Shows a name list in the view 19 names to a page and turns clicks on it back into workspace
 * calls. SetNameList keeps every name and counts the pages. ShowPage copies one page's slice into
 * shown_, and Render writes that slice's table, the "第x/y页" counter and the page links into three
 * elements. Row ids are indexes into shown_, so a click is read against the page that drew it.
 */
#include "modules/naming/english/EnglishListPage.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "modules/naming/english/EnglishPageParts.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

namespace {

// A substring test, so a label such as "更多…" still matches "更多" despite its ellipsis.
bool Has(const std::string& text, std::string_view word) {
  return text.find(word) != std::string::npos;
}

// An origin of several languages ("苏格兰、斯堪的纳维亚") breaks onto a second line only after a
// "、", never inside a language's name.
Html OriginHtml(const std::string& origins) {
  // Each span keeps its trailing "、" with the language before it. "苏格兰、斯堪的纳维亚" gives the spans
  // "苏格兰、" and "斯堪的纳维亚", and an empty origin gives one empty span.
  static constexpr std::string_view kComma = "、";
  Html out;
  for (size_t start = 0;;) {
    const size_t comma = origins.find(kComma, start);
    const size_t end = comma == std::string::npos ? origins.size() : comma + kComma.size();
    out += Html::Format("<span class=\"whole\">{}</span>", origins.substr(start, end - start));
    if (comma == std::string::npos) return out;
    start = end;
  }
}

}  // namespace

EnglishListPage::EnglishListPage(platform::html::HtmlView& view, EnglishWorkspace& owner)
    : view_(view), owner_(owner) {
  // Rendering on load draws whatever list was set before the page finished loading.
  view_.OnLoaded([this](bool ok) {
    if (ok) Render();
  });
  // Page links, "加入比较" cells and "更多…" spans all carry class "item", so the clicked text picks the
  // action. Page links are matched first and carry no id.
  view_.Bind(EventKind::Click, Target::Class("item"), [this](const Event& e) {
    if (e.text.empty()) return;
    if (Has(e.text, "首页")) return ShowPage(1);
    if (Has(e.text, "上一页")) return ShowPage(current_ - 1);
    if (Has(e.text, "下一页")) return ShowPage(current_ + 1);
    if (Has(e.text, "末页")) return ShowPage(pageCount_);
    if (Has(e.text, "加入比较")) {
      // With an empty prefix the whole id is the row index. An empty or non-numeric id gives -1
      // and is ignored.
      const int j = IndexAfter(e.id, "");
      if (j >= 0 && static_cast<size_t>(j) < shown_.size())
        owner_.CollectName(shown_[static_cast<size_t>(j)]);
      return;
    }
    if (Has(e.text, "更多")) {
      // "更多…" ids are offset by pageSize_ to stay apart from the "加入比较" ids of the same rows. Row
      // 3 on a full page has the id 22, and 22 minus a pageSize_ of 19 gives row 3 again.
      const int j = IndexAfter(e.id, "") - pageSize_;
      if (j >= 0 && static_cast<size_t>(j) < shown_.size()) owner_.ShowDetail(shown_[static_cast<size_t>(j)]);
    }
  });
  view_.Bind(EventKind::Click, Target::Class("music"), [this](const Event& e) {
    const int j = IndexAfter(e.id, "fy");
    if (j >= 0 && static_cast<size_t>(j) < shown_.size())
      owner_.Speak(shown_[static_cast<size_t>(j)].sEngLishName);
  });
}

// With 40 names, pageSize_ is 19 and pageCount_ is (40 + 18) / 19 = 3, so the pages hold 19, 19
// and 2 names. An empty list skips ShowPage, so the table shows the "没有找到" note and the counter
// reads "第0/0页".
void EnglishListPage::SetNameList(std::vector<EngNameInfo> names) {
  all_ = std::move(names);
  const int n = static_cast<int>(all_.size());
  pageSize_ = std::min(n, kPageSize);
  pageCount_ = n == 0 ? 0 : (n + kPageSize - 1) / kPageSize;
  current_ = 0;
  shown_.clear();
  if (pageCount_ == 0) {
    Render();
    return;
  }
  ShowPage(1);
}

void EnglishListPage::ShowPage(int page) {
  // Page 3 of 40 names copies entries 38 up to min(40, 57) = 40. Numbers outside 1..pageCount_
  // change nothing, which keeps "上一页" on page 1 inert.
  if (page < 1 || page > pageCount_) return;
  current_ = page;
  const size_t first = static_cast<size_t>(page - 1) * kPageSize;
  const size_t last = std::min(all_.size(), first + kPageSize);
  shown_.assign(all_.begin() + static_cast<std::ptrdiff_t>(first),
                all_.begin() + static_cast<std::ptrdiff_t>(last));
  Render();
  view_.ScrollIntoView("EgNameList");
}

void EnglishListPage::Render() {
  view_.SetInnerHtml("EgNameList", TableHtml(shown_, pageSize_));
  view_.SetText("PageNum", "第" + std::to_string(current_) + "/" + std::to_string(pageCount_) + "页");
  view_.SetInnerHtml("PageInfo", PageLinksHtml(current_, pageCount_));
}

Html EnglishListPage::TableHtml(const std::vector<EngNameInfo>& shown, int detailBase) {
  Html rows;
  for (size_t j = 0; j < shown.size(); ++j) {
    const EngNameInfo& n = shown[j];
    const int id = static_cast<int>(j);
    const std::string bearers = BearersText(n.sStarName);
    rows += Html::Format(
        "<tr>"
        "<td class=\"c\"><u class=\"item\" id=\"{}\">加入比较</u></td>"
        "<td><div class=\"nm\"><span class=\"eng\" title=\"{}\">{}</span>"
        "<img class=\"music\" id=\"fy{}\" src=\"music.png\" width=\"17\" height=\"15\" title=\"听读音\" "
        "alt=\"\"></div></td>"
        "<td class=\"c\">{}</td>"
        "<td class=\"c\">{}</td>"
        "<td class=\"c\">{}</td>"
        "<td class=\"stars\">{}</td>"
        "<td><div class=\"InfoOver\" title=\"{}\">{}</div></td>"
        "<td><div class=\"InfoOver\" title=\"{}\">{}</div></td>"
        "<td class=\"c\"><span class=\"item\" id=\"{}\" "
        "title=\"点击查看详细信息\">更多…</span></td>"
        "</tr>",
        id, n.sEngLishName, n.sEngLishName, id, n.sSex, OriginHtml(n.sFrmCountry), n.sChineseName,
        StarsHtml(n.sGrade), n.sPollux, n.sPollux, bearers, bearers, detailBase + id);
  }
  // Only an empty page produces no rows, and then this note replaces the whole table.
  if (rows.empty()) return Html::Markup("<p class=\"none\">没有找到符合条件的英文名，请换个条件再试。</p>");
  return Html::Format(
      "<table class=\"type42_01 names\" width=\"97%\" align=\"center\" border=\"0\" cellpadding=\"0\" "
      "cellspacing=\"1\">{}</table>",
      rows);
}

// On page 1 of 3, "首页" and "上一页" are plain spans and the other two are links. With one page or
// none, all four are plain. Only the linked labels have class "item", so only they reach the click
// handler.
Html EnglishListPage::PageLinksHtml(int page, int count) {
  const bool back = count > 1 && page > 1;
  const bool forward = count > 1 && page < count;
  const auto label = [](const char* text, bool link) {
    return link ? Html::Format("<u><span class=\"item\">{}</span></u>", text)
                : Html::Format("<span>{}</span>", text);
  };
  return label("首页", back) + Html::Markup("\u3000 ") + label("上一页", back) + Html::Markup("\u3000 ") +
         label("下一页", forward) + Html::Markup("\u3000 ") + label("末页", forward);
}

}  // namespace naming
