#include "app/account/gui/tests/AccountGuiTestApp.h"

#include <unistd.h>

#include <cstdlib>

#include "app/dialogs/HostContext.h"
#include "app/dialogs/tests/DialogTestApp.h"
#include "skinctl/SkinPack.h"

// Under the sanitizers: the web engine frees some objects through a base of another size and keeps
// a few allocations to the end; neither is ours to mend.
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\n";
}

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
  static bool prepared = [] {
    // The web engine's sandbox cannot run as root (test machines), and its views share one GL
    // context, which must be asked for before the application exists.
    if (geteuid() == 0) {
      const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
      std::string all = flags ? flags : "";
      if (all.find("--no-sandbox") == std::string::npos)
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", (all + " --no-sandbox").c_str(), 1);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
  }();
  (void)prepared;
  QApplication& app = DialogApp();
  static const bool hosted = (dialogs::SetAstroContext(&GuiHost()), true);
  (void)hosted;
  return app;
}

AccountGuiHost& GuiHost() {
  static AccountGuiHost* host = new AccountGuiHost;
  return *host;
}
