#include "dialogs/tests/WindowTestApp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <cstdlib>
#include <string>

#include "cmake/TestPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinPack.h"

QApplication& WindowTestApp(const char* program) {
  static std::string name = program;
  static int argc = 1;
  static char* argv[] = {name.data(), nullptr};
  static QApplication* app = [] {
    setenv("QTV_APP_DIR", QTV_RUNTIME_DIR, 1);
    platform::InstallFontAliases(QTV_RUNTIME_DIR);
    platform::html::webtest::PrepareWebEngineForTests();
    auto* a = new QApplication(argc, argv);
    skinctl::StartLibrary(QTV_RUNTIME_DIR, "QarnTovin");
    return a;
  }();
  return *app;
}

QAbstractButton* VisibleButton(QWidget* in, const char* text) {
  for (auto* b : in->findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(text) && b->isVisible()) return b;
  return nullptr;
}

void PressButton(QWidget* in, const char* text) {
  QAbstractButton* b = VisibleButton(in, text);
  ASSERT_NE(b, nullptr) << text;
  QTest::mouseClick(b, Qt::LeftButton);
}
