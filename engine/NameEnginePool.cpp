// Character-pool groups of the three-character path: for every lucky stroke triple, candidate
// characters per position from the dictionary, combined into names.
#include "engine/NameEngine.h"
#include "engine/TextUtil.h"

namespace {
bool ParseTriple(const std::string& text, int values[3]) {
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t end = i < 2 ? text.find('-', start) : text.size();
    if (end == std::string::npos) return false;
    values[i] = tovin::ToInt(std::string_view(text).substr(start, end - start));
    start = end + 1;
  }
  return true;
}
}  // namespace

void CNameEngine::BuildPoolGroups(const std::vector<std::string>& triples, std::vector<TOVIN_GROUP>& out) {
  const bool fixed1 = !kxName.chrKxSecondName[0].sCharacter.empty();
  const bool fixed2 = !kxName.chrKxSecondName[1].sCharacter.empty();
  const bool fixed3 = !kxName.chrKxSecondName[2].sCharacter.empty();
  if (!fixed1 && !fixed2 && !fixed3) BuildPoolGroupsNoneFixed(triples, out);
  if (!fixed1 && !fixed2 && fixed3) BuildPoolGroupsThirdFixed(triples, out);
  if (fixed1 && !fixed2 && !fixed3) BuildPoolGroupsFirstFixed(triples, out);
}

void CNameEngine::BuildPoolGroupsNoneFixed(const std::vector<std::string>& triples,
                                           std::vector<TOVIN_GROUP>& out) {
  const int caps[3] = {10, 10, 10};
  const bool fixed[3] = {false, false, false};
  RunPoolGenerator(triples, caps, fixed, 101, out);
}

void CNameEngine::BuildPoolGroupsThirdFixed(const std::vector<std::string>& triples,
                                            std::vector<TOVIN_GROUP>& out) {
  const int caps[3] = {50, 10, 0};
  const bool fixed[3] = {false, false, true};
  RunPoolGenerator(triples, caps, fixed, 0, out);
}

void CNameEngine::BuildPoolGroupsFirstFixed(const std::vector<std::string>& triples,
                                            std::vector<TOVIN_GROUP>& out) {
  const int caps[3] = {0, 50, 50};
  const bool fixed[3] = {true, false, false};
  RunPoolGenerator(triples, caps, fixed, 0, out);
}

void CNameEngine::RunPoolGenerator(const std::vector<std::string>& triples, const int caps[3],
                                   const bool fixed[3], size_t groupLimit, std::vector<TOVIN_GROUP>& out) {
  const std::string conditions =
      std::string(" and iwordkind=1") + PoolConditions(Place::Any) + " " + SexClause();
  for (const std::string& triple : triples) {
    int strokes[3];
    if (!ParseTriple(triple, strokes)) continue;
    std::vector<CHARACTER> pools[3];
    bool empty = false;
    for (int pos = 0; pos < 3; ++pos) {
      if (fixed[pos]) {
        pools[pos].push_back(kxName.chrKxSecondName[pos]);
        continue;
      }
      auto rows = tovin::Query(pDbAccess,
                               "select sJtWord,sFtWord,sPinYin,sWuXing,sJiXion,sTone,iUseFrequency,iWordKind "
                               "from DICTINFO where " +
                                   sStrokeColumn + "=" + std::to_string(strokes[pos]) + conditions,
                               8);
      if (!rows) return;
      if (rows->empty()) empty = true;
      for (const tovin::Row& row : *rows) {
        if (static_cast<int>(pools[pos].size()) >= caps[pos]) break;
        // One that no name may hold right after the surname leaves its place to the next.
        if (pos == 0 && !PairAllowed(tovin::Cell(row, 0), "")) continue;
        pools[pos].push_back(PoolChar(row, strokes[pos]));
      }
    }
    if (empty) continue;

    TOVIN_GROUP group;
    group.iFirstFnameNum = kxName.chrKxFamilyName[0].iWordCount;
    group.iSecondFnameNum = iSurnameLen == 2 ? kxName.chrKxFamilyName[1].iWordCount : 0;
    group.iFirstSnameNum = strokes[0];
    group.iSecondSnameNum = strokes[1];
    group.iThirdSnameNum = strokes[2];
    SetPatterns(group, false);
    FillGroupLuck(group);
    const double score = 100.0 - LuckDeduction(group);

    for (const CHARACTER& c1 : pools[0]) {
      const int key1 = ElementLuckKey(c1.sFiveElement, c1.sGoodAndBad, c1.iUseFrequency, c1.iWordKind);
      for (const CHARACTER& c2 : pools[1]) {
        if (!PoolPairAllowed(c1.sCharacter, c2.sCharacter)) continue;
        const int key2 = ElementLuckKey(c2.sFiveElement, c2.sGoodAndBad, c2.iUseFrequency, c2.iWordKind);
        for (const CHARACTER& c3 : pools[2]) {
          if (SameSyllable(c2.sCharacter, c3.sCharacter) ||
              !NameAllowed({c1.sCharacter, c2.sCharacter, c3.sCharacter}))
            continue;
          if (c1.sCharacter == c2.sCharacter && c2.sCharacter == c3.sCharacter) continue;
          FIT_NAME_ITEM name;
          name.sNameStr = c1.sCharacter + c2.sCharacter + c3.sCharacter;
          name.iFirstNameDetail = key1;
          name.iSecondNameDetail = key2;
          name.iThirdNameDetail =
              ElementLuckKey(c3.sFiveElement, c3.sGoodAndBad, c3.iUseFrequency, c3.iWordKind);
          name.dNameScore = score;
          group.fit_name_vcr.push_back(std::move(name));
        }
      }
    }
    if (group.fit_name_vcr.empty()) continue;
    group.dNameScoreLow = group.dNameScoreHigh = score;
    out.push_back(std::move(group));
    if (groupLimit != 0 && out.size() >= groupLimit) return;
  }
}
