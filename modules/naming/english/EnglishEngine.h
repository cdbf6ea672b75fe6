#pragma once
// The naming engine's English-name entry points as the English pages use them. The plug-in hands
// them the engine library (TovinEnglishEngine); page tests hand them a list of made-up names.
// One call at a time (UI thread, or the run's worker while the wait box is up).
#include <vector>

#include "interfaces/engine/TovinRecords.h"

namespace naming {

// The engine's query modes.
enum EnglishMode {
  kEnglishAllNames = 0,
  kEnglishLetters = 1,    // names holding the query's letters (at the place its kind says)
  kEnglishOrigin = 2,     // names whose origin holds the query's
  kEnglishStarSign = 3,   // names whose star sign holds the query's
  kEnglishRanking = 4,    // all names of the query's sex, most popular first
  kEnglishHomophone = 5,  // names that sound like the query's first Chinese character
  kEnglishNoMode = -1,
};

// Where the letters of a kEnglishLetters query stand.
enum LetterKind { kLettersAnywhere = 0, kLettersAtStart = 1, kLettersInMiddle = 2, kLettersAtEnd = 3 };

class EnglishEngine {
public:
  virtual ~EnglishEngine() = default;
  // The names that match a query, in the engine's order; the sex filters unless it is "不限".
  virtual std::vector<EngNameInfo> Search(int mode, const EngNameInfo& query, int kind) = 0;
  // The engine's compare list, which follows the collected names entry for entry.
  virtual void AddToCompare(const EngNameInfo& name) = 0;
  // Drops the first entry with the same English name and sex.
  virtual void RemoveFromCompare(const EngNameInfo& name) = 0;
  virtual std::vector<EngNameInfo> CompareList() = 0;
};

}  // namespace naming
