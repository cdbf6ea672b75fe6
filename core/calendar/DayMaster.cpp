#include "core/calendar/DayMaster.h"

#include <array>
#include <string_view>

#include "core/calendar/BaziVocabulary.h"

namespace calendar {
namespace {

// Membership rows as bit sets over branch (bit b = branch index b) or stem indices.
// Branch indices: 子0 丑1 寅2 卯3 辰4 巳5 午6 未7 申8 酉9 戌10 亥11.
constexpr unsigned Bits(std::initializer_list<int> items) {
  unsigned v = 0;
  for (int i : items) v |= 1u << i;
  return v;
}

// Stems helping a stem: same element and the element producing it (by element pair).
constexpr std::array<unsigned, 10> kStemSupportStems = {
    Bits({0, 1, 8, 9}), Bits({0, 1, 8, 9}), Bits({0, 1, 2, 3}), Bits({0, 1, 2, 3}), Bits({2, 3, 4, 5}),
    Bits({2, 3, 4, 5}), Bits({4, 5, 6, 7}), Bits({4, 5, 6, 7}), Bits({6, 7, 8, 9}), Bits({6, 7, 8, 9}),
};
constexpr std::array<unsigned, 10> kStemSupportBranches = {
    Bits({0, 2, 3, 11}),    // 甲 子寅卯亥
    Bits({0, 2, 3, 11}),    // 乙
    Bits({2, 3, 5, 6}),     // 丙 寅卯巳午
    Bits({2, 3, 5, 6, 7}),  // 丁 寅卯巳午未
    Bits({5, 6, 10}),       // 戊 巳午戌
    Bits({5, 6, 7, 10}),    // 己 巳午未戌
    Bits({4, 8, 9}),        // 庚 辰申酉
    Bits({1, 4, 8, 9}),     // 辛 丑辰申酉
    Bits({0, 8, 9, 11}),    // 壬 子申酉亥
    Bits({0, 8, 9, 11}),    // 癸
};
constexpr std::array<unsigned, 10> kStemRootBranches = {
    Bits({0, 2}),      // 甲 子寅
    Bits({3, 11}),     // 乙 卯亥
    Bits({2, 6, 10}),  // 丙 寅午戌
    Bits({3, 5, 7}),   // 丁 卯巳未
    Bits({4, 6, 10}),  // 戊 辰午戌
    Bits({1, 5, 7}),   // 己 丑巳未
    Bits({4, 8}),      // 庚 辰申
    Bits({1, 9}),      // 辛 丑酉
    Bits({0, 4, 8}),   // 壬 子辰申
    Bits({1, 9, 11}),  // 癸 丑酉亥
};
constexpr std::array<unsigned, 12> kBranchSupportBranches = {
    Bits({0, 8, 9, 11}),     // 子 子申酉亥
    Bits({1, 4, 5, 6, 10}),  // 丑 丑辰巳午戌
    Bits({0, 2, 3}),         // 寅 子寅卯
    Bits({0, 2, 3, 11}),     // 卯 子寅卯亥
    Bits({1, 4, 5, 6, 7}),   // 辰 丑辰巳午未
    Bits({2, 3, 5, 6}),      // 巳 寅卯巳午
    Bits({2, 3, 5, 6}),      // 午 寅卯巳午
    Bits({4, 5, 7, 10}),     // 未 辰巳未戌
    Bits({1, 4, 8, 9}),      // 申 丑辰申酉
    Bits({1, 8, 9}),         // 酉 丑申酉
    Bits({1, 5, 6, 7, 10}),  // 戌 丑巳午未戌
    Bits({0, 8, 9, 11}),     // 亥 子申酉亥
};

template <size_t N>
int Member(const std::array<unsigned, N>& table, int row, int candidate, int candidateCount) {
  if (row < 1 || row > static_cast<int>(N) || candidate < 1 || candidate > candidateCount) return 0;
  return (table[static_cast<size_t>(row - 1)] >> (candidate - 1)) & 1u ? 1 : 0;
}

struct ElementTexts {
  std::string_view helping, restraining;  // favourable at grades 3 and 1
};
constexpr std::array<ElementTexts, 5> kElementTexts = {{
    {"水木", "金土火"},
    {"木火", "水金土"},
    {"火土", "木水金"},
    {"土金", "火木水"},
    {"金水", "土火木"},
}};
constexpr std::array<std::string_view, 5> kElementNames = {"木", "火", "土", "金", "水"};

constexpr std::array<std::string_view, 4> kVerdictWords = {"从弱", "身弱", "身旺", "从强"};
constexpr std::array<std::string_view, 4> kSentenceMiddles = {
    ",八字很弱,属于从弱格局,越弱越好,宜补充",
    ",八字偏弱,属于身弱格局,顺扶助,宜补充",
    ",八字偏旺,属于身旺格局,须抑制耗泄,宜补充",
    ",八字很旺,属于从旺格局,越旺越好,宜补充",
};

bool InRange(const FourPillars& p) {
  for (const StemBranch& sb : p)
    if (sb.stem < 0 || sb.stem > 9 || sb.branch < 0 || sb.branch > 11) return false;
  return true;
}

int Grade(const FourPillars& p) {
  // Stems 1-10 and branches 1-12 inside the cascade.
  const int S0 = p[0].stem + 1, S1 = p[1].stem + 1, S2 = p[2].stem + 1, S3 = p[3].stem + 1;
  const int B0 = p[0].branch + 1, B1 = p[1].branch + 1, B2 = p[2].branch + 1, B3 = p[3].branch + 1;

  // The two void branches of the day pillar's decade.
  const int z = ((p[2].branch - p[2].stem) % 12 + 12) % 12;
  const int void1 = (z + 10) % 12, void2 = (z + 11) % 12;
  auto isVoid = [&](int branchIndex) { return branchIndex == void1 || branchIndex == void2; };
  const bool V1 = isVoid(p[1].branch);
  const bool V3 = isVoid(p[3].branch);

  const bool R0 = IsStemRootedInBranch(S0, B0), R1 = IsStemRootedInBranch(S1, B1);
  const bool R2 = IsStemRootedInBranch(S2, B2), R3 = IsStemRootedInBranch(S3, B3);
  const bool A = R1 || IsStemHelpedByStem(S1, S0) || IsStemHelpedByBranch(S1, B0);
  const bool H = R3 && !V3;
  const bool P1 = IsStemHelpedByStem(S2, S1), P2 = R2, P3 = IsStemHelpedByStem(S2, S3);
  const bool X = IsStemHelpedByStem(S2, S0) && R0;
  const bool rescue = X || (P3 && H);
  const bool monthHelpsDayMaster = IsStemHelpedByBranch(S2, B1);

  const bool isolated = !V1 && !IsBranchHelpedByBranch(B1, B0) && !IsBranchHelpedByBranch(B1, B2);
  if (!V1 && !isolated) {
    const bool C = IsBranchHelpedByBranch(B2, B1) || V3 || IsBranchHelpedByBranch(B2, B3);
    int good = 0, bad = 0;
    for (auto [counted, helping] : {std::pair{A, P1}, std::pair{C, P2}, std::pair{H, P3}})
      if (counted) (helping ? good : bad)++;
    if (monthHelpsDayMaster) {
      if (good > 0 && bad == 0) return 3;
      if (good > 0 && bad > 0) return 2;
      if (good == 0 && bad > 0) return (P2 || bad < 2) ? 2 : 1;
      return (P1 && P2 && P3) ? 3 : 2;
    }
    if (good == 0 && bad > 0) return rescue ? 1 : 0;
    if (good > 0 && bad > 0) return 1;
    if (good > 0 && bad == 0) return good >= 2 ? 2 : 1;
    if (!P1 && !P2 && !P3) return rescue ? 1 : 0;
    return 1;
  }

  // Void or isolated month branch.
  const bool C = R2;
  int good = 0, bad = 0;
  for (auto [counted, helping] : {std::pair{A, P1}, std::pair{C, P2}, std::pair{H, P3}})
    if (counted) (helping ? good : bad)++;
  (monthHelpsDayMaster ? good : bad)++;
  const bool yearBranchHelps = IsStemHelpedByBranch(S2, B0);
  if (yearBranchHelps && P2) ++good;
  if (!yearBranchHelps && !P2) ++bad;

  if (good > 0 && bad == 0) return 3;
  if (good > bad && bad > 0) return 2;
  if (good > 0 && good < bad) return 1;
  if (good == 0) {
    if (!P1 && !P2 && !P3) return X ? 1 : 0;
    return (P2 || bad < 2) ? 1 : 0;
  }
  // good == bad, both above 0
  const int g = int(P1) + int(P2) + int(P3) + int(monthHelpsDayMaster);
  if (g == 4) return 3;
  if (g == 0) return X ? 1 : 0;
  return 2;
}

}  // namespace

int IsStemHelpedByStem(int stem, int candidate) {
  return Member(kStemSupportStems, stem, candidate, 10);
}
int IsStemHelpedByBranch(int stem, int branch) {
  return Member(kStemSupportBranches, stem, branch, 12);
}
int IsStemRootedInBranch(int stem, int branch) {
  return Member(kStemRootBranches, stem, branch, 12);
}
int IsBranchHelpedByBranch(int branch, int candidate) {
  return Member(kBranchSupportBranches, branch, candidate, 12);
}

bool GetUsefulElementTexts(int element, int grade, std::string& favourable, std::string& unfavourable) {
  if (element < 1 || element > 5) return false;
  const ElementTexts& t = kElementTexts[static_cast<size_t>(element - 1)];
  const bool helps = grade == 3 || grade == 1;
  favourable = helps ? t.helping : t.restraining;
  unfavourable = helps ? t.restraining : t.helping;
  return true;
}

bool GetDayMasterElementText(int element, std::string& text) {
  if (element < 1 || element > 5) return false;
  text = kElementNames[static_cast<size_t>(element - 1)];
  return true;
}

int DayMasterGradeOf(const FourPillars& pillars) {
  return InRange(pillars) ? Grade(pillars) : -1;
}

bool GetDayMasterStrength(const FourPillars& pillars, std::string& sentence, std::string& favourable,
                          std::string& unfavourable, std::string& verdictWord) {
  sentence.clear();
  favourable.clear();
  unfavourable.clear();
  verdictWord.clear();
  const int grade = DayMasterGradeOf(pillars);
  if (grade < 0) return true;
  const int dayStem = pillars[2].stem;
  const int element = (dayStem + 2) / 2;  // stem number halved, rounded up
  std::string elementName;
  GetDayMasterElementText(element, elementName);
  GetUsefulElementTexts(element, grade, favourable, unfavourable);
  verdictWord = kVerdictWords[static_cast<size_t>(grade)];
  sentence = "命主日干五行为" + std::string(StemNames[static_cast<size_t>(dayStem)]) + elementName +
             std::string(kSentenceMiddles[static_cast<size_t>(grade)]) + favourable + ",忌" + unfavourable;
  return true;
}

}  // namespace calendar
