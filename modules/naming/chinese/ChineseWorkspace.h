#pragma once
// What the pages of the Chinese naming workspace ask of the workspace that holds them: its lists
// and the child's chart, and the moves between pages and windows. The pages keep no naming data of
// their own; everything they show comes through here. UI thread only.
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

namespace naming {

class ChineseWorkspace {
public:
  // The list the pages see now (the result list's shown page in view mode 1, else all or the
  // filtered groups); which one is chosen by the view mode.
  virtual const std::vector<TOVIN_GROUP>& GetShownGroups() const = 0;
  virtual void SetViewMode(int mode) = 0;
  // The result list's shown page becomes the shown list (view mode 1).
  virtual void SetPageGroups(std::vector<TOVIN_GROUP> page) = 0;
  virtual std::string GetSurname() const = 0;
  // Whether the run's request fixes one of the given-name characters.
  virtual bool HasFixedCharacter() const = 0;
  // Whether the filter in force restricts the names (a condition of the filter panel is set).
  virtual bool FilterIsSet() const = 0;
  virtual void GetUserDetail(TOVIN_USER_DETAIL& out) const = 0;
  virtual bool IsKangxiStrokes() const = 0;
  virtual void GetCollection(std::vector<TOVIN_GROUP>& groups,
                             std::vector<PEP_NAME_INFO_DETAIL>& details) const = 0;

  // One name's explanation window, by its key.
  virtual void ShowNameDetail(const std::string& key) = 0;
  // Every name of one group (number from 1) on the look-all page; false when it has none.
  virtual bool ShowGroupNames(int groupNumber) = 0;
  // Back from the look-all page to the result list.
  virtual void ShowResultPage() = 0;
  // Collects a name and shows the collection.
  virtual void CollectName(const std::string& key) = 0;
  // False when an equal entry is collected already (or the key names nothing).
  virtual bool AddToCollection(const std::string& key) = 0;
  // Index -1 only redraws the collected-names list; `fromCompare` redraws the compare table instead.
  virtual void RemoveCollected(int index, bool fromCompare) = 0;
  virtual void ShowCompareView() = 0;
  virtual void CloseCompareView() = 0;
  virtual void OpenXysSetting() = 0;
  // The filter panel's "过 滤": apply its settings (making the groups again when asked to).
  virtual void RunNaming() = 0;

  // The host: whether the user is the guest login, and a hint in the "提示" box.
  virtual bool IsGuest() const = 0;
  virtual void Notify(const std::string& text) = 0;
  // Tells the guest that this needs an account ("请您先登录软件") and offers the login dialog;
  // true once the family has logged in.
  virtual bool OfferLogin() = 0;

protected:
  ~ChineseWorkspace() = default;
};

}  // namespace naming
