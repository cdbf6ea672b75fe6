// Candidate names of a group (every name) and of the shown page (a short list per group): curated
// pairs by code, the names of the gathered codes for the marker group, and names combined from the
// character pools of the group's stroke counts.
#include <algorithm>
#include <map>
#include <optional>

#include "engine/NameEngine.h"
#include "engine/TextUtil.h"

namespace {
constexpr size_t kPageNames = 27;
constexpr int kGatheredThreshold = 88;

const char kLevelSelect[] = "select sFirstName,sFirstNameBs, sSecName,sSecNameBs from NameLevels where ";
// The order of a code's curated names: level 1 first, then as the database stores them within a
// level, which puts the names a parent would shortlist first (the code's index holds that order, so
// no sort is needed for one code).
const char kLevelOrder[] = " order by iUseLevel asc, rowid asc";

FIT_NAME_ITEM LevelName(const tovin::Row& row, double score, int code) {
  FIT_NAME_ITEM name;
  name.sNameStr = tovin::Cell(row, 0) + tovin::Cell(row, 2);
  name.iThirdNameDetail = code;
  name.dNameScore = score;
  return name;
}
}  // namespace

void CNameEngine::GetAllNameByGroup(TOVIN_GROUP& group) {
  if (iNameShape == 0 && bUseNameLevel) {
    GetAllLevelNames(group);
  } else {
    GetAllPoolNames(group);
  }
}

void CNameEngine::GetShowNameByPage(std::vector<TOVIN_GROUP>& page) {
  for (TOVIN_GROUP& element : page) {
    TOVIN_GROUP copy = element;
    if (iNameShape == 0 && bUseNameLevel) {
      GetShowLevelNames(copy);
    } else {
      GetShowPoolNames(copy);
    }
    element = std::move(copy);
  }
}

void CNameEngine::GetAllLevelNames(TOVIN_GROUP& group) {
  if (group.sFamilyName == tovin::kMarkerGroup) return GetAllGatheredNames(group);
  LevelNames(group, 0);
}

void CNameEngine::GetShowLevelNames(TOVIN_GROUP& group) {
  if (group.sFamilyName == tovin::kMarkerGroup) return GetShowGatheredNames(group);
  LevelNames(group, kPageNames);
}

std::string CNameEngine::LevelConditions(bool withDislikes, tovin::Params& params) const {
  std::string conditions = ElementClause(" and sFirstNameWx in (%s)", filterInfo.iFirstNameWx) +
                           ElementClause(" and sSecNameWx in (%s)", filterInfo.iSecondNameWx);
  if (withDislikes && bDislikeWordsFlag) {
    conditions += " and " + NotInClause("sFirstName", params);
    conditions += " and " + NotInClause("sSecName", params);
  }
  return conditions;
}

std::optional<tovin::Rows> CNameEngine::LevelRows(int code, bool withDislikes, const char* tail) const {
  tovin::Params params;
  const std::string sql = std::string(kLevelSelect) + (bBhNum ? "iCode" : "iCodeJt") + " = " +
                          std::to_string(code) + LevelConditions(withDislikes, params) + tail;
  return tovin::Query(pDbAccess, sql, 4, params);
}

void CNameEngine::LevelNames(TOVIN_GROUP& group, size_t cap) {
  group.fit_name_vcr.clear();
  auto rows = LevelRows(group.iGridCode, true, kLevelOrder);
  if (!rows) return;
  for (const tovin::Row& row : *rows) {
    if (!RowPassesRadicals(row) || !LevelRowAllowed(row)) continue;
    group.fit_name_vcr.push_back(LevelName(row, group.dNameScoreLow, -1));
    if (cap != 0 && group.fit_name_vcr.size() >= cap) break;
  }
}

// The curated list is the same for every surname; a pair that sounds wrong after this surname is
// refused here as on the pool roads.
bool CNameEngine::LevelRowAllowed(const tovin::Row& row) const {
  return PairAllowed(tovin::Cell(row, 0), tovin::Cell(row, 2));
}

