// The naming request: input checks, the surname and fixed characters, the name shape and the four
// roads to the stroke-code groups (three-character pools, curated pairs, every stroke pair, the free
// positions of a name with a fixed character).
#include <algorithm>

#include "core/namerules/DictRows.h"
#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace {
const char kFreeMark[] = "？";

bool IsCjkChar(const std::string& ch) {
  const std::wstring wide = platform::ToWide(ch, platform::Codepage::Utf8);
  return wide.size() == 1 && platform::IsCjkCodePoint(static_cast<char32_t>(wide[0]));
}

}  // namespace

std::vector<TOVIN_GROUP> CNameEngine::SetUserTQInfo(const TOVIN_USER_INFO& request) {
  const bool luckLoaded = LoadLuckyCodes();
  ResetState();
  pepName.sFamilyName = request.sFamilyName;
  pepName.sSecondName = request.sSecondName;
  iNameNum = request.iNameNum;
  bTackCareNNc = request.bTackCareNNc;
  bDislikeWordsFlag = request.bDislikeWordsFlag;
  sDislikeWords = request.sDislikeWords;
  vecWishesCode = request.vecWishesCode;
  bUseNameLevel = request.bUseNameLevel;
  bBhNum = request.bUseBhNum;
  sSexText = request.bSex ? "男" : "女";
  sStrokeColumn = bBhNum ? "iBhNum" : "iJtBhNum";
  // Every request starts from its own surname and stroke table, whichever road it takes.
  sSurname = request.sFamilyName;
  mapStrokeChars.clear();

  // Without the luck tables every group would score alike: the run fails, and the next one loads again.
  if (!luckLoaded || !CheckInput() || !GetSurnameChars()) return {};
  // Without the banned words every name would be refused: the run finds no groups rather than
  // groups without names, and the window asks whether the database can answer at all.
  const namerules::NameDbShape* shape = bannedLookup.DbShape();
  if (shape == nullptr || !shape->bannedWords) return {};
  // A surname the dictionary does not know has no strokes to count with.
  if (kxName.chrKxFamilyName[0].sCharacter.empty()) return {};

  std::vector<TOVIN_GROUP> groups;
  SetSurnameNumbers();
  // The surname's sound is checked on the fixed roads as on the free ones: a fixed character that
  // clashes with it would put the clash into every name, so the request finds no names.
  fixedCharClash = FindFixedCharClash(fixedCharClashNear);
  if (fixedCharClash) return {};
  if (iNameNum == 3) {
    std::vector<std::string> triples;
    BuildLuckyTriples(triples);
    if (triples.empty()) return {};
    BuildPoolGroups(triples, groups);
    for (TOVIN_GROUP& g : groups) g.sFamilyName = request.sFamilyName;
  } else {
    SetNameShape();
    // Likewise the curated road without the curated names.
    if (iNameShape == 0 && request.bUseNameLevel && !shape->curated) return {};
    BuildWishGroups(groups);
    if (iNameShape == 0 && request.bUseNameLevel) {
      BuildGroupsByLevel(groups);
    } else {
      ScoreStrokeGroups(groups);
    }
  }
  vecGroups = groups;
  return groups;
}

void CNameEngine::ResetState() {
  iSurnameLen = iNameShape = iHeaven = iSurnameP0 = iSurnameP1 = 0;
  bTackCareNNc = false;
  bUseNameLevel = true;
  bBhNum = true;
  kxName = PEP_KXNAME();
  vecGroups.clear();
  vecGatheredGroups.clear();
  vecGatheredPassed.clear();
  fixedCharClash.reset();
  fixedCharClashNear = false;
  filterInfo.Reset();
}

bool CNameEngine::CheckInput() const {
  const auto surname = SplitCharacters(pepName.sFamilyName);
  if (surname.empty() || surname.size() > 2) return false;
  for (const std::string& ch : surname) {
    if (!IsCjkChar(ch)) return false;
  }
  const auto pattern = SplitCharacters(pepName.sSecondName);
  if (pattern.empty() || pattern.size() > 3) return false;
  for (const std::string& ch : pattern) {
    if (ch != kFreeMark && !IsCjkChar(ch)) return false;
  }
  return true;
}

