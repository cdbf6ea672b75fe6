#pragma once
// What the account and service clients need of the host context: the program folder (where
// config.ini lives) and the remembered login values. The host context implements it; tests use
// account::testing::FakeAccountHost (account/tests).
#include <string>

namespace account {

struct LoginInfo {
  std::string user;
  std::string password;
  std::string ticket;
  std::string extra;  // always empty in this system
  bool autoLogin = false;
};

class IAccountHost {
public:
  virtual ~IAccountHost() = default;
  // The program folder without a trailing '/'.
  virtual std::string GetAppPath() const = 0;
  // The remembered login values; the result is the auto-login flag.
  virtual bool GetLoginInfo(LoginInfo& out) const = 0;
  // Replaces the remembered ticket (after every account login attempt).
  virtual void SetLoginTicket(const std::string& ticket) = 0;
};

}  // namespace account
