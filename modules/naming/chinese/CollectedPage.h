#pragma once
// The "收藏" tab beside the results: the names the family kept, each with a button that drops it,
// and "名字对比", which lays every kept name side by side. The page keeps no names itself: the list
// comes from the workspace's collection and every change goes through the workspace.
#include <string>
#include <vector>

#include "modules/naming/chinese/ChineseWorkspace.h"
#include "platform/html/HtmlView.h"

namespace naming {

class CollectedPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/collect.html";

  CollectedPage(platform::html::HtmlView& view, ChineseWorkspace& owner);

  void Load() { view_.Load(kUrl); }
  // With a key, collects that name first (a name already kept is refused with a hint and the
  // list stays as it was); then rewrites the list from the workspace.
  void RefreshCollectedList(const std::string& key);

  static platform::html::Html ListHtml(const std::vector<TOVIN_GROUP>& collected);

private:
  platform::html::HtmlView& view_;
  ChineseWorkspace& owner_;
};

}  // namespace naming
