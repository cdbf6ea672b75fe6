#pragma once
// Test support for pages on the real web view: the start-up a test program needs before its
// QApplication, waiting for a load and for a painted frame, and screenshots.
#include <QImage>
#include <QString>

namespace platform::html {
class WebHtmlView;
}

namespace platform::html::webtest {

// Call before the QApplication exists: the program's own preparation (PrepareWebEngine).
void PrepareWebEngineForTests();

// Runs the event loop until the view's document is ready (false on timeout).
bool WaitForLoaded(WebHtmlView& view, int timeoutMs = 30000);
// Runs the event loop until what was written so far has been painted (false on timeout).
bool WaitForPaint(WebHtmlView& view, int timeoutMs = 30000);
// The view as it shows now, once a frame has been painted; a null image on timeout.
QImage GrabPainted(WebHtmlView& view, int timeoutMs = 30000);

}  // namespace platform::html::webtest
