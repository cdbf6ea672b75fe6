#pragma once
// The English workspace's name list: 19 names to a page with their sex, origin, Chinese rendering,
// popularity stars, star sign and famous bearers; a speaker per name, "加入比较" to put a name aside
// for comparison and "更多…" for its detail; page links below. Filled only through SetNameList.
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/english/EnglishWorkspace.h"
#include "platform/html/HtmlView.h"

namespace naming {

class EnglishListPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/eng_list.html";
  static constexpr int kPageSize = 19;

  EnglishListPage(platform::html::HtmlView& view, EnglishWorkspace& owner);

  void Load() { view_.Load(kUrl); }
  // Shows the names from their first page.
  void SetNameList(std::vector<EngNameInfo> names);
  // Page 1 to PageCount(); nothing for another number.
  void ShowPage(int page);

  // 0 when the list is empty.
  int CurrentPage() const { return current_; }
  int PageCount() const { return pageCount_; }
  // The names of the shown page.
  const std::vector<EngNameInfo>& Shown() const { return shown_; }
  const std::vector<EngNameInfo>& All() const { return all_; }

  // The table of a page; `detailBase` is added to a row's index for the id of its "更多…".
  static platform::html::Html TableHtml(const std::vector<EngNameInfo>& shown, int detailBase);
  // "首页 上一页 下一页 末页", each a link when it leads somewhere.
  static platform::html::Html PageLinksHtml(int page, int count);

private:
  void Render();

  platform::html::HtmlView& view_;
  EnglishWorkspace& owner_;
  std::vector<EngNameInfo> all_;
  std::vector<EngNameInfo> shown_;
  int pageSize_ = 0;  // kPageSize, or the list's size when it is smaller
  int pageCount_ = 0;
  int current_ = 0;
};

}  // namespace naming
