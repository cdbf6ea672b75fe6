// The analysis of one name: the dictionary data of its characters, the radical suggestion of the
// zodiac animal, the explanation texts of the host's name test, the surname history, and the five
// small scores (element bonus, tone value and bonus, popularity, uncommon-character penalty).
#include <optional>

#include "core/namerules/DictRows.h"
#include "core/namerules/NameRules.h"
#include "core/namerules/RefusedReading.h"
#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "engine/TqModule.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "interfaces/shell/IAstroContext.h"
#include "platform/strings/StringHelpers.h"

namespace {
// The call number GetExplainInfo passes to the host API.
constexpr int kExplainApi = 2002;

// A character slot counts as filled when its text is non-empty; GetPopularValue uses this to tell
// a one-character given name from a two-character one.
bool Present(const CHARACTER& c) {
  return !c.sCharacter.empty();
}

// Copies the title and explanation of at most `capacity` entries. Extra entries are dropped, and
// slots past from.size() keep what they held.
void CopyExplains(const std::vector<TITLE_EXP>& from, TITLE_EXP* to, size_t capacity) {
  for (size_t i = 0; i < from.size() && i < capacity; ++i) {
    to[i].sTitle = from[i].sTitle;
    to[i].sExplain = from[i].sExplain;
  }
}
}  // namespace

// Fills at most two surname slots and three given slots. The first failed query returns the record
// filled so far, and then ReadSurnameAsSaid is not run.
PEP_KXNAME CNameEngine::GetKxName(const PEP_NAME& name) {
  PEP_KXNAME kx;
  // Meanings are asked for, so each slot also gets sWordMean and sPronunciation.
  const auto lookup = [this](const std::string& ch, CHARACTER& out) { return LookupChar(ch, true, out); };
  const auto surname = SplitCharacters(name.sFamilyName);
  const auto given = SplitCharacters(name.sSecondName);
  for (size_t i = 0; i < surname.size() && i < 2; ++i) {
    if (!lookup(surname[i], kx.chrKxFamilyName[i])) return kx;
  }
  for (size_t i = 0; i < given.size() && i < 3; ++i) {
    if (!lookup(given[i], kx.chrKxSecondName[i])) return kx;
  }
  namerules::ReadSurnameAsSaid(bannedLookup, kx);
  return kx;
}

namespace {
// A name that does not fit the record (more than two surname or three given-name characters).
bool FitsRecord(const PEP_NAME& name) {
  // True when the name has at most two surname and three given characters, the slots GetKxName can
  // fill. For example 司马 with three given characters fits, but four given characters do not.
  return SplitCharacters(name.sFamilyName).size() <= 2 && SplitCharacters(name.sSecondName).size() <= 3;
}
}  // namespace

// Fills only the dictionary record, the tone value and the popularity. A name that does not fit
// gives a default detail.
PEP_NAME_INFO_DETAIL CNameEngine::GetNameInfoSimple(const PEP_NAME& name) {
  PEP_NAME_INFO_DETAIL detail;
  if (!FitsRecord(name)) return detail;
  detail.KXName = GetKxName(name);
  detail.iToneValue = GetToneValue(detail.KXName);
  detail.iPopularValue = GetPopularValue(detail.KXName);
  return detail;
}

// The radical suggestion is looked up before the characters. The explanation texts and surname
// history are fetched only when `explain` is set, and no scores are computed.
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

// Builds on the overload without the child, then adds the scores. The FitsRecord test is repeated
// so that a name that does not fit returns that overload's empty detail unscored.
PEP_NAME_INFO_DETAIL CNameEngine::GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                                    const TOVIN_USER_DETAIL& child, bool explain) {
  PEP_NAME_INFO_DETAIL detail = GetNameInfoDetail(name, zodiac, explain);
  if (!FitsRecord(name)) return detail;
  detail.iBzAddOrMinus = GetBaZiBonus(detail.KXName, child);
  detail.iToneValue = GetToneValue(detail.KXName);
  detail.iPopularValue = GetPopularValue(detail.KXName);
  // Derived from the tone value computed just above, so these two lines must stay in this order.
  detail.iSymAddOrMinus = ToneBonus(detail.iToneValue);
  detail.iZyAddOrMinus = GetUncommonPenalty(detail.KXName);
  return detail;
}

// Builds "宜用部首：good*忌用部首：bad$detail" from the zodiac's row. If several rows match, the last one
// wins. A failed query or an unknown animal gives an empty string.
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