// Appends the names of the gathered codes, in the order of the codes, with the level condition
// `levels`; stops after the first code that brings the list to `stopAt` names (0: never). The codes
// are asked in batches, one statement per batch. False when a statement failed.
bool CNameEngine::AppendGatheredNames(const std::vector<TOVIN_GROUP>& codes, const char* levels,
                                      size_t stopAt, TOVIN_GROUP& group) const {
  constexpr size_t kBatch = 32;
  const std::string column = bBhNum ? "iCode" : "iCodeJt";
  for (size_t first = 0; first < codes.size(); first += kBatch) {
    const size_t last = std::min(codes.size(), first + kBatch);
    std::string list;
    for (size_t i = first; i < last; ++i)
      list += (i == first ? "" : ",") + std::to_string(codes[i].iGridCode);
    tovin::Params params;
    auto rows = tovin::Query(pDbAccess,
                             std::string("select sFirstName,sFirstNameBs, sSecName,sSecNameBs,") + column +
                                 " from NameLevels where " + column + " in (" + list + ")" +
                                 LevelConditions(true, params) + levels,
                             5, params);
    if (!rows) return false;
    std::map<int, std::vector<const tovin::Row*>> byCode;
    for (const tovin::Row& row : *rows) byCode[tovin::ToInt(tovin::Cell(row, 4))].push_back(&row);
    for (size_t i = first; i < last; ++i) {
      for (const tovin::Row* row : byCode[codes[i].iGridCode]) {
        if (RowPassesRadicals(*row) && LevelRowAllowed(*row)) {
          group.fit_name_vcr.push_back(LevelName(*row, codes[i].dNameScoreLow, codes[i].iGridCode));
        }
      }
      if (stopAt != 0 && group.fit_name_vcr.size() >= stopAt) return true;
    }
  }
  return true;
}

void CNameEngine::GetAllGatheredNames(TOVIN_GROUP& group) {
  const std::vector<TOVIN_GROUP>& source = filterInfo.IsAnySet() ? vecGatheredPassed : vecGatheredGroups;
  group.fit_name_vcr.clear();
  // The user's disliked characters hold for the full list as they do for the page.
  AppendGatheredNames(source, kLevelOrder, 0, group);
}

void CNameEngine::GetShowGatheredNames(TOVIN_GROUP& group) {
  const std::vector<TOVIN_GROUP>& source = filterInfo.IsAnySet() ? vecGatheredPassed : vecGatheredGroups;
  group.fit_name_vcr.clear();
  // Codes above the threshold, level 1 names first, then levels 2 and 3; then the lower codes.
  std::vector<TOVIN_GROUP> high, low;
  for (const TOVIN_GROUP& code : source) {
    if (code.iGridCode > kGatheredThreshold) high.push_back(code);
    if (code.iGridCode >= 0 && code.iGridCode <= kGatheredThreshold) low.push_back(code);
  }
  const std::pair<const std::vector<TOVIN_GROUP>*, const char*> passes[] = {
      {&high, " and iUseLevel = 1"},
      {&high, " and (iUseLevel = 2 or iUseLevel = 3)"},
      {&low, " "},
  };
  for (const auto& [codes, levels] : passes) {
    if (!AppendGatheredNames(*codes, levels, kPageNames, group)) return;
    if (group.fit_name_vcr.size() >= kPageNames) return;
  }
}

bool CNameEngine::BuildPoolList(int strokes, Place place, int elements, const std::string& radicals,
                                size_t cap, std::vector<CHARACTER>& list) {
  tovin::Params params;
  std::string sql =
      "select sJtWord,sFtWord,sPinYin,sWuXing,sJiXion,sTone,iUseFrequency,iWordKind,sBuShou from DICTINFO "
      "where " +
      sStrokeColumn + "=" + std::to_string(strokes) + " and iwordkind=1" + PoolConditions(place);
  sql += ElementClause(" and sWuXing in (%s)", elements);
  if (bDislikeWordsFlag) sql += " and " + NotInClause("sJtWord", params);
  sql += SexClause();
  auto rows = tovin::Query(pDbAccess, sql, 9, params);
  if (!rows || rows->empty()) return false;
  // A character right after the surname (the first place, or a one-character name) that no name may
  // hold there is passed over before the cap, so the next one takes its place on the page.
  const bool afterSurname = place != Place::Second;
  for (const tovin::Row& row : *rows) {
    if (!radicals.empty() && !ContainsAnyChar(tovin::Cell(row, 8), radicals)) continue;
    if (afterSurname && !PairAllowed(tovin::Cell(row, 0), "")) continue;
    list.push_back(PoolChar(row, strokes));
    if (cap != 0 && list.size() >= cap) break;
  }
  return true;
}

