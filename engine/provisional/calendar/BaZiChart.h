#pragma once
// Stand-in for the chart services until the calendar library lands.
#include "engine/TovinUserDetail.h"

void GetBaZiChart(int year, int month, int day, int hour, bool male, TOVIN_USER_DETAIL& chart);
bool ToLunarDate(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay, bool& leap);
bool SolarToLunarAstro(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay,
                       bool& leap);
