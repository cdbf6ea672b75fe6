// The main of the shell's window tests: the application and the web engine (the share's binding page
// is a web page, as the program's are) end inside main, before the program's statics.
#include "cmake/TestPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/html/testing/WebTestMain.h"

int main(int argc, char** argv) {
  platform::InstallFontAliases(QTV_RUNTIME_DIR);  // before the application draws any text
  return platform::html::webtest::RunTests(argc, argv);
}