// Fills the lists of the group's shape; false when a query failed or found nothing, and then the
// group keeps its numbers.
bool CNameEngine::PreparePoolLists(TOVIN_GROUP& group, size_t cap, std::vector<CHARACTER>& list1,
                                   std::vector<CHARACTER>& list2) {
  const TOVIN_FILTER_INFO& f = filterInfo;
  if (iNameShape == 1) {
    list1.push_back(kxName.chrKxSecondName[0]);
  } else if (!BuildPoolList(group.iFirstSnameNum, iNameShape == 3 ? Place::Any : Place::First, f.iFirstNameWx,
                            f.sFirstNameBs, cap, list1)) {
    return false;
  }
  if (iNameShape == 2) {
    list2.push_back(kxName.chrKxSecondName[1]);
  } else if (iNameShape != 3 && !BuildPoolList(group.iSecondSnameNum, Place::Second, f.iSecondNameWx,
                                               f.sSecondNameBs, cap, list2)) {
    return false;
  }
  return true;
}

void CNameEngine::RecomputePoolGroup(TOVIN_GROUP& group) const {
  SetPatterns(group, iNameShape == 3);
  FillGroupLuck(group);
  group.sFamilyName = sSurname;
}

FIT_NAME_ITEM CNameEngine::PoolName(const CHARACTER& c1, const CHARACTER* c2, double score) const {
  FIT_NAME_ITEM name;
  name.sNameStr = c1.sCharacter;
  name.iFirstNameDetail = ElementLuckKey(c1.sFiveElement, c1.sGoodAndBad, c1.iUseFrequency, c1.iWordKind);
  if (c2 != nullptr) {
    name.sNameStr += c2->sCharacter;
    name.iSecondNameDetail =
        ElementLuckKey(c2->sFiveElement, c2->sGoodAndBad, c2->iUseFrequency, c2->iWordKind);
  }
  name.dNameScore = score;
  return name;
}

void CNameEngine::SetScoreRange(TOVIN_GROUP& group) {
  group.dNameScoreLow = 100.0;
  group.dNameScoreHigh = 0.0;
  for (const FIT_NAME_ITEM& name : group.fit_name_vcr) {
    group.dNameScoreLow = std::min(group.dNameScoreLow, name.dNameScore);
    group.dNameScoreHigh = std::max(group.dNameScoreHigh, name.dNameScore);
  }
}

void CNameEngine::GetAllPoolNames(TOVIN_GROUP& group) {
  group.fit_name_vcr.clear();
  std::vector<CHARACTER> list1, list2;
  if (!PreparePoolLists(group, 0, list1, list2)) return;
  RecomputePoolGroup(group);
  const double score = 100.0 - LuckDeduction(group);
  const bool single = iNameShape == 3;
  if (!list1.empty() && (single || !list2.empty())) {
    for (const CHARACTER& c1 : list1) {
      if (single) {
        if (PairAllowed(c1.sCharacter, "")) group.fit_name_vcr.push_back(PoolName(c1, nullptr, score));
        continue;
      }
      for (const CHARACTER& c2 : list2) {
        if (PoolPairAllowed(c1.sCharacter, c2.sCharacter))
          group.fit_name_vcr.push_back(PoolName(c1, &c2, score));
      }
    }
  }
  SetScoreRange(group);
}

void CNameEngine::GetShowPoolNames(TOVIN_GROUP& group) {
  group.fit_name_vcr.clear();
  std::vector<CHARACTER> list1, list2;
  const size_t cap = static_cast<size_t>(iPageSize);
  if (!PreparePoolLists(group, cap, list1, list2)) return;
  RecomputePoolGroup(group);
  const double score = 100.0 - LuckDeduction(group);
  const bool single = iNameShape == 3;
  const size_t p = list1.size();
  const size_t q = single ? 1 : list2.size();
  if (p != 0 && q != 0) {
    // A diagonal walk through the two lists, so that the page mixes first and second characters;
    // a shared first character is not paired with itself first.
    // When the lists are short the walk comes round to pairs it has given; a name shows once.
    size_t offset = (!single && list1[0].sCharacter == list2[0].sCharacter) ? 1 : 0;
    size_t j = 0;
    std::vector<bool> given(p * q, false);
    for (size_t i = 0; i < p * q; ++i) {
      const size_t k = i % p;
      if (j == q - 1) ++offset;
      j = (i + offset) % q;
      if (given[k * q + j]) continue;
      given[k * q + j] = true;
      if (single) {
        if (!PairAllowed(list1[k].sCharacter, "")) continue;
        group.fit_name_vcr.push_back(PoolName(list1[k], nullptr, score));
      } else if (PoolPairAllowed(list1[k].sCharacter, list2[j].sCharacter)) {
        group.fit_name_vcr.push_back(PoolName(list1[k], &list2[j], score));
      } else {
        continue;
      }
      if (group.fit_name_vcr.size() >= cap) break;
    }
  }
  SetScoreRange(group);
}
