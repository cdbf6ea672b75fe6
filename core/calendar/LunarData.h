#pragma once
// Constant data of the lunar calendar (see LunarData.cpp for layout and sources).
#include <array>
#include <string_view>

namespace calendar {

constexpr int kLunarTableFirstYear = 1900;
constexpr int kLunarTableLastYear = 2199;
extern const std::array<unsigned int, 300> kLunarYearWords;

constexpr int kLeapDigitsFirstYear = -849;
constexpr int kLeapDigitsLastYear = 2199;
extern const std::string_view kLeapMonthDigits;

}  // namespace calendar
