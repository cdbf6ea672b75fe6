/*
 * Implements the name-test GUI bench: a host context, fake page views, screenshot saving and
 * polling of web pages. TestHost makes itself the module's context when built, and releases it on
 * destruction only if it is still the registered one. Its getters hand out its own members, or the
 * settable api and modules pointers, and report false when those are null. ReportEvent and
 * NotifyMainWnd only append to vectors that tests inspect. ScopedFakePages installs a page-view
 * factory for its lifetime and keeps pointers to the views it made, so FinishLoading can complete
 * them. The script helpers wait by spinning the Qt event loop until an answer arrives or the
 * timeout passes.
 */
#include "modules/nametest/tests/GuiTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include "cmake/TestPaths.h"
#include "dialogs/PageView.h"
#include "modules/nametest/gui/NtHost.h"
#include "skinctl/SkinPack.h"

// Dereferences qApp, so the application must already exist; WithNameTestApp relies on this to
// force it before any window member is built.
QApplication& NameTestApp() {
  return *qApp;
}

TestHost::TestHost() {
  // The real API is initialised over the member databases before the host becomes the context the
  // module finds through nametest::GetAstroContext.
  realApi.Init();
  nametest::SetAstroContext(this);
}

TestHost::~TestHost() {
  // Clears the context only while it still points here, so destroying an older host leaves a newer
  // registered host in place.
  if (nametest::GetAstroContext() == this) nametest::SetAstroContext(nullptr);
}

bool TestHost::GetDbAccessMgr(IDbAccessMgr** out) {
  *out = &dbs;
  return true;
}

bool TestHost::GetImagePack(CPackread** out) {
  *out = &skinctl::PackReader();
  return true;
}

bool TestHost::GetPlugInModuleMgr(IPlugInModuleMgr** out) {
  *out = modules;
  // False with a null out until a test sets modules, as ModuleLoadTest does with its manager.
  return modules != nullptr;
}

bool TestHost::GetPlayer(IPlayer** out) {
  *out = &player;
  return true;
}

bool TestHost::GetAstroApi(IAstroApiFacader** out) {
  *out = api;
  // A test can set api to null to stand for a host without an API; the call then answers false.
  return api != nullptr;
}

std::intptr_t TestHost::ReportEvent(int id) {
  // Every id is kept in arrival order, duplicates included, so tests can count or compare
  // sequences.
  events.push_back(id);
  return 1;
}

std::intptr_t TestHost::NotifyMainWnd(int code) {
  notices.push_back(code);
  return 1;
}

ScopedFakePages::ScopedFakePages() {
  // Each window made while this lives gets a fake view that maps both module pages from their qrc
  // URL to the files in the test source tree's pages folder.
  dialogs::SetPageViewFactory([this](QWidget*) {
    auto view = std::make_unique<platform::html::FakeHtmlView>();
    for (const char* page : {"report.html", "unavailable.html"})
      view->AddPageFile(std::string("qrc:/nametest/") + page,
                        std::string(QTV_TEST_SOURCE_DIR "/pages/") + page);
    // The pointer is taken before the move; views keeps it without owning the view, which passes
    // to the PageView.
    views.push_back(view.get());
    return dialogs::PageView{std::move(view), nullptr};
  });
}

ScopedFakePages::~ScopedFakePages() {
  // An empty factory keeps later windows from calling a lambda that captured this object.
  dialogs::SetPageViewFactory({});
}

void ScopedFakePages::FinishLoading() {
  for (auto* v : views) v->FinishLoading();
}

PeopleInfo Person(const char* fullName, const GUID& key) {
  PeopleInfo p;
  p.sPersonName = fullName;
  p.dGuid = key;
  return p;
}

QImage AsOnScreen(QWidget& w) {
  // When there is no real display or the widget is on no screen, falls back to Render.
  if (!OnRealDisplay() || !w.screen()) return Render(w);
  const QRect frame = w.frameGeometry();
  // Grabs the screen area under the frame rectangle, so the title bar and anything covering the
  // window are included.
  return w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
}

std::string BuildFolderFile(const std::string& name) {
  // A clean path: the web engine refuses to print into one with ".." steps.
  const QString folder = QDir::cleanPath(QStringLiteral(QTV_RUNTIME_DIR "/../screenshots"));
  // The result of mkpath is not checked.
  QDir().mkpath(folder);
  return (folder + "/" + QString::fromStdString(name)).toStdString();
}

std::string SaveToBuild(const QImage& img, const std::string& name) {
  const std::string path = BuildFolderFile(name);
  // QImage picks the image format from the extension of name.
  img.save(QString::fromStdString(path));
  return path;
}

QVariant RunScript(QWebEnginePage* page, const QString& script, int timeoutMs) {
  QVariant result;
  bool done = false;
  // The answer arrives asynchronously; the loop polls every 10 ms and returns an invalid QVariant
  // if done is still false at the timeout.
  page->runJavaScript(script, [&](const QVariant& v) {
    result = v;
    done = true;
  });
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < timeoutMs) QTest::qWait(10);
  return result;
}

QString WaitForText(QWebEnginePage* page, const QString& script, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < timeoutMs) {
    // Each attempt may itself wait the full timeout. Empty or non-text answers are retried after
    // 20 ms, so with 20000 ms and a silent page, one 20000 ms attempt ends the loop.
    const QString text = RunScript(page, script, timeoutMs).toString();
    if (!text.isEmpty()) return text;
    QTest::qWait(20);
  }
  return {};
}

QString ElementTextScript(const char* id) {
  // A missing element answers '', so WaitForText keeps polling until the element exists and has
  // text.
  return QStringLiteral("(function(){var e=document.getElementById('%1');return e?e.textContent:'';})()")
      .arg(QString::fromUtf8(id));
}

QWebEngineView* WebViewIn(QWidget* w) {
  // findChild searches every descendant and answers the first web view found; a null window gives
  // null.
  return w ? w->findChild<QWebEngineView*>() : nullptr;
}
