/*
 * Shows every name of one group, a page at a time. Redraw reads the pager's current page and count
 * and writes the counters and paging links. It fills the score and luck fields from the
 * workspace's shown group at groupIndex_, then draws the page's names held in shown_ as a grid.
 * ShowPage moves the pager and redraws; Forget empties the pager, the names and the fields. A left
 * click on a name opens its detail and a right click may collect it, both setting the workspace to
 * the view-all mode first.
 */
#include "modules/naming/chinese/LookAllPage.h"

#include "modules/naming/chinese/ChineseNamingModel.h"
#include "modules/naming/chinese/NameKey.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

namespace {

Html NameCell(const std::string& key, const std::string& text) {
  return Html::Format(
      "<td width=\"60\" height=\"25\"><span id=\"OnClickHref\" class=\"name\" value=\"{}\" "
      "title=\"左击查看详细,右击加入收藏\">{}</span></td>",
      key, text);
}

}  // namespace

LookAllPage::LookAllPage(platform::html::HtmlView& view, ChineseWorkspace& owner,
                         std::function<bool(int x, int y)> confirmCollect)
    : view_(view), owner_(owner), confirmCollect_(std::move(confirmCollect)) {
  view_.OnLoaded([this](bool ok) {
    if (ok) Redraw();
  });
  view_.Bind(EventKind::Click, Target::Id("OnClickHref"), [this](const Event& e) { OnClick(e); });
  view_.Bind(EventKind::ContextMenu, Target::Id("OnClickHref"), [this](const Event& e) { OnContextMenu(e); });
}

Html LookAllPage::PagingLinks(int current, int count) {
  bool live[4] = {false, false, false, false};
  // With a single page or none every link is dead. Otherwise the first two are live off the first
  // page and the last two off the last page, so on page 1 of 3 only the last two work.
  if (count > 1) {
    const bool first = current <= 1, last = current >= count;
    live[0] = live[1] = !first;
    live[2] = live[3] = !last;
  }
  Html links;
  for (int i = 0; i < 4; ++i) {
    if (live[i])
      links += Html::Format("<span id=\"OnClickHref\" class=\"live\" value=\"{}\">{}</span>", kPagingWords[i],
                            kPagingWords[i]);
    else
      links += Html::Format("<span id=\"{}\" class=\"dead\" value=\"{}\">{}</span>", i + 1, kPagingWords[i],
                            kPagingWords[i]);
  }
  return links;
}

Html LookAllPage::NameGrid(const std::vector<FIT_NAME_ITEM>& names, int groupNumber, int firstPosition,
                           const std::string& surname) {
  // Longer names need wider cells: a cell of a 14-name row holds a three-character name, of a
  // 10-name row four characters, of an 8-name row five (a two-character surname and given name).
  const size_t length = LongestFullName(names, surname);
  // A longest name of 3 characters yields 14 per row, 4 yields 10, and 5 or more yields 8.
  const size_t perRow = length >= 5 ? 8 : length == 4 ? 10 : 14;
  Html rows;
  size_t i = 0;
  for (; i + perRow <= names.size(); i += perRow) {
    Html cells;
    for (size_t k = i; k < i + perRow; ++k)
      cells += NameCell(FormatNameKey(groupNumber, firstPosition + static_cast<int>(k) + 1),
                        surname + names[k].sNameStr);
    rows += Html::Format("<tr class=\"namerow\" align=\"center\" valign=\"middle\">{}</tr>", cells);
  }
  Html rest;
  if (i < names.size()) {
    for (size_t k = i; k < names.size(); ++k)
      rest += NameCell(FormatNameKey(groupNumber, firstPosition + static_cast<int>(k) + 1),
                       surname + names[k].sNameStr);
    // Blank cells pad the last row up to perRow: 11 names at 14 per row add 3 blanks.
    for (size_t k = names.size() - i; k < perRow; ++k)
      rest += Html::Markup("<td width=\"58\" height=\"25\">&nbsp;</td>");
  }
  rows += Html::Format("<tr class=\"namerow\" align=\"center\" valign=\"middle\">{}</tr>", rest);
  return Html::Format("<table width=\"97%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">{}</table>",
                      rows);
}

void LookAllPage::ShowPage(int move) {
  pager.Move(move, shown_);
  Redraw();
}

void LookAllPage::Forget() {
  pager.SetData({});
  shown_.clear();
  for (const char* id : {"ScoreId", "WuXin", "ChengGong", "JiChu", "RenJi"}) view_.SetText(id, "");
  view_.SetText("CurrentPage", "0");
  view_.SetText("TotalPages", "0");
  view_.SetInnerHtml("fpnlId", Html());
  view_.SetInnerHtml("tableLookAll", Html());
}

void LookAllPage::Redraw() {
  const int current = pager.GetCurrentPage();
  const int count = pager.GetPageCount();
  view_.SetText("CurrentPage", std::to_string(current));
  view_.SetText("TotalPages", std::to_string(count));
  view_.SetInnerHtml("fpnlId", PagingLinks(current, count));

  const std::vector<TOVIN_GROUP>& groups = owner_.GetShownGroups();
  const TOVIN_GROUP* group =
      groupIndex_ >= 0 && groupIndex_ < static_cast<int>(groups.size()) ? &groups[groupIndex_] : nullptr;
  // A depart group or a missing one shows "其他" and "不限" instead of its figures, and its names use
  // the workspace's surname.
  const bool depart = group && IsDepartGroup(*group);
  if (depart || !group) {
    view_.SetText("ScoreId", "其他");
    for (const char* id : {"WuXin", "ChengGong", "JiChu", "RenJi"}) view_.SetText(id, "不限");
  } else {
    view_.SetText("ScoreId", ScoreText(group->dNameScoreHigh));
    view_.SetText("WuXin", group->sThreeTalent);
    view_.SetText("ChengGong", LuckWord(group->iChengGongYunJX));
    view_.SetText("JiChu", LuckWord(group->iJiChuYunJX));
    view_.SetText("RenJi", LuckWord(group->iRenJiGuanXiJX));
  }
  // With no names on show the grid is not rewritten.
  if (shown_.empty()) return;
  const std::string surname = depart || !group ? owner_.GetSurname() : group->sFamilyName;
  view_.SetInnerHtml("tableLookAll",
                     NameGrid(shown_, groupIndex_ + 1, (current - 1) * pager.GetPageSize(), surname));
  view_.ScrollToTop();
}

void LookAllPage::OnClick(const Event& e) {
  if (!e.value) return;
  if (*e.value == "Back") return owner_.ShowResultPage();
  // Checks run in order: "Back" first, then the paging words, and only a value that parses as a
  // name key opens a detail.
  if (const int move = PagingMoveOf(*e.value); move >= 0) return ShowPage(move);
  if (!ParseNameKey(*e.value)) return;
  owner_.SetViewMode(ChineseNamingModel::kViewAll);
  owner_.ShowNameDetail(*e.value);
}

void LookAllPage::OnContextMenu(const Event& e) {
  // The view mode is set before the value is checked, so any right click on a bound element sets
  // it.
  owner_.SetViewMode(ChineseNamingModel::kViewAll);
  if (!e.value || !ParseNameKey(*e.value)) return;
  // Collects only when the confirmation, asked at the click's coordinates, returns true.
  if (confirmCollect_ && confirmCollect_(e.x, e.y)) owner_.CollectName(*e.value);
}

}  // namespace naming
