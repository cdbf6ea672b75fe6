#include "core/namerules/ReadingCells.h"

#include "platform/strings/StringHelpers.h"

namespace namerules {
namespace {

constexpr char kRarelySaid = ';';

std::string Format(const std::vector<CharReading>& readings) {
  std::vector<std::string> toned;
  for (const CharReading& r : readings) toned.push_back(r.syllable + r.tone);
  return JoinStrings(toned, "|");
}

}  // namespace

std::vector<CharReading> ParseTonedReadings(const std::string& cell) {
  std::vector<std::string> toned;
  SplitString(toned, cell, "|");
  std::vector<CharReading> out;
  for (const std::string& reading : toned)
    if (reading.size() > 1)
      out.push_back({reading.substr(0, reading.size() - 1), reading.substr(reading.size() - 1)});
  return out;
}

SurnameReadingsCell ParseSurnameReadings(const std::string& cell) {
  const size_t rarely = cell.find(kRarelySaid);
  SurnameReadingsCell out;
  out.said = ParseTonedReadings(cell.substr(0, rarely));
  if (rarely != std::string::npos) out.rarely = ParseTonedReadings(cell.substr(rarely + 1));
  return out;
}

std::string FormatSurnameReadings(const SurnameReadingsCell& readings) {
  return Format(readings.said) + (readings.rarely.empty() ? "" : kRarelySaid + Format(readings.rarely));
}

}  // namespace namerules
