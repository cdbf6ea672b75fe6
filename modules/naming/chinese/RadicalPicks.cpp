#include "modules/naming/chinese/RadicalPicks.h"

#include <algorithm>

namespace naming {

RadicalGroups GroupRadicals(const DbRowList& rows) {
  RadicalGroups groups;
  for (std::string_view group : kRadicalGroups) groups[std::string(group)];
  for (const DbRow& row : rows) {
    const std::string& element = row[1];
    std::string_view group = kRadicalGroups.back();
    for (size_t i = 0; i + 1 < kRadicalGroups.size(); ++i) {
      if (element.find(kRadicalGroups[i]) != std::string::npos) {
        group = kRadicalGroups[i];
        break;
      }
    }
    groups[std::string(group)].push_back(row[0]);
  }
  return groups;
}

bool RadicalPickList::Add(const std::string& element, const std::string& radical, int boxIndex) {
  if (picks_.size() >= kMaxPicks) return false;
  picks_.push_back({element, radical, boxIndex});
  return true;
}

void RadicalPickList::Remove(const std::string& element, int boxIndex) {
  const auto it = std::find_if(picks_.begin(), picks_.end(), [&](const RADICAL_PICK& p) {
    return p.element == element && p.boxIndex == boxIndex;
  });
  if (it != picks_.end()) picks_.erase(it);
}

std::vector<int> RadicalPickList::BoxesOf(const std::string& element) const {
  std::vector<int> boxes;
  for (const RADICAL_PICK& p : picks_)
    if (p.element == element) boxes.push_back(p.boxIndex);
  return boxes;
}

std::string RadicalPickList::Text() const {
  if (picks_.empty()) return "[未选择]";
  std::string text;
  for (const RADICAL_PICK& p : picks_) text += "[" + p.radical + "]";
  return text;
}

}  // namespace naming
