#include "core/nameapi/NameTestRules.h"

#include <algorithm>
#include <array>

#include "core/namerules/NameRules.h"

namespace nameapi {

namespace {

bool Present(const CHARACTER& c) {
  return !c.sCharacter.empty();
}

int Reduced(int number) {
  return number > 81 ? number - 80 : number;
}

// The five elements in generating order: each generates the next and controls the one after it.
constexpr std::array<const char*, 5> kElements = {"木", "火", "土", "金", "水"};

int ElementIndex(const std::string& element) {
  for (size_t i = 0; i < kElements.size(); ++i) {
    if (element == kElements[i]) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void FillFivePatterns(const PEP_KXNAME& name, FIVE_PATTERN_NUMS& out) {
  const CHARACTER& s1 = name.chrKxFamilyName[0];
  const CHARACTER& s2 = name.chrKxFamilyName[1];
  const CHARACTER& g1 = name.chrKxSecondName[0];
  const CHARACTER& g2 = name.chrKxSecondName[1];
  const CHARACTER& g3 = name.chrKxSecondName[2];
  int p[5];
  if (!Present(s2)) {
    p[0] = 1;
    p[1] = s1.iWordCount;
  } else {
    p[0] = s1.iWordCount;
    p[1] = s2.iWordCount;
  }
  p[2] = g1.iWordCount;
  if (!Present(g2)) {
    p[3] = 1;
    p[4] = 0;
  } else {
    p[3] = g2.iWordCount;
    p[4] = Present(g3) ? g3.iWordCount : 0;
  }
  // The total counts only the characters found, in the name's effective length.
  int total = 0;
  const auto add = [&total](const CHARACTER& c) {
    if (Present(c)) total += c.iWordCount;
  };
  add(s1);
  add(s2);
  add(g1);
  if (Present(g2)) {
    add(g2);
    add(g3);
  }
  out.iTianPatternNum = p[0] + p[1];
  out.iRenPatternNum = p[1] + p[2];
  out.iDiPatternNum = Reduced(p[2] + p[3] + p[4]);
  out.iWaiPatternNum = Reduced(p[0] + p[3] + p[4]);
  out.iZongPatternNum = Reduced(total);
  out.sTianPatternFiveE = namerules::NumberElementText(out.iTianPatternNum);
  out.sRenPatternFiveE = namerules::NumberElementText(out.iRenPatternNum);
  out.sDiPatternFiveE = namerules::NumberElementText(out.iDiPatternNum);
  out.sWaiPatternFiveE = namerules::NumberElementText(out.iWaiPatternNum);
  out.sZongPatternFiveE = namerules::NumberElementText(out.iZongPatternNum);
}

int NumberElementCode(int number) {
  const int digit = number % 10;
  if (digit <= 0) return 9;
  return digit % 2 == 0 ? digit - 1 : digit;
}

std::string ElementRelationCode(int a, const std::string& elementA, int b, const std::string& elementB) {
  const int x = ElementIndex(elementA);
  const int y = ElementIndex(elementB);
  if (x < 0 || y < 0) return {};
  const auto code = [](int first, int relation, int second) {
    return std::to_string(first) + std::to_string(relation) + std::to_string(second);
  };
  if (x == y) return code(a, 2, b);
  if ((x + 1) % 5 == y) return code(a, 0, b);
  if ((y + 1) % 5 == x) return code(b, 0, a);
  if ((x + 2) % 5 == y) return code(a, 1, b);
  return code(b, 1, a);  // (y + 2) % 5 == x: the remaining relation of two different elements
}

int PatternNumber(const FIVE_PATTERN_NUMS& nums, int index) {
  switch (index) {
    case kHeaven:
      return nums.iTianPatternNum;
    case kPerson:
      return nums.iRenPatternNum;
    case kEarth:
      return nums.iDiPatternNum;
    case kOuter:
      return nums.iWaiPatternNum;
    default:
      return nums.iZongPatternNum;
  }
}

double PatternLuckDeduction(const std::string& luck, int index) {
  // Unlucky cost per pattern; a half-unlucky number costs half of it.
  static constexpr double kUnlucky[kPatternCount] = {2, 8, 5, 2, 5};
  if (index < 0 || index >= kPatternCount) return 0;
  if (luck == "凶") return -kUnlucky[index];
  if (luck == "半凶半吉") return -kUnlucky[index] / 2;
  return 0;
}

double TalentLuckDeduction(const std::string& luck) {
  if (luck == "凶") return -1;
  if (luck == "半凶半吉") return -0.5;
  return 0;
}

int CountSpecialNumbers(const FIVE_PATTERN_NUMS& nums) {
  static constexpr std::array<int, 12> kSpecial = {7, 9, 10, 17, 19, 20, 22, 26, 27, 34, 36, 44};
  int count = 1;
  for (int index = 0; index < kPatternCount; ++index) {
    const int number = PatternNumber(nums, index);
    if (std::find(kSpecial.begin(), kSpecial.end(), number) == kSpecial.end()) continue;
    count += index == kEarth ? 2 : 1;
  }
  return count;
}

double LimitScore(double score) {
  return std::clamp(score, 0.0, 100.0);
}

}  // namespace nameapi
