#pragma once
// What the company workspace's panes (top bar, filter, left options, centre panel) ask of the
// workspace window that holds them, so they need not include it.
#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/company/CompanyWorkspace.h"

namespace naming {
class PageHost;
}

class CompanyPaneHost : public naming::CompanyWorkspace {
public:
  // The filter's choice: only names scoring at least `minScore` stay in the list.
  virtual void ApplyScoreFilter(int minScore) = 0;
  virtual void ShowDetailPage(const COMPANY_TOVIN_INFO& info, bool collected) = 0;
  virtual void ShowComparePage() = 0;
  virtual naming::PageHost* GetPageHost() const = 0;
  virtual const COMPANY_PEOPLE_INFO& Owner() const = 0;
  virtual const COMPANY_TOVIN_PARAM& Param() const = 0;
};
