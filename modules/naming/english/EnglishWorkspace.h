#pragma once
// What the pages of the English naming workspace ask of the workspace that holds them: the
// collected names, and the moves between the list, detail and compare views. UI thread only.
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

namespace naming {

class EnglishWorkspace {
public:
  virtual const std::vector<EngNameInfo>& CollectedNames() const = 0;
  // Collects a name (a hint instead when it is collected already) and redraws the collected list.
  virtual void CollectName(const EngNameInfo& name) = 0;
  virtual void RemoveCollected(int index) = 0;
  // The detail view of one name.
  virtual void ShowDetail(const EngNameInfo& name) = 0;
  // Back to the list view, at the page it showed.
  virtual void ShowListView() = 0;
  // The collected names side by side (a hint instead when there are none).
  virtual void OpenCompareView() = 0;
  virtual void CloseCompareView() = 0;
  // Pronounces an English name without waiting for it.
  virtual void Speak(const std::string& englishName) = 0;

protected:
  ~EnglishWorkspace() = default;
};

}  // namespace naming
