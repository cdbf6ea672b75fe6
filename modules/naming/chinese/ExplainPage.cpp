/*
 * Writes one name's explanation into the "nameExplain" element. SetDetail stores the detail and
 * derives the two scores, and SetTraditional picks the character form. BuildContent renders both
 * through Content, either from the load handler or directly once loaded. Content makes a header of
 * per-character columns and scores, then four divs of which only div1 starts visible. ShowSection
 * asks the page's displayContent script to switch to another div.
 */
#include "modules/naming/chinese/ExplainPage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace naming {

using platform::html::Html;

namespace {

// Titles of the five patterns, in the same order as the detail's sFivePatternExp entries they
// head.
const char* const kPatternNames[5] = {"天格", "人格", "地格", "外格", "总格"};

// The header's columns: the surname's characters and the first two given-name characters present.
std::vector<const CHARACTER*> Columns(const PEP_KXNAME& kx) {
  const CHARACTER& s1 = kx.chrKxFamilyName[0];
  const CHARACTER& s2 = kx.chrKxFamilyName[1];
  const CHARACTER& g1 = kx.chrKxSecondName[0];
  const CHARACTER& g2 = kx.chrKxSecondName[1];
  std::vector<const CHARACTER*> columns{&s1};
  // An empty second surname character or second given-name character drops its column. The first
  // of each is always included, so a header has two to four columns.
  if (!s2.sCharacter.empty()) columns.push_back(&s2);
  columns.push_back(&g1);
  if (!g2.sCharacter.empty()) columns.push_back(&g2);
  return columns;
}

// Each element in its own colour, as every naming page shows the five elements.
const char* ElementClass(const std::string& element) {
  static const std::pair<const char*, const char*> kClasses[] = {
      {"木", "wx-wood"}, {"火", "wx-fire"}, {"土", "wx-earth"}, {"金", "wx-metal"}, {"水", "wx-water"}};
  for (const auto& [name, cls] : kClasses)
    if (element == name) return cls;
  // An element outside the five gets the empty class and so no colour.
  return "";
}

Html Explained(const TITLE_EXP& item) {
  return Html::Format("<p><span class=\"itemTitle\">{}</span><br />{}</p>", item.sTitle,
                      Html::TextWithBreaks(item.sExplain));
}

}  // namespace

ExplainPage::ExplainPage(platform::html::HtmlView& view) : view_(view) {
  view_.OnLoaded([this](bool ok) {
    if (ok) BuildContent();
  });
}

std::string ExplainPage::BonusText(int bonus) {
  // Takes the sign from the value and the digits from its magnitude: 5 gives "+5", 0 gives "+0",
  // -3 gives "-3".
  return (bonus >= 0 ? "+" : "-") + std::to_string(std::abs(bonus));
}

std::string ExplainPage::FirstReading(const std::string& phonetic) {
  // With no "|", find returns npos and the whole text is kept: "a|b" gives "a", and "a" stays "a".
  return phonetic.substr(0, phonetic.find('|'));
}

void ExplainPage::SetDetail(const PEP_NAME_INFO_DETAIL& detail, const std::string& scoreText) {
  detail_ = detail;
  // Text that does not begin with a number parses as 0.
  patternScore_ = std::strtod(scoreText.c_str(), nullptr);
  // The total is the pattern score plus the three bonuses, held within 0 to 100: 95 with +5, +3
  // and -1 would be 102 and becomes 100.
  totalScore_ = std::clamp(
      patternScore_ + detail.iBzAddOrMinus + detail.iSymAddOrMinus + detail.iZyAddOrMinus, 0.0, 100.0);
}

