#pragma once
// Test support for pages on the real web view: the start-up a test program needs before its
// QApplication, waiting for a condition, a load and a painted frame, and screenshots.
#include <QImage>
#include <QString>
#include <functional>

namespace platform::html {
class WebHtmlView;
}

namespace platform::html::webtest {

// Call before the QApplication exists: the program's own preparation (PrepareWebEngine).
void PrepareWebEngineForTests();

// Runs the event loop until `done` holds (false on timeout), checking it at least every 10 ms. The
// loop sleeps in its own wait, as the program's loop does, so the web engine's tasks on this thread
// run the moment they come: a poll that sleeps between passes (QTest::qWaitFor, QTest::qWait) holds
// each of them back by its sleep, and a page load, a form sent or a script's answer, which take many
// such tasks in turn, by seconds.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 30000);
// Runs the event loop for this long, as WaitUntil does.
void RunEventsFor(int ms);

// Runs the event loop until the view's document is ready (false on timeout).
bool WaitForLoaded(WebHtmlView& view, int timeoutMs = 30000);
// Runs the event loop until what was written so far has been painted (false on timeout).
bool WaitForPaint(WebHtmlView& view, int timeoutMs = 30000);
// The view as it shows now, once a frame has been painted; a null image on timeout.
QImage GrabPainted(WebHtmlView& view, int timeoutMs = 30000);

}  // namespace platform::html::webtest
