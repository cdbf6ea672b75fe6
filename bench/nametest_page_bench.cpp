// The name-test module on the shipped name database and the real web view, offscreen, as the
// naming window uses it: a name handed to the module (IAugurModule::OpenWindow) until its report is
// painted, for a person whose page is open and loaded (a name tested before) and for a new person
// (a new page, its report page loaded for the first time); and a re-test of a shown page with
// another name (IAugurModule::UpdateWindow) until the new report is painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "bench/WindowBench.h"
#include "modules/nametest/gui/NtPlugIn.h"
#include "modules/nametest/gui/NtResult.h"
#include "platform/core/Guid.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"

namespace {

using platform::html::WebHtmlView;
namespace webtest = platform::html::webtest;

CNtPlugIn* g_module = nullptr;
const char* const kNames[] = {"张-明轩", "王-思远", "李-梓涵", "欧阳-娜娜", "陈-一诺", "刘-浩然"};

PeopleInfo Person(const char* name, const GUID& key) {
  PeopleInfo p;
  p.sPersonName = name;
  p.dGuid = key;
  return p;
}

WebHtmlView* ViewOf(QWidget* page) {
  auto* wnd = static_cast<CNtPlugInWnd*>(page);
  return dynamic_cast<WebHtmlView*>(wnd->Result()->View());
}

// Until the page's report is loaded, filled and painted.
bool Painted(QWidget* page) {
  WebHtmlView* view = page ? ViewOf(page) : nullptr;
  return view && webtest::WaitForLoaded(*view) && webtest::WaitForPaint(*view);
}

QWidget* Show(QWidget* page) {
  page->resize(900, 640);
  page->show();
  return page;
}

// Rounds on one open page, each handing it the next name through `handOver` until it is painted.
void RoundsOnAnOpenPage(benchmark::State& state,
                        const std::function<void(PeopleInfo&, const GUID&, QWidget*&)>& handOver) {
  const GUID key = platform::NewGuid();
  QWidget* page = nullptr;
  PeopleInfo first = Person(kNames[0], key);
  g_module->OpenWindow(&first, &page, 1);
  if (!Painted(Show(page))) return state.SkipWithError("no report painted");
  int round = 0;
  for (auto _ : state) {
    PeopleInfo person = Person(kNames[++round % 6], key);
    handOver(person, key, page);
    if (!Painted(page)) state.SkipWithError("no report painted");
  }
  g_module->CloseWindow(key);
}

void BM_HandOverToAnOpenPage(benchmark::State& state) {
  RoundsOnAnOpenPage(state, [](PeopleInfo& person, const GUID&, QWidget*& page) {
    g_module->OpenWindow(&person, &page, 1);
  });
}
BENCHMARK(BM_HandOverToAnOpenPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandOverToANewPage(benchmark::State& state) {
  int round = 0;
  for (auto _ : state) {
    const GUID key = platform::NewGuid();
    QWidget* page = nullptr;
    PeopleInfo person = Person(kNames[++round % 6], key);
    g_module->OpenWindow(&person, &page, 0);
    if (!Painted(Show(page))) state.SkipWithError("no report painted");
    state.PauseTiming();
    g_module->CloseTempWindows();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HandOverToANewPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RetestTheSamePage(benchmark::State& state) {
  RoundsOnAnOpenPage(
      state, [](PeopleInfo& person, const GUID& key, QWidget*&) { g_module->UpdateWindow(&person, key); });
}
BENCHMARK(BM_RetestTheSamePage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmarks(argc, argv, [](bench::ShippedHost& host) {
    CNtPlugIn module;
    AUGUR_MODULE_INFO info{};
    module.Init(&info, &host);
    g_module = &module;
    benchmark::RunSpecifiedBenchmarks();
    g_module = nullptr;
    module.DestroyAllWindows();
    return 0;
  });
}
