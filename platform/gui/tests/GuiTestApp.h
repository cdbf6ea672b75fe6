#pragma once
// The one application object of the platform GUI tests, made by whichever test needs it first.
#include <QApplication>

inline QApplication& GuiTestApp() {
  static int argc = 1;
  static char name[] = "platform_gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}
