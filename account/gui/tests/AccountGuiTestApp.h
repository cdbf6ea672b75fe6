#pragma once
// The account windows' test program: the dialog bases' application and skin pack, the web engine
// ready for a headless run, a host context whose service client talks to a stand-in server, and
// scripts on the login dialog's browser.
#include <QApplication>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "account/DivClient.h"
#include "interfaces/account/IAccountHost.h"
#include "interfaces/shell/IUserProfileMgr.h"
#include "interfaces/shell/testing/StubAstroContext.h"

// A profile that keeps its integer items in memory.
class MemoryProfile : public IUserProfileMgr {
public:
  std::map<int, int> items;
  bool GetInt(int item, int& out) override;
  bool GetBool(int item, bool& out) override;
  bool GetString(int, std::string&) override { return false; }
  bool SetInt(int item, int value) override;
  bool SetBool(int item, bool value) override { return SetInt(item, value ? 1 : 0); }
  bool SetString(int, const std::string&) override { return false; }
};

class AccountGuiHost : public shell::testing::StubAstroContext, public account::IAccountHost {
public:
  // Points the host at a program folder holding config.ini and makes a fresh service client.
  void UseProgramFolder(const std::string& folder);

  std::string GetAppPath() const override { return appPath; }
  bool GetPlayer(IPlayer** out) override;
  bool GetServer(IServer** out) override;
  bool GetImagePack(CPackread** out) override;
  bool GetUserProfileMgr(IUserProfileMgr** out) override;
  bool LoginService(const std::string& user, const std::string& code, int* userId, std::string* token,
                    std::string* error) override;
  bool GetLoginInfo(std::string& user, std::string& password, std::string& ticket,
                    std::string& extra) override;
  void SetLoginInfo(const std::string& user, const std::string& password, const std::string& ticket,
                    const std::string& extra, bool autoLogin) override;
  void SetLoginTicket(const std::string& ticket) override { login.ticket = ticket; }
  bool GetLoginInfo(account::LoginInfo& out) const override;

  std::string appPath = ".";
  std::unique_ptr<DivClient> client;
  MemoryProfile profile;
  account::LoginInfo login;
  int loginServiceCalls = 0;
};

class CExplorer1;

// What `script` gives on the document the browser shows, once it has answered; nothing when no
// answer came in time. One script at a time: scripts sent before the last has answered pile up in
// the page, which answers all of them late.
std::optional<QVariant> Evaluate(CExplorer1& browser, const QString& script, int timeoutMs = 30000);
// Waits until the browser has painted the document it shows (false on timeout): the web engine
// drops the keys and clicks that come before a new document's first frame.
bool WaitForShown(CExplorer1& browser, int timeoutMs = 30000);

// Makes the application once (web engine first) and installs GuiHost() as the dialogs' context.
QApplication& AccountGuiApp();
AccountGuiHost& GuiHost();
