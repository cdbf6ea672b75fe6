// Luck tables and group scoring: luck classes of numbers and relation codes, element names, the
// score of a stroke group, the banned-word test and the SQL helper clauses.
#include <algorithm>
#include <map>
#include <set>

#include "core/namerules/NameRules.h"
#include "core/namerules/RefusedReading.h"
#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "platform/strings/StringHelpers.h"

using tovin::InCodeList;

namespace tovin {

int ElementDigit(int n) {
  if (n > 81) n -= 80;
  switch (n) {
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
      return 3;
    case 5:
    case 6:
      return 5;
    case 7:
    case 8:
      return 7;
    default:
      return 9;
  }
}

bool GroupScoreGreater(const TOVIN_GROUP& a, const TOVIN_GROUP& b) {
  return a.dNameScoreLow > b.dNameScoreLow;
}

void SpreadStrokeCounts(std::vector<TOVIN_GROUP>::iterator begin, std::vector<TOVIN_GROUP>::iterator end) {
  std::map<int, int> firstUses, secondUses;
  for (auto run = begin; run != end;) {
    auto runEnd = run;
    while (runEnd != end && runEnd->dNameScoreLow == run->dNameScoreLow) ++runEnd;
    for (auto at = run; at != runEnd; ++at) {
      // The least shown stroke counts first; among equals the earlier group.
      auto best = at;
      for (auto it = at + 1; it != runEnd; ++it) {
        const auto uses = [&](const TOVIN_GROUP& g) {
          return std::make_pair(firstUses[g.iFirstSnameNum], secondUses[g.iSecondSnameNum]);
        };
        if (uses(*it) < uses(*best)) best = it;
      }
      std::rotate(at, best, best + 1);
      ++firstUses[at->iFirstSnameNum];
      ++secondUses[at->iSecondSnameNum];
    }
    run = runEnd;
  }
}

}  // namespace tovin

CNameEngine::CNameEngine() = default;

bool CNameEngine::SetModule(CTqModule* module) {
  if (module == nullptr) return false;
  pModule = module;
  return true;
}

bool CNameEngine::SetDbAccess(IDbAccess* db) {
  if (db == nullptr) return false;
  pDbAccess = db;
  bannedLookup.SetDb(db);
  return true;
}

bool CNameEngine::LoadLuckyCodes() {
  if (pDbAccess == nullptr) return false;
  if (bLuckyCodesLoaded) return true;
  struct ListQuery {
    std::string* list;
    const char* sql;
  };
  const ListQuery lists[] = {
      {&sLuckyNums, "select iNum from RESULTNUM where sJiXion='吉'"},
      {&sHalfLuckyNums, "select iNum from RESULTNUM where sJiXion='半凶半吉'"},
      {&sLuckyCodes0, "select sCode from RESULTSANCAI where iType=0 and sJiXion='吉'"},
      {&sHalfLuckyCodes0, "select sCode from RESULTSANCAI where iType=0 and sJiXion='半凶半吉'"},
      {&sLuckyCodes1, "select sCode from RESULTSANCAI where iType=1 and sJiXion='吉'"},
      {&sHalfLuckyCodes1, "select sCode from RESULTSANCAI where iType=1 and sJiXion='半凶半吉'"},
      {&sLuckyCodes2, "select sCode from RESULTSANCAI where iType=2 and sJiXion='吉'"},
      {&sHalfLuckyCodes2, "select sCode from RESULTSANCAI where iType=2 and sJiXion='半凶半吉'"},
      {&sLuckyCodes3, "select sCode from RESULTSANCAI where iType=3 and sJiXion='吉'"},
      {&sHalfLuckyCodes3, "select sCode from RESULTSANCAI where iType=3 and sJiXion='半凶半吉'"},
  };
  for (const ListQuery& q : lists) {
    *q.list = ",";
    auto rows = tovin::Query(pDbAccess, q.sql, 1);
    if (!rows) return false;
    for (const tovin::Row& row : *rows) *q.list += tovin::Cell(row, 0) + ",";
  }
  bLuckyCodesLoaded = true;
  return true;
}

int CNameEngine::NumberLuck(int n) const {
  if (InCodeList(sLuckyNums, n)) return 2;
  if (InCodeList(sHalfLuckyNums, n)) return 1;
  return 0;
}

namespace {
int ListLuck(const std::string& lucky, const std::string& half, const std::string& code) {
  if (InCodeList(lucky, code)) return 2;
  if (InCodeList(half, code)) return 1;
  return 0;
}
std::string Digits(int a, int b) {
  return std::to_string(a) + std::to_string(b);
}
}  // namespace

