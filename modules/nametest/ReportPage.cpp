#include "modules/nametest/ReportPage.h"

#include <iterator>
#include <utility>

namespace nametest {

using platform::html::Html;

namespace {

// Each list's element ids, in entry order; a list longer than its ids fills only these.
const char* const kPatternNumberIds[] = {"tgslt", "rgslt", "dgslt", "wgslt", "zgslt"};
const char* const kPatternTextIds[] = {"tgslr", "rgslr", "dgslr", "wgslr", "zgslr"};
const char* const kTalentIds[] = {"scslr", "jcyr", "cgyr", "rjgxr"};
const char* const kHintIds[] = {"rgslasr", "dgslasr", "wgslasr", "zgslasr"};
const char* const kRelationIds[] = {"rghtgr", "rghdgr", "rghwgr", "rghzgr", "dghzgr"};
constexpr const char* kNameId = "xmname";
constexpr const char* kScoreId = "xmpf";
constexpr const char* kCommentId = "xmzp";
constexpr const char* kPeachId = "thzs";
constexpr const char* kReasonId = "reason";
constexpr const char* kPageId = "page";  // the body

template <size_t N>
void FillEntries(platform::html::HtmlView& view, const char* const (&ids)[N],
                 const std::vector<TITLE_EXP>& list) {
  for (size_t i = 0; i < N && i < list.size(); ++i) view.SetInnerHtml(ids[i], ReportPage::Entry(list[i]));
}

}  // namespace

const std::vector<std::string>& ReportPage::SectionCaptions() {
  static const std::vector<std::string> captions{"姓名五格", "三才数理", "数理暗示", "五格五行", "总评建议"};
  return captions;
}

ReportPage::ReportPage(platform::html::HtmlView& view) : view_(view) {
  view_.OnLoaded([this](bool ok) {
    if (ok) OnLoaded();
  });
  // Each arrow carries the id of its help box as its value.
  view_.Bind(platform::html::EventKind::Click, platform::html::Target::Class("arrow"),
             [this](const platform::html::Event& e) {
               if (!e.value) return;
               if (!openHelp_.erase(*e.value)) openHelp_[*e.value] = e.id;
             });
}

Html ReportPage::Entry(const TITLE_EXP& item) {
  return Html::Format("<strong style=\"color:#8D4D29\">{}</strong><br />{}", item.sTitle,
                      Html::TextWithBreaks(item.sExplain));
}

Html ReportPage::PeachLine(int points) {
  Html line = Html::Text("您的桃花指数为：");
  for (int i = 0; i < points; ++i)
    line += Html::Markup("<img src=\"peach.png\" hspace=\"2\" style=\"padding-top:10px\" alt=\"桃\" />");
  return line;
}

std::string ReportPage::ReasonText(Outcome why, const std::string& character) {
  switch (why) {
    case Outcome::kUnknownCharacter:
      if (character.empty()) break;
      return "程序的字典里没有“" + character +
             "”这个字，所以得不到这个名字的解释。如果它有更常用的写法，请换用后再重新测试。";
    case Outcome::kNotLoggedIn:
      return "您尚未登录成功。请先登录，再测试这个名字。";
    case Outcome::kNoService:
      return "姓名测试服务暂时无法使用，请稍后重新测试。";
    case Outcome::kNoAnswer:
    case Outcome::kReport:
      break;
  }
  return "没有得到这个名字的解释。请确认姓和名都是汉字，再重新测试。";
}

void ReportPage::Request(const char* url) {
  url_ = url;
  openHelp_.clear();
  view_.Load(url);
}

void ReportPage::LoadBlank() {
  want_ = Want::kBlank;
  explain_ = nullptr;
  Request(kReportUrl);
}

void ReportPage::ShowExplain(const NT_EXPLAIN_INFO& explain, const std::string& name,
                             const std::string& section) {
  want_ = Want::kReport;
  explain_ = &explain;
  name_ = name;
  newResult_ = true;
  openAt_ = section;
  if (url_ == kReportUrl && view_.IsLoaded()) {
    Fill();
    return;
  }
  if (url_ != kReportUrl) Request(kReportUrl);  // a report already loading fills when it is ready
}

void ReportPage::ShowUnavailable(Outcome why, const std::string& character) {
  want_ = Want::kUnavailable;
  why_ = why;
  character_ = character;
  explain_ = nullptr;
  Request(kUnavailableUrl);
}

void ReportPage::ScrollToSection(const std::string& caption) {
  if (!caption.empty()) view_.ScrollIntoView(caption);
}

void ReportPage::OnLoaded() {
  if (want_ == Want::kReport && url_ == kReportUrl)
    Fill();
  else if (want_ == Want::kUnavailable && url_ == kUnavailableUrl)
    view_.SetText(kReasonId, ReasonText(why_, character_));
  // A document the view drew again opens the help boxes the family had opened, with its script.
  for (const auto& [box, arrow] : openHelp_) view_.CallFunction("ShowOrHide", {box, arrow});
  // The page files come without their body shown, and it shows with what was just written: the
  // sheet over a page coming back (dialogs' CHtmlPageDlg) goes by the page's paints, and on a busy
  // display a frame of the page as it loaded, blank of the name and its numbers, still reached the
  // screen after it.
  view_.SetStyle(kPageId, "visibility", "");
}

void ReportPage::Clear() {
  for (const auto* ids : {&kPatternNumberIds, &kPatternTextIds, &kRelationIds})
    for (const char* id : *ids) view_.SetText(id, "");
  for (const auto* ids : {&kTalentIds, &kHintIds})
    for (const char* id : *ids) view_.SetText(id, "");
  view_.SetText(kCommentId, "");
  view_.SetText(kPeachId, "");
}

void ReportPage::Fill() {
  if (!explain_) return;
  const NT_EXPLAIN_INFO& e = *explain_;
  Clear();
  view_.SetText(kNameId, name_);
  for (size_t i = 0; i < std::size(kPatternNumberIds) && i < e.vecFivePatternExp.size(); ++i) {
    view_.SetText(kPatternNumberIds[i], e.vecFivePatternExp[i].sTitle);
    view_.SetInnerHtml(kPatternTextIds[i], Html::TextWithBreaks(e.vecFivePatternExp[i].sExplain));
  }
  FillEntries(view_, kTalentIds, e.vecThreeTalentExp);
  FillEntries(view_, kHintIds, e.vecMathHintExp);
  FillEntries(view_, kRelationIds, e.vecFiveElementsExp);
  view_.SetInnerHtml(kScoreId, Html::Fixed(e.dNameScore, 1));
  view_.SetInnerHtml(kCommentId, Html::TextWithBreaks(e.strNameComments));
  view_.SetInnerHtml(kPeachId, PeachLine(e.iThScore));
  // The same result drawn again leaves the view to put the report back where the family had it.
  if (!std::exchange(newResult_, false)) return;
  if (openAt_.empty())
    view_.ScrollToTop();
  else
    view_.ScrollIntoView(openAt_);
}

}  // namespace nametest
