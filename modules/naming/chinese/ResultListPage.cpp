#include "modules/naming/chinese/ResultListPage.h"

#include <cstdlib>

#include "core/namerules/NameDbShape.h"
#include "modules/naming/chinese/ChineseNamingModel.h"
#include "modules/naming/chinese/NameKey.h"
#include "modules/naming/common/NamingVocabulary.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

namespace {

constexpr int kGridRows = 4;
const char kNameTitle[] = "左击查看详细,右击加入收藏";

const Html& Unbound() {
  static const Html html = Html::Markup("<span class=\"free\">不限</span>");
  return html;
}

// A column of six verdict lines; the second, fourth and sixth are shaded.
Html VerdictTable(const Html (&lines)[6]) {
  Html rows;
  for (int i = 0; i < 6; ++i)
    rows += i % 2 ? Html::Format("<tr class=\"colora\"><td>{}</td></tr>", lines[i])
                  : Html::Format("<tr><td>{}</td></tr>", lines[i]);
  return Html::Format(
      "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" class=\"bordera\">{}</table>",
      rows);
}

Html ScoreCell(const TOVIN_GROUP& g) {
  if (IsDepartGroup(g)) {
    const Html lines[6] = {Html::Markup("其他：<span class=\"colorb\"> </span>"),
                           Html::Format("地格：{}", Unbound()),
                           Html::Format("天格：{}", Unbound()),
                           Html::Format("人格：{}", Unbound()),
                           Html::Format("外格：{}", Unbound()),
                           Html::Format("总格：{}", Unbound())};
    return VerdictTable(lines);
  }
  const Html lines[6] = {Html::Format("总分：<span class=\"colorb\">{}</span>", ScoreText(g.dNameScoreHigh)),
                         Html::Format("地格：{}", ResultListPage::LuckHtml(g.iDiGeJX)),
                         Html::Format("天格：{}", ResultListPage::LuckHtml(g.iTianGeJX)),
                         Html::Format("人格：{}", ResultListPage::LuckHtml(g.iRenGeJX)),
                         Html::Format("外格：{}", ResultListPage::LuckHtml(g.iWaiGeJX)),
                         Html::Format("总格：{}", ResultListPage::LuckHtml(g.iZongGeJX))};
  return VerdictTable(lines);
}

Html LuckCell(const TOVIN_GROUP& g) {
  const std::string strokes = ResultListPage::StrokeCombination(g);
  if (IsDepartGroup(g)) {
    const Html lines[6] = {Html::Format("三才五行：{}", Unbound()), Html::Format("基 础 运：{}", Unbound()),
                           Html::Format("成 功 运：{}", Unbound()), Html::Format("人际关系：{}", Unbound()),
                           Html::Format("三才数理：{}", Unbound()), Html::Format("笔画组合：{}", strokes)};
    return VerdictTable(lines);
  }
  const Html lines[6] = {Html::Format("三才五行：<span class=\"talent\">{}</span>", g.sThreeTalent),
                         Html::Format("基 础 运：{}", ResultListPage::LuckHtml(g.iJiChuYunJX)),
                         Html::Format("成 功 运：{}", ResultListPage::LuckHtml(g.iChengGongYunJX)),
                         Html::Format("人际关系：{}", ResultListPage::LuckHtml(g.iRenJiGuanXiJX)),
                         Html::Format("三才数理：{}", ResultListPage::LuckHtml(g.iThreeTalentJX)),
                         Html::Format("笔画组合：<span class=\"strokes\">{}</span>", strokes)};
  return VerdictTable(lines);
}

// What the list says of a run that found no names in a name database that answers. A fixed
// character that makes an ill word with the surname is named with the word the family would hear,
// since no filter brings a name back then; the filters are pointed at only when the family set one.
Html NoNamesNote(const std::optional<FixedCharClash>& clash, const std::string& surname, bool fixed,
                 bool filtered) {
  const std::vector<std::string> written =
      clash ? SplitCharacters(clash->written) : std::vector<std::string>();
  if (written.size() == 2) {
    const std::string& last = written[0];
    const std::string& ch = written[1];
    if (!clash->word.empty() && clash->near)
      return Html::Format(
          "没有找到符合条件的名字：指定的“{}”字与姓“{}”连读听来接近“{}”，请换一个指定的字再试。", ch, surname,
          clash->word);
    if (!clash->word.empty())
      return Html::Format("没有找到符合条件的名字：指定的“{}”字与姓“{}”连读像“{}”，请换一个指定的字再试。",
                          ch, surname, clash->word);
    // No word: the character says the surname's last character again (陈宸).
    if (surname == last)
      return Html::Format(
          "没有找到符合条件的名字：指定的“{}”字与姓“{}”读音相同，连读像把姓念了两遍，请换一个指定的字再试。",
          ch, surname);
    return Html::Format(
        "没有找到符合条件的名字：指定的“{}”字与姓“{}”的“{}”字读音相同，请换一个指定的字再试。", ch, surname,
        last);
  }
  if (fixed && filtered)
    return Html::Markup("没有找到符合条件的名字，可以换一个指定的字或放宽过滤条件再试。");
  if (fixed) return Html::Markup("没有找到符合条件的名字，可以换一个指定的字再试。");
  if (filtered) return Html::Markup("没有找到符合条件的名字，可以放宽过滤条件再试。");
  return Html::Markup("没有找到符合条件的名字。");
}

Html EmptyCell() {
  return Html::Markup("<td width=\"14%\">&nbsp;</td>");
}

// Full rows of names, then a row with the rest, "查看所有" and empty cells, then blank rows up to
// four.
Html NameGrid(const TOVIN_GROUP& g, int number, const ResultListPage::GridShape& shape,
              const std::string& surname) {
  const std::string family = IsDepartGroup(g) ? surname : g.sFamilyName;
  const int count = std::min(static_cast<int>(g.fit_name_vcr.size()), shape.cap);
  Html rows;
  int written = 0;
  Html cells;
  int inRow = 0;
  for (int i = 0; i < count; ++i) {
    cells += Html::Format(
        "<td width=\"14%\"><span id=\"OnClickHref\" class=\"name\" value=\"{}\" title=\"{}\">{}</span></td>",
        FormatNameKey(number, i + 1), kNameTitle, family + g.fit_name_vcr[i].sNameStr);
    if (++inRow == shape.columns) {
      rows += Html::Format("<tr class=\"namerow\">{}</tr>", cells);
      cells = Html();
      inRow = 0;
      ++written;
    }
  }
  cells += Html::Format(
      "<td width=\"14%\"><strong><a id=\"OnClickAll\" class=\"all\" value=\"{}\">查看所有</a></strong></td>",
      number);
  for (++inRow; inRow < shape.columns; ++inRow) cells += EmptyCell();
  rows += Html::Format("<tr class=\"namerow\">{}</tr>", cells);
  for (++written; written < kGridRows; ++written) {
    Html blank;
    for (int c = 0; c < shape.columns; ++c) blank += EmptyCell();
    rows += Html::Format("<tr class=\"namerow\">{}</tr>", blank);
  }
  return Html::Format(
      "<table width=\"96%\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\" "
      "class=\"table2\">{}</table>",
      rows);
}

}  // namespace