// Needs a bound context that exposes the host API; without one the explanation arrays are left as
// they were. The name is passed as a modifiable copy by pointer. At most 5, 4, 4 and 5 entries are
// copied into the four arrays.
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

// A failed query leaves the surname history untouched. Otherwise the three titles are set with a
// "no data" placeholder, and each row then overwrites all three texts, so the last row wins. With
// no row the placeholders stay.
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

// Rewrites each character's fields in place from its dictionary row; a character with no row is
// kept as given. The first failed lookup returns false, and characters before it are already
// updated.
bool CNameEngine::GetCharacterInfoByText(std::vector<CHARACTER>& chars) {
  const std::string select = "select sJtWord,sFtWord,iBhNum,iJtBhNum,sWuXing,sBuShou from DICTINFO where ";
  for (CHARACTER& c : chars) {
    std::optional<DbRow> found;
    if (!namerules::DictRowOf(pDbAccess, select, c.sCharacter, found)) return false;
    if (found) {
      const DbRow& row = *found;
      c.sCharacter = row[0];
      c.sTraditChar = row[1];
      c.iWordCount = tovin::ToInt(row[2]);
      c.iJtWordCount = tovin::ToInt(row[3]);
      c.sFiveElement = row[4];
      c.sBuShou = row[5];
    }
  }
  return true;
}

// The first name's iThirdNameDetail picks the gathered group with that grid code. The surname and
// the names are moved out first so that assigning the gathered group does not lose them. With no
// names or no matching code, the group is unchanged.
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
  return namerules::NameShape(n);
}

int CNameEngine::GetBaZiBonus(const PEP_KXNAME& n, const TOVIN_USER_DETAIL& child) {
  return namerules::BaziBonus(n, child.sBaZiAdvice);
}

int CNameEngine::GetToneValue(const PEP_KXNAME& n) {
  return namerules::ToneValue(n);
}

int CNameEngine::ToneBonus(int toneValue) {
  return namerules::ToneBonus(toneValue);
}

// Scores 1 to 5, or 0 when a one-character lookup fails. For two characters, a curated pair scores
// by its level; otherwise both characters need frequency 1 and kind 1 to reach 2 or 3. For
// example, ranks 7 and 3 give 3, and any other mix gives 1.
int CNameEngine::GetPopularValue(const PEP_KXNAME& n) {
  struct Usage {
    int frequency = 0, kind = 0, rank = 0;
  };
  const auto usage = [this](const std::string& ch) -> std::optional<Usage> {
    auto rows = tovin::Query(
        pDbAccess, "select iUseFrequency, iWordKind, iTovinUseful from dictinfo where sJtword = ?", 3, {ch});
    if (!rows) return std::nullopt;
    Usage u;
    // Each row replaces the whole Usage, so -1 survives only when no row came back; with several
    // rows the last one counts.
    u.rank = -1;  // no row
    for (const tovin::Row& row : *rows) {
      u = {tovin::ToInt(tovin::Cell(row, 0)), tovin::ToInt(tovin::Cell(row, 1)),
           tovin::ToInt(tovin::Cell(row, 2))};
    }
    return u;
  };
  // Only the first two given characters count; a third is ignored.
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
    // A rank below 5 gives 5 when both frequency and kind are non-zero, else 3.
    return (u->frequency != 0 && u->kind != 0) ? 5 : 3;
  }
  auto levels =
      tovin::Query(pDbAccess, "select iUseLevel from NameLevels where sFirstName = ? and sSecName = ?", 1,
                   {g1.sCharacter, g2.sCharacter});
  // A failed pair query scores the middle value 3, not 0.
  if (!levels) return 3;
  if (!levels->empty()) {
    const int level = tovin::ToInt(tovin::Cell(levels->back(), 0));
    return level == 1 ? 5 : (level == 2 || level == 3) ? 4 : 3;
  }
  auto u1 = usage(g1.sCharacter);
  auto u2 = usage(g2.sCharacter);
  if (!u1 || !u2) return 3;
  for (Usage* u : {&*u1, &*u2}) {
    // A character without a dictionary row counts as all zeros, which sends the pair to the score
    // of 1.
    if (u->rank == -1) *u = Usage{};
  }
  if (u1->frequency == 1 && u1->kind == 1 && u2->frequency == 1 && u2->kind == 1) {
    return (u1->rank < 5 || u2->rank < 5) ? 3 : 2;
  }
  return 1;
}

int CNameEngine::GetUncommonPenalty(const PEP_KXNAME& n) {
  return namerules::WordKindPenalty(n);
}
