/*
 * Drives three HtmlView pages of the company workspace: the list of stroke combinations, the
 * detail of one analysed name, and the table of collected names. Each page keeps its own state and
 * writes it into named elements only when the view reports it is loaded. Each page's OnLoaded
 * handler writes that state again after a successful load, so data given before loading still
 * appears. Clicks come back as events filtered by class or id. The pages hand picks, collect
 * requests, back and delete actions to the CompanyWorkspace owner, whose CompanyCentre holds the
 * collection.
 */
#include "modules/naming/company/CompanyPages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/strings/StringHelpers.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Html;
using platform::html::Target;

namespace {

// Zero-pads to at least two digits, so 7 becomes "07" and 12 stays "12"; used for the birth hour
// and minute.
std::string TwoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Truncates toward zero instead of rounding: a dScore of 87.9 shows as 87, and -0.5 shows as 0.
int ScoreOf(const COMPANY_TOVIN_INFO& info) {
  return static_cast<int>(std::trunc(info.dScore));
}

// One grid block: a bold label, the number with its text in brackets, then the meaning line. All
// four entries of GridsHtml share this shape.
Html Grid(const char* label, int number, const std::string& text, const std::string& meaning) {
  return Html::Format("<strong>{}</strong><font class=\"colorb\">{}[{}]</font><br />含义：{}<br/><br />",
                      label, number, text, meaning);
}

}  // namespace

// The list of stroke combinations.

CompanyListPage::CompanyListPage(platform::html::HtmlView& view, CompanyWorkspace& owner)
    : view_(view), owner_(owner) {
  // After each successful load the list is written again. If an item was picked earlier, the page
  // script marks it again, so a reload keeps the selection. "0" means nothing is selected.
  view_.OnLoaded([this](bool ok) {
    if (!ok) return;
    Write();
    if (selectedId_ != "0") view_.CallFunction("clickMe", {selectedId_});
  });
  // Only items of class "li" answer: the selected one has "onliSel", so a second click does nothing.
  view_.Bind(EventKind::Click, Target::Class("li"), [this](const Event& e) {
    // The id becomes the selection and the text is the combination handed to the owner, so a click
    // missing either is ignored.
    if (e.id.empty() || e.text.empty()) return;
    // Stored before the script call, so a later reload can mark the same item again.
    selectedId_ = e.id;
    view_.CallFunction("clickMe", {e.id});
    owner_.TakeCombination(e.text);
  });
}

// A new list resets the selection to "0", so the reload handler does not mark an item id left over
// from the previous list.
void CompanyListPage::ShowNameList(const Html& items) {
  items_ = items;
  selectedId_ = "0";
  Write();
}

void CompanyListPage::Write() {
  // Before loading nothing is written. The OnLoaded handler calls Write again, so items_ appears
  // once the page is ready.
  if (!view_.IsLoaded()) return;
  view_.SetInnerHtml("NAME_GROUP",
                     items_.empty()
                         ? Html::Markup("<strong><font color=#892000>没有合适的名称组合</font></strong>")
                         : items_);
  // After the items are replaced, the page's clear function is called with "0" and the view
  // scrolls to the top, so a new list is read from its first item.
  view_.CallFunction("clear", {"0"});
  view_.ScrollToTop();
}

// Ids are numbered from 1 in list order (CompanyRun::ListHtml), so "1" is the first item. The id
// is stored even before load so the OnLoaded handler can mark it later, and the owner gets the
// combination either way.
void CompanyListPage::SelectFirstCombination(const std::string& combination) {
  if (combination.empty()) return;
  selectedId_ = "1";
  if (view_.IsLoaded()) view_.CallFunction("clickMe", {"1"});
  owner_.TakeCombination(combination);
}

// The detail page of one name.

