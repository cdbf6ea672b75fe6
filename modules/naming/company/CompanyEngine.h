#pragma once
// The naming engine's company entry points as the company pages use them. The plug-in hands them
// the engine library (TovinCompanyEngine); tests hand them a made-up character table and search.
// One call at a time: during a run only the run's producer thread calls, afterwards only the UI.
#include <string>
#include <vector>

#include "interfaces/engine/ISynchQuery.h"
#include "interfaces/engine/TovinRecords.h"

namespace naming {

class CompanyEngine {
public:
  virtual ~CompanyEngine() = default;

  // Loads the character table once; the number of usable characters (0 when it cannot be read).
  virtual int LoadCharacters() = 0;
  // The owner and the parameters of the next search and analysis.
  virtual void SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param) = 0;
  // Puts every accepted stroke combination into the queue; returns when all are tried or a put
  // failed (a cancelled or full queue).
  virtual void Search(int step, ISynchQuery& queue) = 0;
  // The usable characters of a stroke count (none outside 1 to 27).
  virtual std::vector<std::string> CharactersOfStrokes(int strokes) = 0;
  // Fills the analysis of the name whose character texts and company name the record holds.
  virtual bool Analyse(COMPANY_TOVIN_INFO& info) = 0;
};

}  // namespace naming
