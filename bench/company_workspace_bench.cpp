// The company workspace on the shipped databases and the real web view, offscreen, as a small
// business owner uses it: a search from the input's request to its list of stroke combinations
// shown, measured from the moment the engine finished (the wait box closes at its next one-second
// tick, so this stays under a second), and a click on a combination to the centre panel's six
// character lists filled and the plate of the picked name painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <atomic>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/NamingBenchHost.h"
#include "bench/WindowBench.h"
#include "modules/naming/company/gui/CompanyNameDlg.h"
#include "modules/naming/company/gui/TovinCompanyEngine.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/ExMessageBox.h"

namespace {

using platform::html::WebHtmlView;
namespace webtest = platform::html::webtest;
using Clock = std::chrono::steady_clock;

// The library's engine, noting when each search ended.
class TimedEngine : public naming::TovinCompanyEngine {
public:
  void Search(int step, ISynchQuery& queue) override {
    naming::TovinCompanyEngine::Search(step, queue);
    searchEnded = Clock::now().time_since_epoch().count();
  }
  std::atomic<Clock::rep> searchEnded{0};
};

TimedEngine* g_engine = nullptr;
CCompanyNameDlg* g_workspace = nullptr;

// 王建国's company, two to six characters of its own, a place and a trade name.
void SetRequest(int length) {
  COMPANY_PEOPLE_INFO owner;
  owner.sName = "王-建国";
  owner.sSex = "男";
  owner.iYear = 1978, owner.iMonth = 3, owner.iDay = 9, owner.iHour = 14, owner.iMinute = 35;
  COMPANY_TOVIN_PARAM param;
  param.sPlaceName = "深圳";
  param.sTradeName = "科技";
  param.iNameLength = length;
  param.bUseBossBaZi = true;
  g_workspace->SetRequest(owner, param, naming::CompanySearchStep(length, 1));
  g_workspace->CentrePanel().ShowPositions(length);
}

WebHtmlView& ListView() {
  return *dynamic_cast<WebHtmlView*>(g_workspace->LeftOptions().List().View());
}

void BM_SearchEndToListPainted(benchmark::State& state) {
  SetRequest(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!g_workspace->RunAndShowList()) return state.SkipWithError("no combination found");
    const Clock::time_point ended{Clock::duration(g_engine->searchEnded.load())};
    state.counters["closed_ms"] = std::chrono::duration<double>(Clock::now() - ended).count() * 1000;
    if (!webtest::WaitForPaint(ListView())) return state.SkipWithError("no frame painted");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - ended).count());
  }
  // Each list item is about 40 bytes of markup.
  state.counters["list_kb"] = static_cast<double>(g_workspace->NameListHtml().size()) / 1024;
}
BENCHMARK(BM_SearchEndToListPainted)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A click on a combination: six lists refilled, the first character of each picked, the plate of
// that name analysed and painted.
void BM_CombinationToPlatePainted(benchmark::State& state) {
  SetRequest(6);
  CCompanyNameCenter& centre = g_workspace->CentrePanel();
  const char* const combinations[] = {"05-06-07-08-09-10", "11-12-13-14-15-16"};
  int round = 0;
  for (auto _ : state) {
    g_workspace->TakeCombination(combinations[round++ % 2]);
    for (int i = 0; i < 6; ++i) centre.List(i)->setCurrentRow(0);
    centre.repaint();
    if (!g_workspace->Centre().HasAnalysis()) return state.SkipWithError("no analysis");
  }
}
BENCHMARK(BM_CombinationToPlatePainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmarks(
      argc, argv,
      [](bench::ShippedHost& host) {
        bench::NamingBenchHost naming(host, "company_workspace_bench");
        if (!naming.Ready()) return 1;
        skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
        TimedEngine engine;
        CCompanyNameDlg workspace(&engine);
        workspace.Create(nullptr, false);
        workspace.resize(1200, 720);
        workspace.show();
        g_engine = &engine;
        g_workspace = &workspace;
        if (!webtest::WaitForLoaded(ListView())) return 1;
        benchmark::RunSpecifiedBenchmarks();
        g_workspace = nullptr;
        g_engine = nullptr;
        return 0;
      },
      false);
}