CompanyDetailPage::CompanyDetailPage(platform::html::HtmlView& view, CompanyWorkspace& owner)
    : view_(view), owner_(owner) {
  // Refill on load only after Show has run; until then info_ is default and the page keeps its own
  // markup.
  view_.OnLoaded([this](bool ok) {
    if (ok && shown_) Fill();
  });
  // Both links of this page carry id "OnClickHref"; their value attribute tells them apart, and
  // events without a value are ignored.
  view_.Bind(EventKind::Click, Target::Id("OnClickHref"), [this](const Event& e) {
    if (!e.value) return;
    if (*e.value == "AddIntoCompare") {
      // collected_ takes the owner's answer, so a refused collect leaves the link in place. Fill
      // then shows plain text only when the answer is true.
      collected_ = owner_.CollectShownName();
      Fill();
    } else if (*e.value == "BackToPlate") {
      owner_.ShowMainPanes();
    }
  });
}

// Everything is stored before Fill, so a later reload repaints the same name; shown_ allows that
// refill.
void CompanyDetailPage::Show(const COMPANY_TOVIN_INFO& info, bool useChart, bool collected) {
  info_ = info;
  useChart_ = useChart;
  collected_ = collected;
  shown_ = true;
  Fill();
  // Another name is read from its top, wherever the last one was left.
  view_.ScrollIntoView("DETAIL");
}

Html CompanyDetailPage::NameHtml(const COMPANY_TOVIN_INFO& info) {
  return Html::Format("<strong>名称“<span class=\"colora\">{}</span>”</strong><br />", info.sCompanyName);
}

Html CompanyDetailPage::CharactersHtml(const COMPANY_TOVIN_INFO& info) {
  Html rows;
  for (const CHARACTER& c : info.vecBrandChars) {
    std::string readings = c.sPronunciation;
    // Readings are stored separated by "|" and shown separated by a full-width comma, so "a|b"
    // becomes "a，b".
    ReplaceAll(readings, "|", "，");
    // Each character takes two rows: the first holds the character with its readings, strokes and
    // element, and the second holds its meaning across all three columns.
    rows += Html::Format(
        "<tr><td width=\"25%\"><span class=\"colorb\">&nbsp;&nbsp;{}（{}）</span></td><td "
        "width=\"25%\">笔划：{}"
        "</td><td width=\"50%\">五行：{}</td></tr><tr><td colspan=\"3\" "
        "class=\"tdline\">&nbsp;&nbsp;字义：{}</td></tr>",
        c.sCharacter, readings, c.iWordCount, c.sFiveElement, c.sSimpleWordMean);
  }
  return Html::Format("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">{}</table>",
                      rows);
}

Html CompanyDetailPage::GridsHtml(const COMPANY_TOVIN_INFO& info) {
  const FIVE_PATTERN_NUMS& p = info.personPatterns;
  // The three company grids come first, then the owner's personal grid. Its number and element
  // come from the ren pattern, while its verdict comes from info.
  return Grid("行运格：", info.iXingYunGe, info.sXingYunText, info.sXingYunVerdict) +
         Grid("使运格：", info.iShiYunGe, info.sShiYunText, info.sShiYunVerdict) +
         Grid("主运格：", info.iZhuYunGe, info.sZhuYunText, info.sZhuYunVerdict) +
         Grid("姓名(人格)：", p.iRenPatternNum, p.sRenPatternFiveE, info.sPersonVerdict);
}

