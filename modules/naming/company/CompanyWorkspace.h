#pragma once
// What the company pages ask of the workspace that holds them. The workspace window implements
// it; page tests implement it over a CompanyCentre of their own.
#include <string>

#include "modules/naming/company/CompanyCentre.h"

namespace naming {

class CompanyWorkspace {
public:
  virtual ~CompanyWorkspace() = default;

  virtual CompanyCentre& Centre() = 0;
  // The list page's pick: the centre panel offers the characters of the combination.
  virtual void TakeCombination(const std::string& combination) = 0;
  // "加入收藏" on the detail page: the centre panel collects the name it shows (and says why not);
  // true when the name is in the collection afterwards.
  virtual bool CollectShownName() = 0;
  // A page changed the collection: the centre panel's "收藏" box mirrors it again.
  virtual void CollectionChanged() = 0;
  // Back from a full-page view to the list and the centre panel.
  virtual void ShowMainPanes() = 0;
  // A yes-or-no question to the user.
  virtual bool Ask(const std::string& question) = 0;
};

}  // namespace naming
