#pragma once
// The English workspace's left bar: the names put aside for comparison, each with a speaker and a
// remove button that show on the row under the mouse, and "名字对比" at the top. The page keeps no
// names: it draws the workspace's collection.
#include <vector>

#include "modules/naming/english/EnglishWorkspace.h"
#include "platform/html/HtmlView.h"

namespace naming {

class EnglishCollectedPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/eng_collect.html";

  EnglishCollectedPage(platform::html::HtmlView& view, EnglishWorkspace& owner);

  void Load() { view_.Load(kUrl); }
  void RefreshList();

  static platform::html::Html ListHtml(const std::vector<EngNameInfo>& names);

private:
  platform::html::HtmlView& view_;
  EnglishWorkspace& owner_;
};

}  // namespace naming