ResultListPage::ResultListPage(platform::html::HtmlView& view, ChineseWorkspace& owner, ChineseEngine& engine,
                               std::function<bool(int x, int y)> confirmCollect)
    : view_(view), owner_(owner), engine_(engine), confirmCollect_(std::move(confirmCollect)) {
  view_.OnLoaded([this](bool ok) {
    shownBazi_ = Html();
    if (ok) RedrawPage();
  });
  view_.Bind(EventKind::Click, Target::Id("OnClickHref"), [this](const Event& e) { OnNameClick(e); });
  view_.Bind(EventKind::Click, Target::Id("OnClickAll"), [this](const Event& e) { OnAllClick(e); });
  view_.Bind(EventKind::Click, Target::Id("ShowBazi"), [this](const Event&) { OnBaziClick(); });
  view_.Bind(EventKind::Click, Target::Id("xystz"), [this](const Event&) { owner_.OpenXysSetting(); });
  view_.Bind(EventKind::ContextMenu, Target::Id("OnClickHref"), [this](const Event& e) { OnContextMenu(e); });
}

ResultListPage::GridShape ResultListPage::ShapeFor(const std::vector<TOVIN_GROUP>& page,
                                                   const std::string& surname) {
  for (const TOVIN_GROUP& g : page)
    if (g.iThirdSnameNum > 0 ||
        LongestFullName(g.fit_name_vcr, IsDepartGroup(g) ? surname : g.sFamilyName) >= 4)
      return {5, 19};
  return {7, 27};
}

