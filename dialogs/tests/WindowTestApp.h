#pragma once
// Test support for window tests that make their application themselves (the plug-ins' tests, which
// run under GoogleTest's own main): the application made as the main program makes its own, and
// pressing a window's buttons by their text.
#include <QApplication>

class QAbstractButton;
class QWidget;

// Made at the first call and never destroyed (the web engine shuts down with the process): the
// build's program folder as the program folder, its font aliases, the web engine made ready, and
// the main program's skin pack started. `program` is the application's name.
QApplication& WindowTestApp(const char* program);

// The visible button under `in` (itself included) whose text is `text`; null when there is none.
QAbstractButton* VisibleButton(QWidget* in, const char* text);
// Clicks that button; the test fails when there is none.
void PressButton(QWidget* in, const char* text);
