/*
 * Provides the naming plug-in's GUI test bench: the shared application, a small name database the
 * helpers fill, a fake name-test module and module manager, a host context, and page-view fakes
 * and waits for real web views. A test sets the public fields of PluginHost, and each of its
 * getters hands back the field it names, answering false while that field is null. Install
 * registers the host with the plug-in, the dialog bases and the engine, and the destructor takes
 * it back only where it is still the registered one. ScopedFakePages installs a factory that
 * records every view it makes; FinishLoading runs the event loop and then completes their loads,
 * and Last searches the recorded views from the newest.
 */
#include "modules/naming/tests/PluginTestSupport.h"

#include <QDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWidget>
#include <utility>

#include "cmake/TestPaths.h"
#include "dialogs/HostContext.h"
#include "dialogs/HtmlPageDlg.h"
#include "dialogs/NameTestMessages.h"
#include "dialogs/PageView.h"
#include "interfaces/engine/TovinFuns.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/Message.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinPack.h"

QApplication& PluginApp() {
  return *qApp;
}

// The result of the wait is ignored, so a platform that never reports the window as active does
// not fail the caller.
void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  (void)QTest::qWaitForWindowActive(&w);  // offscreen may not report it; focus tests say so
}

// ---- databases

FixtureDbs::FixtureDbs(bool shippedNames) : ModuleTestDbs(shippedNames) {
  // With the shipped database the name tables already exist, so nothing is created.
  if (shippedNames) return;
  Names().RunSql(
      "create table ChinaFamilyName(sFamilyName text, sPinYin text, sBeginLetter text, iUseFreq int);"
      "create table NameWishes(iCode integer primary key, sWishes text);"
      "create table BuShouInfo(iCode integer primary key, sBuShou text, sWuXing text)");
}

namespace {
const char* const kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// A distinct two-character text for a number below 100.
std::string Numeral(int n) {
  // Tens digit, then units digit: 7 gives "零七" and 42 gives "四二"; only the last two digits count,
  // so 107 gives the same text as 7.
  return std::string(kNumerals[(n / 10) % 10]) + kNumerals[n % 10];
}
}  // namespace

// Row i holds Numeral(i), the letter followed by i, the letter and i as use frequency; letter "x"
// with i = 3 gives ("零三", "x3", "x", 3). One transaction wraps all the inserts.
void FixtureDbs::AddSurnames(const std::string& letter, int count) {
  Names().BeginTransaction();
  for (int i = 0; i < count; ++i)
    Names().RunSql("insert into ChinaFamilyName values(?,?,?,?)",
                   {Numeral(i), letter + std::to_string(i), letter, i});
  Names().Commit();
}

void FixtureDbs::SetWishes(int count) {
  Names().BeginTransaction();
  // Replaces the wishes rather than adding to them, so each call leaves exactly count rows.
  Names().RunSql("delete from NameWishes", {});
  // Codes start at 11, so a code is never taken for a box position.
  for (int i = 0; i < count; ++i)
    Names().RunSql("insert into NameWishes values(?,?)", {11 + i, "愿" + Numeral(i)});
  Names().Commit();
}

// The iCode column is left out, so SQLite numbers the rows through its integer primary key; each
// radical's text is the element followed by a numeral.
void FixtureDbs::AddRadicals(const std::string& element, int count) {
  Names().BeginTransaction();
  for (int i = 0; i < count; ++i)
    Names().RunSql("insert into BuShouInfo(sBuShou,sWuXing) values(?,?)", {element + Numeral(i), element});
  Names().Commit();
}

// ---- the name-test module

class FakeTestPage : public QWidget {
public:
  // How many retest messages this page has received.
  int showRetest = 0;

protected:
  // Every platform message is consumed here, whatever it is; only WM_NT_SHOWRETEST is counted and
  // answered with 1, and all other events go to QWidget.
  bool event(QEvent* e) override {
    if (auto* m = platform::MessageEvent::From(e)) {
      if (m->message == dialogs::WM_NT_SHOWRETEST) {
        ++showRetest;
        m->result = 1;
      }
      return true;
    }
    return QWidget::event(e);
  }
};

// Records the person and the keep flag before checking fail, so a test sees the attempt even when
// opening fails; person must not be null.
bool FakeAugurModule::OpenWindow(const PeopleInfo* person, QWidget** out, int keep) {
  opened.push_back(*person);
  keeps.push_back(keep);
  if (fail) {
    *out = nullptr;
    return false;
  }
  // The page gets no parent here; the module keeps it in pages and deletes it in
  // DestroyAllWindows.
  auto* page = new FakeTestPage;
  page->setObjectName(QString::fromStdString(person->sPersonName));
  pages.push_back(page);
  *out = page;
  return true;
}

bool FakeAugurModule::DestroyAllWindows() {
  for (QWidget* page : pages) delete page;
  pages.clear();
  return true;
}

FakeAugurModule::~FakeAugurModule() {
  DestroyAllWindows();
}

// Looks the title up exactly; on a miss out is left untouched.
bool FakeModuleMgr::GetAugurModule(const std::string& title, IAugurModule** out) {
  const auto it = modules.find(title);
  if (it == modules.end()) return false;
  *out = it->second;
  return true;
}

// ---- the host

