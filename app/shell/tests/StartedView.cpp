/*
 * Shows the view with a second startup handler that sets a local flag, then pumps events in waits
 * of up to 50 ms until the flag is set or 10 seconds pass. It then clears both handlers so the
 * lambda holding that flag is never called later.
 */
#include "app/shell/tests/StartedView.h"

#include <QApplication>
#include <QElapsedTimer>

#include "app/shell/MainView.h"

namespace shelltest {

bool ShowStarted(CMainView& view) {
  bool ready = false;
  view.SetStartupHandlers({}, [&ready] { ready = true; });
  view.show();
  QElapsedTimer clock;
  clock.start();
  while (!ready && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  view.SetStartupHandlers({}, {});
  return ready;
}

}  // namespace shelltest
