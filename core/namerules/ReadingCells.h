#pragma once
// The dictionary's cells of readings with their tone digits (DICTINFO.sHeardReadings,
// sSurnameReadings): the database builder writes them and the name checks read them, by these alone.
#include <string>
#include <vector>

#include "interfaces/db/IRefusedWords.h"

namespace namerules {

// "yuan4|yuan2" as {yuan, 4}, {yuan, 2}; an entry without a syllable before its digit is passed over.
std::vector<CharReading> ParseTonedReadings(const std::string& cell);

// A surname's readings: those its families say, its own first ("yue4|le4"), and after a ";" those
// few of them say ("ji4;ji3").
struct SurnameReadingsCell {
  std::vector<CharReading> said;
  std::vector<CharReading> rarely;
};
SurnameReadingsCell ParseSurnameReadings(const std::string& cell);
std::string FormatSurnameReadings(const SurnameReadingsCell& readings);

}  // namespace namerules