void PluginHost::Install() {
  // Registers the host in three places, with the plug-in, the dialog bases and the engine.
  g_pAstroContext = this;
  dialogs::SetAstroContext(this);
  // The engine keeps the name database of the context it was handed: each test hands it its own.
  TqModule_SetAstroContext(this);
}

// By default the player is a logged-in stub; a test can set player to null for a host with no
// account client.
PluginHost::PluginHost() : loggedIn_(std::make_unique<account::testing::StubPlayer>()) {
  player = loggedIn_.get();
}

// Takes itself back only where it is still registered, so a later host that installed itself is
// not cleared.
PluginHost::~PluginHost() {
  if (g_pAstroContext == this) g_pAstroContext = nullptr;
  if (dialogs::AstroContext() == this) dialogs::SetAstroContext(nullptr);
}

// Each getter writes out even when the field is null, and its answer tells whether the field was
// set.
bool PluginHost::GetDbAccessMgr(IDbAccessMgr** out) {
  *out = dbs;
  return dbs != nullptr;
}

// The skin pack reader is always available, so this getter always answers true.
bool PluginHost::GetImagePack(CPackread** out) {
  *out = &skinctl::PackReader();
  return true;
}

bool PluginHost::GetPlugInModuleMgr(IPlugInModuleMgr** out) {
  *out = modules;
  return modules != nullptr;
}

bool PluginHost::GetAstroApi(IAstroApiFacader** out) {
  *out = api;
  return api != nullptr;
}

bool PluginHost::GetPlayer(IPlayer** out) {
  *out = player;
  return player != nullptr;
}

bool PluginHost::GetDataProvide(IDataProvide** out) {
  *out = places;
  return places != nullptr;
}

// ---- page views

ScopedFakePages::ScopedFakePages() {
  // Each call makes a fake view that serves ten page URLs from the source tree; for example
  // "qrc:/naming/eng_list.html" is served from the english/pages folder under the test source
  // folder.
  dialogs::SetPageViewFactory([this](QWidget*) {
    auto view = std::make_unique<platform::html::FakeHtmlView>();
    for (auto [section, page] : {std::pair{"chinese", "history.html"},
                                 {"chinese", "result.html"},
                                 {"chinese", "lookall.html"},
                                 {"chinese", "explain.html"},
                                 {"chinese", "collect.html"},
                                 {"chinese", "compare.html"},
                                 {"english", "eng_list.html"},
                                 {"english", "eng_detail.html"},
                                 {"english", "eng_collect.html"},
                                 {"english", "eng_compare.html"}})
      view->AddPageFile(std::string("qrc:/naming/") + page,
                        std::string(QTV_TEST_SOURCE_DIR "/") + section + "/pages/" + page);
    // Only a raw pointer is kept; the view itself goes out with the returned PageView.
    views.push_back(view.get());
    return dialogs::PageView{std::move(view), nullptr};
  });
}

ScopedFakePages::~ScopedFakePages() {
  // An empty factory stops fakes being made once this object is gone.
  dialogs::SetPageViewFactory({});
}

void ScopedFakePages::FinishLoading() {
  // Views a shown window makes after its first paint come from the event loop (two steps deep).
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  for (auto* view : views) view->FinishLoading();
}

platform::html::FakeHtmlView* ScopedFakePages::Last(const std::string& page) const {
  // Searches from the newest view, so the last view made for a page wins.
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if ((*it)->Url() == "qrc:/naming/" + page) return *it;
  return nullptr;
}

// ---- pictures

QString SaveToBuild(const QImage& img, const QString& name) {
  const QString path = QStringLiteral(QTV_RUNTIME_DIR "/../screenshots/") + name;
  // Makes the screenshots folder if it does not exist; a picture with the same name replaces the
  // old one, and the result of save is ignored.
  QDir().mkpath(QStringLiteral(QTV_RUNTIME_DIR "/../screenshots"));
  img.save(path);
  return path;
}

// ---- web pages

platform::html::WebHtmlView* WebViewOf(CHtmlPageDlg& page) {
  // Null when the page has a fake view or no view at all.
  return dynamic_cast<platform::html::WebHtmlView*>(page.View());
}

bool Painted(CHtmlPageDlg& page) {
  platform::html::WebHtmlView* view = WebViewOf(page);
  // The wait for painting runs only once loading has finished.
  return view && platform::html::webtest::WaitForLoaded(*view) &&
         platform::html::webtest::WaitForPaint(*view);
}

std::string BodyText(CHtmlPageDlg& page) {
  std::string body;
  bool done = false;
  WebViewOf(page)->ReadBodyHtml([&](const std::string& html) {
    body = html;
    done = true;
  });
  // Waits at most about two seconds, in steps of 10 ms; if the callback has not run by then, the
  // result is empty.
  for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
  return body;
}

std::string PageScript(CHtmlPageDlg& page, const QString& script) {
  std::string answer;
  bool done = false;
  WebViewOf(page)->page()->runJavaScript(script, [&](const QVariant& v) {
    answer = v.toString().toStdString();
    done = true;
  });
  // Gives up after ten seconds and answers an empty string.
  if (!QTest::qWaitFor([&] { return done; }, 10000)) return {};
  return answer;
}

void Picture(QWidget& w, CHtmlPageDlg& page, const char* name) {
  QTest::qWait(300);
  // The result of Painted is ignored, so the picture is saved even if the page never painted.
  Painted(page);
  SaveToBuild(Render(w), name);
}
