#pragma once
// A made-up company engine for the company pages' tests: a small character table by strokes, a
// search that pushes a given list of combinations (or runs a test's own body), and an analysis
// that fills every field a page shows.
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "modules/naming/company/CompanyEngine.h"

namespace naming::testing {

class FakeCompanyEngine : public CompanyEngine {
public:
  FakeCompanyEngine();

  int LoadCharacters() override;
  void SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param) override;
  void Search(int step, ISynchQuery& queue) override;
  std::vector<std::string> CharactersOfStrokes(int strokes) override;
  bool Analyse(COMPANY_TOVIN_INFO& info) override;

  // What the search pushes, in order (each put waits at most 200 ms); replaced by `search` when set.
  std::vector<std::string> combinations{"08-12", "10-11", "12-13"};
  std::function<void(ISynchQuery&)> search;
  std::map<int, std::vector<std::string>> table;  // strokes → characters, unsorted on purpose
  int relationLines = 4;
  int characters = 15;  // what LoadCharacters answers (0: the table cannot be read)

  std::atomic<int> searches{0};
  int lastStep = 0;
  COMPANY_PEOPLE_INFO owner;
  COMPANY_TOVIN_PARAM param;
};

}  // namespace naming::testing
