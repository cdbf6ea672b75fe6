// The analysis of one name: the dictionary data of its characters, the radical suggestion of the
// zodiac animal, the explanation texts of the host's name test, the surname history, and the five
// small scores (element bonus, tone value and bonus, popularity, uncommon-character penalty).
#include <optional>

#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "engine/TqModule.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "interfaces/shell/IAstroContext.h"

namespace {
constexpr int kExplainApi = 2002;

bool Present(const CHARACTER& c) {
  return !c.sCharacter.empty();
}

// Whether an element name stands in the favourable part; a character without dictionary data has
// no element and earns nothing.
bool Favoured(const std::string& favourable, const std::string& element) {
  return !element.empty() && favourable.find(element) != std::string::npos;
}

struct Syllable {
  std::string initial;
  std::string final;
};

Syllable Split(const std::string& reading) {
  for (const char* initial : {"zh", "ch", "sh"}) {
    if (reading.rfind(initial, 0) == 0) return {initial, reading.substr(2)};
  }
  const auto chars = tovin::SplitChars(reading);
  if (chars.empty()) return {};
  return {chars[0], reading.substr(chars[0].size())};
}

void CopyExplains(const std::vector<TITLE_EXP>& from, TITLE_EXP* to, size_t capacity) {
  for (size_t i = 0; i < from.size() && i < capacity; ++i) {
    to[i].sTitle = from[i].sTitle;
    to[i].sExplain = from[i].sExplain;
  }
}
}  // namespace

PEP_KXNAME CNameEngine::GetKxName(const PEP_NAME& name) {
  PEP_KXNAME kx;
  const auto lookup = [this](const std::string& ch, CHARACTER& out) { return LookupChar(ch, true, out); };
  const auto surname = tovin::SplitChars(name.sFamilyName);
  const auto given = tovin::SplitChars(name.sSecondName);
  for (size_t i = 0; i < surname.size() && i < 2; ++i) {
    if (!lookup(surname[i], kx.chrKxFamilyName[i])) return kx;
  }
  for (size_t i = 0; i < given.size() && i < 3; ++i) {
    if (!lookup(given[i], kx.chrKxSecondName[i])) return kx;
  }
  return kx;
}

namespace {
// A name that does not fit the record (more than two surname or three given-name characters).
bool FitsRecord(const PEP_NAME& name) {
  return tovin::SplitChars(name.sFamilyName).size() <= 2 && tovin::SplitChars(name.sSecondName).size() <= 3;
}
}  // namespace

PEP_NAME_INFO_DETAIL CNameEngine::GetNameInfoSimple(const PEP_NAME& name) {
  PEP_NAME_INFO_DETAIL detail;
  if (!FitsRecord(name)) return detail;
  detail.KXName = GetKxName(name);
  detail.iToneValue = GetToneValue(detail.KXName);
  detail.iPopularValue = GetPopularValue(detail.KXName);
  return detail;
}

PEP_NAME_INFO_DETAIL CNameEngine::GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                                    bool explain) {
  PEP_NAME_INFO_DETAIL detail;
  if (!FitsRecord(name)) return detail;
  detail.sBuShouSuggest = GetRadicalSuggest(zodiac);
  detail.KXName = GetKxName(name);
  if (explain) {
    GetExplainInfo(name, detail);
    GetFamilyNameExp(name, detail);
  }
  return detail;
}

PEP_NAME_INFO_DETAIL CNameEngine::GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                                    const TOVIN_USER_DETAIL& child, bool explain) {
  PEP_NAME_INFO_DETAIL detail = GetNameInfoDetail(name, zodiac, explain);
  if (!FitsRecord(name)) return detail;
  detail.iBzAddOrMinus = GetBaZiBonus(detail.KXName, child);
  detail.iToneValue = GetToneValue(detail.KXName);
  detail.iPopularValue = GetPopularValue(detail.KXName);
  detail.iSymAddOrMinus = ToneBonus(detail.iToneValue);
  detail.iZyAddOrMinus = GetUncommonPenalty(detail.KXName);
  return detail;
}

std::string CNameEngine::GetRadicalSuggest(const std::string& zodiac) {
  auto rows = tovin::Query(
      pDbAccess, "select sBuShouGood, sBuShouBad,sDetailExp from resultShengXiao where sShengXiao=?", 3,
      {zodiac});
  std::string text;
  if (!rows) return text;
  for (const tovin::Row& row : *rows) {
    text =
        "宜用部首：" + tovin::Cell(row, 0) + "*忌用部首：" + tovin::Cell(row, 1) + "$" + tovin::Cell(row, 2);
  }
  return text;
}

