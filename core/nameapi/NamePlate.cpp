// The plate of a name and its explanation texts.
#include <cstdio>

#include "core/nameapi/NameChecks.h"
#include "core/nameapi/NameFunsHelper.h"
#include "core/nameapi/NameTestRules.h"
#include "core/namerules/NameRules.h"
#include "platform/strings/StringHelpers.h"

using namespace nameapi;

namespace {

constexpr size_t kMaxStrokeLookups = 10;

// A verdict with its luck word, as the explanation pages show it; nothing when the row is missing.
std::string VerdictText(const std::string& verdict, const std::string& luck) {
  if (verdict.empty() && luck.empty()) return {};
  return verdict + "【" + luck + "】";
}

// The last digit 0..9 of a number, also for a negative one.
int LastDigit(int number) {
  return (number % 10 + 10) % 10;
}

}  // namespace

CNameFunsHelper::CNameFunsHelper(INameDbAccess* db, const PEP_NAME& name) : db_(db) {
  name_.sFamilyName = name.sFamilyName;
  name_.sSecondName = name.sSecondName;
}

CNameFunsHelper::CNameFunsHelper(INameDbAccess* db) : db_(db) {}

CNameFunsHelper::CNameFunsHelper(INameDbAccess* db, const PeopleInfo& person) : db_(db), person_(&person) {
  personNameOk_ = SplitPersonName(person.sPersonName, name_);
}

void CNameFunsHelper::GetKxName(PEP_KXNAME& out) const {
  const auto fill = [this](const std::string& text, CHARACTER* slots, size_t count) {
    const std::vector<std::string> chars = SplitCharacters(text);
    for (size_t i = 0; i < chars.size() && i < count; ++i) db_->GetDictInfo(chars[i], slots[i]);
  };
  fill(name_.sFamilyName, out.chrKxFamilyName.data(), out.chrKxFamilyName.size());
  fill(name_.sSecondName, out.chrKxSecondName.data(), out.chrKxSecondName.size());
  namerules::BannedWordLookup words;
  words.SetSource(db_);
  namerules::ReadSurnameAsSaid(words, out);
}

bool CNameFunsHelper::EveryCharacterKnown(const PEP_NAME& name, const PEP_KXNAME& kx) {
  const auto known = [](const std::string& text, const CHARACTER* slots, size_t count) {
    const std::vector<std::string> chars = SplitCharacters(text);
    for (size_t i = 0; i < chars.size() && i < count; ++i) {
      if (slots[i].sCharacter.empty()) return false;
    }
    return true;
  };
  return known(name.sFamilyName, kx.chrKxFamilyName.data(), kx.chrKxFamilyName.size()) &&
         known(name.sSecondName, kx.chrKxSecondName.data(), kx.chrKxSecondName.size());
}

bool CNameFunsHelper::FillPlate(NT_PLATE_INFO& out) const {
  GetKxName(out.pep_kxname);
  FillFivePatterns(out.pep_kxname, out.five_pattern_nums);
  return EveryCharacterKnown(name_, out.pep_kxname);
}

double CNameFunsHelper::GetFivePatternExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const {
  double deduction = 0;
  for (int index = 0; index < kPatternCount; ++index) {
    const int number = PatternNumber(nums, index);
    std::string luck, verdict;
    db_->GetResultNum(number, luck, verdict);
    out.emplace_back(std::to_string(number), VerdictText(verdict, luck));
    deduction += PatternLuckDeduction(luck, index);
  }
  return deduction;
}

double CNameFunsHelper::GetThreeTalentExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const {
  const auto digit = [&nums](int index) {
    return std::to_string(NumberElementCode(PatternNumber(nums, index)));
  };
  const struct {
    const char* title;
    std::string code;
  } items[] = {
      {"对三才数理的影响", digit(kHeaven) + digit(kPerson) + digit(kEarth)},
      {"对基础运的影响", digit(kPerson) + digit(kEarth)},
      {"对成功运的影响", digit(kPerson) + digit(kHeaven)},
      // Social relations are stored under the plain last digits of person and outer.
      {"对人际关系的影响",
       std::to_string(LastDigit(nums.iRenPatternNum)) + std::to_string(LastDigit(nums.iWaiPatternNum))},
  };
  double deduction = 0;
  int kind = 0;
  for (const auto& item : items) {
    std::string luck, verdict;
    db_->GetResultSanCai(kind++, item.code, luck, verdict);
    out.emplace_back(item.title, VerdictText(verdict, luck));
    deduction += TalentLuckDeduction(luck);
  }
  return deduction;
}

