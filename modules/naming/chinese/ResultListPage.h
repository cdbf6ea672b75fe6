#pragma once
// The result list of a Chinese naming run: the child's chart at the top (it folds away), and below
// it, scrolling on its own while the chart stays, one page of stroke groups, five to a page, each
// with its score and five-pattern verdicts, its three-talent verdicts and stroke combination, and a
// grid of its names. A left click on a name opens its explanation, a right click offers "加入收藏",
// "查看所有" opens every name of the group. The page writes into its document through the web
// channel only; it never reloads.
#include <functional>
#include <string>
#include <vector>

#include "modules/naming/chinese/ChineseEngine.h"
#include "modules/naming/chinese/ChineseWorkspace.h"
#include "modules/naming/chinese/ExplainSession.h"
#include "modules/naming/chinese/Pager.h"
#include "platform/html/HtmlView.h"

namespace naming {

class ResultListPage : public NameSource {
public:
  static constexpr const char* kUrl = "qrc:/naming/result.html";
  static constexpr int kGroupsPerPage = 5;
  // Paging moves of ShowPage.
  enum Move { kFirst = 0, kPrevious = 1, kNext = 2, kLast = 3 };

  // `confirmCollect` shows the "加入收藏" menu at a point of the view and answers whether it was
  // chosen.
  ResultListPage(platform::html::HtmlView& view, ChineseWorkspace& owner, ChineseEngine& engine,
                 std::function<bool(int x, int y)> confirmCollect);

  void Load() { view_.Load(kUrl); }

  // The workspace fills it with its list before it asks for the first page.
  CPager<TOVIN_GROUP> pager{kGroupsPerPage};

  void ShowPage(int move);
  // Moves to a page (from 1); nothing when it is the current one.
  void GotoPage(int page);
  // Draws the shown page again (its names are asked for only when none are kept).
  void RedrawPage();
  // The family left the results: the chart and the list stand blank until the page is drawn again,
  // the same page of the same run (RedrawPage) or a new run's first page (ShowPage). The document
  // changes while it is off the screen, so it comes back holding nothing of the run it showed, not
  // even for the frames it draws before the writes of the next draw reach it. The page keeps its
  // place in the run.
  void Blank();
  void ShowBaziInfo();
  // The index-th name (from 0) of the group-th group (from 0) of the shown list; an empty name when
  // there is none. `score` receives that name's own score.
  PEP_NAME GetNameAt(int group, int index, double* score = nullptr) const override;

  bool BaziShown() const { return baziShown_; }
  const std::vector<TOVIN_GROUP>& ShownPage() const { return shown_; }

  // The grid of a page: 5 columns and at most 19 names when its names have four characters or more
  // (three-character given names, or a two-character surname such as 欧阳), else 7 and 27.
  // `surname` is the request's, which the gathered group's names carry.
  struct GridShape {
    int columns = 7;
    int cap = 27;
  };
  static GridShape ShapeFor(const std::vector<TOVIN_GROUP>& page, const std::string& surname);
  // The stroke combination: "11-10-14"; the gathered group's ends in "其它".
  static std::string StrokeCombination(const TOVIN_GROUP& group);
  // One list item; `number` is the group's number in the whole list.
  static platform::html::Html GroupItem(const TOVIN_GROUP& group, int number, const GridShape& shape,
                                        const std::string& surname);
  static platform::html::Html BaziBlock(const TOVIN_USER_DETAIL& detail, bool shown);
  // A luck class as the pages show it: the word in its class's colour; nothing for other values.
  static platform::html::Html LuckHtml(int luck);

private:
  void Draw();
  void OnNameClick(const platform::html::Event& e);
  void OnAllClick(const platform::html::Event& e);
  void OnContextMenu(const platform::html::Event& e);
  void OnBaziClick();

  platform::html::HtmlView& view_;
  ChineseWorkspace& owner_;
  ChineseEngine& engine_;
  std::function<bool(int, int)> confirmCollect_;
  std::vector<TOVIN_GROUP> shown_;
  bool baziShown_ = true;
  // A run's page was asked for: an empty list then means the run found none.
  bool runShown_ = false;
  platform::html::Html shownBazi_;  // the chart block the document holds
};

}  // namespace naming
