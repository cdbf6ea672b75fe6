/*
 * Stands in for the microblog share service. Login checks the request's signature and its time and
 * nonce stamp, checks any platform session id, and then hands out a random share session id, kept
 * in sessions_. Every later route finds its identity through IdentityOf. The OAuth step records
 * bindings that querybind and shareimage then require, and ShareImage decodes the picture and
 * keeps it in posts_. The sessions, nonces, bindings, posts and the refuse flag are all touched
 * under mutex_, while the per-address rate limits are taken before a body is parsed.
 */
#include "server/ShareService.h"

#include <httplib.h>
#include <openssl/rand.h>

#include <algorithm>
#include <chrono>

#include "account/Digest.h"
#include "platform/json/JsonText.h"
#include "platform/listener/ClientKeys.h"
#include "server/Cookies.h"
#include "server/DropOldestTenth.h"
#include "server/HeadPicture.h"
#include "share/ShareProtocol.h"

namespace server {

namespace {

// 16 random bytes written as hex give a 32-character session id.
std::string RandomSid() {
  std::vector<uint8_t> bytes(16);
  RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
  return zukclient::BytesToHex(bytes);
}

void Reply(httplib::Response& res, int status, const Json::Value& body) {
  res.status = status;
  res.set_content(platform::json::Write(body), "application/json; charset=utf-8");
}

void Error(httplib::Response& res, int status, const char* message) {
  Json::Value body;
  body["error"] = message;
  Reply(res, status, body);
}

// A missing key, a non-string value or a non-object root all come back empty, so callers treat
// empty as absent.
std::string Text(const Json::Value& root, const char* key) {
  return root.isObject() && root[key].isString() ? root[key].asString() : std::string();
}

// Absolute links in replies are built from the request's own Host header.
std::string Origin(const httplib::Request& req) {
  return "https://" + req.get_header_value("Host");
}

// The routes that take a body.
constexpr char kLoginPath[] = "/share/index.php/login";
constexpr char kQueryBindPath[] = "/share/index.php/querybind";
constexpr char kShareImagePath[] = "/share/index.php/shareimage";

// Only snstype 2 gets the second name; any other value gets the first.
const char* ServiceName(int snstype) {
  return snstype == 2 ? "腾讯微博" : "新浪微博";
}

// One share is one sign-in (two when the platform session is renewed) and one post, and a family
// shares now and then; a household behind one address still gets several in a row.
constexpr double kSignInBurst = 10;
constexpr double kSignInsPerSecond = 1.0 / 6;
constexpr double kPostBurst = 5;
constexpr double kPostsPerSecond = 1.0 / 30;
// A device number is 32 characters, a platform session id fewer; a nonce 32.
constexpr size_t kMaxIdentityBytes = 128;
constexpr size_t kMaxNonceBytes = 64;

// The limiter's wait in milliseconds becomes whole seconds for Retry-After.
void TooMany(httplib::Response& res, int64_t waitMs) {
  res.set_header("Retry-After", std::to_string(RateLimit::RetryAfterSeconds(waitMs)));
  Error(res, 429, "too many requests");
}

}  // namespace

ShareService::ShareService(std::string appId, std::string appSecret, SessionCheck check, ShareLimits limits,
                           Clock clock)
    : appId_(std::move(appId)),
      appSecret_(std::move(appSecret)),
      check_(std::move(check)),
      limits_(limits),
      clock_(std::move(clock)),
      signInRate_(kSignInBurst, kSignInsPerSecond),
      postRate_(kPostBurst, kPostsPerSecond) {}

// An injected clock always wins; otherwise wall-clock milliseconds since the epoch.
int64_t ShareService::NowMs() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<BodyType> ShareService::BodyTypes() const {
  std::vector<BodyType> types;
  for (const char* route : {kLoginPath, kQueryBindPath, kShareImagePath})
    types.push_back({route, "application/json"});
  return types;
}

// Copies under the lock, so the caller gets a snapshot that later shares don't change.
std::vector<ShareService::Post> ShareService::Posts() const {
  std::lock_guard lock(mutex_);
  return {posts_.begin(), posts_.end()};
}

void ShareService::SetRefuseShares(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_ = refuse;
}

// The identity behind the request's "PHPSESSID" cookie (or "sid" parameter); empty when none or
// when the session has gone unused too long.
std::string ShareService::IdentityOf(const httplib::Request& req) {
  // A "sid" parameter takes precedence over the cookie.
  std::string sid = req.get_param_value("sid");
  if (sid.empty()) sid = CookieValue(req, "PHPSESSID");
  const int64_t now = NowMs();
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(sid);
  if (it == sessions_.end()) return {};
  // The idle limit counts from the last use, because each successful lookup below refreshes
  // lastUsedMs; an expired session is erased when it is looked up.
  if (now - it->second.lastUsedMs > limits_.sessionIdleMs) {
    sessions_.erase(it);
    return {};
  }
  it->second.lastUsedMs = now;
  return it->second.identity;
}

ShareService::Stamp ShareService::TakeStamp(const std::string& nonce, int64_t time, int64_t nowSeconds) {
  // With loginWindowSeconds 900 and nowSeconds 10000, times from 9100 to 10900 pass, unless they
  // are at or below forgottenUpTo_.
  if (time < nowSeconds - limits_.loginWindowSeconds || time > nowSeconds + limits_.loginWindowSeconds ||
      time <= forgottenUpTo_)
    return Stamp::kStale;
  if (nonces_.size() >= limits_.maxNonces) {
    // The nonces of logins out of time go, and at least the oldest tenth. Logins as old as any
    // nonce forgotten are refused from now on, so none is ever taken twice.
    std::vector<int64_t> times;
    times.reserve(nonces_.size());
    for (const auto& entry : nonces_) times.push_back(entry.second);
    // With 20000 nonces, cut is index 2000; nth_element places the 2001st smallest time there, so
    // everything at or below it (at least the oldest tenth) goes.
    auto cut = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 10);
    std::nth_element(times.begin(), cut, times.end());
    // The window edge minus one also sweeps out every nonce whose login could no longer pass the
    // window anyway.
    const int64_t upTo = std::max(nowSeconds - limits_.loginWindowSeconds - 1, *cut);
    std::erase_if(nonces_, [upTo](const auto& entry) { return entry.second <= upTo; });
    // forgottenUpTo_ only ever rises, so a forgotten nonce's login stays refused.
    forgottenUpTo_ = std::max(forgottenUpTo_, upTo);
    // The incoming login itself may now fall below the new cut.
    if (time <= forgottenUpTo_) return Stamp::kStale;
  }
  // emplace fails on a nonce already kept, which marks it used.
  return nonces_.emplace(nonce, time).second ? Stamp::kTaken : Stamp::kUsed;
}

