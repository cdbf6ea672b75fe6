#pragma once
// The logic of the "最近取名记录" page beside the child's data panel: it lists the 15 newest naming
// requests of the history, newest first, and reports clicks back by row key: a row puts its request
// back into the panel, its delete button removes it, "全清空" (once confirmed) clears them all.
// The rows and every statement on them stay with the panel.
#include <functional>
#include <string>
#include <vector>

#include "modules/naming/chinese/NamingHistory.h"
#include "platform/html/HtmlView.h"

namespace naming {

// What the page asks of the panel that owns the history.
class HistoryOwner {
public:
  virtual std::vector<TovinHistoryRow> GetHistoryRows() const = 0;
  virtual void ApplyHistoryRow(int code) = 0;
  virtual void DeleteHistoryRow(int code) = 0;
  virtual void ClearHistory() = 0;

protected:
  ~HistoryOwner() = default;
};

class HistoryListPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/history.html";
  static constexpr size_t kRowLimit = 15;

  // `confirmClear` asks the user whether to clear the whole history.
  HistoryListPage(platform::html::HtmlView& view, HistoryOwner& owner, std::function<bool()> confirmClear);

  void Load() { view_.Load(kUrl); }
  // Rebuilds the list from the owner's rows.
  void RefreshList();

  // The list's markup for these rows (the newest kRowLimit, newest first), or the note that there
  // are none.
  static platform::html::Html RowsHtml(const std::vector<TovinHistoryRow>& rows);
  // The birthplace as the list shows it: whole up to 4 characters, else the first 3 and "..".
  static std::string ShortPlace(const std::string& place);

private:
  platform::html::HtmlView& view_;
  HistoryOwner& owner_;
  std::function<bool()> confirmClear_;
};

}  // namespace naming
