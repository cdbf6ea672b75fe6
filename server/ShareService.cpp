#include "server/ShareService.h"

#include <httplib.h>
#include <openssl/rand.h>

#include "account/Digest.h"
#include "platform/json/JsonText.h"
#include "server/HeadPicture.h"

namespace server {

namespace {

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

std::string Text(const Json::Value& root, const char* key) {
  return root.isObject() && root[key].isString() ? root[key].asString() : std::string();
}

std::string Origin(const httplib::Request& req) {
  return "https://" + req.get_header_value("Host");
}

// The routes that take a body.
constexpr char kLoginPath[] = "/share/index.php/login";
constexpr char kQueryBindPath[] = "/share/index.php/querybind";
constexpr char kShareImagePath[] = "/share/index.php/shareimage";

const char* ServiceName(int snstype) {
  return snstype == 2 ? "腾讯微博" : "新浪微博";
}

}  // namespace

ShareService::ShareService(std::string appId, std::string appSecret, SessionCheck check)
    : appId_(std::move(appId)), appSecret_(std::move(appSecret)), check_(std::move(check)) {}

std::vector<BodyType> ShareService::BodyTypes() const {
  std::vector<BodyType> types;
  for (const char* route : {kLoginPath, kQueryBindPath, kShareImagePath})
    types.push_back({route, "application/json"});
  return types;
}

std::vector<ShareService::Post> ShareService::Posts() const {
  std::lock_guard lock(mutex_);
  return posts_;
}

void ShareService::SetRefuseShares(bool refuse) {
  std::lock_guard lock(mutex_);
  refuse_ = refuse;
}

// The identity behind the request's "PHPSESSID" cookie (or "sid" parameter); empty when none.
std::string ShareService::IdentityOf(const httplib::Request& req) const {
  std::string sid = req.get_param_value("sid");
  const std::string cookie = req.get_header_value("Cookie");
  if (sid.empty() && cookie.rfind("PHPSESSID=", 0) == 0) {
    sid = cookie.substr(10);
    if (auto end = sid.find(';'); end != std::string::npos) sid.resize(end);
  }
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(sid);
  return it == sessions_.end() ? std::string() : it->second;
}

void ShareService::Register(httplib::Server& http) {
  http.Post(kLoginPath, [this](const httplib::Request& req, httplib::Response& res) {
    Json::Value body;
    if (!platform::json::Read(req.body, body) || !body.isObject()) return Error(res, 400, "bad body");
    const std::string zukSid = Text(body, "zuksid");
    const std::string identity = zukSid.empty() ? Text(body, "devnum") : zukSid;
    if (Text(body, "appid") != appId_ || identity.empty() ||
        Text(body, "code") != CMD5Checksum::GetMD5(appId_ + identity + appSecret_))
      return Error(res, 403, "bad signature");
    if (!zukSid.empty() && !(check_ && check_(zukSid))) return Error(res, 200, "failed to login zuk");
    const std::string sid = RandomSid();
    {
      std::lock_guard lock(mutex_);
      sessions_[sid] = (zukSid.empty() ? "dev:" : "zuk:") + identity;
    }
    Json::Value reply;
    reply["sharesid"] = sid;
    Reply(res, 200, reply);
  });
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
    platform::json::Read(req.body, body);
    const int type = body.isObject() && body["snstype"].isInt() ? body["snstype"].asInt() : 0;
    bool bound;
    {
      std::lock_guard lock(mutex_);
      bound = bindings_.count({identity, type}) > 0;
    }
    if (!bound) return Error(res, 404, "not bound");
    Json::Value reply;
    reply["nick"] = std::string("微博用户");
    reply["url"] = Origin(req) + "/weibo/u/" + std::to_string(type);
    reply["head"] = Origin(req) + "/share/head/" + std::to_string(type);
    Reply(res, 200, reply);
  });
  http.Post(kShareImagePath, [this](const httplib::Request& req, httplib::Response& res) {
    const std::string identity = IdentityOf(req);
    if (identity.empty()) return Error(res, 401, "no session");
    Json::Value body;
    if (!platform::json::Read(req.body, body) || !body.isObject() || !body["snstype"].isInt())
      return Error(res, 400, "bad body");
    Post post{identity, body["snstype"].asInt(), Text(body, "imagename"), Text(body, "imagetype"),
              {},       Text(body, "text")};
    std::string base64 = Text(body, "imagedata");
    std::erase_if(base64, [](char c) { return c == '\r' || c == '\n'; });
    if (!CBase64().Decode(base64, post.image) || post.image.empty()) return Error(res, 400, "bad image");
    std::lock_guard lock(mutex_);
    if (!bindings_.count({identity, post.snstype})) return Error(res, 403, "not bound");
    if (refuse_) return Error(res, 502, "microblog unavailable");
    posts_.push_back(std::move(post));
    Json::Value reply;
    reply["result"] = "ok";
    Reply(res, 200, reply);
  });
  // The binding page: one button that runs the microblog's authorisation.
  http.Get("/share/bind.php", [this](const httplib::Request& req, httplib::Response& res) {
    if (IdentityOf(req).empty())
      return res.set_content("<p>会话已失效，请关闭后重试。</p>", "text/html; charset=utf-8");
    const std::string type = req.get_param_value("snstype") == "2" ? "2" : "1";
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
    const int type = req.get_param_value("snstype") == "2" ? 2 : 1;
    {
      std::lock_guard lock(mutex_);
      bindings_.insert({identity, type});
    }
    res.set_redirect("/share/oauthsuccess.php");
  });
  http.Get("/share/oauthsuccess.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html><head><meta charset=\"utf-8\"></head><body>绑定成功</body></html>",
                    "text/html; charset=utf-8");
  });
  http.Get(R"(/share/head/(\d+)(/50)?)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(HeadPicturePng(), "image/png");
  });
  http.Get(R"(/weibo/(u/\d+|official))", [](const httplib::Request& req, httplib::Response& res) {
    const bool official = req.path.ends_with("official");
    res.set_content(std::string("<html><head><meta charset=\"utf-8\"></head><body><h3>") +
                        (official ? "Qarn算命软件官方微博" : "我的微博") + "</h3></body></html>",
                    "text/html; charset=utf-8");
  });
}

}  // namespace server