void ShareService::MakeSessionRoom(int64_t now) {
  // Idle sessions go first; the least-recently-used tenth is cut only if live sessions alone still
  // fill the cap.
  std::erase_if(sessions_,
                [&](const auto& entry) { return now - entry.second.lastUsedMs > limits_.sessionIdleMs; });
  // Still full of live sessions: the least recently used tenth goes.
  if (sessions_.size() >= limits_.maxSessions)
    DropOldestTenth(sessions_, [](const auto& entry) { return entry.second.lastUsedMs; });
}

bool ShareService::UseBinding(const std::string& identity, int snstype, int64_t now) {
  auto it = bindings_.find({identity, snstype});
  if (it == bindings_.end()) return false;
  it->second = now;
  return true;
}

void ShareService::Bind(const std::string& identity, int snstype, int64_t now) {
  // Eviction happens only for a new pair at the cap; rebinding an existing pair just refreshes its
  // time.
  if (!bindings_.count({identity, snstype}) && bindings_.size() >= limits_.maxBindings)
    DropOldestTenth(bindings_, [](const auto& entry) { return entry.second; });
  bindings_[{identity, snstype}] = now;
}

void ShareService::Keep(Post post) {
  postBytes_ += post.image.size() + post.text.size();
  posts_.push_back(std::move(post));
  // The newest post always stays, even when it alone exceeds keptPostBytes, because bytes are
  // trimmed only while more than one remains.
  while (posts_.size() > limits_.keptPosts || (posts_.size() > 1 && postBytes_ > limits_.keptPostBytes)) {
    postBytes_ -= posts_.front().image.size() + posts_.front().text.size();
    posts_.pop_front();
  }
}

