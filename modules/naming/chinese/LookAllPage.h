#pragma once
// Every name of one stroke group, 350 to a page, under a bar with the group's score, three-talent
// elements and fortune verdicts. A left click on a name opens its explanation, a right click offers
// "加入收藏", "返回" goes back to the result list.
#include <functional>
#include <string>
#include <vector>

#include "modules/naming/chinese/ChineseWorkspace.h"
#include "modules/naming/chinese/Pager.h"
#include "platform/html/HtmlView.h"

namespace naming {

class LookAllPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/lookall.html";
  static constexpr int kNamesPerPage = 350;
  enum Move { kFirst = 0, kPrevious = 1, kNext = 2, kLast = 3 };

  LookAllPage(platform::html::HtmlView& view, ChineseWorkspace& owner,
              std::function<bool(int x, int y)> confirmCollect);

  void Load() { view_.Load(kUrl); }

  // The group's names; the workspace sets the page size and loads them.
  CPager<FIT_NAME_ITEM> pager{kNamesPerPage};
  // The shown group (from 0) in the workspace's list.
  void SetGroupIndex(int index) { groupIndex_ = index; }
  int GroupIndex() const { return groupIndex_; }
  // Moves the pager and rewrites the bar, the page numbers, the paging links and the grid.
  void ShowPage(int move);
  // The family left the page: it forgets the group, and its bar, page numbers and grid stand blank
  // until the next group's names. The document changes while it is off the screen, so it comes back
  // holding nothing of the last group, not even for the frames it draws before the next one's.
  void Forget();

  // The grid of one page: 14 names a row, 10 when the full names have four characters, 8 when
  // they have five.
  static platform::html::Html NameGrid(const std::vector<FIT_NAME_ITEM>& names, int groupNumber,
                                       int firstPosition, const std::string& surname);
  // The paging links: only the moves that lead somewhere are live.
  static platform::html::Html PagingLinks(int current, int count);

private:
  void Redraw();
  void OnClick(const platform::html::Event& e);
  void OnContextMenu(const platform::html::Event& e);

  platform::html::HtmlView& view_;
  ChineseWorkspace& owner_;
  std::function<bool(int, int)> confirmCollect_;
  std::vector<FIT_NAME_ITEM> shown_;
  int groupIndex_ = 0;
};

}  // namespace naming
