// How long a page that has loaded once takes to show new content: one page of the naming results
// (five groups of 27 names in score, luck and name cells) written through the web channel, until
// the engine has painted it. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"

using platform::html::Html;
using platform::html::WebHtmlView;

namespace {

WebHtmlView* g_view = nullptr;

Html ResultPage(int round) {
  static const char* const kNames[] = {"子轩", "浩然", "梓涵", "一诺", "思远",
                                       "嘉懿", "雨泽", "若汐", "明哲"};
  Html page;
  for (int g = 1; g <= 5; ++g) {
    Html rows;
    for (int row = 0; row < 4; ++row) {
      Html cells;
      for (int col = 0; col < 7; ++col) {
        const int n = row * 7 + col + 1;
        cells += Html::Format(
            "<td width=\"14%\"><span class=\"name\" value=\"{}_{}\" "
            "title=\"左击查看详细,右击加入收藏\">王{}</span></td>",
            g, n, kNames[(n + g + round) % 9]);
      }
      rows += Html::Format("<tr>{}</tr>", cells);
    }
    page += Html::Format(
        "<li><table width=\"100%\"><tr><td width=\"13%\">总分：<span class=\"colorb\">{}</span></td>"
        "<td width=\"16%\">三才五行：木火土</td><td width=\"56%\"><table "
        "class=\"table2\">{}</table></td></tr></table></li>",
        Html::Fixed(98.5 - g, 1), rows);
  }
  return page;
}

void BM_ShowResultPage(benchmark::State& state) {
  WebHtmlView& view = *g_view;
  int round = 0;
  for (auto _ : state) {
    view.SetInnerHtml("tableUlId", ResultPage(++round));
    if (!platform::html::webtest::WaitForPaint(view)) state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_ShowResultPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The web engine shuts down inside the application's destruction: the application lives in main.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  platform::html::webtest::PrepareWebEngineForTests();
  QApplication app(argc, argv);
  {
    WebHtmlView view;
    view.resize(900, 640);
    view.show();
    view.Load("qrc:/bench/page.html");
    if (!platform::html::webtest::WaitForLoaded(view)) return 1;
    g_view = &view;
    benchmark::RunSpecifiedBenchmarks();
    g_view = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
