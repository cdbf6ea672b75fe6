#pragma once
// Constant texts of Western astrology and of the fourteen main ziwei stars. Tables that run
// parallel share an index: entry k of the Sign* tables belongs to sign k of AstroSignNames, entry k
// of ZiweiStarPersonas to star k of ZiweiMainStarNames, entry k of BranchDirectionNames to branch k
// (0 = 子 .. 11 = 亥). They are data for the astrology and fortune windows: none has a caller in the
// core libraries yet, only the tests that pin their entries. Keep them when they look unused.
// Code: core/records/AstroVocabulary.cpp.
#include <array>
#include <string>

namespace astro_vocab {

extern const std::array<std::string, 4> FortuneSectionNames;
extern const std::array<std::string, 12> AstroSignNames;
extern const std::array<std::string, 12> SignElementNames;
extern const std::array<std::string, 12> SignRulerNames;
extern const std::array<std::string, 12> SignRulerNamesAlt;  // differs only in the last entry
extern const std::array<std::string, 12> SignNatureTexts;
extern const std::array<std::string, 12> PlanetNames;
extern const std::array<std::string, 14> ZiweiMainStarNames;
extern const std::array<std::string, 14> ZiweiStarPersonas;
extern const std::array<std::string, 28> ColourNames;
extern const std::array<std::string, 12> BranchDirectionNames;
// Entry 10 * t + s: the star taking transformation t (0 化禄, 1 化权, 2 化科, 3 化忌) in a year of
// stem s (0 甲 .. 9 癸).
extern const std::array<std::string, 40> FourTransformTable;
// The old program's debug log file; nothing here writes it (our logs go to the user's data folder).
extern const std::string DebugLogPath;

}  // namespace astro_vocab
