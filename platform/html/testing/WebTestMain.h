#pragma once
// The main of a test program that shows web views. The web engine shuts down inside the
// QApplication's destruction, so the application must end before the program's statics do; a test
// program whose application outlives main corrupts its heap at exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "platform/html/testing/WebViewTesting.h"

namespace platform::html::webtest {

// `run` runs the tests once the application exists (by default RUN_ALL_TESTS()); what it sets up
// on its own stack ends before the application does.
inline int RunTests(int argc, char** argv, const std::function<int()>& run = {}) {
  PrepareWebEngineForTests();
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (CTest does it at build time, without a display) needs no application.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return run ? run() : RUN_ALL_TESTS();
}

}  // namespace platform::html::webtest