bool CNameEngine::LookupChar(const std::string& ch, bool withMeanings, CHARACTER& out) {
  const std::string select = "select sJtWord,sFtWord,sPinYin,sWuXing,sJiXion," + sStrokeColumn +
                             ",sTone,iUseFrequency,iWordKind" +
                             (withMeanings ? ",sWordMean,sPronunciation" : "") + " from DICTINFO where ";
  std::optional<DbRow> found;
  if (!namerules::DictRowOf(pDbAccess, select, ch, found)) return false;
  if (found) {
    const DbRow& row = *found;
    out.sCharacter = row[0];
    out.sTraditChar = row[1];
    out.sPhonetic = row[2];
    out.sFiveElement = row[3];
    out.sGoodAndBad = row[4];
    out.iWordCount = tovin::ToInt(row[5]);
    out.sTone = row[6];
    out.iUseFrequency = tovin::ToInt(row[7]);
    out.iWordKind = tovin::ToInt(row[8]);
    if (withMeanings) {
      out.sWordMean = row[9];
      out.sPronunciation = row[10];
    }
  }
  return true;
}

CHARACTER CNameEngine::PoolChar(const tovin::Row& row, int strokes) {
  using tovin::Cell;
  CHARACTER c;
  c.sCharacter = Cell(row, 0);
  c.sTraditChar = Cell(row, 1);
  c.sPhonetic = Cell(row, 2);
  c.sFiveElement = Cell(row, 3);
  c.sGoodAndBad = Cell(row, 4);
  c.sTone = Cell(row, 5);
  c.iUseFrequency = tovin::ToInt(Cell(row, 6));
  c.iWordKind = tovin::ToInt(Cell(row, 7));
  c.sBuShou = Cell(row, 8);
  c.iWordCount = strokes;
  return c;
}

TOVIN_GROUP CNameEngine::SurnameGroup() const {
  TOVIN_GROUP g;
  g.iFirstFnameNum = kxName.chrKxFamilyName[0].iWordCount;
  g.iSecondFnameNum = iSurnameLen == 2 ? kxName.chrKxFamilyName[1].iWordCount : 0;
  return g;
}

bool CNameEngine::GetSurnameChars() {
  kxName = PEP_KXNAME();
  const auto surname = SplitCharacters(pepName.sFamilyName);
  for (size_t i = 0; i < surname.size() && i < 2; ++i) {
    if (!LookupChar(surname[i], false, kxName.chrKxFamilyName[i])) return false;
  }
  const auto pattern = SplitCharacters(pepName.sSecondName);
  for (size_t i = 0; i < pattern.size() && i < 3; ++i) {
    if (pattern[i] == kFreeMark) continue;
    if (!LookupChar(pattern[i], false, kxName.chrKxSecondName[i])) return false;
  }
  // The request reads the surname's strokes and character alone: its reading is shown and weighed
  // by the analysis of a name (GetKxName).
  return true;
}

void CNameEngine::SetSurnameNumbers() {
  const int s1 = kxName.chrKxFamilyName[0].iWordCount;
  if (kxName.chrKxFamilyName[1].sCharacter.empty()) {
    iSurnameLen = 1;
    iSurnameP0 = 1;
    iSurnameP1 = s1;
    iHeaven = s1 + 1;
  } else {
    const int s2 = kxName.chrKxFamilyName[1].iWordCount;
    iSurnameLen = 2;
    iSurnameP0 = s1;
    iSurnameP1 = s2;
    iHeaven = s1 + s2;
  }
}

void CNameEngine::SetNameShape() {
  const bool fixed1 = !kxName.chrKxSecondName[0].sCharacter.empty();
  const bool fixed2 = !kxName.chrKxSecondName[1].sCharacter.empty();
  if (iNameNum == 2 && !fixed1 && !fixed2) iNameShape = 0;
  if (iNameNum == 2 && fixed1 && !fixed2) iNameShape = 1;
  if (iNameNum == 2 && !fixed1 && fixed2) iNameShape = 2;
  if (iNameNum == 1 && !fixed1 && !fixed2) iNameShape = 3;
}

