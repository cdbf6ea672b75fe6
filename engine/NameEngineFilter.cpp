// The result filter: on the curated road the kept groups are tested again and the curated pairs
// are asked whether each code still has names of the wanted elements and radicals; otherwise every
// stroke combination of the free positions is scored and tested against the stroke table.
#include <algorithm>
#include <set>

#include "engine/NameEngine.h"
#include "engine/TextUtil.h"

// Keeps the filter for the name producers. On the curated road an unset filter copies vecGroups
// into `out` unchanged. Otherwise every stroke pair from iMinStroke to iMaxStroke is scored and
// added to `out`, and all of `out` is sorted. For example, 2 to 23 gives 22×22 = 484 tries, or
// only 22 when one position is fixed or the given name has one character.
void CNameEngine::SetFilterInfo(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter) {
  filterInfo = filter;
  if (bUseNameLevel && iNameShape == 0) {
    vecGatheredPassed.clear();
    if (filterInfo.IsAnySet()) {
      SearchLevelsByFilter(out);
    } else {
      out = vecGroups;
    }
    return;
  }

  const TOVIN_GROUP templ = SurnameGroup();
  const auto tryGroup = [&](int first, int second) {
    TOVIN_GROUP g = templ;
    g.iFirstSnameNum = first;
    g.iSecondSnameNum = second;
    SetPatterns(g, iNameShape == 3);
    if (GroupPassesFilter(g)) out.push_back(g);
  };
  std::vector<int> all;
  for (int s = iMinStroke; s <= iMaxStroke; ++s) all.push_back(s);
  std::vector<int> firsts = all;
  std::vector<int> seconds = all;
  // Shape 1 fixes the first given character and shape 2 the second, so only its own stroke count
  // is tried; shape 3 (one given character) uses 0 for the second.
  if (iNameShape == 1) firsts = {kxName.chrKxSecondName[0].iWordCount};
  if (iNameShape == 2) seconds = {kxName.chrKxSecondName[1].iWordCount};
  if (iNameShape == 3) seconds = {0};
  for (int x : firsts) {
    for (int y : seconds) tryGroup(x, y);
  }
  std::sort(out.begin(), out.end(), tovin::GroupScoreGreater);
}

// A minimum of 0 sets no condition. Otherwise the group's luck must be at least the minimum.
// Heaven luck is not among the eight checks.
bool CNameEngine::RelationMinimumsMet(const TOVIN_GROUP& g) const {
  const TOVIN_FILTER_INFO& f = filterInfo;
  const std::pair<int, int> checks[] = {
      {f.iRgJx, g.iRenGeJX},        {f.iDgJx, g.iDiGeJX},        {f.iWgJx, g.iWaiGeJX},
      {f.iZgJx, g.iZongGeJX},       {f.iScJx, g.iThreeTalentJX}, {f.iJcJx, g.iJiChuYunJX},
      {f.iCgJx, g.iChengGongYunJX}, {f.iRjJx, g.iRenJiGuanXiJX},
  };
  for (const auto& [minimum, luck] : checks) {
    if (minimum != 0 && luck < minimum) return false;
  }
  return true;
}

// Whether some candidate character of a stroke count fits the wanted elements and radicals. A stroke
// count without candidate characters offers nothing that fits.
bool CNameEngine::PositionFits(int strokes, int elements, const std::string& radicals) const {
  const auto entry = mapStrokeChars.find(strokes);
  if (entry == mapStrokeChars.end()) return false;
  const std::string elementNames = ElementListText(elements);
  for (const CHARACTER& c : entry->second) {
    // An element of 0 accepts any element; otherwise the character's element text must appear in
    // the list text. An empty radical list accepts any radical.
    if (elements != 0 && elementNames.find(c.sFiveElement) == std::string::npos) continue;
    if (!radicals.empty() && !ContainsAnyChar(c.sBuShou, radicals)) continue;
    return true;
  }
  return false;
}

bool CNameEngine::GroupPassesFilter(TOVIN_GROUP& g) const {
  // Scoring comes first because the conditions below read the score and the luck values.
  ScoreGroup(g);
  const TOVIN_FILTER_INFO& f = filterInfo;
  if (f.iGjScore > g.dNameScoreHigh) return false;
  if (!RelationMinimumsMet(g)) return false;
  if (f.iFirstNameNum != 0 && f.iFirstNameNum != g.iFirstSnameNum) return false;
  if (f.iSecondNameNum != 0 && f.iSecondNameNum != g.iSecondSnameNum) return false;
  if ((f.iFirstNameWx != 0 || !f.sFirstNameBs.empty()) &&
      !PositionFits(g.iFirstSnameNum, f.iFirstNameWx, f.sFirstNameBs)) {
    return false;
  }
  if ((f.iSecondNameWx != 0 || !f.sSecondNameBs.empty()) &&
      !PositionFits(g.iSecondSnameNum, f.iSecondNameWx, f.sSecondNameBs)) {
    return false;
  }
  return true;
}