void ShareService::Login(const httplib::Request& req, httplib::Response& res) {
  // The sign-in rate is charged before any parsing, so bad bodies cost their sender too.
  if (const int64_t waitMs = signInRate_.Take(platform::listener::ClientAddressKey(req.remote_addr)))
    return TooMany(res, waitMs);
  Json::Value body;
  if (!platform::json::Read(req.body, body) || !body.isObject()) return Error(res, 400, "bad body");
  const std::string zukSid = Text(body, "zuksid");
  // A platform session id, when given, is the identity; the device number is used otherwise.
  const std::string identity = zukSid.empty() ? Text(body, "devnum") : zukSid;
  const share::LoginStamp stamp{body["time"].isInt64() ? body["time"].asInt64() : 0, Text(body, "nonce")};
  // The code is recomputed from appid, identity, time and nonce with the secret; a missing or
  // non-integer time is refused here even though the stamp above holds 0 for it.
  if (Text(body, "appid") != appId_ || identity.empty() || identity.size() > kMaxIdentityBytes ||
      stamp.nonce.empty() || stamp.nonce.size() > kMaxNonceBytes || !body["time"].isInt64() ||
      Text(body, "code") != share::LoginCode(appId_, identity, stamp, appSecret_))
    return Error(res, 403, "bad signature");
  const int64_t now = NowMs();
  const int64_t nowSeconds = now / 1000;
  {
    std::lock_guard lock(mutex_);
    switch (TakeStamp(stamp.nonce, stamp.time, nowSeconds)) {
      case Stamp::kStale: {
        // A time to sign again on goes with the refusal, for a client whose clock is off: ours, or
        // just past the logins forgotten when many came at once.
        Json::Value reply;
        reply["error"] = "stale login";
        // With nowSeconds 10000 and forgottenUpTo_ 10100, the client is told to sign again with
        // time 10101.
        reply["time"] = Json::Int64(std::max(nowSeconds, forgottenUpTo_ + 1));
        return Reply(res, 403, reply);
      }
      case Stamp::kUsed:
        return Error(res, 403, "login used");
      case Stamp::kTaken:
        break;
    }
  }
  // With no check_ set, every platform-session login fails; the failure is answered with status
  // 200 and an error body.
  if (!zukSid.empty() && !(check_ && check_(zukSid))) return Error(res, 200, "failed to login zuk");
  const std::string sid = RandomSid();
  {
    std::lock_guard lock(mutex_);
    if (sessions_.size() >= limits_.maxSessions) MakeSessionRoom(now);
    // The "dev:" and "zuk:" prefixes keep a device number and a platform id with the same text
    // from sharing bindings.
    sessions_[sid] = {(zukSid.empty() ? "dev:" : "zuk:") + identity, now};
  }
  Json::Value reply;
  reply["sharesid"] = sid;
  Reply(res, 200, reply);
}

void ShareService::ShareImage(const httplib::Request& req, httplib::Response& res) {
  // The session is checked before the post rate, so requests without a session spend no post
  // allowance.
  const std::string identity = IdentityOf(req);
  if (identity.empty()) return Error(res, 401, "no session");
  if (const int64_t waitMs = postRate_.Take(platform::listener::ClientAddressKey(req.remote_addr)))
    return TooMany(res, waitMs);
  Json::Value body;
  if (!platform::json::Read(req.body, body) || !body.isObject() || !body["snstype"].isInt())
    return Error(res, 400, "bad body");
  Post post{identity, body["snstype"].asInt(), Text(body, "imagename"), Text(body, "imagetype"),
            {},       Text(body, "text")};
  std::string base64 = Text(body, "imagedata");
  // Dropping the parsed body frees its copy of the Base64 text before decoding.
  body = Json::Value();
  std::erase_if(base64, [](char c) { return c == '\r' || c == '\n'; });
  // Four Base64 characters carry three bytes; padding can make this estimate up to two bytes high,
  // hence the +2 slack before decoding, and the exact check after it.
  if (base64.size() / 4 * 3 > limits_.maxPictureBytes + 2) return Error(res, 413, "picture too large");
  if (!CBase64().Decode(base64, post.image) || post.image.empty()) return Error(res, 400, "bad image");
  if (post.image.size() > limits_.maxPictureBytes) return Error(res, 413, "picture too large");
  std::lock_guard lock(mutex_);
  // The binding is checked and refreshed under the same lock that keeps the post.
  if (!UseBinding(identity, post.snstype, NowMs())) return Error(res, 403, "not bound");
  // Refusal comes after the binding check, so an unbound identity still gets 403.
  if (refuse_) return Error(res, 502, "microblog unavailable");
  Keep(std::move(post));
  Json::Value reply;
  reply["result"] = "ok";
  Reply(res, 200, reply);
}

