// The Chinese naming workspace on the shipped databases and the real web view, offscreen, used as a
// family uses it once its window is open and its pages have loaded: from the start button to the
// first page of names painted, a page turn, and a click on a name to its explanation painted in the
// explanation window. The process's first start and first explanation are measured on their own
// (once each), since what they pay once would vanish in the averages of the others.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <vector>

#include "bench/NamingBenchHost.h"
#include "bench/WindowBench.h"
#include "modules/naming/chinese/NameKey.h"
#include "modules/naming/chinese/gui/TovChinaNameDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"

namespace {

using platform::html::WebHtmlView;
namespace webtest = platform::html::webtest;
using Clock = std::chrono::steady_clock;

CTovChinaNameDlg* g_workspace = nullptr;

WebHtmlView& View(CHtmlPageDlg& page) {
  return *dynamic_cast<WebHtmlView*>(page.View());
}

WebHtmlView& ResultView() {
  return View(g_workspace->ResultFrame().HtmlPage());
}

// Consecutive rounds differ, so each start is a new run.
TOVIN_USER_INFO Request(int round) {
  static const char* const kSurnames[] = {"王", "李", "张", "刘", "陈", "欧阳"};
  TOVIN_USER_INFO r;
  r.sFamilyName = kSurnames[round % 6];
  r.bSex = round % 2 == 0;
  r.iYear = 2024, r.iMonth = 3, r.iDay = 15, r.iHour = 10 + round % 3, r.iMinute = 30;
  r.iNameNum = 2;
  r.bTackCareNNc = true;
  return r;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The start button's path: the chart, the engine's run, the first page written and painted. Each
// start is a new request, so none is taken for a repeat of the last run.
int g_round = 0;
bool StartAndPaint() {
  g_workspace->SetUserInfo(Request(g_round++));
  g_workspace->StartNaming();
  return webtest::WaitForPaint(ResultView());
}

// A click on a name of the shown page: the explanation window opens (modal) on that name. Returns
// the seconds until its page painted the name, or a negative value when it did not.
double ExplainAndPaint(int name) {
  double seconds = -1;
  const Clock::time_point start = Clock::now();
  QTimer::singleShot(0, [&] {
    WebHtmlView& view = View(g_workspace->ExplainWindow()->HtmlPage());
    if (webtest::WaitForLoaded(view) && webtest::WaitForPaint(view)) seconds = Seconds(start, Clock::now());
    g_workspace->ExplainWindow()->EndDialog(platform::IDOK);
  });
  g_workspace->ShowNameDetail(naming::FormatNameKey(1 + name / 7 % 5, 1 + name % 7));
  return seconds;
}

// The first run of the process, which also loads the engine's tables and has the page paint its
// first names. Later runs are measured after it.
bool g_firstRunDone = false;
bool EnsureFirstRun() {
  if (!g_firstRunDone) g_firstRunDone = StartAndPaint();
  return g_firstRunDone;
}

void BM_FirstStartPainted(benchmark::State& state) {
  for (auto _ : state) {
    if (g_firstRunDone) return state.SkipWithError("measured in a fresh process only");
    if (!EnsureFirstRun()) state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_FirstStartPainted)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first click on a name since the workspace opened: its window shows for the first time.
bool g_firstExplanationDone = false;
void BM_FirstExplanationPainted(benchmark::State& state) {
  if (!EnsureFirstRun()) return state.SkipWithError("no frame painted");
  for (auto _ : state) {
    if (g_firstExplanationDone) return state.SkipWithError("measured in a fresh process only");
    g_firstExplanationDone = true;
    const double seconds = ExplainAndPaint(0);
    if (seconds < 0) return state.SkipWithError("no frame painted");
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_FirstExplanationPainted)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StartToFirstPagePainted(benchmark::State& state) {
  if (!EnsureFirstRun()) return state.SkipWithError("no frame painted");
  for (auto _ : state)
    if (!StartAndPaint()) state.SkipWithError("no frame painted");
}
BENCHMARK(BM_StartToFirstPagePainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's share of a start: the groups of the request as the workspace asks for them.
void BM_EngineGenerate(benchmark::State& state) {
  if (!EnsureFirstRun()) return state.SkipWithError("no frame painted");
  naming::ChineseNamingModel& model = g_workspace->Model();
  int round = 0;
  for (auto _ : state) {
    TOVIN_USER_INFO r = Request(round++);
    r.bUseNameLevel = r.bUseBhNum = true;
    benchmark::DoNotOptimize(model.Engine().Generate(naming::EngineRequest(r)));
  }
}
BENCHMARK(BM_EngineGenerate)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same path as a start up to the page written, before the web engine paints it.
void BM_StartWritten(benchmark::State& state) {
  if (!EnsureFirstRun()) return state.SkipWithError("no frame painted");
  for (auto _ : state) {
    g_workspace->SetUserInfo(Request(g_round++));
    g_workspace->StartNaming();
  }
  webtest::WaitForPaint(ResultView());
}
BENCHMARK(BM_StartWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageTurnPainted(benchmark::State& state) {
  if (!EnsureFirstRun() || !StartAndPaint()) return state.SkipWithError("no frame painted");
  CNameResultDlg& frame = g_workspace->ResultFrame();
  for (auto _ : state) {
    if (frame.Page()->pager.GetCurrentPage() < frame.Page()->pager.GetPageCount())
      frame.OnBtnNext();
    else
      frame.OnBtnFirst();
    if (!webtest::WaitForPaint(ResultView())) state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_PageTurnPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on a name of the first page to its explanation painted, the window opened each time.
void BM_ExplanationPainted(benchmark::State& state) {
  if (!EnsureFirstRun() || !StartAndPaint()) return state.SkipWithError("no frame painted");
  int name = 0;
  for (auto _ : state) {
    const double seconds = ExplainAndPaint(name++);
    if (seconds < 0) return state.SkipWithError("no frame painted");
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_ExplanationPainted)->Unit(benchmark::kMillisecond)->UseManualTime();

// "下一个" in the open explanation window: the group's next name analysed, written and painted.
void BM_NextNamePainted(benchmark::State& state) {
  if (!EnsureFirstRun() || !StartAndPaint()) return state.SkipWithError("no frame painted");
  bool painted = true;
  QTimer::singleShot(0, [&] {
    CNameExplainDlg* window = g_workspace->ExplainWindow();
    WebHtmlView& view = View(window->HtmlPage());
    painted = webtest::WaitForPaint(view);
    for (auto _ : state) {
      if (!window->Session()->CanNext()) {
        state.PauseTiming();
        window->SetRequest(*g_workspace->Model().ExplainRequestFor("1_1"), g_workspace->ResultFrame().Page());
        painted = webtest::WaitForPaint(view);
        state.ResumeTiming();
      }
      window->OnNext();
      if (!webtest::WaitForPaint(view)) painted = false;
    }
    window->EndDialog(platform::IDOK);
  });
  g_workspace->ShowNameDetail("1_1");
  if (!painted) state.SkipWithError("no frame painted");
}
BENCHMARK(BM_NextNamePainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmarks(argc, argv, [](bench::ShippedHost& host) {
    bench::NamingBenchHost naming(host, "naming_workspace_bench");
    if (!naming.Ready()) return 1;
    CTovChinaNameDlg workspace;
    workspace.Create(nullptr, false);
    workspace.resize(1016, 660);
    workspace.show();
    // The pages have loaded once, as when the family has the workspace open.
    if (!webtest::WaitForLoaded(View(workspace.ResultFrame().HtmlPage())) ||
        !webtest::WaitForLoaded(View(workspace.ExplainWindow()->HtmlPage())))
      return 1;
    g_workspace = &workspace;
    benchmark::RunSpecifiedBenchmarks();
    g_workspace = nullptr;
    return 0;
  });
}
