/*
 * Keeps names_ and the engine's compare list in step by making each add or remove in the engine
 * first and then in names_.
 */
#include "modules/naming/english/EnglishCollection.h"

#include <algorithm>

namespace naming {

bool EnglishCollection::Contains(const EngNameInfo& name) const {
  return std::any_of(names_.begin(), names_.end(), [&](const EngNameInfo& kept) {
    return kept.sEngLishName == name.sEngLishName && kept.sSex == name.sSex;
  });
}

bool EnglishCollection::Add(const EngNameInfo& name) {
  if (Contains(name)) return false;
  engine_.AddToCompare(name);
  names_.push_back(name);
  return true;
}

bool EnglishCollection::Remove(int index) {
  // An out-of-range index returns before the engine is called, so neither list changes.
  if (index < 0 || static_cast<size_t>(index) >= names_.size()) return false;
  const auto at = names_.begin() + index;
  engine_.RemoveFromCompare(*at);
  names_.erase(at);
  return true;
}

}  // namespace naming