void CNameEngine::BuildLuckyTriples(std::vector<std::string>& out) const {
  out.clear();
  const int top = iMaxStroke - 1;
  const auto& given = kxName.chrKxSecondName;
  const auto range = [&](int position) {
    std::vector<int> values;
    if (!given[position].sCharacter.empty()) {
      values.push_back(given[position].iWordCount);
    } else {
      for (int v = 1; v <= top; ++v) values.push_back(v);
    }
    return values;
  };
  const bool firstFixed = !given[0].sCharacter.empty();
  std::vector<int> firsts;
  if (firstFixed) {
    firsts.push_back(given[0].iWordCount);
  } else {
    for (int a = 1; a <= top; ++a) {
      if (tovin::InCodeList(sLuckyNums, iSurnameP1 + a)) firsts.push_back(a);
    }
  }
  const std::vector<int> seconds = range(1);
  const std::vector<int> thirds = range(2);
  for (int a : firsts) {
    for (int b : seconds) {
      for (int c : thirds) {
        if (IsLuckyTriple(a, b, c, firstFixed)) {
          out.push_back(std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c));
        }
      }
    }
  }
  if (out.size() > 100) {
    const size_t step = out.size() / 100;
    std::vector<std::string> kept;
    for (size_t i = 0; i < out.size(); i += step) kept.push_back(out[i]);
    out.swap(kept);
  }
}

bool CNameEngine::IsLuckyTriple(int a, int b, int c, bool firstFixed) const {
  using tovin::ElementDigit;
  const auto inLists = [](const std::string& lucky, const std::string& half, const std::string& code) {
    return tovin::InCodeList(lucky, code) || tovin::InCodeList(half, code);
  };
  const auto inNumbers = [&](int n) {
    return tovin::InCodeList(sLuckyNums, n) || tovin::InCodeList(sHalfLuckyNums, n);
  };
  const int earth = a + b + c;
  const int man = iSurnameP1 + a;
  const int heaven = iHeaven;
  const int outer = iSurnameP0 + b + c;
  int total = earth + kxName.chrKxFamilyName[0].iWordCount;
  if (iSurnameLen == 2) total += kxName.chrKxFamilyName[1].iWordCount;
  const auto digit = [](int n) { return std::to_string(ElementDigit(n % 10)); };
  if (!firstFixed) {
    if (!inLists(sLuckyCodes0, sHalfLuckyCodes0, digit(heaven) + digit(man) + digit(earth))) return false;
    if (!inLists(sLuckyCodes1, sHalfLuckyCodes1, digit(man) + digit(earth))) return false;
  }
  if (kxName.chrKxSecondName[0].sCharacter.empty()) {
    if (!inLists(sLuckyCodes2, sHalfLuckyCodes2, digit(man) + digit(heaven))) return false;
  }
  if (!inLists(sLuckyCodes3, sHalfLuckyCodes3, std::to_string(man % 10) + std::to_string(outer % 10)))
    return false;
  const auto reduce = [](int n) { return n > 81 ? n - 80 : n; };
  return inNumbers(reduce(earth)) && inNumbers(reduce(total)) && inNumbers(outer);
}

std::string CNameEngine::SexClause() const {
  return std::string(" and iSexFlag<>") + (sSexText == "男" ? "2" : "1") + " order by iTovinUseful asc";
}

// Every free character, on every road, comes from the characters fit for a given name that parents
// can read (iUseFrequency 1: the reviewed name pool, common enough), as on the curated road. The
// option for characters of every frequency cannot widen that: the rest of the ordinary kind are the
// characters the name test knows, not name characters (不 刀 匕 刁), and the rarer pool characters
// are ones most parents cannot read (琤 珵). A stroke count without such a character makes no group.
// A one-character given name shows each character by itself, so characters that read well only
// with a partner (子 家 之 言), or alone only for the other sex (宇 泽 for girls), are not proposed
// for it, even where a stroke count then holds few. iNameAlone has bit 1 for boys, 2 for girls.
// In a two-character name a free character must read well in its place (iNamePlace: 1 a boy's
// first, 2 a boy's second, 4 a girl's first, 8 a girl's second): 子 书 家 only first, 然 诺 颖 only
// second, as in the curated names, so a fixed 浩 is not followed by 书 (浩书 reads as 好书).
// A dictionary without those two columns of ours lets every fit character stand anywhere.
std::string CNameEngine::PoolConditions(Place place) const {
  const namerules::NameDbShape* shape = bannedLookup.DbShape();
  const bool alone = shape && shape->nameAlone;
  const bool places = shape && shape->namePlace;
  const bool boy = sSexText == "男";
  std::string sql = " and iUseFrequency=1";
  if (iNameShape == 3 && alone) sql += boy ? " and (iNameAlone & 1) <> 0" : " and (iNameAlone & 2) <> 0";
  if (place == Place::First && places)
    sql += boy ? " and (iNamePlace & 1) <> 0" : " and (iNamePlace & 4) <> 0";
  if (place == Place::Second && places)
    sql += boy ? " and (iNamePlace & 2) <> 0" : " and (iNamePlace & 8) <> 0";
  return sql;
}

