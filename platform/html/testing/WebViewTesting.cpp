#include "platform/html/testing/WebViewTesting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/html/WebHtmlView.h"

// Under the sanitizers: the web engine's own code frees some objects through a base of another size
// and keeps a few allocations to the end; neither is ours to mend. Settings from the environment
// still come on top of these.
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\n";
}

namespace platform::html::webtest {

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  // A condition no event announces (a picture that holds still) is looked at again this often.
  constexpr qint64 kPollMs = 10;
  const QDeadlineTimer deadline(timeoutMs);
  QTimer wake;  // ends a wait when nothing else happens
  wake.setSingleShot(true);
  while (!done()) {
    const qint64 left = deadline.remainingTime();
    if (left <= 0) return false;
    wake.start(static_cast<int>(qMin(left, kPollMs)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

void RunEventsFor(int ms) {
  (void)WaitUntil([] { return false; }, ms);
}

void PrepareWebEngineForTests() {
  PrepareWebEngine();
}

bool WaitForLoaded(WebHtmlView& view, int timeoutMs) {
  return WaitUntil([&] { return view.IsLoaded(); }, timeoutMs);
}

bool WaitForPaint(WebHtmlView& view, int timeoutMs) {
  // Shared: after a timeout the answer may still come.
  auto painted = std::make_shared<bool>(false);
  view.AfterNextPaint([painted] { *painted = true; });
  return WaitUntil([&] { return *painted; }, timeoutMs);
}

QImage GrabPainted(WebHtmlView& view, int timeoutMs) {
  if (!WaitForPaint(view, timeoutMs)) return {};
  // The compositor hands the frame to the widget a moment after the page painted it; a page of one
  // colour is taken as it is after a short while.
  QImage shot;
  (void)WaitUntil(
      [&] {
        shot = view.grab().toImage();
        if (shot.isNull()) return false;
        const QRgb first = shot.pixel(0, 0);
        for (int y = 0; y < shot.height(); y += 7)
          for (int x = 0; x < shot.width(); x += 7)
            if (shot.pixel(x, y) != first) return true;
        return false;
      },
      qMin(timeoutMs, 3000));
  return shot;
}

}  // namespace platform::html::webtest