int CNameEngine::ThreeTalentLuck(int heaven, int man, int earth) const {
  using tovin::ElementDigit;
  const std::string code = std::to_string(ElementDigit(heaven % 10)) +
                           std::to_string(ElementDigit(man % 10)) + std::to_string(ElementDigit(earth % 10));
  return ListLuck(sLuckyCodes0, sHalfLuckyCodes0, code);
}

std::string CNameEngine::BaseLuckText(int man, int earth) const {
  return Digits(tovin::ElementDigit(man % 10), tovin::ElementDigit(earth % 10));
}
int CNameEngine::BaseLuck(int man, int earth) const {
  return ListLuck(sLuckyCodes1, sHalfLuckyCodes1, BaseLuckText(man, earth));
}

std::string CNameEngine::SuccessLuckText(int man, int heaven) const {
  return Digits(tovin::ElementDigit(man % 10), tovin::ElementDigit(heaven % 10));
}
int CNameEngine::SuccessLuck(int man, int heaven) const {
  return ListLuck(sLuckyCodes2, sHalfLuckyCodes2, SuccessLuckText(man, heaven));
}

std::string CNameEngine::PairCodeText(int man, int outer) const {
  return Digits(man % 10, outer % 10);
}
int CNameEngine::PairLuck(int man, int outer) const {
  return ListLuck(sLuckyCodes3, sHalfLuckyCodes3, PairCodeText(man, outer));
}

std::string CNameEngine::NumberElementName(int n) {
  return namerules::NumberElementText(n);
}

std::string CNameEngine::ElementDigitName(int digit) {
  switch (digit) {
    case 1:
      return "木";
    case 3:
      return "火";
    case 5:
      return "土";
    case 7:
      return "金";
    case 9:
      return "水";
    default:
      return "";
  }
}

std::string CNameEngine::ElementListText(int value) {
  if (value < 0 || value > 97531) return "";
  // The names are fixed texts of this table, so they may stand in the statement as literals.
  std::string text;
  for (int i = 0; i < 5; ++i) {
    text += "'" + ElementDigitName(value % 10) + "',";
    value /= 10;
    if (value < 1) break;
  }
  text.pop_back();
  return text;
}

void CNameEngine::FillGroupLuck(TOVIN_GROUP& g) const {
  g.iTianGeJX = NumberLuck(g.iTianGe);
  g.iRenGeJX = NumberLuck(g.iRenGe);
  g.iDiGeJX = NumberLuck(g.iDiGe);
  g.iZongGeJX = NumberLuck(g.iZongGe);
  g.iWaiGeJX = NumberLuck(g.iWaiGe);
  g.sThreeTalent = NumberElementName(g.iTianGe) + NumberElementName(g.iRenGe) + NumberElementName(g.iDiGe);
  g.iThreeTalentJX = ThreeTalentLuck(g.iTianGe, g.iRenGe, g.iDiGe);
  g.sRenJiGuanXi = PairCodeText(g.iRenGe, g.iWaiGe);
  g.iRenJiGuanXiJX = PairLuck(g.iRenGe, g.iWaiGe);
  g.sJiChuYun = BaseLuckText(g.iRenGe, g.iDiGe);
  g.iJiChuYunJX = BaseLuck(g.iRenGe, g.iDiGe);
  g.sChengGongYun = SuccessLuckText(g.iRenGe, g.iTianGe);
  g.iChengGongYunJX = SuccessLuck(g.iRenGe, g.iTianGe);
}

double CNameEngine::LuckDeduction(const TOVIN_GROUP& g) {
  const std::pair<int, double> fields[] = {
      {g.iTianGeJX, 2},   {g.iRenGeJX, 8},        {g.iDiGeJX, 5},
      {g.iZongGeJX, 5},   {g.iWaiGeJX, 2},        {g.iThreeTalentJX, 1},
      {g.iJiChuYunJX, 1}, {g.iChengGongYunJX, 1}, {g.iRenJiGuanXiJX, 1},
  };
  double deduction = 0;
  for (const auto& [luck, weight] : fields) {
    if (luck == 0) deduction += weight;
    if (luck == 1) deduction += weight / 2;
  }
  return deduction;
}

int CNameEngine::ElementLuckKey(const std::string& element, const std::string& luck, int frequency,
                                int kind) {
  int key = 9000;
  if (element == "木") key = 1000;
  if (element == "火") key = 3000;
  if (element == "土") key = 5000;
  if (element == "金") key = 7000;
  if (luck == "吉") {
    key += 200;
  } else if (luck != "凶") {
    key += 100;
  }
  return key + 10 * frequency + kind;
}

