// QarnTovin: the main program.
#include <QApplication>

#include "app/shell/CrashReport.h"
#include "app/shell/VhDivineApp.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Translations.h"
#include "platform/html/WebHtmlView.h"

int main(int argc, char** argv) {
  crash::Install(crash::DefaultSettings());
  platform::InstallFontAliases();
  platform::html::PrepareWebEngine();  // the HTML pages of the modules and the login page
  QApplication app(argc, argv);
  platform::InstallQtTranslations();
  QApplication::setApplicationName("QarnTovin");
  QApplication::setDesktopFileName("qarntovin");
  CVhDivineApp program(CVhDivineApp::ParseArguments(argc, argv));
  return program.Run();
}
