#include "app/dialogs/tests/DialogTestApp.h"

#include "app/dialogs/HostContext.h"
#include "cmake/TestPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/html/testing/WebViewTesting.h"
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

QApplication& DialogApp() {
  static int argc = 1;
  static char name[] = "dialog_bases_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QTV_APP_DIR", QTV_RUNTIME_DIR, 1);
    platform::InstallFontAliases(QTV_RUNTIME_DIR);
    platform::html::webtest::PrepareWebEngineForTests();
    auto* a = new QApplication(argc, argv);
    skinctl::StartLibrary(QTV_RUNTIME_DIR, "QarnTovin");
    return a;
  }();
  static const bool hosted = (dialogs::SetAstroContext(&Host()), true);
  (void)hosted;
  return *app;
}

TestHost& Host() {
  static TestHost* host = new TestHost;
  return *host;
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
