/*
 * Shows one English name's fields in named page elements. ShowDetail stores the name in info_ and
 * redraws, and a successful load redraws from whatever info_ holds. Clicks on an item are told
 * apart by their text: 加入对比 collects the name and 关闭查看 returns to the list. A click on spell
 * speaks the name.
 */
#include "modules/naming/english/EnglishDetailPage.h"

#include "modules/naming/english/EnglishPageParts.h"

namespace naming {

using platform::html::Event;
using platform::html::EventKind;
using platform::html::Target;

EnglishDetailPage::EnglishDetailPage(platform::html::HtmlView& view, EnglishWorkspace& owner)
    : view_(view), owner_(owner) {
  view_.OnLoaded([this](bool ok) {
    if (ok) Render();
  });
  view_.Bind(EventKind::Click, Target::Class("item"), [this](const Event& e) {
    if (e.text.find("加入对比") != std::string::npos) {
      // An empty English name means no name has been shown yet, so nothing is collected or spoken.
      if (!info_.sEngLishName.empty()) owner_.CollectName(info_);
    } else if (e.text.find("关闭查看") != std::string::npos) {
      owner_.ShowListView();
    }
  });
  view_.Bind(EventKind::Click, Target::Class("spell"), [this](const Event&) {
    if (!info_.sEngLishName.empty()) owner_.Speak(info_.sEngLishName);
  });
}

void EnglishDetailPage::ShowDetail(const EngNameInfo& name) {
  info_ = name;
  Render();
}

void EnglishDetailPage::Render() {
  view_.SetText("eng_name", info_.sEngLishName);
  view_.SetText("sex", info_.sSex);
  view_.SetText("area", info_.sFrmCountry);
  view_.SetText("explain", info_.sExplain);
  view_.SetText("e_explain", info_.sEnglishExplain);
  view_.SetText("china_call", info_.sChineseName);
  view_.SetText("pollux", info_.sPollux);
  // Popularity is the only field set as HTML, drawn as stars; all the other fields are set as
  // text.
  view_.SetInnerHtml("pop_state", StarsHtml(info_.sGrade));
  view_.SetText("star_men", BearersText(info_.sStarName));
}

}  // namespace naming
