#include "account/gui/tests/AccountGuiTestApp.h"

#include "dialogs/HostContext.h"
#include "dialogs/tests/DialogTestApp.h"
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