Html ExplainPage::Content(const PEP_NAME_INFO_DETAIL& d, double patternScore, double totalScore,
                          bool traditional) {
  Html pinyin, characters, elements, strokes;
  for (const CHARACTER* c : Columns(d.KXName)) {
    // The tooltip keeps every reading; the cell shows only the first.
    pinyin += Html::Format("<td title=\"{}\">{}</td>", c->sPhonetic, FirstReading(c->sPhonetic));
    // The traditional form is used only when asked for and when the character has one; otherwise
    // the simplified character is shown.
    const std::string& shown = traditional && !c->sTraditChar.empty() ? c->sTraditChar : c->sCharacter;
    characters += Html::Format("<td>{}</td>", shown);
    elements += Html::Format("<td class=\"{}\">{}</td>", ElementClass(c->sFiveElement), c->sFiveElement);
    strokes += Html::Format("<td>{}</td>", c->iWordCount);
  }
  Html html = Html::Format(
      "<table class=\"head\"><tr>"
      "<td width=\"125\"><img class=\"seal\" src=\"zongping.png\" alt=\"\" /></td>"
      "<td width=\"200\"><table class=\"chars\" width=\"175\" border=\"0\">"
      "<tr class=\"NameBold pinyin\">{}</tr>"
      "<tr><td colspan=\"5\"><img src=\"fenge.png\" alt=\"\" /></td></tr>"
      "<tr class=\"NameBold hanzi\">{}</tr>"
      "<tr><td colspan=\"5\"><img src=\"fenge.png\" alt=\"\" /></td></tr>"
      "<tr class=\"wuxing\">{}</tr><tr class=\"bihua\">{}</tr></table></td>"
      "<td width=\"350\"><div class=\"GejuScore\">格局分数 <b>{}</b></div>"
      "<div class=\"rule\"><img src=\"fenge.png\" alt=\"\" /></div>"
      "<div class=\"TotalScore\">姓名总分 <b id=\"totalScore\">{}</b></div>"
      "<div class=\"rule\"><img src=\"fenge.png\" alt=\"\" /></div>"
      "<div class=\"DetailTitle\">[增减分明细]</div>"
      "<div class=\"DetailScore\">八字喜用增减 <b>{}</b><br />音律协调增减 <b>{}</b><br />字义褒贬增减 "
      "<b>{}</b></div>"
      "</td></tr></table>",
      pinyin, characters, elements, strokes, Html::Fixed(patternScore, 1), Html::Fixed(totalScore, 1),
      BonusText(d.iBzAddOrMinus), BonusText(d.iSymAddOrMinus), BonusText(d.iZyAddOrMinus));

  Html whole;
  for (int i = 0; i < 5; ++i)
    whole += Html::Format("<p><span class=\"itemTitle\">{}{}的解释</span><br />{}</p>", kPatternNames[i],
                          d.sFivePatternExp[i].sTitle, Html::TextWithBreaks(d.sFivePatternExp[i].sExplain));
  for (const TITLE_EXP& e : d.sThreeTalentExp) whole += Explained(e);
  for (const TITLE_EXP& e : d.sMathHintExp) whole += Explained(e);
  for (const TITLE_EXP& e : d.sFiveElementsExp) whole += Explained(e);
  Html surname;
  for (const TITLE_EXP& e : d.sFamilyNameExp) surname += Explained(e);
  const CHARACTER& g1 = d.KXName.chrKxSecondName[0];
  const CHARACTER& g2 = d.KXName.chrKxSecondName[1];
  // div1 holds the whole-name verdicts and div2 the surname history. div3 and div4 hold the
  // meanings of the first and second given-name characters, and div4 is empty for a one-character
  // given name.
  html += Html::Format(
      "<div id=\"div1\" class=\"common\" style=\"display:block\">{}</div>"
      "<div id=\"div2\" class=\"common\" style=\"display:none\">{}</div>"
      "<div id=\"div3\" class=\"common\" style=\"display:none\"><p>{}</p></div>"
      "<div id=\"div4\" class=\"common\" style=\"display:none\"><p>{}</p></div>",
      whole, surname, Html::TextWithBreaks(g1.sWordMean),
      Html::TextWithBreaks(g2.sCharacter.empty() ? std::string() : g2.sWordMean));
  return html;
}

void ExplainPage::BuildContent() {
  if (!view_.IsLoaded()) return;
  // An empty first surname character marks a detail with no name; the page is emptied and nothing
  // else is drawn.
  if (detail_.KXName.chrKxFamilyName[0].sCharacter.empty()) {
    view_.SetInnerHtml("nameExplain", Html());
    return;
  }
  view_.SetInnerHtml("nameExplain", Content(detail_, patternScore_, totalScore_, traditional_));
  // Scrolls back to the top after each rewrite, so a new name starts at its header.
  view_.ScrollToTop();
}

void ExplainPage::ShowSection(int n) {
  // n is not checked; the page's script receives "div" followed by the number.
  view_.CallFunction("displayContent", {"div" + std::to_string(n)});
}

}  // namespace naming
