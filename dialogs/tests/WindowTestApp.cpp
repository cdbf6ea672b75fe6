/*
 * Starts window test programs and finds buttons by text. RunWindowTests points the program folder
 * and font aliases at the build's runtime folder. It then hands over to the web test runner, whose
 * callback starts the skin library before running the tests. VisibleButton and PressButton look
 * among visible child buttons.
 */
#include "dialogs/tests/WindowTestApp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <cstdlib>

#include "cmake/TestPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/html/testing/WebTestMain.h"
#include "skinctl/SkinPack.h"

int RunWindowTests(int argc, char** argv, const std::function<int()>& run) {
  setenv("QTV_APP_DIR", QTV_RUNTIME_DIR, 1);  // the program folder is where the build lays out the skin
  platform::InstallFontAliases(QTV_RUNTIME_DIR);
  return platform::html::webtest::RunTests(argc, argv, [&run] {
    skinctl::StartLibrary(QTV_RUNTIME_DIR, "QarnTovin");
    // Without a run function, all tests run directly.
    return run ? run() : RUN_ALL_TESTS();
  });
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
