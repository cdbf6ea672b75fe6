#pragma once
// The English-name engine: the EngLishName table read once into memory, matched by letters, origin,
// star sign, the pinyin of a Chinese character, ranked by grade, and a compare list kept in memory.
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

struct IDbAccess;
class CTqModule;

class CEngNameEngine {
public:
  bool SetModule(CTqModule* module);
  bool SetDbAccess(IDbAccess* db);

  // Loads the four lists once; false while they are not loaded (no database, or a query failed,
  // in which case a later call tries again).
  bool LoadNames();
  // Appends the names of a query to out (never clears it); see the mode table of the entry point.
  void Query(int mode, EngNameInfo query, std::vector<EngNameInfo>& out, int kind);

  bool Loaded() const { return loaded; }

private:
  std::string GetPinyin(const std::string& text) const;
  static bool SexMatches(const EngNameInfo& name, const std::string& sex);

  CTqModule* module = nullptr;
  IDbAccess* db = nullptr;
  bool loaded = false;
  std::vector<EngNameInfo> namesByName;
  std::vector<EngNameInfo> compareList;
  std::vector<EngNameInfo> namesByGrade;
  std::vector<EngNameInfo> femaleNames;
  std::vector<EngNameInfo> maleNames;
};
