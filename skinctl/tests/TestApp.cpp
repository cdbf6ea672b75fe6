#include "skinctl/tests/TestApp.h"

#include "cmake/TestPaths.h"

QApplication& SkinApp() {
  static int argc = 1;
  static char name[] = "skinctl_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QTV_APP_DIR", QTV_RUNTIME_DIR, 1);  // the program folder is where the build lays out the skin
    platform::InstallFontAliases(QTV_RUNTIME_DIR);
    auto* a = new QApplication(argc, argv);
    skinctl::StartLibrary(QTV_RUNTIME_DIR, "QarnTovin");
    return a;
  }();
  return *app;
}
