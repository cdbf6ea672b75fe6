#include "server/NameTestAnswers.h"

#include <algorithm>
#include <cmath>

#include "core/nameapi/NameChecks.h"
#include "core/nameapi/NameTestRules.h"
#include "interfaces/records/NameRecords.h"
#include "platform/strings/StringHelpers.h"

namespace server {

namespace {

// What the name test says of one name.
struct NameReading {
  NT_PLATE_INFO plate;
  NT_EXPLAIN_INFO explain;
};

bool Read(IAstroApiFacader& names, const std::string& surname, const std::string& given, NameReading& out) {
  PEP_NAME name;
  name.sFamilyName = surname;
  name.sSecondName = given;
  // Names arrive from outside: the check of the API's JSON form applies.
  if (!nameapi::CheckPepName(name)) return false;
  return names.Call(kApiNamePlate, &name, &out.plate) && names.Call(kApiNameExplain, &name, &out.explain);
}

// Personality: the person pattern and its numerology hint.
std::string Personality(const NameReading& r) {
  const FIVE_PATTERN_NUMS& n = r.plate.five_pattern_nums;
  return FormatStr("人格%d（%s）：", n.iRenPatternNum, n.sRenPatternFiveE.c_str()) +
         r.explain.vecMathHintExp[0].sExplain;
}

// The three-talent verdicts: 0 the three talents, 1 base luck, 2 success, 3 social relations.
const std::string& Talent(const NameReading& r, int item) {
  return r.explain.vecThreeTalentExp[static_cast<size_t>(item)].sExplain;
}

std::string Overall(const NameReading& r) {
  return FormatStr("姓名总评%g分：", r.explain.dNameScore) + r.explain.strNameComments;
}

// How two elements meet: 0 one generates the other, 1 one controls the other, 2 the same, -1 unknown.
int Relation(const std::string& a, const std::string& b) {
  const std::string code = nameapi::ElementRelationCode(1, a, 2, b);
  return code.size() == 3 ? code[1] - '0' : -1;
}

int RelationScore(int relation) {
  return relation == 0 ? 90 : relation == 2 ? 80 : 60;
}

const char* RelationText(int relation) {
  switch (relation) {
    case 0:
      return "五行相生，性情相投，相处融洽。";
    case 2:
      return "五行比和，志趣相近，携手同心。";
    default:
      return "五行相克，需多包容与沟通，方能长久。";
  }
}

}  // namespace

bool NameCanBeScored(IAstroApiFacader& names, const std::string& surname, const std::string& given) {
  SP_CHARACTER_PARAM asked;
  for (const std::string* text : {&surname, &given})
    for (const std::string& ch : SplitCharacters(*text)) asked.vecCharacter.push_back(ch);
  SP_CHARACTER_LIST found;
  if (!names.Call(kApiCharacterStrokes, &asked, &found)) return false;
  return std::none_of(found.vecSimpleCharacter.begin(), found.vecSimpleCharacter.end(),
                      [](const SIMPLE_CHARACTER& c) { return c.iFtCount < 0; });
}

bool SingleNameAnswer(IAstroApiFacader& names, const std::string& surname, const std::string& given,
                      account::NameTestResult& out) {
  NameReading r;
  if (!Read(names, surname, given, r)) return false;
  out.sXgResult = Personality(r);
  out.sSyResult = Talent(r, 2);
  out.sHyResult = Talent(r, 1);  // base luck: the family and the home
  out.sJkResult = Talent(r, 0);  // the three talents: body and mind
  out.sTdResult = Overall(r);
  return true;
}

bool CoupleNamesAnswer(IAstroApiFacader& names, const std::string& manSurname, const std::string& manGiven,
                       const std::string& womanSurname, const std::string& womanGiven,
                       account::CoupleNameResult& out) {
  NameReading man, woman;
  if (!Read(names, manSurname, manGiven, man) || !Read(names, womanSurname, womanGiven, woman)) return false;
  const FIVE_PATTERN_NUMS& m = man.plate.five_pattern_nums;
  const FIVE_PATTERN_NUMS& w = woman.plate.five_pattern_nums;
  // Personality by the person patterns, affinity by the total patterns, the names' own quality by
  // their scores.
  const int personality = Relation(m.sRenPatternFiveE, w.sRenPatternFiveE);
  const int affinity = Relation(m.sZongPatternFiveE, w.sZongPatternFiveE);
  out.xgnum = RelationScore(personality);
  out.yfnum = RelationScore(affinity);
  out.qdnum = static_cast<int>(std::lround((man.explain.dNameScore + woman.explain.dNameScore) / 2));
  out.zsnum = (out.xgnum + out.yfnum + out.qdnum) / 3;
  out.manxg = Personality(man);
  out.manyf = Talent(man, 3);  // social relations
  out.manfd = Talent(man, 1);  // base luck
  out.manwt = Talent(man, 2);  // success
  out.manjy = Overall(man);
  out.womanxg = Personality(woman);
  out.womanyf = Talent(woman, 3);
  out.womanfd = Talent(woman, 1);
  out.womanwt = Talent(woman, 2);
  out.womanjy = Overall(woman);
  out.zsstr = FormatStr("男方人格%s、女方人格%s，", m.sRenPatternFiveE.c_str(), w.sRenPatternFiveE.c_str()) +
              RelationText(personality) + FormatStr("综合评分%d分。", out.zsnum);
  return true;
}

}  // namespace server