// Replaces the first "%s" in `format` with the element list and gives an empty clause for 0. The
// format must contain "%s", or std::string::replace throws out_of_range.
std::string CNameEngine::ElementClause(const char* format, int elements) const {
  if (elements == 0) return "";
  std::string clause = format;
  return clause.replace(clause.find("%s"), 2, ElementListText(elements));
}

// Cells 1 and 3 are sFirstNameBs and sSecNameBs in the LevelRows row layout.
bool CNameEngine::RowPassesRadicals(const tovin::Row& row) const {
  const std::string& a = filterInfo.sFirstNameBs;
  const std::string& b = filterInfo.sSecondNameBs;
  if (!a.empty() && !ContainsAnyChar(tovin::Cell(row, 1), a)) return false;
  if (!b.empty() && !ContainsAnyChar(tovin::Cell(row, 3), b)) return false;
  return true;
}

// The stroke conditions are tested before anything is recomputed. The surname strokes come from
// the current request, and the patterns are set for two given characters. The heaven luck from
// FillGroupLuck is discarded, keeping the group's own.
bool CNameEngine::MeetsLevelFilter(TOVIN_GROUP& g) const {
  const TOVIN_FILTER_INFO& f = filterInfo;
  if (f.iFirstNameNum != 0 && f.iFirstNameNum != g.iFirstSnameNum) return false;
  if (f.iSecondNameNum != 0 && f.iSecondNameNum != g.iSecondSnameNum) return false;
  g.iFirstFnameNum = kxName.chrKxFamilyName[0].iWordCount;
  g.iSecondFnameNum = iSurnameLen == 2 ? kxName.chrKxFamilyName[1].iWordCount : 0;
  SetPatterns(g, false);
  if (f.iGjScore > g.dNameScoreHigh) return false;
  const int keepHeavenLuck = g.iTianGeJX;
  FillGroupLuck(g);
  g.iTianGeJX = keepHeavenLuck;
  return RelationMinimumsMet(g);
}

void CNameEngine::SearchLevelsByFilter(std::vector<TOVIN_GROUP>& out) {
  // Needs vecGroups to end with the marker group; otherwise `out` is left as it was.
  if (vecGroups.empty() || vecGroups.back().sFamilyName != tovin::kMarkerGroup) return;
  out.clear();
  // The groups that meet the numeric conditions, main groups first, then the gathered ones.
  std::vector<TOVIN_GROUP> candidates;
  // The marker is last, so it is left out of the main groups.
  const size_t mainCount = vecGroups.size() - 1;
  // Runs parallel to `candidates` and marks which entries came from vecGroups.
  std::vector<bool> isMain;
  const auto consider = [&](const TOVIN_GROUP& group, bool main) {
    TOVIN_GROUP g = group;
    if (!MeetsLevelFilter(g)) return;
    candidates.push_back(std::move(g));
    isMain.push_back(main);
  };
  for (size_t i = 0; i < mainCount; ++i) consider(vecGroups[i], true);
  for (const TOVIN_GROUP& gathered : vecGatheredGroups) consider(gathered, false);

  // One statement asks the curated pairs of every candidate code which ones still have a name of
  // the wanted elements and radicals.
  std::set<int> passing;
  if (!candidates.empty()) {
    std::string codes;
    // Joins the codes as, for example, "12,35,40" for the single IN list.
    for (const TOVIN_GROUP& g : candidates) codes += (codes.empty() ? "" : ",") + std::to_string(g.iGridCode);
    tovin::Params params;
    const std::string column = bBhNum ? "iCode" : "iCodeJt";
    auto rows =
        tovin::Query(pDbAccess,
                     "select distinct " + column + ", sFirstNameBs, sSecNameBs from NameLevels where " +
                         column + " in (" + codes + ")" + LevelConditions(false, params),
                     3, params);
    // A failed query leaves `out` empty, without even the marker.
    if (!rows) return;
    const std::string& a = filterInfo.sFirstNameBs;
    const std::string& b = filterInfo.sSecondNameBs;
    // A code passes when any one of its distinct rows meets both radical lists.
    for (const tovin::Row& row : *rows) {
      if (!a.empty() && !ContainsAnyChar(tovin::Cell(row, 1), a)) continue;
      if (!b.empty() && !ContainsAnyChar(tovin::Cell(row, 2), b)) continue;
      passing.insert(tovin::ToInt(tovin::Cell(row, 0)));
    }
  }
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (!isMain[i]) continue;
    if (passing.count(candidates[i].iGridCode)) out.push_back(candidates[i]);
  }
  // The marker is kept even when no group passes. The passing gathered groups go to
  // vecGatheredPassed instead of `out`.
  out.push_back(vecGroups.back());
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (isMain[i]) continue;
    if (passing.count(candidates[i].iGridCode)) vecGatheredPassed.push_back(candidates[i]);
  }
}
