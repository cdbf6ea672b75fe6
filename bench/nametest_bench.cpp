// The name test on the shipped name database (build/bin/data/NameResult.db): the plate (2001) and
// then the explanation (2002) of one name, as the name-test page asks for them.
#include <benchmark/benchmark.h>

#include <string>

#include "core/db/DbAccessMgr.h"
#include "core/nameapi/AstroApiMgr.h"
#include "interfaces/shell/IAstroApiFacader.h"

namespace {

const char* const kNames[][2] = {{"张", "明轩"}, {"欧阳", "子涵"}, {"李", "伟"}, {"诸葛", "嘉懿"}};

void NameTest(benchmark::State& state) {
  CDbAccessMgr databases;
  CAstroApiMgr api(&databases);
  api.Init();
  PEP_NAME name;
  name.sFamilyName = kNames[state.range(0)][0];
  name.sSecondName = kNames[state.range(0)][1];
  NT_PLATE_INFO warm;
  if (!api.Call(kApiNamePlate, &name, &warm))
    return state.SkipWithError("the shipped name database cannot be opened");
  for (auto _ : state) {
    NT_PLATE_INFO plate;
    NT_EXPLAIN_INFO explain;
    benchmark::DoNotOptimize(api.Call(kApiNamePlate, &name, &plate));
    benchmark::DoNotOptimize(api.Call(kApiNameExplain, &name, &explain));
  }
  state.SetLabel(std::string(kNames[state.range(0)][0]) + kNames[state.range(0)][1]);
  api.UnInit();
}
BENCHMARK(NameTest)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