std::string CNameEngine::WishCodeList() const {
  std::string list = "(";
  for (size_t i = 0; i < vecWishesCode.size(); ++i) {
    list += (i == 0 ? "'" : ",'") + std::to_string(vecWishesCode[i]) + "'";
  }
  return list + ")";
}

void CNameEngine::BuildWishGroups(std::vector<TOVIN_GROUP>& out) {
  // The curated road takes its groups and names from the curated pairs: it needs neither the
  // stroke table nor the groups of every stroke pair.
  if (iNameShape == 0 && bUseNameLevel) return;
  const std::string sex = SexClause();
  // The characters of a stroke count for a place; false when a query failed.
  const auto charsAt = [&](int s, Place place, std::vector<CHARACTER>& chars) {
    tovin::Params params;
    std::string base =
        "select sJtWord,sFtWord,sPinYin,sWuXing,sJiXion,sTone,iUseFrequency,iWordKind,sBuShou from DICTINFO "
        "where iwordkind=1" +
        PoolConditions(place);
    if (bDislikeWordsFlag) base += " and " + NotInClause("sJtWord", params);
    const std::string strokeClause = " and " + sStrokeColumn + "=" + std::to_string(s);
    std::vector<std::string> sqls;
    if (vecWishesCode.empty()) {
      sqls.push_back(base + strokeClause + sex);
    } else {
      const std::string wishes = WishCodeList();
      sqls.push_back(base + strokeClause + " and sWishCode in " + wishes + " " + sex + " ");
      sqls.push_back(base + strokeClause + " and (sWishCode not in " + wishes + " or swishcode is null) " +
                     sex);
    }
    for (const std::string& sql : sqls) {
      auto rows = tovin::Query(pDbAccess, sql, 9, params);
      if (!rows) return false;
      for (const tovin::Row& row : *rows) {
        // A one-character name is the character after the surname: one that reads as an ill word
        // there can never be shown, and a stroke count holding only such characters would make a
        // group with no names.
        if (iNameShape == 3 && !PairAllowed(tovin::Cell(row, 0), "")) continue;
        chars.push_back(PoolChar(row, s));
      }
    }
    return true;
  };
  // The stroke counts holding a character for the first and for the second free place; the filter
  // reads the characters of either place by stroke count.
  const bool firstFree = iNameShape != 1;
  const bool secondFree = iNameShape == 0 || iNameShape == 1;
  const Place firstPlace = iNameShape == 3 ? Place::Any : Place::First;
  std::vector<int> firstStrokes, secondStrokes;
  for (int s = iMinStroke; s <= iMaxStroke; ++s) {
    std::vector<CHARACTER> first, second;
    if (firstFree && !charsAt(s, firstPlace, first)) return;
    if (secondFree && !charsAt(s, Place::Second, second)) return;
    if (!first.empty()) firstStrokes.push_back(s);
    if (!second.empty()) secondStrokes.push_back(s);
    for (CHARACTER& c : second) {
      const bool known = std::any_of(first.begin(), first.end(),
                                     [&](const CHARACTER& f) { return f.sCharacter == c.sCharacter; });
      if (!known) first.push_back(std::move(c));
    }
    if (!first.empty()) mapStrokeChars[s] = std::move(first);
  }

  const TOVIN_GROUP templ = SurnameGroup();
  const auto add = [&](int first, int second) {
    TOVIN_GROUP g = templ;
    g.iFirstSnameNum = first;
    g.iSecondSnameNum = second;
    out.push_back(g);
  };
  switch (iNameShape) {
    case 0:
      for (int x : firstStrokes) {
        for (int y : secondStrokes) add(x, y);
      }
      break;
    case 1:
      for (int y : secondStrokes) add(kxName.chrKxSecondName[0].iWordCount, y);
      break;
    case 2:
      for (int x : firstStrokes) add(x, kxName.chrKxSecondName[1].iWordCount);
      break;
    default:
      for (int x : firstStrokes) add(x, 0);
      break;
  }
}