void CNameEngine::GetExplainInfo(const PEP_NAME& name, PEP_NAME_INFO_DETAIL& detail) {
  IAstroContext* context = tovin::BoundContext();
  IAstroApiFacader* api = nullptr;
  if (context == nullptr || !context->GetAstroApi(&api) || api == nullptr) return;
  PEP_NAME input = name;
  NT_EXPLAIN_INFO answer;
  api->Call(kExplainApi, &input, &answer);
  CopyExplains(answer.vecFivePatternExp, detail.sFivePatternExp, 5);
  CopyExplains(answer.vecThreeTalentExp, detail.sThreeTalentExp, 4);
  CopyExplains(answer.vecMathHintExp, detail.sMathHintExp, 4);
  CopyExplains(answer.vecFiveElementsExp, detail.sFiveElementsExp, 5);
}

void CNameEngine::GetFamilyNameExp(const PEP_NAME& name, PEP_NAME_INFO_DETAIL& detail) {
  auto rows = tovin::Query(pDbAccess,
                           "select sHistory,sFamousPerson,sLivingArea from FamilyName where sFamilyName = ?",
                           3, {name.sFamilyName});
  if (!rows) return;
  static const char* const kTitles[] = {"历史来源", "家族名人", "分布地区"};
  for (int i = 0; i < 3; ++i) {
    detail.sFamilyNameExp[i].sTitle = kTitles[i];
    detail.sFamilyNameExp[i].sExplain = std::string("【") + kTitles[i] + "】\n暂无数据";
  }
  for (const tovin::Row& row : *rows) {
    for (int i = 0; i < 3; ++i) detail.sFamilyNameExp[i].sExplain = tovin::Cell(row, i);
  }
}

bool CNameEngine::GetCharacterInfoByText(std::vector<CHARACTER>& chars) {
  const std::string select = "select sJtWord,sFtWord,iBhNum,iJtBhNum,sWuXing,sBuShou from DICTINFO where ";
  for (CHARACTER& c : chars) {
    for (const char* key : {"sJtWord = ?", "sFtWord = ?"}) {
      auto rows = tovin::Query(pDbAccess, select + key, 6, {c.sCharacter});
      if (!rows) return false;
      if (rows->empty()) continue;
      for (const tovin::Row& row : *rows) {
        c.sCharacter = tovin::Cell(row, 0);
        c.sTraditChar = tovin::Cell(row, 1);
        c.iWordCount = tovin::ToInt(tovin::Cell(row, 2));
        c.iJtWordCount = tovin::ToInt(tovin::Cell(row, 3));
        c.sFiveElement = tovin::Cell(row, 4);
        c.sBuShou = tovin::Cell(row, 5);
      }
      break;
    }
  }
  return true;
}

void CNameEngine::GetCompareDataByName(TOVIN_GROUP& group) const {
  if (group.fit_name_vcr.empty()) return;
  const int code = group.fit_name_vcr.front().iThirdNameDetail;
  for (const TOVIN_GROUP& gathered : vecGatheredGroups) {
    if (gathered.iGridCode != code) continue;
    std::string surname = std::move(group.sFamilyName);
    std::vector<FIT_NAME_ITEM> names = std::move(group.fit_name_vcr);
    group = gathered;
    group.sFamilyName = std::move(surname);
    group.fit_name_vcr = std::move(names);
    return;
  }
}

int CNameEngine::LengthClass(const PEP_KXNAME& n) {
  const bool s2 = Present(n.chrKxFamilyName[1]);
  const bool g2 = Present(n.chrKxSecondName[1]);
  const bool g3 = Present(n.chrKxSecondName[2]);
  if (!s2) return !g2 ? 1 : (g3 ? 5 : 2);
  return !g2 ? 3 : (g3 ? 6 : 4);
}

int CNameEngine::GetBaZiBonus(const PEP_KXNAME& n, const TOVIN_USER_DETAIL& child) {
  const std::string& advice = child.sBaZiAdvice;
  const std::string favourMark = "宜补充";
  const size_t begin = advice.find(favourMark);
  std::string favourable;
  if (begin != std::string::npos) {
    const size_t from = begin + favourMark.size();
    const size_t end = advice.find(",忌", from);
    favourable = advice.substr(from, end == std::string::npos ? std::string::npos : end - from);
  }
  int bonus = 0;
  const bool e1 = Favoured(favourable, n.chrKxSecondName[0].sFiveElement);
  if (Present(n.chrKxSecondName[1])) {
    const bool e2 = Favoured(favourable, n.chrKxSecondName[1].sFiveElement);
    bonus += (e1 && e2) ? 20 : (!e1 && !e2) ? -20 : -10;
  } else {
    bonus += e1 ? 20 : -20;
  }
  const bool f1 = Favoured(favourable, n.chrKxFamilyName[0].sFiveElement);
  if (Present(n.chrKxFamilyName[1])) {
    const bool f2 = Favoured(favourable, n.chrKxFamilyName[1].sFiveElement);
    bonus += (f1 && f2) ? 5 : (!f1 && !f2) ? -5 : 0;
  } else {
    bonus += f1 ? 5 : -5;
  }
  return bonus;
}

