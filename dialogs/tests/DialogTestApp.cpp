/*
 * Sets up the dialog test program. Main installs a TestHost, held on its stack, as the dialogs'
 * context around RUN_ALL_TESTS. Tests reach that host through Host() and the application through
 * DialogApp(). The host's main window records and consumes every platform message event it
 * receives. Render and SaveToBuild turn a widget into an image file.
 */
#include "dialogs/tests/DialogTestApp.h"

#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "dialogs/HostContext.h"
#include "dialogs/tests/WindowTestApp.h"
#include "skinctl/SkinPack.h"

bool RecordingWindow::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    seen.push_back({m->message, m->wParam, m->lParam});
    return true;
  }
  return QWidget::event(e);
}

bool TestHost::GetImagePack(CPackread** out) {
  *out = &skinctl::PackReader();
  return true;
}

namespace {
TestHost* g_host = nullptr;
}

int main(int argc, char** argv) {
  return RunWindowTests(argc, argv, [] {
    TestHost host;
    g_host = &host;
    dialogs::SetAstroContext(&host);
    const int result = RUN_ALL_TESTS();
    // The context and g_host are cleared before host leaves scope, so neither points at a
    // destroyed host; Host() is only usable while the tests run.
    dialogs::SetAstroContext(nullptr);
    g_host = nullptr;
    return result;
  });
}

QApplication& DialogApp() {
  return *qApp;
}

TestHost& Host() {
  return *g_host;
}

QImage Render(QWidget& w) {
  QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  w.render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return img;
}

QString SaveToBuild(const QImage& img, const QString& name) {
  const QString file = QStringLiteral(QTV_RUNTIME_DIR "/../") + name;
  return img.save(file) ? file : QString();
}
