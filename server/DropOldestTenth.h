#pragma once
// Making room in a full table of the server's own records (failed logins, sessions, bindings): the
// entries whose time (`when`, the last use) is oldest go, at least a tenth of them, so a full table
// is not searched again at every new entry.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace server {

template <class Table, class When>
void DropOldestTenth(Table& table, When when) {
  if (table.empty()) return;
  std::vector<int64_t> times;
  times.reserve(table.size());
  for (const auto& entry : table) times.push_back(when(entry));
  auto cut = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 10);
  std::nth_element(times.begin(), cut, times.end());
  const int64_t upTo = *cut;
  std::erase_if(table, [&](const auto& entry) { return when(entry) <= upTo; });
}

}  // namespace server
