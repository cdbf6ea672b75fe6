#pragma once
// One English name in full: its sex, origin, Chinese and English explanations, Chinese rendering,
// star sign, popularity and famous bearers, with a speaker, "加入对比" and "关闭查看".
#include <string>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/english/EnglishWorkspace.h"
#include "platform/html/HtmlView.h"

namespace naming {

class EnglishDetailPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/eng_detail.html";

  EnglishDetailPage(platform::html::HtmlView& view, EnglishWorkspace& owner);

  void Load() { view_.Load(kUrl); }
  void ShowDetail(const EngNameInfo& name);
  const EngNameInfo& Shown() const { return info_; }

private:
  void Render();

  platform::html::HtmlView& view_;
  EnglishWorkspace& owner_;
  EngNameInfo info_;
};

}  // namespace naming
