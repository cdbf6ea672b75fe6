#pragma once
// Every kept name side by side: score, the element of each character, the stroke combination,
// the three talents and their luck, four of the five patterns, and two star ratings (how well the
// tones go together, how well liked the characters are). A row can be dropped; ">>关闭对比" closes
// the view. The page holds no data: each rebuild copies the collection from the workspace.
#include <string>
#include <vector>

#include "modules/naming/chinese/ChineseWorkspace.h"
#include "platform/html/HtmlView.h"

namespace naming {

class ComparePage {
public:
  static constexpr const char* kUrl = "qrc:/naming/compare.html";

  ComparePage(platform::html::HtmlView& view, ChineseWorkspace& owner);

  void Load() { view_.Load(kUrl); }
  void RebuildTable();

  // "11-10-14" and "王(土)浩(水)然(金)" of a kept name.
  static std::string StrokeText(const TOVIN_GROUP& entry);
  static std::string ElementText(const TOVIN_GROUP& entry, const PEP_NAME_INFO_DETAIL& detail);
  static platform::html::Html TableHtml(const std::vector<TOVIN_GROUP>& groups,
                                        const std::vector<PEP_NAME_INFO_DETAIL>& details);

private:
  platform::html::HtmlView& view_;
  ChineseWorkspace& owner_;
};

}  // namespace naming
