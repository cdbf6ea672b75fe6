#pragma once
// Which name-test pages keep their report's web document while hidden: the few the family saw last.
// A page that keeps it comes back at once, as it was left; any other lets its document go while
// hidden and draws its report again when shown (a load of 0.6 to 0.8 s on a desktop). Each document
// kept holds a renderer process of the web engine, so their number is bounded.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace nametest {

// The page shown and the two shown before it: a family comparing names goes back and forth among
// the last few, and three renderers (some tens of megabytes each) are what a few names cost anyway.
inline constexpr std::size_t kPagesKeepingDocuments = 3;

template <class Page>
class RecentPages {
public:
  explicit RecentPages(std::size_t capacity = kPagesKeepingDocuments) : capacity_(capacity) {}

  // A page was shown: it comes first and keeps its document. Answers the page that no longer keeps
  // its own, when the list was full.
  std::optional<Page> Shown(const Page& page) {
    const auto at = std::find(order_.begin(), order_.end(), page);
    if (at != order_.end()) {
      std::rotate(order_.begin(), at, at + 1);
      return std::nullopt;
    }
    order_.insert(order_.begin(), page);
    if (order_.size() <= capacity_) return std::nullopt;
    const Page evicted = order_.back();
    order_.pop_back();
    return evicted;
  }
  // A page that is gone: its place goes to none.
  void Forget(const Page& page) { std::erase(order_, page); }
  bool Keeps(const Page& page) const { return std::find(order_.begin(), order_.end(), page) != order_.end(); }
  // The pages keeping their documents, the one shown last first.
  const std::vector<Page>& Order() const { return order_; }

private:
  std::size_t capacity_;
  std::vector<Page> order_;
};

}  // namespace nametest
