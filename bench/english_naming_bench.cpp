// The English naming section on the shipped database and the real web view, offscreen, as a family
// uses it once the plug-in window is open and the pages have loaded: "英文取名" to the list page
// painted, a page turn, and "更多…" to a name's detail painted. The process's first search, which
// also has the engine read its English names, is measured once on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "bench/NamingBenchHost.h"
#include "bench/WindowBench.h"
#include "modules/naming/english/gui/EngTovinDlg.h"
#include "modules/naming/english/gui/EngTqInputDlg.h"
#include "modules/naming/english/gui/EnglishControls.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/TovinGuideDlg.h"
#include "modules/naming/frame/TqPlugInWnd.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"

namespace {

using platform::html::WebHtmlView;
namespace webtest = platform::html::webtest;

CEngTqInputDlg* g_panel = nullptr;

WebHtmlView& View(CHtmlPageDlg& page) {
  return *dynamic_cast<WebHtmlView*>(page.View());
}
CEngTovinDlg& Workspace() {
  return *g_panel->Workspace();
}

// Consecutive searches differ: the most popular names of one sex, then of the other, then by origin.
int g_round = 0;
bool StartAndPaint() {
  const int round = g_round++;
  naming::SelectComboText(g_panel->Combo(CEngTqInputDlg::kIdSex), round % 2 ? "男性" : "女性");
  naming::SelectComboText(g_panel->Combo(CEngTqInputDlg::kIdCategory), round % 3 ? "名字排行" : "名字来源");
  g_panel->OnCategoryChange();
  g_panel->Combo(CEngTqInputDlg::kIdChoice)->SetCurSel(round % 3 ? 3 : round % 20);
  g_panel->OnBtnStart();
  return webtest::WaitForPaint(View(Workspace().ListPage()));
}

bool g_firstRunDone = false;
bool EnsureFirstRun() {
  if (!g_firstRunDone) g_firstRunDone = StartAndPaint();
  return g_firstRunDone;
}

void BM_FirstSearchPainted(benchmark::State& state) {
  for (auto _ : state) {
    if (g_firstRunDone) return state.SkipWithError("measured in a fresh process only");
    if (!EnsureFirstRun()) state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_FirstSearchPainted)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToListPainted(benchmark::State& state) {
  if (!EnsureFirstRun()) return state.SkipWithError("no frame painted");
  for (auto _ : state)
    if (!StartAndPaint()) state.SkipWithError("no frame painted");
}
BENCHMARK(BM_StartToListPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageTurnPainted(benchmark::State& state) {
  if (!EnsureFirstRun()) return state.SkipWithError("no frame painted");
  naming::SelectComboText(g_panel->Combo(CEngTqInputDlg::kIdCategory), "所有名字");
  g_panel->OnCategoryChange();
  g_panel->OnBtnStart();
  naming::EnglishListPage& list = *Workspace().ListPage().Page();
  for (auto _ : state) {
    list.ShowPage(list.CurrentPage() < list.PageCount() ? list.CurrentPage() + 1 : 1);
    if (!webtest::WaitForPaint(View(Workspace().ListPage()))) state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_PageTurnPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// "更多…" on a row of the shown page: the detail view, its page painted.
void BM_DetailPainted(benchmark::State& state) {
  if (!EnsureFirstRun()) return state.SkipWithError("no frame painted");
  const std::vector<EngNameInfo> shown = Workspace().ListPage().Page()->Shown();
  if (shown.empty()) return state.SkipWithError("no names");
  size_t row = 0;
  for (auto _ : state) {
    Workspace().Session().ShowDetail(shown[row++ % shown.size()]);
    if (!webtest::WaitForPaint(View(Workspace().DetailPage()))) state.SkipWithError("no frame painted");
  }
  Workspace().Session().ShowListView();
}
BENCHMARK(BM_DetailPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmarks(argc, argv, [](bench::ShippedHost& host) {
    bench::NamingBenchHost naming(host, "english_naming_bench");
    if (!naming.Ready()) return 1;
    CTqPlugInWnd window;
    window.Create(nullptr, false);
    window.resize(1016, 638);
    window.show();
    window.ShowSection(kPageEnglish);
    CEngTqInputDlg& panel = window.Guide()->EnglishPanel();
    CEngTovinDlg& workspace = *panel.Workspace();
    // The pages have loaded once, as when the family has had the section open.
    for (CHtmlPageDlg* page :
         std::initializer_list<CHtmlPageDlg*>{&workspace.ListPage(), &workspace.DetailPage(),
                                              &workspace.CollectedPage(), &workspace.ComparePage()})
      if (!webtest::WaitForLoaded(View(*page))) return 1;
    g_panel = &panel;
    benchmark::RunSpecifiedBenchmarks();
    g_panel = nullptr;
    return 0;
  });
}
