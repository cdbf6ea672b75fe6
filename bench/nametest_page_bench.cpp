// The name-test module on the shipped name database and the real web view, on an X display of its
// own as a family's desktop is (QT_QPA_PLATFORM=offscreen for the offscreen figures), as the naming
// window uses it: a name handed to the module (IAugurModule::OpenWindow) until its report is
// painted, for a person whose page is open and loaded (a name tested before) and for a new person
// (a new page, its report page loaded for the first time); a re-test of a shown page with another
// name (IAugurModule::UpdateWindow) until the new report is painted; and a page kept for a name
// tested before shown again in the naming window's place until its report is whole on the screen,
// among as few pages as keep their documents (each comes back with its own) and among more (each
// let its document go and draws its report again).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/OwnXDisplay.h"
#include "bench/WindowBench.h"
#include "modules/nametest/RecentPages.h"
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

// What the family sees of a view: on a display the screen's pixels in its place, offscreen (where
// nothing reaches a screen) the view's own picture.
QImage Seen(QWidget* view) {
  QImage seen;
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    const QPoint at = view->mapTo(view->window(), QPoint());
    seen = view->screen()
               ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
               .toImage();
  } else {
    seen = view->grab().toImage();
  }
  return seen.convertToFormat(QImage::Format_RGB32);
}

// Until the family sees `expected` in the view's place (false after 10 s). The screen is read at
// most every 5 ms: reading it more often would hold back the web engine's own work.
bool UntilSeen(QWidget* view, const QImage& expected) {
  qint64 last = -5;
  QElapsedTimer clock;
  clock.start();
  return webtest::WaitUntil(
      [&] {
        if (clock.elapsed() - last < 5) return false;
        last = clock.elapsed();
        return Seen(view) == expected;
      },
      10000);
}

// Between two names a family reads a report for some seconds; meanwhile the page left and the one
// pushed out of those that keep their documents finish letting go.
constexpr int kReadingMs = 2000;
// The rounds of each measure of a page shown: a fixed number, as each round reads for kReadingMs
// outside the time measured (a measure run until it had timed 2 s would read for hours).
constexpr int kShowRounds = 6;

// The naming window's place for a page: pages are shown in it one at a time.
struct Place {
  Place() {
    platform::html::ComposeForWebViews(&widget);
    widget.resize(900, 640);
    widget.show();
  }
  // Opens a page for a name under a new key and shows it here until its report is painted and on
  // the screen; null when it is not.
  QWidget* Open(const char* name, int keep, GUID& key) {
    key = platform::NewGuid();
    PeopleInfo person = Person(name, key);
    QWidget* page = nullptr;
    g_module->OpenWindow(&person, &page, keep);
    page->setParent(&widget);
    page->setGeometry(widget.rect());
    page->show();
    if (!Painted(page) || webtest::GrabPainted(*ViewOf(page)).isNull()) return nullptr;
    webtest::RunEventsFor(300);  // the painted frame reaches the screen
    return page;
  }
  QWidget widget;
};

// Rounds over `count` pages kept in one place, as the naming window's panel keeps one per name: each
// round shows the page shown longest ago until its report is seen whole, as it was left.
void ShowAgainRounds(benchmark::State& state, int count) {
  Place place;
  std::vector<GUID> keys(count);
  std::vector<QWidget*> pages;
  std::vector<QImage> left;  // each page as it was left
  for (int i = 0; i < count; ++i) {
    QWidget* page = place.Open(kNames[i % std::size(kNames)], 1, keys[i]);
    if (!page) return state.SkipWithError("no report painted");
    left.push_back(Seen(ViewOf(page)));
    page->hide();
    pages.push_back(page);
  }
  webtest::RunEventsFor(1500);  // the pages left let their documents go
  size_t next = 0;
  for (auto _ : state) {
    QWidget* page = pages[next];
    page->show();
    if (!UntilSeen(ViewOf(page), left[next])) {
      state.SkipWithError("the report never showed as it was left");
      break;
    }
    state.PauseTiming();
    page->hide();
    next = (next + 1) % pages.size();
    webtest::RunEventsFor(kReadingMs);
    state.ResumeTiming();
  }
  for (const GUID& key : keys) g_module->CloseWindow(key);
}

void BM_ShowAPageKeptWithItsDocument(benchmark::State& state) {
  ShowAgainRounds(state, static_cast<int>(nametest::kPagesKeepingDocuments));
}
BENCHMARK(BM_ShowAPageKeptWithItsDocument)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kShowRounds);

void BM_ShowAPageThatLetItsDocumentGo(benchmark::State& state) {
  ShowAgainRounds(state, static_cast<int>(nametest::kPagesKeepingDocuments) + 2);
}
BENCHMARK(BM_ShowAPageThatLetItsDocumentGo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kShowRounds);

// The same measure for a name tested anew: a new page in the same place until its report is seen
// whole, as the first page of that name showed it.
void BM_ShowANewNamesPage(benchmark::State& state) {
  Place place;
  GUID key{};
  QWidget* first = place.Open(kNames[0], 0, key);
  if (!first) return state.SkipWithError("no report painted");
  const QImage expected = Seen(ViewOf(first));
  g_module->CloseTempWindows();
  for (auto _ : state) {
    QWidget* page = nullptr;
    PeopleInfo person = Person(kNames[0], platform::NewGuid());
    g_module->OpenWindow(&person, &page, 0);
    page->setParent(&place.widget);
    page->setGeometry(place.widget.rect());
    page->show();
    if (!UntilSeen(ViewOf(page), expected)) {
      state.SkipWithError("the report never showed");
      break;
    }
    state.PauseTiming();
    g_module->CloseTempWindows();
    webtest::RunEventsFor(kReadingMs);
    state.ResumeTiming();
  }
  g_module->CloseTempWindows();
}
BENCHMARK(BM_ShowANewNamesPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kShowRounds);

}  // namespace

int main(int argc, char** argv) {
  bench::StayOrRunOnOwnXDisplay(argc, argv, QTV_ON_X_DISPLAY);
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
