// The naming plug-in's GUI test bench: one QApplication with the built skin pack, a host context
// that hands out a name database fixture (or the shipped one) and a scratch people store, records
// usage events and finds a fake name-test module, and fake page views.
#pragma once
#include <QApplication>
#include <QImage>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/db/SqliteDbAccess.h"
#include "core/db/tests/DbTestSupport.h"
#include "dialogs/tests/ScreenWatch.h"
#include "dialogs/tests/WindowTestApp.h"
#include "interfaces/account/testing/StubPlayer.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/shell/IAugurModule.h"
#include "interfaces/shell/IPlugInModuleMgr.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "platform/html/FakeHtmlView.h"
#include "testing/TempDir.h"

// The application the program's main made (RunWindowTests).
QApplication& PluginApp();
// A fixture's first base: the application exists before any window member is made.
struct WithPluginApp {
  WithPluginApp() { PluginApp(); }
};
// Shows the window and makes it the active one, so that focus can be tested.
void ShowActive(QWidget& w);

// The module's databases by type (ModuleTestDbs); with `shippedNames` the name database is the
// built NameResult.db, else a small fixture the helpers below fill.
class FixtureDbs : public ModuleTestDbs {
public:
  explicit FixtureDbs(bool shippedNames = false);

  // Fills the fixture's surnames of a letter ("x1" .. "xN" style names made of Chinese numerals).
  void AddSurnames(const std::string& letter, int count);
  void SetWishes(int count);
  void AddRadicals(const std::string& element, int count);
};

// A name-test page the fake module opens: it records WM_NT_SHOWRETEST.
class FakeTestPage;

class FakeAugurModule : public IAugurModule {
public:
  bool Init(AUGUR_MODULE_INFO*, IAstroContext*) override { return true; }
  bool DestroyAllWindows() override;
  bool OpenWindow(const PeopleInfo* person, QWidget** out, int keep) override;
  bool UpdateWindow(const PeopleInfo*, const GUID&) override { return false; }
  bool CloseWindow(const GUID&) override { return false; }
  bool CloseTempWindows() override { return true; }
  bool ReservedA(int32_t, int32_t) override { return true; }
  bool ReservedB(int32_t) override { return false; }

  std::vector<PeopleInfo> opened;
  std::vector<int> keeps;
  std::vector<QWidget*> pages;
  bool fail = false;
  ~FakeAugurModule();
};

// A module manager that knows one augur module by its title (or none).
class FakeModuleMgr : public IPlugInModuleMgr {
public:
  bool LoadModules() override { return true; }
  bool UnloadModules() override { return true; }
  bool GetAugurModuleNames(std::vector<std::string>&) override { return false; }
  bool CloseAugurTempWindows() override { return true; }
  bool GetCustomModuleInfos(std::vector<CUSTOM_MODULE_INFO>&) override { return false; }
  bool FindCustomModuleId(const std::string&, int&) override { return false; }
  bool GetCustomModuleInfo(int, CUSTOM_MODULE_INFO&) override { return false; }
  bool GetCustomModule(int, ICustomModule**) override { return false; }
  bool GetToolModuleInfos(std::vector<TOOL_MODULE_INFO>&) override { return false; }
  bool FindToolItem(const std::string&, int&) override { return false; }
  bool RouteToolCommand(unsigned) override { return false; }
  bool GetAugurModule(const std::string& title, IAugurModule** out) override;
  bool GetRemindModule(IRemindModule**) override { return false; }
  bool HasRemindModule() override { return false; }
  bool NotifyRemindModule(int) override { return false; }
  bool GetFlashObject(IFlashObject**, bool) override { return false; }

  std::map<std::string, IAugurModule*> modules;
};

class PluginHost : public shell::testing::StubAstroContext {
public:
  PluginHost();
  // Hands itself to the plug-in and the dialog bases, as CTqPlugIn::Init does.
  void Install();
  // A host that goes takes itself back from them.
  ~PluginHost() override;

  bool GetDbAccessMgr(IDbAccessMgr** out) override;
  bool GetImagePack(CPackread** out) override;
  bool GetPlugInModuleMgr(IPlugInModuleMgr** out) override;
  bool GetDataProvide(IDataProvide** out) override;
  bool GetPlayer(IPlayer** out) override;
  bool GetAstroApi(IAstroApiFacader** out) override;
  std::intptr_t ReportEvent(int id) override {
    events.push_back(id);
    return 1;
  }

  IDbAccessMgr* dbs = nullptr;
  IPlugInModuleMgr* modules = nullptr;
  IDataProvide* places = nullptr;
  // Null: the host has no account client.
  IPlayer* player = nullptr;
  // The name-test API the explanations come from; null: none.
  IAstroApiFacader* api = nullptr;
  std::vector<int> events;

private:
  // A user who logged in (not the guest): the Chinese workspace asks for one.
  std::unique_ptr<account::testing::StubPlayer> loggedIn_;
};

// Fake page views for the windows made while it lives; each view serves the plug-in's page files.
class ScopedFakePages {
public:
  ScopedFakePages();
  ~ScopedFakePages();
  // The views made so far, in order.
  std::vector<platform::html::FakeHtmlView*> views;
  // Lets shown windows make the views they make after painting, then completes every pending load.
  void FinishLoading();
  // The view made last for a page file ("history.html"), or null.
  platform::html::FakeHtmlView* Last(const std::string& page) const;
};

class CHtmlPageDlg;
namespace platform::html {
class WebHtmlView;
}

// A page window's web view (null when the page has a fake view or none).
platform::html::WebHtmlView* WebViewOf(CHtmlPageDlg& page);
// Waits until the page has loaded and painted what was written to it.
bool Painted(CHtmlPageDlg& page);
// The page's body as HTML, read back from the web view.
std::string BodyText(CHtmlPageDlg& page);
// Runs a script in the page's web view and answers its result as text ("" when it gave none in
// time). Tests measure the rendered page with it.
std::string PageScript(CHtmlPageDlg& page, const QString& script);
// A picture of a window once its page's pictures have arrived too, written to the build folder.
void Picture(QWidget& w, CHtmlPageDlg& page, const char* name);

QString SaveToBuild(const QImage& img, const QString& name);