void CNameFunsHelper::GetMathHintExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const {
  const std::pair<const char*, int> items[] = {{"人格%d有以下数理暗示", nums.iRenPatternNum},
                                               {"地格%d有以下数理暗示", nums.iDiPatternNum},
                                               {"外格%d有以下数理暗示", nums.iWaiPatternNum},
                                               {"总格%d有以下数理暗示", nums.iZongPatternNum}};
  for (const auto& [format, number] : items) {
    std::string hint;
    db_->GetResultAnShi(number, hint);
    out.emplace_back(FormatStr(format, number), hint);
  }
}

void CNameFunsHelper::GetFiveElementsExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const {
  // Patterns numbered 1 heaven, 2 person, 3 earth, 4 outer, 5 total.
  const std::string* elements[] = {nullptr,
                                   &nums.sTianPatternFiveE,
                                   &nums.sRenPatternFiveE,
                                   &nums.sDiPatternFiveE,
                                   &nums.sWaiPatternFiveE,
                                   &nums.sZongPatternFiveE};
  const std::pair<int, int> pairs[] = {{2, 1}, {2, 3}, {2, 4}, {2, 5}, {3, 5}};
  for (const auto& [a, b] : pairs) {
    TITLE_EXP item;
    db_->GetResultJgWuXing(ElementRelationCode(a, *elements[a], b, *elements[b]), item);
    out.push_back(std::move(item));
  }
}

std::optional<namerules::Refusal> CNameFunsHelper::RefusedReading(const PEP_KXNAME& name) const {
  namerules::BannedWordLookup words;
  words.SetSource(db_);
  auto refusal = namerules::FindTelling(words, name);
  if (refusal && (refusal->word.empty() || refusal->kind == HeardKind::kNone || refusal->unanswered))
    return std::nullopt;
  return refusal;
}

bool CNameFunsHelper::FillExplain(const NT_PLATE_INFO& plate, NT_EXPLAIN_INFO& out, int bonus) const {
  const PEP_KXNAME& name = plate.pep_kxname;
  const FIVE_PATTERN_NUMS& nums = plate.five_pattern_nums;
  out.iZyAddOrMinus = namerules::WordKindPenalty(name);
  out.iSymAddOrMinus = namerules::ToneBonus(namerules::ToneValue(name));
  const double base =
      100 + GetFivePatternExp(nums, out.vecFivePatternExp) + GetThreeTalentExp(nums, out.vecThreeTalentExp);
  const double score = LimitScore(base + out.iZyAddOrMinus + out.iSymAddOrMinus + bonus);
  GetMathHintExp(nums, out.vecMathHintExp);
  GetFiveElementsExp(nums, out.vecFiveElementsExp);
  out.dNameScore = score;
  out.dGejuScore = base;
  out.iThScore = CountSpecialNumbers(nums);
  // A name heard as a refused word is told so: as no name to give when it invites teasing or is an
  // ill omen, firmly when it comes within a tone of an ill word or says one a family minds however many
  // real names share it, mildly when it only calls up an everyday word, a well-known person or an ill
  // word told mildly (many real names share it, or it is heard a tone off).
  const auto refusal = RefusedReading(name);
  if (!refusal) return db_->GetResultTotal(score, out.strNameComments);
  if (!db_->GetResultTotalHeard(score, refusal->kind, out.strNameComments)) return false;
  ReplaceAll(out.strNameComments, kRefusedWordMarker, refusal->word);
  return true;
}

bool CNameFunsHelper::FillCharacterStrokes(const SP_CHARACTER_PARAM& in, SP_CHARACTER_LIST& out) const {
  if (in.vecCharacter.size() > kMaxStrokeLookups) return false;
  out.vecSimpleCharacter.clear();
  for (const std::string& text : in.vecCharacter) {
    SIMPLE_CHARACTER entry;
    db_->GetDictStrokes(text, entry);
    out.vecSimpleCharacter.push_back(std::move(entry));
  }
  return true;
}