Html CompanyDetailPage::ChartHtml(const COMPANY_TOVIN_INFO& info, bool useChart) {
  const COMPANY_BOSS_BAZI& b = info.bossBaZi;
  // A negative year marks a chart without birth data. Either that or useChart being false gives
  // the fixed note instead of the chart.
  if (!useChart || b.iYear < 0)
    return Html::Markup(
        "<span "
        "class=\"muted\">"
        "取名时没有结合法人的八字，这里不作八字分析。如需参考，请在取名资料中勾选“结合法人八字取名”"
        "并填写出生日期。</span><br />");
  // Month and day are not padded, but hour and minute are, and a negative minute shows as 00. For
  // example, year 1980, month 5, day 3, hour 9, minute -1 gives 1980年5月3日09时00分.
  const std::string birth = std::to_string(b.iYear) + "年" + std::to_string(b.iMonth) + "月" +
                            std::to_string(b.iDay) + "日" + TwoDigits(b.iHour) + "时" +
                            TwoDigits(b.iMinute < 0 ? 0 : b.iMinute) + "分";
  const Html gap = Html::Markup("&nbsp;&nbsp;&nbsp;&nbsp;");
  return Html::Format("<strong>生日：</strong>{}<br /><strong>生日四柱：</strong>{}{}{}{}{}{}{}{}生肖：{}",
                      birth, b.sYearPillar, gap, b.sMonthPillar, gap, b.sDayPillar, gap, b.sHourPillar, gap,
                      b.sShengXiao) +
         Html::Format("<br /><strong>四柱五行：</strong>{}&nbsp;&nbsp;{}{}{}{}{}{}先天五行：{}{}纳音五行：{}",
                      b.sYearWx, b.sMonthWx, gap, b.sDayWx, gap, b.sHourWx, gap, b.sNaYinElement, gap,
                      b.sNaYin) +
         Html::Format("<br /><strong>五行建议：</strong>{}<br /> ", b.sStrength);
}

Html CompanyDetailPage::PatternsHtml(const COMPANY_TOVIN_INFO& info) {
  const FIVE_PATTERN_NUMS& p = info.personPatterns;
  // The entries hold references into personPatterns, which stay valid for the whole call because p
  // refers into info.
  const struct {
    const char* label;
    int number;
    const std::string& element;
  } patterns[] = {{"天格：", p.iTianPatternNum, p.sTianPatternFiveE},
                  {"人格：", p.iRenPatternNum, p.sRenPatternFiveE},
                  {"地格：", p.iDiPatternNum, p.sDiPatternFiveE},
                  {"总格：", p.iZongPatternNum, p.sZongPatternFiveE},
                  {"外格：", p.iWaiPatternNum, p.sWaiPatternFiveE}};
  Html out = Html::Markup("<strong>负责人姓名五格：</strong><br />");
  for (const auto& pattern : patterns)
    out += Html::Format("{}{}（{}）&nbsp;&nbsp;&nbsp;&nbsp;", pattern.label, pattern.number, pattern.element);
  // The final line joins the heaven, person and earth elements in that order, so "A", "B" and "C"
  // give "ABC".
  return out +
         Html::Format("三才配置：{}<br />", p.sTianPatternFiveE + p.sRenPatternFiveE + p.sDiPatternFiveE);
}

Html CompanyDetailPage::RelationsHtml(const COMPANY_TOVIN_INFO& info) {
  Html out;
  // Each relation text gets its own line. An empty vector gives empty Html, which clears QMJY.
  for (const std::string& line : info.vecRelationTexts) out += Html::Format("{}<br />", line);
  return out;
}

// Every element is rewritten on each call, so a new Show fully replaces what the previous name
// left.
void CompanyDetailPage::Fill() {
  if (!view_.IsLoaded()) return;
  view_.SetInnerHtml("GSMC", NameHtml(info_));
  view_.SetInnerHtml("ZM_EXP", CharactersHtml(info_));
  view_.SetInnerHtml("GJ_EXP", GridsHtml(info_));
  view_.SetInnerHtml("BOSS_BAZI", ChartHtml(info_, useChart_));
  view_.SetInnerHtml("BOSS_NAME_WUGE", PatternsHtml(info_));
  view_.SetInnerHtml("QMJY", RelationsHtml(info_));
  view_.SetInnerHtml("NAME_SCORE", Html::Format("{}", ScoreOf(info_)));
  view_.SetInnerHtml("NAME_SUGGEST", Html::Format("&nbsp;&nbsp;&nbsp;&nbsp;{}", info_.sVerdict));
  // Once the name is collected the link becomes plain text, so no second AddIntoCompare click can
  // arrive.
  view_.SetInnerHtml(
      "ADD_COLLECT",
      collected_
          ? Html::Markup("已收藏")
          : Html::Markup("<span class=\"link\" id=\"OnClickHref\" value=\"AddIntoCompare\">加入收藏</span>"));
}

// The collected names side by side.