std::string CNameEngine::Surname() const {
  return iSurnameLen == 1 ? kxName.chrKxFamilyName[0].sCharacter
                          : kxName.chrKxFamilyName[0].sCharacter + kxName.chrKxFamilyName[1].sCharacter;
}

bool CNameEngine::SameSyllable(const std::string& a, const std::string& b) const {
  const auto* x = bannedLookup.ReadingsOf(a);
  if (!x) return false;
  const auto* y = bannedLookup.ReadingsOf(b);
  return y && x->first.syllable == y->first.syllable;
}

bool CNameEngine::PoolPairAllowed(const std::string& first, const std::string& second) const {
  // Two given characters of one syllable read as a stammer (宜怡, 华华): the curated names never
  // join them, and neither do the pools.
  return PairAllowed(first, second) && !SameSyllable(first, second);
}

namerules::FixedChars CNameEngine::FixedGiven() const {
  namerules::FixedChars fixed = 0;
  for (size_t i = 0; i < kxName.chrKxSecondName.size(); ++i)
    if (!kxName.chrKxSecondName[i].sCharacter.empty()) fixed |= namerules::FixedChar(i);
  return fixed;
}

std::optional<namerules::Refusal> CNameEngine::FindFixedCharClash(bool& near) const {
  const std::string surname = Surname();
  near = false;
  // What the name test refuses or tells firmly, one the database cannot answer, or the surname said
  // twice (no word). A word it tells only mildly (an everyday word, a well-known person, an ill word
  // many real names share or heard a tone off) is the family's to weigh: 李 with 鹏 fixed finds 李鹏飞,
  // 蒋 with 金 finds names, though 奖金 is heard.
  const auto clash = [](std::optional<namerules::Refusal> r) -> std::optional<namerules::Refusal> {
    if (r && (r->unanswered || r->word.empty() || r->kind == HeardKind::kTease ||
              r->kind == HeardKind::kOmen || r->kind == HeardKind::kNear))
      return r;
    return std::nullopt;
  };
  const auto& given = kxName.chrKxSecondName;
  for (size_t i = 0; i < given.size(); ++i) {
    if (given[i].sCharacter.empty()) continue;
    if (auto refusal = clash(namerules::SurnamePairRefusal(bannedLookup, surname, given[i].sCharacter, i)))
      return refusal;
  }
  if (given[0].sCharacter.empty()) return std::nullopt;
  auto unproposed = clash(namerules::FindUnproposed(bannedLookup, surname, given[0].sCharacter));
  near = unproposed.has_value();
  return unproposed;
}

bool CNameEngine::NameAllowed(const std::vector<std::string>& given) const {
  const std::string surname = Surname();
  const namerules::FixedChars fixed = FixedGiven();
  if (given.empty() || namerules::FindRefusalOfProposal(bannedLookup, surname, given, fixed)) return false;
  // The stricter distance is kept by the characters the engine chooses; a fixed first character the
  // name test tells firmly near an ill word has already made the request find no names
  // (FindFixedCharClash), and one it tells mildly or not at all is the family's choice.
  if (namerules::FindUnproposedPair(bannedLookup, given, fixed)) return false;
  return (fixed & namerules::FixedChar(0)) != 0 ||
         !namerules::FindUnproposed(bannedLookup, surname, given.front());
}

bool CNameEngine::PairAllowed(const std::string& first, const std::string& second) const {
  // A fixed character is asked again with the free one; its answers are kept, and a fixed one that
  // clashes has already made the request find no names.
  return second.empty() ? NameAllowed({first}) : NameAllowed({first, second});
}

std::string CNameEngine::NotInClause(const std::string& column, tovin::Params& params) const {
  std::string clause = column + " not in (";
  bool firstChar = true;
  for (const std::string& ch : SplitCharacters(sDislikeWords)) {
    clause += firstChar ? "?" : ",?";
    params.push_back(ch);
    firstChar = false;
  }
  return clause + ")";
}

bool CNameEngine::ContainsAnyChar(const std::string& text, const std::string& list) {
  std::set<std::string> wanted;
  for (const std::string& ch : SplitCharacters(list)) {
    if (ch != "|") wanted.insert(ch);
  }
  for (const std::string& ch : SplitCharacters(text)) {
    if (ch != "|" && wanted.count(ch)) return true;
  }
  return false;
}
