#pragma once
// The naming module's constant word tables, shared by its pages. The index of an element is its
// meaning: a page that lists a table adds the elements in index order, so a list position equals
// the table index. Built at load, never changed, read from any thread.
#include <array>
#include <string>
#include <string_view>

namespace NamingVocabulary {

extern const std::array<std::string_view, 3> SexChoices;       // 女性, 男性, 不限
extern const std::array<std::string_view, 6> EngSearchModes;   // English-name search categories
extern const std::array<std::string_view, 4> LetterPositions;  // where keyword letters stand
extern const std::array<std::string_view, 4> RankingSizes;     // top10 .. top500
extern const std::array<std::string_view, 12> StarSigns;       // 白羊座 .. 双鱼座
extern const std::array<std::string_view, 28> NameOrigins;     // origins of English names
// Radicals good for, and to avoid with, each zodiac animal (row = animal in branch order, 鼠 first),
// comma-separated.
extern const std::array<std::string_view, 12> LuckyRadicals;
extern const std::array<std::string_view, 12> UnluckyRadicals;
// Titles of the module's sections, by section number.
extern const std::array<std::string_view, 4> ModuleTitles;

// The radical-table row of a zodiac animal text; a text that names no animal takes row 0 (鼠).
size_t ZodiacRow(std::string_view animal);
// A comma-separated radical row as the filter's radical list: each radical followed by "|".
std::string ToFilterRadicals(std::string_view commaList);

}  // namespace NamingVocabulary
