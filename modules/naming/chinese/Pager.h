#pragma once
// A page cursor over a copied list: the result list pages through stroke groups five at a time,
// the look-all page through one group's names 350 at a time. Every move hands back the items of
// the page it arrives at; pages are counted from 1, and 0 means the list has no page at all.
#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
class CPager {
public:
  explicit CPager(int pageSize = 5) : pageSize_(std::max(1, pageSize)) {}

  // Takes a copy of the items and stands on page 1.
  void SetData(std::vector<T> items) {
    items_ = std::move(items);
    Recount();
    current_ = 1;
  }
  // Later moves cut pages of this size; the page count follows at once.
  void SetPageSize(int size) {
    pageSize_ = std::max(1, size);
    Recount();
    current_ = std::min(std::max(current_, 1), std::max(pageCount_, 1));
  }
  int GetPageSize() const { return pageSize_; }
  int GetCurrentPage() {
    if (pageCount_ == 0) current_ = 0;
    return current_;
  }
  int GetPageCount() const { return pageCount_; }
  int GetTotal() const { return static_cast<int>(items_.size()); }
  const std::vector<T>& Items() const { return items_; }

  int First(std::vector<T>& out) {
    out.clear();
    if (pageCount_ == 0) return 0;
    current_ = 1;
    return Copy(out);
  }
  int Previous(std::vector<T>& out) {
    out.clear();
    if (pageCount_ == 0) return 0;
    if (current_ <= 1) return First(out);
    --current_;
    return Copy(out);
  }
  // On the last page it hands back the last page again.
  int Next(std::vector<T>& out) {
    out.clear();
    if (pageCount_ == 0) return 0;
    if (current_ < pageCount_) ++current_;
    return Copy(out);
  }
  int Last(std::vector<T>& out) {
    if (pageCount_ == 0) return 0;
    out.clear();
    current_ = pageCount_;
    return Copy(out);
  }
  // One of the four moves: 0 first, 1 previous, 2 next, 3 last (any other value: first).
  int Move(int how, std::vector<T>& out) {
    switch (how) {
      case 1:
        return Previous(out);
      case 2:
        return Next(out);
      case 3:
        return Last(out);
      default:
        return First(out);
    }
  }
  // Moves step by step to the 1-based page; false (nothing copied) when it is already current or
  // out of range.
  bool Goto(int page, std::vector<T>& out) {
    if (page < 1 || page > pageCount_ || page == current_) return false;
    while (current_ < page) Next(out);
    while (current_ > page) Previous(out);
    return true;
  }
  // The items of the current page, without moving.
  int Current(std::vector<T>& out) {
    out.clear();
    if (pageCount_ == 0) return 0;
    return Copy(out);
  }

private:
  void Recount() {
    const int total = static_cast<int>(items_.size());
    pageCount_ = total / pageSize_ + (total % pageSize_ ? 1 : 0);
  }
  int Copy(std::vector<T>& out) const {
    const size_t from = static_cast<size_t>(current_ - 1) * pageSize_;
    const size_t to = std::min(items_.size(), from + pageSize_);
    if (from < to) out.assign(items_.begin() + from, items_.begin() + to);
    return static_cast<int>(out.size());
  }

  std::vector<T> items_;
  int pageSize_;
  int current_ = 1;
  int pageCount_ = 0;
};
