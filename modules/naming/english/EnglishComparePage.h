#pragma once
// The collected English names side by side, laid over the whole workspace: sex, origin, Chinese
// rendering, popularity, star sign and famous bearers, with "删除" per row and "关闭对比".
#include <vector>

#include "modules/naming/english/EnglishWorkspace.h"
#include "platform/html/HtmlView.h"

namespace naming {

class EnglishComparePage {
public:
  static constexpr const char* kUrl = "qrc:/naming/eng_compare.html";

  EnglishComparePage(platform::html::HtmlView& view, EnglishWorkspace& owner);

  void Load() { view_.Load(kUrl); }
  // Takes a copy of the names (the collection as it is when the view opens) and draws them.
  void SetCompareList(std::vector<EngNameInfo> names);
  const std::vector<EngNameInfo>& Names() const { return names_; }

  static platform::html::Html ListHtml(const std::vector<EngNameInfo>& names);

private:
  void RenderList();

  platform::html::HtmlView& view_;
  EnglishWorkspace& owner_;
  std::vector<EngNameInfo> names_;
};

}  // namespace naming
