#pragma once
// The one QApplication of the platform_gui test program. Never destroyed: at exit Qt's own globals
// may already be gone.
#include <QApplication>

inline QApplication& GuiTestApp() {
  static int argc = 1;
  static char name[] = "platform_gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