std::string ResultListPage::StrokeCombination(const TOVIN_GROUP& g) {
  std::string text;
  auto add = [&text](int strokes) {
    if (strokes == 0) return;
    if (!text.empty()) text += "-";
    text += std::to_string(strokes);
  };
  add(g.iFirstFnameNum);
  add(g.iSecondFnameNum);
  if (IsDepartGroup(g)) return text + "其它";
  add(g.iFirstSnameNum);
  add(g.iSecondSnameNum);
  add(g.iThirdSnameNum);
  return text;
}

Html ResultListPage::GroupItem(const TOVIN_GROUP& g, int number, const GridShape& shape,
                               const std::string& surname) {
  return Html::Format(
      "<li><table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
      "<td width=\"13%\" class=\"scorecell\">{}</td><td width=\"16%\" class=\"luckcell\">{}</td>"
      "<td width=\"71%\" class=\"namecell\">{}</td></tr></table></li>",
      ScoreCell(g), LuckCell(g), NameGrid(g, number, shape, surname));
}

Html ResultListPage::LuckHtml(int luck) {
  const std::string word = LuckWord(luck);
  if (word.empty()) return Html();
  return Html::Format("<span class=\"luck-{}\">{}</span>", luck, word);
}

Html ResultListPage::BaziBlock(const TOVIN_USER_DETAIL& d, bool shown) {
  const size_t row = NamingVocabulary::ZodiacRow(d.sSxInfo);
  const std::string lucky(NamingVocabulary::LuckyRadicals[row]);
  const std::string unlucky(NamingVocabulary::UnluckyRadicals[row]);
  Html person = Html::Format(
      "<table width=\"540\" class=\"NorTxt person\"><tr><td width=\"12%\" class=\"BoldTxt\">{}氏</td>"
      "<td width=\"6%\">{}</td><td width=\"26%\">公历{}</td>"
      "<td width=\"56%\">（<b class=\"zodiac\">{}年</b>）农历{} {}</td></tr></table>",
      d.sXing, d.sSex, d.sGlDateYear + d.sGlDateMonth + d.sGlDateDay, d.sSxInfo,
      d.sNlDateYear + d.sNlDateMonth + d.sNlDateDay, d.sNlDateHour);
  Html toggle = Html::Format("<div class=\"baziToggle\"><b id=\"ShowBazi\">{}</b></div>",
                             shown ? "↑收起八字信息" : "↓显示八字信息");
  auto pillars = [](const char* label, const std::string& y, const std::string& m, const std::string& dd,
                    const std::string& h) {
    return Html::Format(
        "<tr class=\"trBg\"><td "
        "class=\"baseBoldBg\">{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>",
        label, y, m, dd, h);
  };
  Html table = Html::Format(
      "<table width=\"96%\" border=\"0\" class=\"tablesBg\" id=\"BaziInfo\" style=\"{}\">"
      "<tr class=\"trBg head\"><td "
      "class=\"baseBoldBg\"></td><td>年柱</td><td>月柱</td><td>日柱</td><td>时柱</td></tr>"
      "{}{}{}"
      "<tr class=\"trBg\"><td class=\"baseBoldBg\">五行分析</td><td colspan=\"4\" class=\"wide\">总述："
      "<font color=\"red\">{}</font> <input type=\"button\" name=\"input\" class=\"btncss\" id=\"xystz\" "
      "value=\"喜用神调整\" /></td></tr>"
      "<tr class=\"trBg\"><td class=\"baseBoldBg\">属相部首</td><td colspan=\"4\" class=\"wide\"><div>"
      "起名宜有：<span class=\"good\">{}</span> 等部首为吉<br />起名忌有：<span class=\"bad\">{}</span> "
      "等部首"
      "</div></td></tr></table>",
      shown ? "display:table" : "display:none",
      pillars("八  字", d.sBzYearInfo, d.sBzMonInfo, d.sBzDayInfo, d.sBzHourInfo),
      pillars("五  行", d.sWxYearInfo, d.sWxMonInfo, d.sWxDayInfo, d.sWxHourInfo),
      pillars("纳  音", d.sNyYearInfo, d.sNyMonInfo, d.sNyDayInfo, d.sNyHourInfo), d.sBaZiAdvice, lucky,
      unlucky);
  return person + toggle + table;
}

void ResultListPage::ShowPage(int move) {
  std::vector<TOVIN_GROUP> page;
  pager.Move(move, page);
  engine_.FillPageNames(page);
  shown_ = std::move(page);
  runShown_ = true;
  Draw();
}

void ResultListPage::GotoPage(int page) {
  std::vector<TOVIN_GROUP> groups;
  if (!pager.Goto(page, groups)) return;
  engine_.FillPageNames(groups);
  shown_ = std::move(groups);
  runShown_ = true;
  Draw();
}

