#pragma once
// Test support for window tests: the test program's application made inside main as the main program
// makes its own, and pressing a window's buttons by their text.
#include <QApplication>
#include <functional>

class QAbstractButton;
class QWidget;

// Runs the tests inside main with the build's program folder as the program folder, its font aliases,
// the web engine made ready, the application and the main program's skin pack started; the
// application (and the web engine with it) ends before main returns. `run` runs the tests (by default
// RUN_ALL_TESTS()); what it sets up on its own stack ends before the application does.
int RunWindowTests(int argc, char** argv, const std::function<int()>& run = {});

// The visible button under `in` (itself included) whose text is `text`; null when there is none.
QAbstractButton* VisibleButton(QWidget* in, const char* text);
// Clicks that button; the test fails when there is none.
void PressButton(QWidget* in, const char* text);
