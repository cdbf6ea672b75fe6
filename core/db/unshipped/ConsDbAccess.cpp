/*
 * Looks up constellation texts by sign index and blood-type index. GetSignName and
 * GetBloodTypeName turn an index into the name stored in the tables, and give an empty string for
 * an index outside the table. Every CConsDbAccess method returns false before querying when a name
 * comes back empty. The single-record lookups report FirstRow's result, and the blood lookup
 * gathers every matching row.
 */
#include "core/db/unshipped/ConsDbAccess.h"

#include <array>

namespace {

// As the match database spells them (index 9 with 魔).
constexpr std::array<const char*, 12> kMatchSignNames = {"白羊", "金牛", "双子", "巨蟹", "狮子", "处女",
                                                         "天秤", "天蝎", "射手", "魔羯", "水瓶", "双鱼"};
// Indexes 0 to 3 map to these texts, which are matched against sBlood.
constexpr std::array<const char*, 4> kBloodTypeNames = {"O", "A", "B", "AB"};

}  // namespace

std::string GetSignName(int index) {
  // Any index outside 0 to 11, including a negative one, gives an empty name, which the callers
  // treat as invalid input.
  return index >= 0 && index < static_cast<int>(kMatchSignNames.size()) ? kMatchSignNames[index] : "";
}

std::string GetBloodTypeName(int index) {
  return index >= 0 && index < static_cast<int>(kBloodTypeNames.size()) ? kBloodTypeNames[index] : "";
}

bool CConsDbAccess::GetConstellation(int sign, CsConstellationInfo& out) {
  const std::string name = GetSignName(sign);
  if (name.empty()) return false;
  return FirstRow(
      "select sNumen,sProperty,sSign,sDeputy,sSweetie,sPersonality ,sLegend,sCharacteristic,sLove,\t\t\t\t  "
      "sSuccess,sStyle,sLoveAndBread,sAffection,sBlackly,sMan,sWoman from constellation where sConstellation "
      "= ? ",
      {name}, [&](const DbRow& r) {
        std::string* fields[] = {&out.sNumen,   &out.sProperty,    &out.sSign,   &out.sDeputy,
                                 &out.sSweetie, &out.sPersonality, &out.sLegend, &out.sCharacter,
                                 &out.sLove,    &out.sSuccess,     &out.sStyle,  &out.sLoveBread,
                                 &out.sAffect,  &out.sBlackly,     &out.sMan,    &out.sWoman};
        // The pointer array must follow the sixteen columns of the select list in order;
        // sCharacteristic lands in sCharacter.
        for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = r[i];
      });
}

bool CConsDbAccess::GetConstellationBlood(int sign, int blood, BLOOD_RESULT_LIST& out) {
  const std::string name = GetSignName(sign);
  const std::string type = GetBloodTypeName(blood);
  if (name.empty() || type.empty()) return false;
  // Rows are gathered locally and appended to out.vecResultList only after the query succeeds, so
  // a failed query leaves out unchanged; earlier entries are kept, not cleared.
  std::vector<CsABloodResult> found;
  if (EachRow("select sType,sResult from constellation_blood where sConstellation = ? and sBlood = ?",
              {name, type}, [&](const DbRow& r) {
                CsABloodResult result;
                result.sType = r[0];
                result.sResult = r[1];
                found.push_back(std::move(result));
              }) < 0)
    return false;
  out.vecResultList.insert(out.vecResultList.end(), found.begin(), found.end());
  return true;
}

bool CConsDbAccess::GetConstellationMatch(int first, int second, CsConsMatchInfo& out) {
  const std::string one = GetSignName(first);
  const std::string two = GetSignName(second);
  if (one.empty() || two.empty()) return false;
  // The pair is ordered: first is matched against sConstellationOne and second against
  // sConstellationTwo.
  return FirstRow(
      "select sScore,sProportion,sExplain,sAttention from constellation_match where sConstellationOne = ? "
      "and "
      "sConstellationTwo = ?",
      {one, two}, [&](const DbRow& r) {
        out.sScore = r[0];
        out.sProportion = r[1];
        out.sExplain = r[2];
        out.sAttention = r[3];
      });
}
