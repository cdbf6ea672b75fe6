/*
 * Renders the collection as a comparison table into "tabeTdId". RebuildTable copies the groups and
 * their details from the workspace, and TableHtml makes one row per pair. The page's insertStar
 * script then fills each row's two star boxes with the detail's tone and popularity values. Parts
 * picks the counted characters and is shared by the stroke and element texts. A row's delete
 * button carries its position, which the click handler sends back to the workspace.
 */
#include "modules/naming/chinese/ComparePage.h"

#include <cstdlib>

#include "modules/naming/chinese/ChineseNamingModel.h"
#include "modules/naming/chinese/ResultListPage.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

namespace {

// The characters the stroke combination counts: surname, second surname character, and the first
// two given-name characters, each only when its stroke count is set.
struct Part {
  int strokes;
  const CHARACTER* character;
};

// Without a detail the character pointers stay null, so only the stroke counts can be used.
// ElementText passes a detail and reads the characters.
std::vector<Part> Parts(const TOVIN_GROUP& e, const PEP_NAME_INFO_DETAIL* d) {
  const PEP_KXNAME* kx = d ? &d->KXName : nullptr;
  const Part all[] = {{e.iFirstFnameNum, kx ? &kx->chrKxFamilyName[0] : nullptr},
                      {e.iSecondFnameNum, kx ? &kx->chrKxFamilyName[1] : nullptr},
                      {e.iFirstSnameNum, kx ? &kx->chrKxSecondName[0] : nullptr},
                      {e.iSecondSnameNum, kx ? &kx->chrKxSecondName[1] : nullptr}};
  std::vector<Part> parts;
  for (const Part& p : all)
    if (p.strokes != 0) parts.push_back(p);
  return parts;
}

Html Cell(const char* width, const Html& content) {
  return Html::Format("<td width=\"{}\" height=\"32\" align=\"center\">{}</td>", width, content);
}

}  // namespace

ComparePage::ComparePage(platform::html::HtmlView& view, ChineseWorkspace& owner)
    : view_(view), owner_(owner) {
  view_.OnLoaded([this](bool ok) {
    if (ok) RebuildTable();
  });
  view_.Bind(EventKind::Click, Target::Id("OnClickHref"), [this](const Event& e) {
    if (!e.value) return;
    if (*e.value == "CloseCompare") return owner_.CloseCompareView();
    char* end = nullptr;
    const long index = std::strtol(e.value->c_str(), &end, 10);
    if (end == e.value->c_str() || *end != '\0') return;
    owner_.RemoveCollected(static_cast<int>(index), true);
    owner_.RemoveCollected(-1, false);
  });
}

std::string ComparePage::StrokeText(const TOVIN_GROUP& entry) {
  std::string text;
  // Joins the counts with "-" and puts no dash before the first: 11, 10 and 14 give "11-10-14".
  for (const Part& p : Parts(entry, nullptr)) text += (text.empty() ? "" : "-") + std::to_string(p.strokes);
  return text;
}

std::string ComparePage::ElementText(const TOVIN_GROUP& entry, const PEP_NAME_INFO_DETAIL& detail) {
  std::string text;
  for (const Part& p : Parts(entry, &detail))
    text += p.character->sCharacter + "(" + p.character->sFiveElement + ")";
  return text;
}

Html ComparePage::TableHtml(const std::vector<TOVIN_GROUP>& groups,
                            const std::vector<PEP_NAME_INFO_DETAIL>& details) {
  Html rows;
  // Rows stop at the shorter of the two vectors, so a group without a matching detail gets no row.
  for (size_t i = 0; i < groups.size() && i < details.size(); ++i) {
    const TOVIN_GROUP& e = groups[i];
    // n numbers the star boxes and the delete value alike, so insertStar's index i and the delete
    // position both point at row i.
    const int n = static_cast<int>(i);
    // The columns keep the header's widths, so every value stands under its heading.
    rows += Html::Format(
        "<tr class=\"li\">{}{}{}{}{}{}{}{}{}{}{}{}{}<td width=\"3%\"></td></tr>",
        Cell("8%", Html::Format("<b class=\"name\">{}</b>", e.sFamilyName)),
        Cell("5%", Html::Format("<span class=\"score\">{}</span>", ScoreText(e.dNameScoreLow))),
        Cell("14%", Html::Text(ElementText(e, details[i]))), Cell("7%", Html::Text(StrokeText(e))),
        Cell("7%", Html::Text(e.sThreeTalent)), Cell("7%", ResultListPage::LuckHtml(e.iThreeTalentJX)),
        Cell("5%", ResultListPage::LuckHtml(e.iRenGeJX)), Cell("5%", ResultListPage::LuckHtml(e.iDiGeJX)),
        Cell("5%", ResultListPage::LuckHtml(e.iWaiGeJX)), Cell("5%", ResultListPage::LuckHtml(e.iZongGeJX)),
        Cell("12%", Html::Format("<div id=\"starYl_{}\" class=\"stars\"></div>", n)),
        Cell("12%", Html::Format("<div id=\"starRd_{}\" class=\"stars\"></div>", n)),
        Cell("5%", Html::Format("<span id=\"OnClickHref\" class=\"del\" value=\"{}\">删除</span>", n)));
  }
  Html table =
      Html::Format("<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">{}</table>", rows);
  // The table is still emitted when empty, followed by the note that nothing is collected.
  if (groups.empty()) table += Html::Markup("<div class=\"empty\">没有收藏的名字了。</div>");
  return table;
}

void ComparePage::RebuildTable() {
  std::vector<TOVIN_GROUP> groups;
  std::vector<PEP_NAME_INFO_DETAIL> details;
  owner_.GetCollection(groups, details);
  // Before the document has loaded nothing is written; the OnLoaded handler calls RebuildTable
  // again once it has.
  if (!view_.IsLoaded()) return;
  view_.SetInnerHtml("tabeTdId", TableHtml(groups, details));
  // Uses the same bound as TableHtml, so each insertStar call (index, tone value, popularity
  // value) targets a row that exists.
  for (size_t i = 0; i < groups.size() && i < details.size(); ++i)
    view_.CallFunction("insertStar", {std::to_string(i), std::to_string(details[i].iToneValue),
                                      std::to_string(details[i].iPopularValue)});
}

}  // namespace naming
