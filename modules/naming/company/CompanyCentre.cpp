/*
 * Holds the company panel's state for each name position: the characters offered for its stroke
 * count, the pick and the count itself, plus the analysis of the picked name and the collection. A
 * combination string sets all the counts at once and SetPositionStrokes changes one; both refill
 * lists through Fill, which empties the pick. Analyse reads the picks, builds the full name from
 * place, picks and trade, and has the engine fill the record. Collect and the removal calls then
 * work on the analysed name, matching entries by name.
 */
#include "modules/naming/company/CompanyCentre.h"

#include <algorithm>
#include <cmath>

#include "platform/strings/StringHelpers.h"

namespace naming {

namespace {

std::string SecondCharacter(const std::string& text) {
  const auto chars = SplitCharacters(text);
  // Characters come whole from SplitCharacters, not as bytes; a text of fewer than two characters
  // gives "".
  return chars.size() >= 2 ? chars[1] : std::string();
}

std::vector<CHARACTER> CharactersOf(const std::string& text) {
  std::vector<CHARACTER> out;
  for (const std::string& ch : SplitCharacters(text)) {
    CHARACTER c;
    c.sCharacter = ch;
    out.push_back(c);
  }
  return out;
}

// A relation line ends in "吉利！" or "不吉利！": the second holds 吉 too, but reads 凶.
std::string LuckOfLine(const std::vector<std::string>& lines, size_t index) {
  // A missing line counts as 凶.
  if (index >= lines.size()) return "凶";
  const std::string& line = lines[index];
  return line.find("吉") != std::string::npos && line.find("不吉") == std::string::npos ? "吉" : "凶";
}

}  // namespace

void CompanyCentre::SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param) {
  owner_ = owner;
  param_ = param;
}

int CompanyCentre::NameLength() const {
  // Clamped to 0 to 6, so a length of 9 gives 6 and -1 gives 0.
  return std::clamp(param_.iNameLength, 0, kPositions);
}

bool CompanyCentre::IsFixed(int position) const {
  return param_.bFixedChars && position >= 0 && position < kPositions &&
         !param_.sFixedChars[position].empty();
}

void CompanyCentre::ClearLists() {
  for (int i = 0; i < kPositions; ++i) {
    lists_[i].clear();
    picks_[i].clear();
    strokes_[i] = 0;
  }
  analysis_ = COMPANY_TOVIN_INFO();
  relation_.clear();
}

std::array<int, CompanyCentre::kPositions> CompanyCentre::ParseCombination(const std::string& combination) {
  std::array<int, kPositions> numbers{};
  std::vector<std::string> pieces;
  SplitString(pieces, combination, "-");
  // "08-12" gives {8, 12, 0, 0, 0, 0}; pieces beyond the sixth are ignored and a non-numeric piece
  // reads as 0.
  for (size_t i = 0; i < pieces.size() && i < numbers.size(); ++i) numbers[i] = std::atoi(pieces[i].c_str());
  return numbers;
}

std::array<int, CompanyCentre::kPositions> CompanyCentre::SetStrokeCombination(
    const std::string& combination) {
  const auto numbers = ParseCombination(combination);
  for (int i = 0; i < kPositions; ++i) {
    // A fixed position offers only its fixed character, with no pick until Select sets one.
    if (IsFixed(i)) {
      lists_[i] = {param_.sFixedChars[i]};
      picks_[i].clear();
    } else if (strokes_[i] != numbers[i]) {
      Fill(i, numbers[i]);
    }
    strokes_[i] = numbers[i];
  }
  ready_ = true;
  return numbers;
}

void CompanyCentre::SetPositionStrokes(int position, int strokes) {
  if (!ready_ || position < 0 || position >= kPositions || IsFixed(position)) return;
  Fill(position, strokes);
  strokes_[position] = strokes;
}

void CompanyCentre::Fill(int position, int strokes) {
  std::vector<std::string>& list = lists_[position];
  // Counts outside 1 to 27 give an empty list without asking the engine; sorting and dropping
  // duplicates lets Select and the list show each character once.
  list = strokes >= 1 && strokes <= kMaxStrokes ? engine_.CharactersOfStrokes(strokes)
                                                : std::vector<std::string>();
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  picks_[position].clear();
}

void CompanyCentre::Select(int position, const std::string& character) {
  if (position < 0 || position >= kPositions) return;
  const auto& list = lists_[position];
  picks_[position] = std::find(list.begin(), list.end(), character) != list.end() ? character : std::string();
}

bool CompanyCentre::AllPositionsChosen() const {
  const int n = NameLength();
  // A length of 0 never counts as chosen, so Analyse refuses it.
  if (n == 0) return false;
  for (int i = 0; i < n; ++i)
    if (picks_[i].empty()) return false;
  return true;
}

