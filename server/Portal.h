#pragma once
// The stand-in web portal the program's links open: its home page ("/Default.aspx"), which signs a
// user in when the address carries "zukc" (base64 of "sid=<token>&uid=<id>&tid=&bid=", the token a
// single-use portal token of the service API), the client-address page the program probes before
// it builds that link, and the feedback board of the forum.
#include <memory>

#include "server/AccountStore.h"
#include "server/Service.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class Portal : public Service {
public:
  static constexpr const char* kHomePath = "/Default.aspx";
  static constexpr const char* kClientIpPath = "/Api/GetClientIp.aspx";
  static constexpr const char* kFeedbackPath = "/board/33-110.html";

  explicit Portal(std::shared_ptr<AccountStore> store);
  void Register(httplib::Server& http) override;

private:
  void HandleHome(const httplib::Request& req, httplib::Response& res);

  std::shared_ptr<AccountStore> store_;
};

}  // namespace server
