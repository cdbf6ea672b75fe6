// The naming engine on the shipped name database (build/bin/data/NameResult.db): a whole Chinese
// naming run (the process's first on its own, since what it pays once would vanish in the average of
// the others), one name's analysis, a filter change and the company search.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "interfaces/engine/TovinFuns.h"
#include "interfaces/engine/testing/PushOnlyQueue.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "platform/core/AppPaths.h"

namespace {

class BenchContext : public shell::testing::StubAstroContext {
public:
  BenchContext() : manager_(platform::ProgramDir(), platform::UserDataDir(), ResultDbKey()) {}
  bool GetDbAccessMgr(IDbAccessMgr** out) override {
    *out = &manager_;
    return true;
  }

private:
  CDbAccessMgr manager_;
};

bool Bound() {
  static BenchContext context;
  static const bool bound = TqModule_SetAstroContext(&context);
  return bound;
}

const char* const kSurnames[] = {"王", "李", "张", "刘", "陈", "欧阳", "司马"};

// The fixed first character makes names with every surname asked (a fixed 文 clashes with 王 and 李,
// whose runs then find no names).
TOVIN_USER_INFO Request(int surname, bool boy, bool fixed) {
  TOVIN_USER_INFO r;
  r.sFamilyName = kSurnames[surname];
  r.sSecondName = fixed ? "嘉？" : "？？";
  r.iNameNum = 2;
  r.bSex = boy;
  r.bUseNameLevel = true;
  r.bUseBhNum = true;
  return r;
}

// The first page the naming module shows: the first groups and the group of the other names.
std::vector<TOVIN_GROUP> FirstPage(const std::vector<TOVIN_GROUP>& groups) {
  std::vector<TOVIN_GROUP> page(groups.begin(), groups.begin() + std::min<size_t>(groups.size(), 8));
  if (!groups.empty() && groups.back().sFamilyName == "depart" && page.back().sFamilyName != "depart") {
    page.push_back(groups.back());
  }
  return page;
}

// Runs the request and asks for its first page; returns the number of names shown.
size_t ShowFirstPage(const TOVIN_USER_INFO& request) {
  std::vector<TOVIN_GROUP> page = FirstPage(TqModule_SetUserTQInfo(request));
  TqModule_GetShowNameByPage(page);
  size_t names = 0;
  for (const TOVIN_GROUP& g : page) names += g.fit_name_vcr.size();
  benchmark::DoNotOptimize(page);
  return names;
}

// The process's first run, the same request as ChineseRun/0/1/0: compare the two for what a first
// search costs on top of a later one. It runs first and once, so run the program anew for each
// repetition (--benchmark_filter=FirstChineseRun).
bool g_firstRunDone = false;
void FirstChineseRun(benchmark::State& state) {
  if (!Bound()) return state.SkipWithError("the shipped name database cannot be opened");
  for (auto _ : state) {
    if (g_firstRunDone) return state.SkipWithError("measured in a fresh process only");
    g_firstRunDone = true;
    state.counters["names"] = static_cast<double>(ShowFirstPage(Request(0, true, false)));
  }
}
BENCHMARK(FirstChineseRun)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void ChineseRun(benchmark::State& state) {
  if (!Bound()) return state.SkipWithError("the shipped name database cannot be opened");
  const TOVIN_USER_INFO request =
      Request(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
  size_t names = 0;
  for (auto _ : state) names = ShowFirstPage(request);
  state.counters["names"] = static_cast<double>(names);
}
// surname (index), boy, fixed first character
BENCHMARK(ChineseRun)->ArgsProduct({{0, 1, 5}, {1, 0}, {0, 1}})->Unit(benchmark::kMillisecond);

void NameDetail(benchmark::State& state) {
  if (!Bound()) return state.SkipWithError("the shipped name database cannot be opened");
  PEP_NAME name;
  name.sFamilyName = "王";
  name.sSecondName = "文杰";
  TOVIN_USER_DETAIL child;
  child.sBaZiAdvice = "命主日干五行为戊土,八字偏弱,宜补充火土,忌木水金";
  for (auto _ : state) benchmark::DoNotOptimize(TqModule_GetNameInfoDetail(name, "龙", child, false));
}
BENCHMARK(NameDetail)->Unit(benchmark::kMicrosecond);

void FilterChange(benchmark::State& state) {
  if (!Bound()) return state.SkipWithError("the shipped name database cannot be opened");
  TOVIN_USER_INFO request = Request(0, true, false);
  request.bUseNameLevel = state.range(0) != 0;
  TqModule_SetUserTQInfo(request);
  TOVIN_FILTER_INFO filter;
  filter.iGjScore = 80;
  filter.iFirstNameWx = 13;
  for (auto _ : state) {
    std::vector<TOVIN_GROUP> groups;
    TqModule_SetUserFilterInfo(groups, filter);
    std::vector<TOVIN_GROUP> page = FirstPage(groups);
    TqModule_GetShowNameByPage(page);
    benchmark::DoNotOptimize(page);
  }
}
// curated road, stroke road
BENCHMARK(FilterChange)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

class CountingQueue : public engine::testing::PushOnlyQueue {
public:
  bool Push(const std::string&, std::uint32_t) override {
    ++count;
    return true;
  }
  size_t count = 0;
};

void CompanySearch(benchmark::State& state) {
  if (!Bound()) return state.SkipWithError("the shipped name database cannot be opened");
  TqModule_GetAllCharacterData();
  COMPANY_PEOPLE_INFO person;
  person.sName = "王-文";
  person.sSex = "男";
  COMPANY_TOVIN_PARAM param;
  param.sPlaceName = "北京";
  param.sTradeName = "科技";
  param.iNameLength = static_cast<int>(state.range(0));
  param.iMinScore = 60;
  TqModule_SetIniData(person, param);
  size_t candidates = 0;
  for (auto _ : state) {
    CountingQueue queue;
    TqModule_BestGroup(3, &queue);
    candidates = queue.count;
  }
  state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(CompanySearch)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
