#include "server/ShareService.h"

#include <httplib.h>
#include <openssl/rand.h>

#include "account/Digest.h"
#include "platform/json/JsonText.h"

namespace server {

namespace {

// A 1x1 PNG: the head picture every bound account shows.
const unsigned char kHeadPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                  0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                  0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
                                  0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0x68, 0x60, 0xd8, 0x00,
                                  0x00, 0x02, 0x84, 0x01, 0x41, 0x6b, 0x7f, 0x1e, 0x40, 0x00, 0x00, 0x00,
                                  0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::string RandomSid() {
  std::vector<uint8_t> bytes(16);
  RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
  return zukclient::BytesToHex(bytes);
}

void Json(httplib::Response& res, int status, const std::string& body) {
  res.status = status;
  res.set_content(body, "application/json; charset=utf-8");
}

std::string Text(const Json::Value& root, const char* key) {
  return root.isObject() && root[key].isString() ? root[key].asString() : std::string();
}

std::string Origin(const httplib::Request& req) {
  return "https://" + req.get_header_value("Host");
}

const char* ServiceName(int snstype) {
  return snstype == 2 ? "腾讯微博" : "新浪微博";
}

}  // namespace

ShareService::ShareService(std::string appId, std::string appSecret, SessionCheck check)
    : appId_(std::move(appId)), appSecret_(std::move(appSecret)), check_(std::move(check)) {}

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
  http.Post("/share/index.php/login", [this](const httplib::Request& req, httplib::Response& res) {
    Json::Value body;
    if (!platform::json::Read(req.body, body) || !body.isObject())
      return Json(res, 400, "{\"error\":\"bad body\"}");
    const std::string zukSid = Text(body, "zuksid");
    const std::string identity = zukSid.empty() ? Text(body, "devnum") : zukSid;
    if (Text(body, "appid") != appId_ || identity.empty() ||
        Text(body, "code") != CMD5Checksum::GetMD5(appId_ + identity + appSecret_))
      return Json(res, 403, "{\"error\":\"bad signature\"}");
    if (!zukSid.empty() && !(check_ && check_(zukSid)))
      return Json(res, 200, "{\"error\":\"failed to login zuk\"}");
    const std::string sid = RandomSid();
    {
      std::lock_guard lock(mutex_);
      sessions_[sid] = (zukSid.empty() ? "dev:" : "zuk:") + identity;
    }
    Json(res, 200, "{\"sharesid\":\"" + sid + "\"}");
  });
  http.Get("/share/index.php/querysupports", [this](const httplib::Request& req, httplib::Response& res) {
    if (IdentityOf(req).empty()) return Json(res, 401, "{\"error\":\"no session\"}");
    Json(res, 200, "{\"supports\":[1,2]}");
  });
  http.Post("/share/index.php/querybind", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string identity = IdentityOf(req);
    if (identity.empty()) return Json(res, 401, "{\"error\":\"no session\"}");
    Json::Value body;
    platform::json::Read(req.body, body);
    const int type = body.isObject() && body["snstype"].isInt() ? body["snstype"].asInt() : 0;
    bool bound;
    {
      std::lock_guard lock(mutex_);
      bound = bindings_.count({identity, type}) > 0;
    }
    if (!bound) return Json(res, 404, "{\"error\":\"not bound\"}");
    Json::Value reply;
    reply["nick"] = std::string("微博用户");
    reply["url"] = Origin(req) + "/weibo/u/" + std::to_string(type);
    reply["head"] = Origin(req) + "/share/head/" + std::to_string(type);
    Json(res, 200, platform::json::Write(reply));
  });
  http.Post("/share/index.php/shareimage", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string identity = IdentityOf(req);
    if (identity.empty()) return Json(res, 401, "{\"error\":\"no session\"}");
    Json::Value body;
    if (!platform::json::Read(req.body, body) || !body.isObject() || !body["snstype"].isInt())
      return Json(res, 400, "{\"error\":\"bad body\"}");
    Post post{identity, body["snstype"].asInt(), Text(body, "imagename"), Text(body, "imagetype"),
              {},       Text(body, "text")};
    std::string base64 = Text(body, "imagedata");
    std::erase_if(base64, [](char c) { return c == '\r' || c == '\n'; });
    if (!CBase64().Decode(base64, post.image) || post.image.empty())
      return Json(res, 400, "{\"error\":\"bad image\"}");
    std::lock_guard lock(mutex_);
    if (!bindings_.count({identity, post.snstype})) return Json(res, 403, "{\"error\":\"not bound\"}");
    if (refuse_) return Json(res, 502, "{\"error\":\"microblog unavailable\"}");
    posts_.push_back(std::move(post));
    Json(res, 200, "{\"result\":\"ok\"}");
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
    if (identity.empty()) return Json(res, 401, "{\"error\":\"no session\"}");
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
    res.set_content(std::string(reinterpret_cast<const char*>(kHeadPng), sizeof kHeadPng), "image/png");
  });
  http.Get(R"(/weibo/(u/\d+|official))", [](const httplib::Request& req, httplib::Response& res) {
    const bool official = req.path.ends_with("official");
    res.set_content(std::string("<html><head><meta charset=\"utf-8\"></head><body><h3>") +
                        (official ? "Qarn算命软件官方微博" : "我的微博") + "</h3></body></html>",
                    "text/html; charset=utf-8");
  });
}

}  // namespace server
