// Which pages keep their documents: the ones shown last, up to the bound, the one shown last first.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "modules/nametest/RecentPages.h"

namespace {

using nametest::RecentPages;

struct Step {
  int shown;                   // the page shown, or a page forgotten when negative
  std::optional<int> evicted;  // the page that lets its document go then
  std::vector<int> keeping;    // the pages keeping theirs afterwards, the one shown last first
};

TEST(RecentPagesTest, TheFewPagesShownLastKeepTheirDocuments) {
  const Step steps[] = {
      {1, std::nullopt, {1}},
      {2, std::nullopt, {2, 1}},
      {3, std::nullopt, {3, 2, 1}},
      {4, 1, {4, 3, 2}},             // full: the page seen longest ago goes
      {2, std::nullopt, {2, 4, 3}},  // shown again: it comes first, nothing goes
      {2, std::nullopt, {2, 4, 3}},  // shown twice in a row
      {5, 3, {5, 2, 4}},             // so 3, not 2, is the oldest now
      {1, 4, {1, 5, 2}},             // a page let go comes back first and keeps its document again
      {-5, std::nullopt, {1, 2}},    // a page destroyed gives up its place
      {6, std::nullopt, {6, 1, 2}},  // and the next page takes it without another going
  };
  RecentPages<int> pages(3);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown);
    if (step.shown < 0) {
      pages.Forget(-step.shown);
    } else {
      EXPECT_EQ(pages.Shown(step.shown), step.evicted);
    }
    EXPECT_EQ(pages.Order(), step.keeping);
    for (int page = 1; page <= 6; ++page)
      EXPECT_EQ(pages.Keeps(page), std::count(step.keeping.begin(), step.keeping.end(), page) == 1) << page;
  }
}

TEST(RecentPagesTest, TheBoundIsTheProgramsAndForgettingAPageNeverShownChangesNothing) {
  RecentPages<int> pages;
  for (int page = 1; page <= static_cast<int>(nametest::kPagesKeepingDocuments); ++page)
    EXPECT_EQ(pages.Shown(page), std::nullopt);
  pages.Forget(99);
  EXPECT_EQ(pages.Order().size(), nametest::kPagesKeepingDocuments);
  EXPECT_EQ(pages.Shown(99), 1) << "one more page lets the first go";
}

}  // namespace
