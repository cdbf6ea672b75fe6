#pragma once
// The stand-in for the microblog share service, under "/share/": login (signed with the shared
// application secret; a platform session id is checked with the account platform), the service and
// binding queries, the image share, the binding page with its OAuth step that ends on
// "oauthsuccess.php", the head picture and the user's and the official microblog pages. Bindings
// belong to the logged-in identity; every accepted share is kept so tests can read it back.
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/Service.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class ShareService : public Service {
public:
  struct Post {
    std::string identity;
    int snstype = 0;
    std::string imageName;
    std::string imageType;
    std::string image;  // the decoded bytes
    std::string text;
  };
  // True when the platform session id names a live login.
  using SessionCheck = std::function<bool(const std::string& zukSid)>;

  ShareService(std::string appId, std::string appSecret, SessionCheck check);
  void Register(httplib::Server& http) override;
  std::vector<BodyLimit> BodyLimits() const override { return {{"/share/", 8 * 1024 * 1024}}; }
  // Every body the service takes is JSON.
  std::vector<BodyType> BodyTypes() const override;

  std::vector<Post> Posts() const;
  // Makes a share refused (status 502) from now on, as a microblog that is down would.
  void SetRefuseShares(bool refuse);

private:
  std::string IdentityOf(const httplib::Request& req) const;

  std::string appId_, appSecret_;
  SessionCheck check_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> sessions_;     // share sid -> identity
  std::set<std::pair<std::string, int>> bindings_;  // (identity, snstype)
  std::vector<Post> posts_;
  bool refuse_ = false;
};

}  // namespace server
