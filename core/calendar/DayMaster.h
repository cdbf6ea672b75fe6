#pragma once
// Day-master strength: a fixed cascade of yes/no tests on four membership tables grades the day
// stem of a chart from follow-the-strong (3) to follow-the-weak (0) and names the elements the
// person should add and avoid.
#include <array>
#include <string>

namespace calendar {

struct StemBranch {
  int stem = 0;    // 0-9
  int branch = 0;  // 0-11
};
// Year, month, day and hour pillars in that order.
using FourPillars = std::array<StemBranch, 4>;

enum DayMasterGrade { kFollowWeak = 0, kWeak = 1, kStrong = 2, kFollowStrong = 3 };

// Fills the sentence, the favourable and unfavourable elements and the verdict word; always true.
// Pillars with an index outside its range give empty texts.
bool GetDayMasterStrength(const FourPillars& pillars, std::string& sentence, std::string& favourable,
                          std::string& unfavourable, std::string& verdictWord);
// The grade alone (-1 for pillars out of range).
int DayMasterGradeOf(const FourPillars& pillars);

// Membership tests; stems are numbered 1-10 and branches 1-12 here. 1 or 0.
int IsStemHelpedByStem(int stem, int candidate);
int IsStemHelpedByBranch(int stem, int branch);
int IsStemRootedInBranch(int stem, int branch);
int IsBranchHelpedByBranch(int branch, int candidate);

// Element numbers 1-5 in the order 木 火 土 金 水. False, outputs untouched, outside 1-5.
bool GetUsefulElementTexts(int element, int grade, std::string& favourable, std::string& unfavourable);
bool GetDayMasterElementText(int element, std::string& text);

}  // namespace calendar