bool CompanyCentre::Analyse() {
  // Cleared first, so a refused analysis leaves nothing shown.
  analysis_ = COMPANY_TOVIN_INFO();
  relation_.clear();
  if (!AllPositionsChosen()) return false;
  COMPANY_TOVIN_INFO work;
  std::string chosen;
  for (int i = 0; i < NameLength(); ++i) {
    CHARACTER c;
    c.sCharacter = picks_[i];
    work.vecBrandChars.push_back(c);
    chosen += picks_[i];
  }
  work.vecPlaceChars = CharactersOf(param_.sPlaceName);
  work.vecTradeChars = CharactersOf(param_.sTradeName);
  // Place 北京, picks 华 and 星 and trade 科技 give 北京华星科技.
  work.sCompanyName = param_.sPlaceName + chosen + param_.sTradeName;
  engine_.Analyse(work);  // a failed analysis shows what the record holds
  analysis_ = work;
  // The relation is worked out again with each analysis, from the engine's main and brand grid
  // texts.
  relation_ = GuestHostRelation(analysis_.sZhuYunText, analysis_.sXingYunText);
  return true;
}

bool CompanyCentre::IsCollected() const {
  if (analysis_.sCompanyName.empty()) return false;
  return std::any_of(collection_.begin(), collection_.end(),
                     [&](const CollectedCompanyName& c) { return c.sName == analysis_.sCompanyName; });
}

CompanyCentre::Collected CompanyCentre::Collect() {
  if (analysis_.sCompanyName.empty()) return Collected::NothingShown;
  if (analysis_.vecRelationTexts.size() != 4) return Collected::TooFewLines;
  collection_.push_back(CollectedFrom(analysis_, param_.bUseBossBaZi));
  return Collected::Added;
}

void CompanyCentre::Uncollect() {
  const auto it = std::find_if(collection_.begin(), collection_.end(), [&](const CollectedCompanyName& c) {
    return c.sName == analysis_.sCompanyName;
  });
  if (it != collection_.end()) collection_.erase(it);
}

bool CompanyCentre::RemoveCollected(int index, bool& wasShown) {
  wasShown = false;
  if (index < 0 || index >= static_cast<int>(collection_.size())) return false;
  // The entry is compared by name with the analysed name.
  wasShown = !analysis_.sCompanyName.empty() && collection_[index].sName == analysis_.sCompanyName;
  collection_.erase(collection_.begin() + index);
  return true;
}

CollectedCompanyName CompanyCentre::CollectedFrom(const COMPANY_TOVIN_INFO& info, bool useChart) {
  CollectedCompanyName c;
  c.sName = info.sCompanyName;
  // The score is cut toward zero, so 87.9 gives "87".
  c.sScore = std::to_string(static_cast<long long>(std::trunc(info.dScore)));
  c.sXingYunLuck = info.sXingYunLuck;
  c.sShiYunLuck = info.sShiYunLuck;
  c.sZhuYunLuck = info.sZhuYunLuck;
  if (useChart)
    c.sBaZiFit = FavourableVerdict(info.sXingYunText, info.bossBaZi.sFavourable) == "吉" ? "符合" : "不符合";
  else
    c.sBaZiFit = "不考虑";
  c.sRenXingYun = LuckOfLine(info.vecRelationTexts, 1);
  c.sRenShiYun = LuckOfLine(info.vecRelationTexts, 2);
  c.sRenZhuYun = LuckOfLine(info.vecRelationTexts, 3);
  return c;
}

std::string CompanyCentre::FavourableVerdict(const std::string& gridText, const std::string& favourable) {
  const std::string element = SecondCharacter(gridText);
  // A grid text whose second character is 火 gives 吉 when 火 appears in the favourable text; a text
  // shorter than two characters gives 凶.
  return !element.empty() && favourable.find(element) != std::string::npos ? "吉" : "凶";
}

std::string CompanyCentre::GuestHostRelation(const std::string& guest, const std::string& host) {
  static const char* const kCycle[5] = {"木", "火", "土", "金", "水"};
  const auto indexOf = [](const std::string& text) {
    const std::string element = SecondCharacter(text);
    for (int i = 0; i < 5; ++i)
      if (element == kCycle[i]) return i;
    // An element that is not in the cycle counts as 木.
    return 0;
  };
  const int g = indexOf(guest), h = indexOf(host);
  // The host follows the guest in the cycle: 火 then 土 gives 客生主-吉, and 水 then 木 wraps round to the
  // same result.
  if (h == (g + 1) % 5) return "客生主-吉";
  if (h == g) return "客主相和-平";
  return "客不生主-凶";
}

}  // namespace naming
