/*
 * Holds the English workspace's last run and its collection, and drives whichever pages are
 * attached. Runs, filters and letter cuts all end in the list page's SetNameList, and every view
 * change ends by redrawing the collected page. Each page call is skipped while that page is not
 * attached.
 */
#include "modules/naming/english/EnglishSession.h"

#include "modules/naming/english/EnglishCollectedPage.h"
#include "modules/naming/english/EnglishComparePage.h"
#include "modules/naming/english/EnglishDetailPage.h"
#include "modules/naming/english/EnglishListPage.h"

namespace naming {

void EnglishSession::AttachPages(EnglishListPage* list, EnglishDetailPage* detail,
                                 EnglishCollectedPage* collected, EnglishComparePage* compare) {
  list_ = list;
  detail_ = detail;
  collected_ = collected;
  compare_ = compare;
}

// Static and free of pages, so the input panel's worker can call it while the UI thread waits.
std::vector<EngNameInfo> EnglishSession::RunSearch(EnglishEngine& engine, const EnglishSearch& search) {
  const EngNameRequest& r = search.request;
  return ShownNames(search, engine.Search(r.iMode, r.query, r.iKind));
}

void EnglishSession::SetRun(const EngNameRequest& request, std::vector<EngNameInfo> names) {
  // vecResult is cleared rather than copied, because the names are kept in names_ instead.
  request_.iMode = request.iMode;
  request_.query = request.query;
  request_.iKind = request.iKind;
  request_.vecResult.clear();
  names_ = std::move(names);
  panes_.ShowView(EnglishPanes::View::List);
  ShowList(names_);
  RefreshCollected();
}

std::optional<InputFault> EnglishSession::Filter(const EnglishForm& form) {
  // The list view comes up even when the form fails a check. A failure leaves names_ and the list
  // as they were; a success replaces names_ without touching request_.
  panes_.ShowView(EnglishPanes::View::List);
  EnglishSearch search;
  if (auto fault = BuildEnglishSearch(form, kEnglishTopBarIds, search)) return fault;
  names_ = RunSearch(engine_, search);
  ShowList(names_);
  return std::nullopt;
}

void EnglishSession::ShowLetter(const std::string& letter) {
  panes_.ShowView(EnglishPanes::View::List);
  // The cut is shown but not stored, so each letter filters the whole of names_ again.
  ShowList(NamesStartingWith(names_, letter));
}

void EnglishSession::ShowList(std::vector<EngNameInfo> names) {
  if (list_) list_->SetNameList(std::move(names));
}

void EnglishSession::RefreshCollected() {
  if (collected_) collected_->RefreshList();
}

void EnglishSession::CollectName(const EngNameInfo& name) {
  // A name the collection refuses gets the hint and no redraw.
  if (!collection_.Add(name)) {
    panes_.Notify("该英文名已加入对比");
    return;
  }
  RefreshCollected();
}

void EnglishSession::RemoveCollected(int index) {
  if (collection_.Remove(index)) RefreshCollected();
}

void EnglishSession::ShowDetail(const EngNameInfo& name) {
  panes_.ShowView(EnglishPanes::View::Detail);
  if (detail_) detail_->ShowDetail(name);
  RefreshCollected();
}

void EnglishSession::ShowListView() {
  panes_.ShowView(EnglishPanes::View::List);
  RefreshCollected();
}

void EnglishSession::OpenCompareView() {
  if (collection_.Empty()) {
    panes_.Notify("没有英文名可以对比，请选择");
    return;
  }
  // The compare page is filled before its view is shown.
  if (compare_) compare_->SetCompareList(collection_.Names());
  panes_.ShowView(EnglishPanes::View::Compare);
  RefreshCollected();
}

void EnglishSession::CloseCompareView() {
  panes_.ShowView(EnglishPanes::View::List);
  RefreshCollected();
}

}  // namespace naming
