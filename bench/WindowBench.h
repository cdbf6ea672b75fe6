#pragma once
// The main of the window benchmarks: the command line (each measure 2 s unless told otherwise, see
// BenchArgs.h), offscreen unless a display is named, the program's fonts, the web engine made
// ready, the application and the main program's skin, then the caller's body under a host over the
// shipped databases. The web engine shuts down inside the application's destruction, so the
// application lives here, around the body.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <type_traits>
#include <vector>

#include "bench/BenchArgs.h"
#include "bench/ShippedHost.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinPack.h"

namespace bench {

// `body` opens the windows, runs the benchmarks and answers the program's exit status; `Host` is the
// host it is given (a ShippedHost or one made from it).
// `minTime`: false keeps Google Benchmark's own measure time.
template <class Host = ShippedHost>
int RunWindowBenchmarks(int argc, char** argv, const std::type_identity_t<std::function<int(Host&)>>& body,
                        bool minTime = true) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<char*> args = minTime ? WithMinTime(argc, argv) : std::vector<char*>(argv, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  platform::InstallFontAliases(platform::ProgramDir());
  platform::html::webtest::PrepareWebEngineForTests();
  QApplication app(count, args.data());
  skinctl::StartLibrary(platform::ProgramDir(), "QarnTovin");
  int status = 0;
  {
    Host host;
    status = body(host);
  }
  benchmark::Shutdown();
  return status;
}

}  // namespace bench
