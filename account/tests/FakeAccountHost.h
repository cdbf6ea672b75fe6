#pragma once
// Test double of the host context: a program folder and login values held in memory.
#include <string>
#include <vector>

#include "interfaces/account/IAccountHost.h"

namespace account::testing {

class FakeAccountHost : public IAccountHost {
public:
  explicit FakeAccountHost(std::string appPath = ".") : appPath(std::move(appPath)) {}

  std::string GetAppPath() const override { return appPath; }
  bool GetLoginInfo(LoginInfo& out) const override {
    out = login;
    return login.autoLogin;
  }
  void SetLoginTicket(const std::string& ticket) override {
    login.ticket = ticket;
    ticketsSet.push_back(ticket);
  }

  std::string appPath;
  LoginInfo login;
  std::vector<std::string> ticketsSet;  // every ticket handed over, in order
};

}  // namespace account::testing
