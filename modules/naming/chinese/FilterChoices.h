#pragma once
// The result filter panel's settings and how they become the engine's filter: minimum pattern
// score and three-talent luck, the combination mode and stroke system (which need the groups made
// again), and per given-name position strokes, element and radicals — or the child's favourable
// elements and the radicals that suit the child's zodiac animal instead.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

namespace naming {

// The drop-down lists' items, in list order.
inline constexpr std::array<std::string_view, 4> kScoreItems{"忽略", ">=90", ">=80", ">=70"};
inline constexpr std::array<std::string_view, 3> kTalentItems{"忽略", "半吉及以上", "全吉"};
inline constexpr std::array<std::string_view, 6> kElementItems{"忽略", "木", "火", "土", "金", "水"};
inline constexpr std::array<std::string_view, 2> kCombinationItems{"美化组合", "全部组合"};
inline constexpr std::array<std::string_view, 2> kStrokeSystemItems{"康熙笔画", "简体笔画"};
inline constexpr int kMaxStrokeItem = 32;  // the stroke lists: "忽略", then "1" to "32"

struct FilterChoices {
  int scoreItem = 0;
  int talentItem = 0;
  int combinationItem = 0;
  int strokeSystemItem = 0;
  bool advanced = false;  // "更多高级过滤": the per-position strokes and elements count
  int firstStrokesItem = 0;
  int secondStrokesItem = 0;
  int firstElementItem = 0;
  int secondElementItem = 0;
  bool useFavourable = false;  // "考虑八字喜用神过滤"
  bool useZodiac = false;      // "考虑命主的生肖过滤"
  std::vector<std::string> firstRadicals;
  std::vector<std::string> secondRadicals;
  bool firstFree = true;  // positions the request leaves to the engine
  bool secondFree = true;
};

// The element digit of an element list item (木 1, 火 3, 土 5, 金 7, 水 9; "忽略" 0).
int ElementCodeOfItem(int item);
// The element digit of an element character; 0 for anything else.
int ElementCode(std::string_view element);
// The favourable elements (characters run together, e.g. 水金) as one number, the first element
// in the units digit: 水金 gives 79. A piece that is no element is skipped.
int FavourableElementCode(const std::string& elements);
// The radicals that suit a zodiac animal as the filter's list ("艹|钅|…|"); an unknown animal
// takes 鼠's.
std::string ZodiacFilterRadicals(const std::string& animal);
// A chosen radical list as the panel shows it: "[木][水]", or "[未选择]".
std::string RadicalSelectionText(const std::vector<std::string>& radicals);

// The engine's filter from the panel and the child's chart (favourable elements and animal).
TOVIN_FILTER_INFO MakeFilterInfo(const FilterChoices& choices, const TOVIN_USER_DETAIL& child);

}  // namespace naming
