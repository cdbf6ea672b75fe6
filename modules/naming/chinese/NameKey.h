#pragma once
// What the naming pages' links carry: a candidate's key "g_n" (the group's number in the shown
// list and the name's position in that group, both from 1) or a paging word.
#include <optional>
#include <string>
#include <string_view>

namespace naming {

struct NameKey {
  int group = 0;  // from 1
  int name = 0;   // from 1
};

// Only "<digits>_<digits>" with both numbers from 1 reads as a key; anything else (a paging word,
// "Back", a number alone, signs or blanks) does not.
std::optional<NameKey> ParseNameKey(std::string_view text);
std::string FormatNameKey(int group, int name);

// The paging words "首页", "上一页", "下一页", "末页" as the pager's moves 0 to 3; -1 for other text.
int PagingMoveOf(std::string_view word);
inline constexpr const char* kPagingWords[] = {"首页", "上一页", "下一页", "末页"};

}  // namespace naming
