#pragma once
// The eight-characters (BaZi) chart of a birth: solar and lunar date, four pillars, eight luck
// pillars, elements and na-yin of the pillars, zodiac animal and sign, and the day-master verdict.
#include "interfaces/engine/TovinUserDetail.h"

namespace calendar {

// The chart record: 29 texts numbered 0-28 (see TOVIN_USER_DETAIL).
using BaziChartText = TOVIN_USER_DETAIL;

// Fills the chart of a solar birth date and hour (the minute, where known, decides births near a
// solar term). The caller passes a freshly constructed chart: the luck pillars are appended.
void GetBaZiChart(int year, int month, int day, int hour, bool male, BaziChartText& chart);
void GetBaZiChart(int year, int month, int day, int hour, int minute, bool male, BaziChartText& chart);
// The naming workspace's name for the same computation.
inline void MakeBaziTexts(int year, int month, int day, int hour, bool male, TOVIN_USER_DETAIL& detail) {
  GetBaZiChart(year, month, day, hour, male, detail);
}

// One step of the luck pillars: forward for a yang year stem and a man or a yin stem and a woman.
void StepLuckPillar(int yearStem, bool male, int& cycleIndex);
// Sign index 0-11 (0 = 白羊) of a solar month and day; -1 when no range fits.
int GetZodiacSignIndex(int month, int day);

}  // namespace calendar