void ShareService::Register(httplib::Server& http) {
  http.Post(kLoginPath, [this](const httplib::Request& req, httplib::Response& res) { Login(req, res); });
  http.Get("/share/index.php/querysupports", [this](const httplib::Request& req, httplib::Response& res) {
    if (IdentityOf(req).empty()) return Error(res, 401, "no session");
    Json::Value reply;
    reply["supports"].append(1);
    reply["supports"].append(2);
    Reply(res, 200, reply);
  });
  http.Post(kQueryBindPath, [this](const httplib::Request& req, httplib::Response& res) {
    const std::string identity = IdentityOf(req);
    if (identity.empty()) return Error(res, 401, "no session");
    Json::Value body;
    // An unreadable body leaves type 0; Bind stores only 1 or 2, so that case answers 404.
    platform::json::Read(req.body, body);
    const int type = body.isObject() && body["snstype"].isInt() ? body["snstype"].asInt() : 0;
    bool bound;
    {
      std::lock_guard lock(mutex_);
      bound = UseBinding(identity, type, NowMs());
    }
    if (!bound) return Error(res, 404, "not bound");
    Json::Value reply;
    reply["nick"] = std::string("微博用户");
    reply["url"] = Origin(req) + "/weibo/u/" + std::to_string(type);
    reply["head"] = Origin(req) + "/share/head/" + std::to_string(type);
    Reply(res, 200, reply);
  });
  http.Post(kShareImagePath,
            [this](const httplib::Request& req, httplib::Response& res) { ShareImage(req, res); });
  // The binding page: one button that runs the microblog's authorisation.
  http.Get("/share/bind.php", [this](const httplib::Request& req, httplib::Response& res) {
    if (IdentityOf(req).empty())
      return res.set_content("<p>会话已失效，请关闭后重试。</p>", "text/html; charset=utf-8");
    // The type is always "1" or "2", so the stoi below always succeeds.
    const std::string type = req.get_param_value("snstype") == "2" ? "2" : "1";
    // The sid parameter is carried on to oauth.php; when it is empty, oauth.php falls back to the
    // cookie.
    res.set_content(
        "<html><head><meta charset=\"utf-8\"><title>授权</title></head><body>"
        "<h3>授权Qarn分享到" +
            std::string(ServiceName(std::stoi(type))) +
            "</h3>"
            "<p><a id=\"authorize\" href=\"oauth.php?snstype=" +
            type + "&sid=" + req.get_param_value("sid") + "\">授权并绑定</a></p></body></html>",
        "text/html; charset=utf-8");
  });
  http.Get("/share/oauth.php", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string identity = IdentityOf(req);
    if (identity.empty()) return Error(res, 401, "no session");
    // Any snstype other than "2" binds service 1.
    const int type = req.get_param_value("snstype") == "2" ? 2 : 1;
    {
      std::lock_guard lock(mutex_);
      Bind(identity, type, NowMs());
    }
    res.set_redirect("/share/oauthsuccess.php");
  });
  http.Get("/share/oauthsuccess.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html><head><meta charset=\"utf-8\"></head><body>绑定成功</body></html>",
                    "text/html; charset=utf-8");
  });
  // The head picture is the same PNG for any number, with or without "/50".
  http.Get(R"(/share/head/(\d+)(/50)?)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(HeadPicturePng(), "image/png");
  });
  http.Get(R"(/weibo/(u/\d+|official))", [](const httplib::Request& req, httplib::Response& res) {
    // Only a path ending in "official" gets the official page; "u/N" gets the user's page.
    const bool official = req.path.ends_with("official");
    res.set_content(std::string("<html><head><meta charset=\"utf-8\"></head><body><h3>") +
                        (official ? "Qarn算命软件官方微博" : "我的微博") + "</h3></body></html>",
                    "text/html; charset=utf-8");
  });
}

}  // namespace server
