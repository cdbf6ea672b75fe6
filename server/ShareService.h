#pragma once
// The stand-in for the microblog share service, under "/share/": login (signed with the shared
// application secret, stamped with a time and a nonce so that each is taken once; a platform
// session id is checked with the account platform), the service and binding queries, the image
// share, the binding page with its OAuth step that ends on "oauthsuccess.php", the head picture and
// the user's and the official microblog pages. Bindings belong to the logged-in identity.
// The secret ships with every install, so anyone may sign in: what one sign-in or one address can
// make the server hold is bounded (ShareLimits, and sign-ins and posts are rated per address). The
// last few shares are kept so tests can read them back.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/RateLimit.h"
#include "server/Service.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

struct ShareLimits {
  // The share is a picture of the program's window: maximised on a 3840 by 2160 screen it is about
  // 1.2 MB (on 1366 by 768, 0.45 MB). The body is that in Base64 with its line breaks, and a text.
  size_t maxPictureBytes = 4 * 1024 * 1024;
  size_t maxBodyBytes = 6 * 1024 * 1024;
  // The shares kept for reading back: nothing outside the tests reads them.
  size_t keptPosts = 8;
  size_t keptPostBytes = 16 * 1024 * 1024;
  // A share logs in afresh each time; its session has to outlast only the publish dialog.
  size_t maxSessions = 10000;
  int64_t sessionIdleMs = 60 * 60 * 1000;
  // How far a login's time may be from ours (a family's clock is often minutes off); within it,
  // each nonce is taken once. Past maxNonces, the oldest are forgotten and logins as old refused.
  int64_t loginWindowSeconds = 15 * 60;
  size_t maxNonces = 20000;
  // A binding is kept across sessions, so a family binds once; each device number that signs in
  // can make one a service (about 0.3 KB), so past the cap the least recently used go and their
  // owners see the binding page again.
  size_t maxBindings = 20000;
};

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
  // Milliseconds since 1970 (the login's time is compared with it); tests pass their own.
  using Clock = std::function<int64_t()>;

  ShareService(std::string appId, std::string appSecret, SessionCheck check, ShareLimits limits = {},
               Clock clock = {});
  void Register(httplib::Server& http) override;
  std::vector<BodyLimit> BodyLimits() const override { return {{"/share/", limits_.maxBodyBytes}}; }
  // Every body the service takes is JSON.
  std::vector<BodyType> BodyTypes() const override;

  // The last accepted shares, oldest first (at most ShareLimits::keptPosts and keptPostBytes).
  std::vector<Post> Posts() const;
  // Makes a share refused (status 502) from now on, as a microblog that is down would.
  void SetRefuseShares(bool refuse);

private:
  struct Session {
    std::string identity;
    int64_t lastUsedMs = 0;
  };
  int64_t NowMs() const;
  std::string IdentityOf(const httplib::Request& req);
  void Login(const httplib::Request& req, httplib::Response& res);
  void ShareImage(const httplib::Request& req, httplib::Response& res);
  enum class Stamp { kTaken, kStale, kUsed };
  // Under mutex_: takes a login's nonce; stale when its time is out of the window or older than
  // the nonces still kept, used when the nonce was taken already.
  Stamp TakeStamp(const std::string& nonce, int64_t time, int64_t nowSeconds);
  void MakeSessionRoom(int64_t now);
  // Under mutex_: true when the identity is bound to the service; the binding counts as used now.
  bool UseBinding(const std::string& identity, int snstype, int64_t now);
  void Bind(const std::string& identity, int snstype, int64_t now);
  void Keep(Post post);

  std::string appId_, appSecret_;
  SessionCheck check_;
  const ShareLimits limits_;
  Clock clock_;
  RateLimit signInRate_, postRate_;  // per client address
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Session> sessions_;        // share sid -> session
  std::unordered_map<std::string, int64_t> nonces_;          // nonce -> its login's time
  int64_t forgottenUpTo_ = INT64_MIN;                        // logins this old or older are refused
  std::map<std::pair<std::string, int>, int64_t> bindings_;  // (identity, snstype) -> last used
  std::deque<Post> posts_;
  size_t postBytes_ = 0;
  bool refuse_ = false;
};

}  // namespace server