void CNameEngine::SetPatterns(TOVIN_GROUP& g, bool oneGiven) const {
  const int g1 = g.iFirstSnameNum;
  const int rest = g.iSecondSnameNum + g.iThirdSnameNum;
  g.iTianGe = iHeaven;
  g.iRenGe = iSurnameP1 + g1;
  g.iDiGe = oneGiven ? g1 + 1 : g1 + rest;
  g.iWaiGe = oneGiven ? iSurnameP0 + 1 : iSurnameP0 + rest;
  const int surnameStrokes = iSurnameLen == 1 ? iSurnameP1 : iSurnameP0 + iSurnameP1;
  g.iZongGe = surnameStrokes + g1 + (oneGiven ? 0 : rest);
}

void CNameEngine::ScoreGroup(TOVIN_GROUP& g) const {
  FillGroupLuck(g);
  const double deduction = LuckDeduction(g);
  g.dNameScoreLow = g.dNameScoreHigh = deduction > 100 ? 0.0 : 100.0 - deduction;
}

void CNameEngine::ScoreStrokeGroups(std::vector<TOVIN_GROUP>& groups) const {
  for (TOVIN_GROUP& g : groups) {
    SetPatterns(g, iNameShape == 3);
    g.sFamilyName = sSurname;
    ScoreGroup(g);
  }
  std::stable_sort(groups.begin(), groups.end(), tovin::GroupScoreGreater);
  tovin::SpreadStrokeCounts(groups.begin(), groups.end());
}

void CNameEngine::BuildGroupsByLevel(std::vector<TOVIN_GROUP>& out) {
  vecGatheredGroups.clear();
  const TOVIN_GROUP templ = SurnameGroup();
  const std::string select = bBhNum
                                 ? "select iCode, iNameNumber, iFirstNameNum, iSecNameNum from NameLevel"
                                 : "select iCodeJt, iNameNumber, iFirstNameNum, iSecNameNum from NameLevelJt";
  const auto toGroup = [&](const tovin::Row& row) {
    TOVIN_GROUP g = templ;
    g.iGridCode = tovin::ToInt(tovin::Cell(row, 0));
    g.iNameNumber = tovin::ToInt(tovin::Cell(row, 1));
    g.iFirstSnameNum = tovin::ToInt(tovin::Cell(row, 2));
    g.iSecondSnameNum = tovin::ToInt(tovin::Cell(row, 3));
    SetPatterns(g, false);
    g.sFamilyName = sSurname;
    ScoreGroup(g);
    return g;
  };
  auto main = tovin::Query(pDbAccess, select + " where sSex=? and iNameNumber>19", 4, {sSexText});
  if (!main) return;
  const size_t first = out.size();
  for (const tovin::Row& row : *main) out.push_back(toGroup(row));
  std::stable_sort(out.begin() + static_cast<long>(first), out.end(), tovin::GroupScoreGreater);
  tovin::SpreadStrokeCounts(out.begin() + static_cast<long>(first), out.end());
  TOVIN_GROUP marker;
  marker.sFamilyName = tovin::kMarkerGroup;
  out.push_back(marker);

  auto gathered = tovin::Query(pDbAccess, select + " where sSex=? and iNameNumber<20", 4, {sSexText});
  if (!gathered) return;
  for (const tovin::Row& row : *gathered) vecGatheredGroups.push_back(toGroup(row));
  // The marker group shows the names of the first gathered codes: the luckiest for this surname, not
  // the first the table happens to hold.
  std::stable_sort(vecGatheredGroups.begin(), vecGatheredGroups.end(), tovin::GroupScoreGreater);
}