CompanyComparePage::CompanyComparePage(platform::html::HtmlView& view, CompanyWorkspace& owner)
    : view_(view), owner_(owner) {
  // Always refills on load from the centre's current collection, because this page keeps no copy
  // of it.
  view_.OnLoaded([this](bool ok) {
    if (ok) Fill();
  });
  view_.Bind(EventKind::Click, Target::Id("OnClickHref"), [this](const Event& e) {
    if (e.value) OnClick(*e.value);
  });
}

// An empty collection gives a message instead of an empty table.
Html CompanyComparePage::TableHtml(const std::vector<CollectedCompanyName>& collection) {
  if (collection.empty())
    return Html::Markup(
        "<strong><font color=#892000>收藏夹是空的，您可以选择“返回”并重新添加收藏。</font></strong>");
  Html rows;
  // Each row's delete span carries its zero-based position as its value, so the third row's value
  // is "2". OnClick parses that value back into an index.
  int i = 0;
  for (const CollectedCompanyName& c : collection) {
    rows += Html::Format(
        "<tr class=\"li\"><td width=\"17%\" height=\"32\" align=\"center\" valign=\"middle\" "
        "class=\"name\">{}</td>"
        "<td width=\"4%\" height=\"32\" align=\"center\" valign=\"middle\" class=\"score\">{}</td>"
        "<td width=\"8%\" height=\"32\" align=\"center\" valign=\"middle\">{}</td>"
        "<td width=\"8%\" height=\"32\" align=\"center\" valign=\"middle\">{}</td>"
        "<td width=\"8%\" height=\"32\" align=\"center\" valign=\"middle\">{}</td>"
        "<td width=\"10%\" height=\"32\" align=\"center\" valign=\"middle\">{}</td>"
        "<td width=\"10%\" height=\"32\" align=\"center\" valign=\"middle\">{}</td>"
        "<td width=\"10%\" height=\"32\" align=\"center\" valign=\"middle\">{}</td>"
        "<td width=\"10%\" height=\"32\" align=\"center\" valign=\"middle\">{}</td>"
        "<td width=\"8%\" height=\"32\" align=\"center\" valign=\"middle\">"
        "<span id=\"OnClickHref\" class=\"del\" value=\"{}\">删除</span></td></tr>",
        c.sName, c.sScore, c.sXingYunLuck, c.sShiYunLuck, c.sZhuYunLuck, c.sBaZiFit, c.sRenXingYun,
        c.sRenShiYun, c.sRenZhuYun, i++);
  }
  return Html::Format("<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">{}</table>",
                      rows);
}

void CompanyComparePage::Fill() {
  // The collection is read at call time, so each Fill shows what the centre holds at that moment.
  if (view_.IsLoaded()) view_.SetInnerHtml("COMPANY_NAME_CMP", TableHtml(owner_.Centre().Collection()));
}

void CompanyComparePage::OnClick(const std::string& value) {
  CompanyCentre& centre = owner_.Centre();
  // BackToPlate is checked first, so it never reaches the number parsing below.
  if (value == "BackToPlate") return owner_.ShowMainPanes();
  if (value == "DeleteAllItem") {
    // Nothing is asked when the collection is already empty. A "no" answer leaves the collection
    // unchanged and the page as it is.
    if (centre.Collection().empty() || !owner_.Ask("确定要删除所有收藏信息？")) return;
    centre.RemoveAllCollected();
    Fill();
    owner_.CollectionChanged();
    return;
  }
  char* end = nullptr;
  // Only a whole decimal number is accepted: "3" parses, while "", "x" or "3a" are ignored because
  // end must reach the terminator.
  const long index = std::strtol(value.c_str(), &end, 10);
  if (end == value.c_str() || *end != '\0') return;
  bool wasShown = false;
  // Nothing is redrawn when the centre removes nothing. The owner is told only when the centre
  // sets wasShown.
  if (!centre.RemoveCollected(static_cast<int>(index), wasShown)) return;
  Fill();
  if (wasShown) owner_.CollectionChanged();
}

}  // namespace naming
