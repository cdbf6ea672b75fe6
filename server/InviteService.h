#pragma once
// The invite service: the SOAP operations GetMailContact and GetMsnContact at
// "//ws/InviteService.asmx", answering with the address book of a known account; and the QQ
// friend page "/SNSGetQQFriend.aspx", which asks for a sign-in and then lists the friends as
// "number|nickname<BR>" records in a hidden block. Both check passwords, so both go through the
// server's login throttle: a mailbox, an MSN account and a QQ number are each an account of it.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "account/AccountConfig.h"
#include "invite/core/InviteWire.h"
#include "server/LoginThrottle.h"
#include "server/Service.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

struct InviteAccount {
  std::string password;
  std::vector<invite::InviteContact> contacts;
};

struct InviteData {
  std::string clientKey = invite::kDefaultClientKey;
  std::string salt = invite::kDefaultSalt;
  std::map<std::string, InviteAccount> mailAccounts;  // by address
  std::map<std::string, InviteAccount> msnAccounts;
  std::string qqNumber, qqPassword;                            // the one QQ sign-in the friend page knows
  std::vector<std::pair<std::string, std::string>> qqFriends;  // number, nickname
  // The namespace every answer is in: the service's own root URL. A request names the namespace it
  // was written in, and an answer that echoed it could be made broken XML or carry markup.
  std::string serviceNamespace = std::string(account::kDefaultOrigin) + "/";

  // The demonstration accounts of a fresh install.
  static InviteData Demo();
};

class InviteService : public Service {
public:
  static constexpr const char* kQQPage = "/SNSGetQQFriend.aspx";

  explicit InviteService(InviteData data, LoginThrottle::Clock clock = {})
      : data_(std::move(data)), throttle_(std::move(clock)) {}
  void Register(httplib::Server& http) override;
  std::vector<BodyLimit> BodyLimits() const override;

  // How many SOAP requests came in (tests look at repeated fetches).
  int RequestCount() const;

private:
  void HandleSoap(const httplib::Request& req, httplib::Response& res);
  void HandleQQPage(const httplib::Request& req, httplib::Response& res, const std::string& notice);
  void HandleQQSignIn(const httplib::Request& req, httplib::Response& res);

  InviteData data_;
  LoginThrottle throttle_;
  mutable std::mutex mutex_;
  std::set<std::string> sessions_;
  int requests_ = 0;
};

}  // namespace server
