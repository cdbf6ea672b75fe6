/*
 * Builds the text chart of a birth. It formats the solar date strings, takes the lunar date from
 * ToLunarDate, and computes the four pillars as 60-cycle indices. Each index is computed once and
 * then fed to the stem, branch, element, na-yin and animal lookups. Eight luck pillars are stepped
 * from the month pillar, and GetDayMasterStrength fills the verdict fields. StepLuckPillar and
 * GetZodiacSignIndex also work on their own.
 */
#include "core/calendar/BaziChart.h"

#include <array>
#include <string>

#include "core/calendar/AstroLunar.h"
#include "core/calendar/BaziVocabulary.h"
#include "core/calendar/DayMaster.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/Pillars.h"

namespace calendar {
namespace {

// Returns empty when SplitGanZhiIndex fails, so a failed pillar has no element text.
std::string ElementPair(int cycleIndex) {
  int stem = 0;
  int branch = 0;
  if (!SplitGanZhiIndex(cycleIndex, stem, branch)) return {};
  return GetElementText(StemElement(stem)) + GetElementText(BranchElement(branch));
}

StemBranch Split(int cycleIndex) {
  StemBranch sb{-1, -1};
  SplitGanZhiIndex(cycleIndex, sb.stem, sb.branch);
  return sb;
}

}  // namespace

void StepLuckPillar(int yearStem, bool male, int& cycleIndex) {
  // forward is true for a yang stem with a man or a yin stem with a woman. Adding 59 mod 60 steps
  // back one without going negative: 0 becomes 59.
  const bool forward = (IsYangStem(yearStem) == 1) == male;
  cycleIndex = (cycleIndex + (forward ? 1 : 59)) % 60;
}

// Returns the first sign whose start month (from its start day on) or end month (up to its end
// day) contains the date. 20 April matches kEnds[0] and gives 0, and 21 April matches kStarts[1]
// and gives 1.
int GetZodiacSignIndex(int month, int day) {
  // (first month, first day) of each sign; a sign runs to the day before the next one starts.
  struct Start {
    int month, day;
  };
  static constexpr std::array<Start, 12> kStarts = {{
      {3, 21},
      {4, 21},
      {5, 21},
      {6, 22},
      {7, 23},
      {8, 23},
      {9, 23},
      {10, 23},
      {11, 22},
      {12, 22},
      {1, 20},
      {2, 19},
  }};
  static constexpr std::array<Start, 12> kEnds = {{
      {4, 20},
      {5, 20},
      {6, 21},
      {7, 22},
      {8, 22},
      {9, 22},
      {10, 22},
      {11, 21},
      {12, 21},
      {1, 19},
      {2, 18},
      {3, 20},
  }};
  for (size_t i = 0; i < kStarts.size(); ++i) {
    if ((month == kStarts[i].month && day >= kStarts[i].day) ||
        (month == kEnds[i].month && day <= kEnds[i].day))
      return static_cast<int>(i);
  }
  // Reached only for a month outside 1-12. Each month appears once as a start month and once as an
  // end month, with the end day one before the start day, so every day of it is covered.
  return -1;
}

void GetBaZiChart(int year, int month, int day, int hour, bool male, BaziChartText& chart) {
  // Passes minute 0.
  GetBaZiChart(year, month, day, hour, 0, male, chart);
}

void GetBaZiChart(int year, int month, int day, int hour, int minute, bool male, BaziChartText& chart) {
  chart.sGlDateYear = std::to_string(year) + "年";
  chart.sGlDateMonth = std::to_string(month) + "月";
  chart.sGlDateDay = std::to_string(day) + "日";
  chart.sGlDateHour = std::to_string(hour) + "点";

  int lunarYear = year, lunarMonth = month, lunarDay = day;
  bool leap = false;
  ToLunarDate(year, month, day, lunarYear, lunarMonth, lunarDay, leap);
  chart.sNlDateYear =
      GetStemText(YearStemIndex(lunarYear)) + GetBranchText(YearBranchIndex(lunarYear)) + "年";
  chart.sNlDateMonth = GetLunarMonthText(lunarMonth) + "月";
  chart.sNlDateDay = GetLunarDayText(lunarDay);
  chart.sNlDateHour = GetHourBranchText(hour) + "时";

  // The year and month pillars use the minute as well; the day and hour pillars use only the hour.
  const int Y = YearPillarIndex(year, month, day, hour, minute);
  const int M = GetMonthGanZhiIndex(year, month, day, hour, minute);
  const int D = DayGanZhiIndex(year, month, day, hour);
  const int H = HourGanZhiIndex(year, month, day, hour);
  chart.sBzYearInfo = GetGanZhiText(Y);
  chart.sBzMonInfo = GetGanZhiText(M);
  chart.sBzDayInfo = GetGanZhiText(D);
  chart.sBzHourInfo = GetGanZhiText(H);

  // A negative month index skips the luck pillars.
  if (M >= 0) {
    int luck = M;
    // The first luck pillar is already one step from M. Each text is followed by a space.
    for (int i = 0; i < 8; ++i) {
      // Y % 10 is the year stem, since stem 0 and cycle 0 both start at 甲.
      StepLuckPillar(Y % 10, male, luck);
      chart.sDyInfo += GetGanZhiText(luck) + " ";
    }
  }

  chart.sWxYearInfo = ElementPair(Y);
  chart.sWxMonInfo = ElementPair(M);
  chart.sWxDayInfo = ElementPair(D);
  chart.sWxHourInfo = ElementPair(H);
  chart.sNyYearInfo = GetNaYinText(Y);
  chart.sNyMonInfo = GetNaYinText(M);
  chart.sNyDayInfo = GetNaYinText(D);
  chart.sNyHourInfo = GetNaYinText(H);
  // Y % 12 is the branch of the cycle index; a negative Y leaves the animal empty.
  chart.sSxInfo = Y >= 0 ? std::string(ZodiacAnimalNames[static_cast<size_t>(Y % 12)]) : std::string();
  const int sign = GetZodiacSignIndex(month, day);
  // 座 is appended even when no sign is found.
  chart.sXzInfo = (sign >= 0 ? std::string(SignNames[static_cast<size_t>(sign)]) : std::string()) + "座";

  std::string verdictWord;
  // The pillars are passed in year, month, day, hour order.
  GetDayMasterStrength({Split(Y), Split(M), Split(D), Split(H)}, chart.sBaZiAdvice, chart.sXiXin,
                       chart.sJiXin, verdictWord);
}

}  // namespace calendar
