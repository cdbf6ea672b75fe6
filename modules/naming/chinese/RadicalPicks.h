#pragma once
// What the radical picker knows apart from its window: the radicals of the name database grouped
// by element, and the radicals chosen for one given-name position.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/db/IDbAccess.h"

// One chosen radical: the element group it was picked under, its text and its box.
struct RADICAL_PICK {
  std::string element;
  std::string radical;
  int boxIndex = 0;
};

namespace naming {

// The picker's groups, in the order of its element buttons.
inline constexpr std::array<std::string_view, 6> kRadicalGroups{"木", "火", "土", "金", "水", "未确定"};
// The picker has this many radical boxes; a group is offered up to that many radicals.
inline constexpr size_t kRadicalBoxes = 40;

using RadicalGroups = std::map<std::string, std::vector<std::string>>;

// Rows of (radical, element text) in the order read: each radical joins the first of 木 火 土 金 水
// its element text names, else "未确定". Every group is present, possibly empty.
RadicalGroups GroupRadicals(const DbRowList& rows);

// The radicals chosen for one position, in the order picked, at most kMaxPicks of them.
class RadicalPickList {
public:
  static constexpr size_t kMaxPicks = 6;

  void Assign(std::vector<RADICAL_PICK> picks) { picks_ = std::move(picks); }
  void Clear() { picks_.clear(); }
  bool Empty() const { return picks_.empty(); }
  const std::vector<RADICAL_PICK>& Picks() const { return picks_; }

  // False, leaving the list as it was, when it is full.
  bool Add(const std::string& element, const std::string& radical, int boxIndex);
  // Removes the pick of that element's box.
  void Remove(const std::string& element, int boxIndex);
  // The boxes picked under an element.
  std::vector<int> BoxesOf(const std::string& element) const;
  // "[未选择]" when empty, else "[radical]" for every pick in order.
  std::string Text() const;

private:
  std::vector<RADICAL_PICK> picks_;
};

}  // namespace naming
