// Conversions, pillars and the full chart of one birth. Target: the chart under 2 us on one core.
#include <benchmark/benchmark.h>

#include "core/calendar/BaziChart.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/Pillars.h"
#include "core/calendar/SolarTerms.h"

namespace {

// A spread of dates across the table's range, so no single year stays hot in the caches.
DateInfo DateAt(int i) {
  return calendar::DateFromDayNumberSince1900(400 + (i * 7919) % 72000);
}

void WarmUp() {
  benchmark::DoNotOptimize(calendar::SolarTermMoment(2000, 0));
}

void BM_SolarToLunar(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(calendar::SolarToLunar(DateAt(i++)));
}
BENCHMARK(BM_SolarToLunar);

void BM_LunarToSolar(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    const DateInfo lunar(1901 + (i % 199), 1 + (i % 12), 1 + (i % 29));
    ++i;
    benchmark::DoNotOptimize(calendar::LunarToSolar(lunar));
  }
}
BENCHMARK(BM_LunarToSolar);

void BM_FourPillars(benchmark::State& state) {
  WarmUp();
  int i = 0;
  for (auto _ : state) {
    const DateInfo d = DateAt(i);
    const int hour = i++ % 24;
    benchmark::DoNotOptimize(calendar::YearPillarIndex(d.year, d.month, d.day, hour, 30));
    benchmark::DoNotOptimize(calendar::GetMonthGanZhiIndex(d.year, d.month, d.day, hour, 30));
    benchmark::DoNotOptimize(calendar::DayGanZhiIndex(d.year, d.month, d.day, hour));
    benchmark::DoNotOptimize(calendar::HourGanZhiIndex(d.year, d.month, d.day, hour));
  }
}
BENCHMARK(BM_FourPillars);

void BM_FullChart(benchmark::State& state) {
  WarmUp();
  int i = 0;
  for (auto _ : state) {
    const DateInfo d = DateAt(i);
    calendar::BaziChartText chart;
    calendar::GetBaZiChart(d.year, d.month, d.day, i % 24, (i & 1) != 0, chart);
    ++i;
    benchmark::DoNotOptimize(chart);
  }
}
BENCHMARK(BM_FullChart);

}  // namespace
