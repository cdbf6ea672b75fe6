#include "account/gui/tests/AccountGuiTestApp.h"

#include <QDeadlineTimer>
#include <QQuickWidget>
#include <QQuickWindow>

#include "account/gui/Explorer1.h"
#include "dialogs/HostContext.h"
#include "dialogs/tests/DialogTestApp.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinPack.h"

bool MemoryProfile::GetInt(int item, int& out) {
  auto it = items.find(item);
  out = it == items.end() ? 1 : it->second;
  return true;
}

bool MemoryProfile::GetBool(int item, bool& out) {
  int value = 0;
  GetInt(item, value);
  out = value == 1;
  return true;
}

bool MemoryProfile::SetInt(int item, int value) {
  items[item] = value;
  return true;
}

void AccountGuiHost::UseProgramFolder(const std::string& folder) {
  appPath = folder;
  login = {};
  loginServiceCalls = 0;
  client = std::make_unique<DivClient>(*this);
}

bool AccountGuiHost::GetPlayer(IPlayer** out) {
  if (!client) return false;
  *out = client.get();
  return true;
}

bool AccountGuiHost::GetServer(IServer** out) {
  if (!client) return false;
  *out = client.get();
  return true;
}

bool AccountGuiHost::GetImagePack(CPackread** out) {
  *out = &skinctl::PackReader();
  return true;
}

bool AccountGuiHost::GetUserProfileMgr(IUserProfileMgr** out) {
  *out = &profile;
  return true;
}

bool AccountGuiHost::LoginService(const std::string& user, const std::string& code, int* userId,
                                  std::string* token, std::string* error) {
  ++loginServiceCalls;
  return client && client->LoginService(user, code, userId, token, error);
}

bool AccountGuiHost::GetLoginInfo(std::string& user, std::string& password, std::string& ticket,
                                  std::string& extra) {
  user = login.user;
  password = login.password;
  ticket = login.ticket;
  extra = login.extra;
  return login.autoLogin;
}

void AccountGuiHost::SetLoginInfo(const std::string& user, const std::string& password,
                                  const std::string& ticket, const std::string& extra, bool autoLogin) {
  login = {user, password, ticket, extra, autoLogin};
}

bool AccountGuiHost::GetLoginInfo(account::LoginInfo& out) const {
  out = login;
  return login.autoLogin;
}

QApplication& AccountGuiApp() {
  // The dialog bases' application readies the web engine before it exists.
  QApplication& app = DialogApp();
  static const bool hosted = (dialogs::SetAstroContext(&GuiHost()), true);
  (void)hosted;
  return app;
}

AccountGuiHost& GuiHost() {
  static AccountGuiHost* host = new AccountGuiHost;
  return *host;
}

std::optional<QVariant> Evaluate(CExplorer1& browser, const QString& script, int timeoutMs) {
  // Shared: an answer that comes after the wait has given up must have somewhere to go.
  auto answer = std::make_shared<std::optional<QVariant>>();
  browser.RunScript(script, [answer](const QVariant& value) { *answer = value; });
  platform::html::webtest::WaitUntil([&] { return answer->has_value(); }, timeoutMs);
  return *answer;
}

bool WaitForShown(CExplorer1& browser, int timeoutMs) {
  // The second animation frame after the script comes once the first has been drawn; the mark is
  // on the document, so a document that replaces this one meanwhile is not taken for painted.
  const QDeadlineTimer deadline(timeoutMs);
  const auto asked = Evaluate(browser,
                              QStringLiteral("var d=document.documentElement;delete d.dataset.shown;"
                                             "requestAnimationFrame(()=>requestAnimationFrame(()=>"
                                             "{d.dataset.shown='1';}));true"),
                              timeoutMs);
  if (!asked) return false;
  bool painted = false;
  while (!painted && !deadline.hasExpired()) {
    const auto shown = Evaluate(browser, QStringLiteral("document.documentElement.dataset.shown==='1'"),
                                static_cast<int>(deadline.remainingTime()));
    painted = shown && shown->toBool();
  }
  if (!painted) return false;
  // The page's frame reaches the view's picture when the view's inner widget next renders, some tens
  // of milliseconds later; none comes when it had rendered the frame before the page told.
  constexpr int kRenderWaitMs = 150;
  auto* picture = browser.findChild<QQuickWidget*>();
  if (!picture || !picture->quickWindow()) return true;
  auto rendered = std::make_shared<bool>(false);
  QObject wait;
  QObject::connect(
      picture->quickWindow(), &QQuickWindow::afterRendering, &wait, [rendered] { *rendered = true; },
      Qt::QueuedConnection);
  platform::html::webtest::WaitUntil([&] { return *rendered; }, kRenderWaitMs);
  return true;
}
