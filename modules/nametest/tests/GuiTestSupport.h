#pragma once
// The name-test module's GUI test bench: one QApplication with the built skin pack and the web
// engine, the shipped databases with a scratch people store, a host context that answers name tests
// through the host's real API over them and records what the module tells the host, and fake page
// views serving the module's page files.
#include <QApplication>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "core/db/SqliteDbAccess.h"
#include "core/db/tests/DbTestSupport.h"
#include "core/nameapi/AstroApiMgr.h"
#include "dialogs/tests/ScreenWatch.h"
#include "dialogs/tests/WindowTestApp.h"
#include "interfaces/account/testing/StubPlayer.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "platform/html/FakeHtmlView.h"
#include "testing/TempDir.h"

// The application the program's main made (RunWindowTests).
QApplication& NameTestApp();
// A fixture's first base: the application exists before any window member is made.
struct WithNameTestApp {
  WithNameTestApp() { NameTestApp(); }
};

class TestHost : public shell::testing::StubAstroContext {
public:
  TestHost();
  ~TestHost() override;

  bool GetDbAccessMgr(IDbAccessMgr** out) override;
  bool GetImagePack(CPackread** out) override;
  bool GetPlugInModuleMgr(IPlugInModuleMgr** out) override;
  bool GetPlayer(IPlayer** out) override;
  bool GetAstroApi(IAstroApiFacader** out) override;
  void GetCurPerson(PeopleInfo& out) override { out = current; }
  std::intptr_t ReportEvent(int id) override;
  std::intptr_t NotifyMainWnd(int code) override;

  ModuleTestDbs dbs;
  CAstroApiMgr realApi{&dbs};
  IAstroApiFacader* api = &realApi;  // null: the host has none
  IPlugInModuleMgr* modules = nullptr;
  account::testing::StubPlayer player;
  PeopleInfo current;
  std::vector<int> events;   // ReportEvent ids
  std::vector<int> notices;  // NotifyMainWnd codes
};

// Fake page views for the HTML windows made while it lives, serving the module's page files.
class ScopedFakePages {
public:
  ScopedFakePages();
  ~ScopedFakePages();
  std::vector<platform::html::FakeHtmlView*> views;
  void FinishLoading();
};

// A person of the people list: "surname-given name" and its key.
PeopleInfo Person(const char* fullName, const GUID& key);

// A top-level window as the family sees it: on a real display the screen's pixels where its frame
// stands (what the web pages' compositor and the window manager delivered), offscreen the window
// drawn with its children.
QImage AsOnScreen(QWidget& w);
// Writes into the build folder's screenshots; answers the path.
std::string SaveToBuild(const QImage& img, const std::string& name);
std::string BuildFolderFile(const std::string& name);

class QWebEnginePage;
class QWebEngineView;
// The result of a script run in the page, once it answers (an invalid value on timeout).
QVariant RunScript(QWebEnginePage* page, const QString& script, int timeoutMs = 20000);
// Waits until the script answers a non-empty text; that text, or empty on timeout.
QString WaitForText(QWebEnginePage* page, const QString& script, int timeoutMs = 20000);
// A script answering the text of the element with that id ("" when there is none yet).
QString ElementTextScript(const char* id);
// The web view inside a window (the report's), or null.
QWebEngineView* WebViewIn(QWidget* w);
