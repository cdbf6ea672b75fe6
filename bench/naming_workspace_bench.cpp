// The Chinese naming workspace on the shipped databases and the real web view, offscreen, with its
// pages loaded once: from the start of a run to its first page of names painted, a page turn, and
// one name's explanation painted.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/db/DbAccessMgr.h"
#include "app/db/ResultDbKey.h"
#include "app/dialogs/HostContext.h"
#include "app/nameapi/AstroApiMgr.h"
#include "interfaces/account/testing/StubPlayer.h"
#include "interfaces/engine/TovinFuns.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "modules/naming/plugin/HostAccess.h"
#include "modules/naming/plugin/TovChinaNameDlg.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinPack.h"

namespace {

using platform::html::WebHtmlView;
namespace webtest = platform::html::webtest;

class BenchHost : public shell::testing::StubAstroContext {
public:
  BenchHost()
      : databases_(platform::ProgramDir(), platform::UserDataDir(), ResultDbKey()), api_(&databases_) {
    api_.Init();
  }
  bool GetDbAccessMgr(IDbAccessMgr** out) override {
    *out = &databases_;
    return true;
  }
  bool GetPlayer(IPlayer** out) override {
    *out = &player_;
    return true;
  }
  bool GetAstroApi(IAstroApiFacader** out) override {
    *out = &api_;
    return true;
  }

private:
  CDbAccessMgr databases_;
  CAstroApiMgr api_;
  account::testing::StubPlayer player_;
};

CTovChinaNameDlg* g_workspace = nullptr;

WebHtmlView& View(CHtmlPageDlg& page) {
  return *dynamic_cast<WebHtmlView*>(page.View());
}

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

// The start button's path: the chart, the engine's run, the first page written and painted.
void BM_StartToFirstPagePainted(benchmark::State& state) {
  CTovChinaNameDlg& workspace = *g_workspace;
  int round = 0;
  for (auto _ : state) {
    workspace.SetUserInfo(Request(++round));
    workspace.StartNaming();
    if (!webtest::WaitForPaint(View(workspace.ResultFrame().HtmlPage())))
      state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_StartToFirstPagePainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's share of a start: the groups of the request as the workspace asks for them (every
// character of common use, not only the most frequent ones).
void BM_EngineGenerate(benchmark::State& state) {
  naming::ChinaNamingModel& model = g_workspace->Model();
  int round = 0;
  for (auto _ : state) {
    TOVIN_USER_INFO r = Request(++round);
    r.bUseNameLevel = r.bUseBhNum = true;
    benchmark::DoNotOptimize(model.Engine().Generate(naming::EngineRequest(r)));
  }
}
BENCHMARK(BM_EngineGenerate)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same path up to the page written, before the web engine paints it.
void BM_StartWritten(benchmark::State& state) {
  CTovChinaNameDlg& workspace = *g_workspace;
  int round = 0;
  for (auto _ : state) {
    workspace.SetUserInfo(Request(++round));
    workspace.StartNaming();
  }
  webtest::WaitForPaint(View(workspace.ResultFrame().HtmlPage()));
}
BENCHMARK(BM_StartWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageTurnPainted(benchmark::State& state) {
  CTovChinaNameDlg& workspace = *g_workspace;
  workspace.SetUserInfo(Request(0));
  workspace.StartNaming();
  CNameResultDlg& frame = workspace.ResultFrame();
  for (auto _ : state) {
    if (frame.Page()->pager.GetCurrentPage() < frame.Page()->pager.GetPageCount())
      frame.OnBtnNext();
    else
      frame.OnBtnFirst();
    if (!webtest::WaitForPaint(View(frame.HtmlPage()))) state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_PageTurnPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// One name's explanation in the explanation window, whose page has loaded once: the engine's
// analysis and the page written and painted.
void BM_ExplanationPainted(benchmark::State& state) {
  CTovChinaNameDlg& workspace = *g_workspace;
  workspace.SetUserInfo(Request(1));
  workspace.StartNaming();
  naming::ChinaNamingModel& model = workspace.Model();
  CNameExplainDlg window(model.Engine());
  window.SetWorkspace(&workspace);
  window.SetRequest(*model.ExplainRequestFor("1_1"), workspace.ResultFrame().Page());
  window.Create(nullptr, false);
  window.show();
  if (!webtest::WaitForLoaded(View(window.HtmlPage()))) return state.SkipWithError("the page did not load");
  int name = 0;
  for (auto _ : state) {
    const int key = name++ % 20;
    window.SetRequest(*model.ExplainRequestFor(naming::FormatNameKey(1 + key / 7, 1 + key % 7)),
                      workspace.ResultFrame().Page());
    if (!webtest::WaitForPaint(View(window.HtmlPage()))) state.SkipWithError("no frame painted");
  }
}
BENCHMARK(BM_ExplanationPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The web engine shuts down inside the application's destruction: the application lives in main.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  platform::InstallFontAliases(platform::ProgramDir());
  webtest::PrepareWebEngineForTests();
  QApplication app(argc, argv);
  skinctl::StartLibrary(platform::ProgramDir(), "QarnTovin");
  {
    BenchHost host;
    g_pAstroContext = &host;
    dialogs::SetAstroContext(&host);
    if (!TqModule_SetAstroContext(&host)) {
      std::fprintf(stderr, "naming_workspace_bench: the shipped name database cannot be opened\n");
      return 1;
    }
    CTovChinaNameDlg workspace;
    workspace.Create(nullptr, false);
    workspace.resize(1016, 660);
    workspace.show();
    if (!webtest::WaitForLoaded(View(workspace.ResultFrame().HtmlPage()))) return 1;
    // The first run also computes the calendar's table of solar terms, once per process.
    workspace.SetUserInfo(Request(5));
    workspace.StartNaming();
    g_workspace = &workspace;
    benchmark::RunSpecifiedBenchmarks();
    g_workspace = nullptr;
    g_pAstroContext = nullptr;
    dialogs::SetAstroContext(nullptr);
  }
  benchmark::Shutdown();
  return 0;
}
