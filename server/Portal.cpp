/*
 * Serves the portal's three pages. The home page greets a signed-in user when its "zukc" value
 * decodes to a "sid" and "uid" pair whose token the store ties to that same user; otherwise it
 * greets a guest or reports an invalid link. The client-address page echoes the caller's remote
 * address as plain text, and the feedback page is fixed.
 */
#include "server/Portal.h"

#include <httplib.h>

#include "account/Digest.h"
#include "platform/html/Html.h"

namespace server {

namespace {

void SendPage(httplib::Response& res, const std::string& title, const std::string& body) {
  // Only the title is escaped here; `body` goes in as it is, so callers escape any text they put
  // into it, as HandleHome does with the user name.
  res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" +
                      platform::html::Escape(title) + "</title></head><body>" + body + "</body></html>",
                  "text/html; charset=utf-8");
}

// The user a "zukc" value signs in, when its token is a live portal token of that user.
std::optional<int64_t> SignedInUser(AccountStore& store, const std::string& zukc) {
  std::string decoded;
  // An empty value or one that is not valid base64 signs no one in.
  if (zukc.empty() || !CBase64().Decode(zukc, decoded)) return std::nullopt;
  httplib::Params params;
  httplib::detail::parse_query_text(decoded, params);
  auto sid = params.find("sid");
  auto uid = params.find("uid");
  if (sid == params.end() || uid == params.end()) return std::nullopt;
  // The user id must equal the token owner's decimal text exactly: an owner 42 matches "42" but
  // not "042".
  auto owner = store.TakeLinkToken(sid->second);
  if (!owner || std::to_string(*owner) != uid->second) return std::nullopt;
  return owner;
}

}  // namespace

Portal::Portal(std::shared_ptr<AccountStore> store) : store_(std::move(store)) {}

void Portal::Register(httplib::Server& http) {
  // Each handler captures `this`, so the Portal must outlive the server that runs them.
  http.Get(kHomePath, [this](const auto& req, auto& res) { HandleHome(req, res); });
  http.Get(kClientIpPath, [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.remote_addr, "text/plain; charset=utf-8");
  });
  http.Get(kFeedbackPath, [](const auto&, auto& res) {
    SendPage(res, "反馈意见",
             "<h1>反馈意见</h1><p id=\"board\">欢迎留下您的意见和建议，我们会尽快答复。</p>");
  });
}

void Portal::HandleHome(const httplib::Request& req, httplib::Response& res) {
  std::string greeting = "<p id=\"guest\">欢迎访问Zell取名在线。</p>";
  // A link without "zukc" gets the guest greeting. One with "zukc" gets the member greeting only
  // when both the token check and the user-name lookup succeed; otherwise it gets the expired-link
  // notice.
  if (req.has_param("zukc")) {
    auto uid = SignedInUser(*store_, req.get_param_value("zukc"));
    auto name = uid ? store_->UserName(*uid) : std::nullopt;
    greeting = name ? "<p id=\"member\">" + platform::html::Escape(*name) + "，欢迎回来！</p>"
                    : "<p id=\"expired\">登录链接无效或已过期，请重新登录。</p>";
  }
  SendPage(res, "Zell取名在线", "<h1>Zell取名在线</h1>" + greeting);
}

}  // namespace server
