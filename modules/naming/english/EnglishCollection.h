#pragma once
// The English names the family put aside for comparison, in the order added. The engine keeps a
// compare list of its own; every add and remove is made in both, so the two stay entry for entry
// the same. A name counts as collected when one with the same English name and sex is there.
#include <vector>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/english/EnglishEngine.h"

namespace naming {

class EnglishCollection {
public:
  explicit EnglishCollection(EnglishEngine& engine) : engine_(engine) {}

  bool Contains(const EngNameInfo& name) const;
  // False (nothing changes) when the name is collected already.
  bool Add(const EngNameInfo& name);
  // False for an index that names no entry.
  bool Remove(int index);
  const std::vector<EngNameInfo>& Names() const { return names_; }
  bool Empty() const { return names_.empty(); }

private:
  EnglishEngine& engine_;
  std::vector<EngNameInfo> names_;
};

}  // namespace naming
