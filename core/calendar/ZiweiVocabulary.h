#pragma once
// The words of the purple-star (ziwei) chart. Three star lists end in "END", which is a marker,
// not a star. They are data for the ziwei chart window: most have no caller in the core libraries
// yet, only the tests that pin their entries. Keep them when they look unused.
#include <array>
#include <string_view>

namespace calendar {

extern const std::array<std::string_view, 14> ZwMainStarNames;
extern const std::array<std::string_view, 32> ZwStarNames;
extern const std::array<std::string_view, 7> ZwLuckyStarNames;
extern const std::array<std::string_view, 6> ZwMaleficStarNames;
extern const std::array<std::string_view, 10> ZwLuckyStarsWithTransforms;
extern const std::array<std::string_view, 7> ZwMaleficStarsWithJi;
extern const std::array<std::string_view, 10> ZwLuckyStarList;
extern const std::array<std::string_view, 8> ZwMaleficStarList;
extern const std::array<std::string_view, 12> ZwPeachStarList;
extern const std::array<std::string_view, 4> ZwTransformNames;
extern const std::array<std::string_view, 40> ZwFourTransformStars;
extern const std::array<std::string_view, 40> ZwFourTransformStars2;
extern const std::array<std::string_view, 12> ZwPalaceNames;
extern const std::array<std::string_view, 11> ZwOtherPalaceNames;
extern const std::array<std::string_view, 10> ZwStemNames;
extern const std::array<std::string_view, 12> ZwBranchNames;
extern const std::array<std::string_view, 12> ZwBranchesFromChou;
extern const std::array<std::string_view, 120> ZwPalaceStemTable;
extern const std::array<std::string_view, 12> ZwYearStarNames;
extern const std::array<std::string_view, 21> ZwYearGodNames;
extern const std::array<std::string_view, 13> ZwAffairNames;
extern const std::array<std::string_view, 13> ZwAffairGainTexts;
extern const std::array<std::string_view, 13> ZwAffairLossTexts;
extern const std::array<std::string_view, 12> ZwLunarMonthNames;
extern const std::array<std::string_view, 31> ZwLunarDayNames;
extern const std::array<std::string_view, 6> ZwTextPlaceholders;
// Thirty-four two-character star names run together without separators.
extern const std::string_view ZwStarNameText;

}  // namespace calendar
