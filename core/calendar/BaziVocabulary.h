#pragma once
// The words of the Chinese calendar and of the eight-characters chart. Positions are the index
// conventions of the whole calendar library: stem 0 = 甲, branch 0 = 子, cycle 0 = 甲子,
// element 0-4 = 金 木 水 火 土, sign 0 = 白羊. Tables never change after start-up.
// They are data for the windows that show a chart, an almanac day or a reading: most have no caller
// in the core libraries yet, only the tests that pin their entries. Keep them when they look unused.
#include <array>
#include <string_view>

namespace calendar {

extern const std::array<std::string_view, 10> StemNames;
extern const std::array<std::string_view, 12> BranchNames;
extern const std::array<std::string_view, 60> GanZhiNames;
extern const std::array<std::string_view, 30> NaYinNames;
extern const std::array<std::string_view, 6> XunVoidNames;
extern const std::array<std::string_view, 2> YinYangNames;
extern const std::array<std::string_view, 5> FiveElementNames;
extern const std::array<std::string_view, 5> FiveElementsByGeneration;
extern const std::array<std::string_view, 12> LunarMonthNames;
extern const std::array<std::string_view, 6> LunarDayTens;
extern const std::array<std::string_view, 11> LunarDayUnits;
extern const std::array<std::string_view, 7> WeekdayNames;
extern const std::array<std::string_view, 24> SolarTermNames;
extern const std::array<std::string_view, 12> DayOfficerNames;
extern const std::array<std::string_view, 12> ZodiacAnimalNames;
extern const std::array<std::string_view, 12> SignNames;
extern const std::array<std::string_view, 28> MansionNames;
extern const std::array<std::string_view, 28> MansionFullNames;
extern const std::array<std::string_view, 7> PillarNames;
extern const std::array<std::string_view, 14> PillarPositionNames;
extern const std::array<std::string_view, 14> PillarPositionNamesByKind;
extern const std::array<std::string_view, 2> ChartSexLabels;
extern const std::array<std::string_view, 12> GrowthStageNames;
extern const std::array<std::string_view, 7> StrengthGradeNames;
extern const std::array<std::string_view, 49> CompareSignTable;
extern const std::array<std::string_view, 10> TenGodNames;
extern const std::array<std::string_view, 15> TenGodAndGroupNames;
extern const std::array<std::string_view, 25> TenGodGroupTable;
extern const std::array<std::string_view, 50> TenGodTable;
extern const std::array<std::string_view, 38> ShenShaNames;
extern const std::array<std::string_view, 38> ShenShaRules;
extern const std::array<std::string_view, 38> ShenShaPositionCodes;
extern const std::array<std::string_view, 32> ShenShaDisplayNames;
extern const std::array<std::string_view, 12> LifePassNames12;
extern const std::array<std::string_view, 10> LifePassNames10;
extern const std::array<std::string_view, 9> LifePassNames9;
extern const std::array<std::string_view, 144> LifePassTable12;
extern const std::array<std::string_view, 120> LifePassTable10;
extern const std::array<std::string_view, 90> LifePassTable9;
extern const std::array<std::string_view, 21> MarriageMatchTexts;
extern const std::array<std::string_view, 18> LoveVerses;

}  // namespace calendar