void ResultListPage::RedrawPage() {
  if (shown_.empty()) {
    std::vector<TOVIN_GROUP> page;
    if (pager.Current(page) > 0) {
      engine_.FillPageNames(page);
      shown_ = std::move(page);
    }
  }
  Draw();
}

void ResultListPage::Blank() {
  shownBazi_ = Html();
  view_.SetInnerHtml("baseInfoId", Html());
  view_.SetInnerHtml("tableUlId", Html());
}

void ResultListPage::Draw() {
  owner_.SetPageGroups(shown_);
  ShowBaziInfo();
  const std::string surname = owner_.GetSurname();
  const GridShape shape = ShapeFor(shown_, surname);
  const int first = (pager.GetCurrentPage() - 1) * pager.GetPageSize();
  Html items;
  for (size_t i = 0; i < shown_.size(); ++i)
    items += GroupItem(shown_[i], first + static_cast<int>(i) + 1, shape, surname);
  // Said only once a run is known to have found nothing: the list stays blank until then, also in
  // the page loaded before the first run, so a run that finds names never shows this for a moment
  // while they come. A name database that cannot answer is said as such, also where it could not
  // judge the fixed character: no filter or character would help. Otherwise the note says what
  // would: another fixed character where that one makes an ill word with the surname (吴 with 赖),
  // else the fixed character and the filters the family set.
  if (shown_.empty() && runShown_) {
    const std::optional<FixedCharClash> clash = engine_.LastFixedCharClash();
    const bool answers = engine_.DatabaseAnswers() && !(clash && clash->unanswered);
    items =
        Html::Format("<li class=\"none\">{}</li>",
                     answers ? NoNamesNote(clash, surname, owner_.HasFixedCharacter(), owner_.FilterIsSet())
                             : Html::Text(namerules::kNameDbCannotAnswer));
  }
  view_.SetInnerHtml("tableUlId", items);
  view_.ScrollIntoView("tableUlId");  // a new page starts at its first group
}

void ResultListPage::ShowBaziInfo() {
  TOVIN_USER_DETAIL detail;
  owner_.GetUserDetail(detail);
  Html block = BaziBlock(detail, baziShown_);
  // Paging redraws the same chart: the page is written only when the chart or its fold changed.
  if (view_.IsLoaded() && block == shownBazi_) return;
  view_.SetInnerHtml("baseInfoId", block);
  if (view_.IsLoaded()) shownBazi_ = std::move(block);
}

PEP_NAME ResultListPage::GetNameAt(int group, int index, double* score) const {
  const std::vector<TOVIN_GROUP>& groups = owner_.GetShownGroups();
  if (group < 0 || group >= static_cast<int>(groups.size())) return PEP_NAME();
  const TOVIN_GROUP& g = groups[group];
  if (index < 0 || index >= static_cast<int>(g.fit_name_vcr.size())) return PEP_NAME();
  PEP_NAME name;
  name.sFamilyName = IsDepartGroup(g) ? owner_.GetSurname() : g.sFamilyName;
  name.sSecondName = g.fit_name_vcr[index].sNameStr;
  if (score) *score = g.fit_name_vcr[index].dNameScore;
  return name;
}

void ResultListPage::OnNameClick(const Event& e) {
  if (!e.value) return;
  if (const int move = PagingMoveOf(*e.value); move >= 0) return ShowPage(move);
  if (!ParseNameKey(*e.value)) return;
  owner_.SetViewMode(ChineseNamingModel::kViewPage);
  owner_.ShowNameDetail(*e.value);
}

void ResultListPage::OnAllClick(const Event& e) {
  if (owner_.IsGuest() && !owner_.OfferLogin()) return;
  if (!e.value) return;
  if (!owner_.ShowGroupNames(std::atoi(e.value->c_str()))) owner_.Notify("没有符合您所要求的名字");
}

void ResultListPage::OnContextMenu(const Event& e) {
  owner_.SetViewMode(ChineseNamingModel::kViewPage);
  if (!e.value || !ParseNameKey(*e.value)) return;
  if (confirmCollect_ && confirmCollect_(e.x, e.y)) owner_.CollectName(*e.value);
}

void ResultListPage::OnBaziClick() {
  baziShown_ = !baziShown_;
  shownBazi_ = Html();  // the page's script folded it: the next draw writes the block again
  view_.CallFunction("ShowBazi", {baziShown_ ? "0" : "1"});
}

}  // namespace naming