int CNameEngine::GetToneValue(const PEP_KXNAME& n) {
  const CHARACTER& s1 = n.chrKxFamilyName[0];
  const CHARACTER& s2 = n.chrKxFamilyName[1];
  const CHARACTER& g1 = n.chrKxSecondName[0];
  const CHARACTER& g2 = n.chrKxSecondName[1];
  const auto tone = [](const CHARACTER& c) { return tovin::FirstReading(c.sTone); };
  const auto syllable = [](const CHARACTER& c) { return Split(tovin::FirstReading(c.sPhonetic)); };
  const int lengthClass = LengthClass(n);
  if (lengthClass == 1 || lengthClass == 3) {
    const CHARACTER& a = lengthClass == 1 ? s1 : s2;
    const int toneSim = tone(a) == tone(g1) ? 1 : 2;
    const Syllable x = syllable(a), y = syllable(g1);
    const bool sameInitial = x.initial == y.initial, sameFinal = x.final == y.final;
    const int sylSim = (sameInitial && sameFinal) ? 1 : (sameInitial || sameFinal) ? 2 : 3;
    return toneSim + sylSim;
  }
  // Triples: a one-character surname compares its only character (also before a three-character
  // given name), a two-character surname its second.
  const CHARACTER& a = Present(s2) ? s2 : s1;
  const std::string ta = tone(a), tb = tone(g1), tc = tone(g2);
  const int toneSim = (ta == tb && tb == tc) ? 0 : (ta == tb || tb == tc) ? 1 : 2;
  const Syllable x = syllable(a), y = syllable(g1), z = syllable(g2);
  int sylSim = 3;
  if (x.initial == y.initial && y.initial == z.initial) {
    sylSim = 1;
  } else if (x.final == y.final || y.final == z.final) {
    sylSim = 2;
  }
  return toneSim + sylSim;
}

int CNameEngine::ToneBonus(int toneValue) {
  switch (toneValue) {
    case 1:
      return -3;
    case 2:
      return -2;
    case 3:
      return -1;
    case 4:
      return 1;
    case 5:
      return 3;
    default:
      return 0;
  }
}

int CNameEngine::GetPopularValue(const PEP_KXNAME& n) {
  struct Usage {
    int frequency = 0, kind = 0, rank = 0;
  };
  const auto usage = [this](const std::string& ch) -> std::optional<Usage> {
    auto rows = tovin::Query(
        pDbAccess, "select iUseFrequency, iWordKind, iTovinUseful from dictinfo where sJtword = ?", 3, {ch});
    if (!rows) return std::nullopt;
    Usage u;
    u.rank = -1;  // no row
    for (const tovin::Row& row : *rows) {
      u = {tovin::ToInt(tovin::Cell(row, 0)), tovin::ToInt(tovin::Cell(row, 1)),
           tovin::ToInt(tovin::Cell(row, 2))};
    }
    return u;
  };
  const CHARACTER& g1 = n.chrKxSecondName[0];
  const CHARACTER& g2 = n.chrKxSecondName[1];
  if (!Present(g2)) {
    const auto u = usage(g1.sCharacter);
    if (!u) return 0;
    if (u->rank == -1) return 3;
    if (u->rank >= 5) {
      if (u->frequency == 1 && u->kind == 1) return 4;
      if (u->frequency == 0 && u->kind == 1) return 3;
      if (u->frequency == 1 && u->kind == 0) return 2;
      if (u->frequency == 0 && u->kind == 0) return 1;
      return 3;
    }
    return (u->frequency != 0 && u->kind != 0) ? 5 : 3;
  }
  auto levels =
      tovin::Query(pDbAccess, "select iUseLevel from NameLevels where sFirstName = ? and sSecName = ?", 1,
                   {g1.sCharacter, g2.sCharacter});
  if (!levels) return 3;
  if (!levels->empty()) {
    const int level = tovin::ToInt(tovin::Cell(levels->back(), 0));
    return level == 1 ? 5 : (level == 2 || level == 3) ? 4 : 3;
  }
  auto u1 = usage(g1.sCharacter);
  auto u2 = usage(g2.sCharacter);
  if (!u1 || !u2) return 3;
  for (Usage* u : {&*u1, &*u2}) {
    if (u->rank == -1) *u = Usage{};
  }
  if (u1->frequency == 1 && u1->kind == 1 && u2->frequency == 1 && u2->kind == 1) {
    return (u1->rank < 5 || u2->rank < 5) ? 3 : 2;
  }
  return 1;
}

int CNameEngine::GetUncommonPenalty(const PEP_KXNAME& n) {
  int penalty = 0;
  for (const CHARACTER& c : n.chrKxSecondName) {
    if (Present(c) && c.iWordKind == 0) penalty -= 40;
  }
  return penalty;
}
