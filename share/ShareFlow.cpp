/*
 * Runs one share on the caller's thread and keeps what the last run chose: the type, the user's
 * page and the published text. DoWeiBoShare stops at the first failure, showing its message
 * through Fail and returning a negative Result, while a cancelled dialog returns kCancelled
 * without any message.
 */
#include "share/ShareFlow.h"

#include <unistd.h>

#include <ctime>

#include "interfaces/account/IPlayer.h"
#include "interfaces/shell/IAstroContext.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"
#include "share/ShareProtocol.h"

namespace share {

namespace {

bool LooksLikePicture(const std::string& bytes) {
  // compare on a text shorter than the signature compares fewer bytes and never matches, so an
  // empty or tiny body is no picture.
  auto starts = [&bytes](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
  // These are the usual opening bytes of PNG, JPEG and GIF files.
  return starts("\x89PNG\r\n\x1a\n") || starts("\xff\xd8\xff") || starts("GIF87a") || starts("GIF89a");
}

std::string StringMember(const Json::Value& root, const char* key) {
  return root.isObject() && root[key].isString() ? root[key].asString() : std::string();
}

const char* RefusedMessage(int shareType) {
  if (shareType == kTencent) return "腾讯微博发送失败";
  if (shareType == kRenren) return "人人网微博发送失败";
  return "新浪微博发送失败";
}

}  // namespace

ShareFlow::ShareFlow(IAstroContext* context, ShareConfig config, IShareUi* ui, std::string cacheDir,
                     std::string configDir)
    : context_(context),
      config_(std::move(config)),
      ui_(ui),
      cacheDir_(std::move(cacheDir)),
      configDir_(std::move(configDir)),
      client_(config_) {}

ShareFlow::~ShareFlow() = default;

int ShareFlow::Fail(int result, const char* message) {
  ui_->Message(message);
  return result;
}

// Each login carries the time and a fresh nonce. One the service finds out of time (this
// computer's clock is off) goes once more on the service's time, and the difference is kept for the
// flow's later logins.
std::string ShareFlow::Login(const std::string& zukSid, ShareReply& reply) {
  // The device number is only looked up, and perhaps made, for a login without a platform session.
  const std::string device = zukSid.empty() ? InstallDeviceNumber(configDir_) : std::string();
  auto send = [&] {
    const LoginStamp stamp{static_cast<int64_t>(std::time(nullptr)) + clockOffset_, NewLoginNonce()};
    reply = client_.PostJson("index.php/login",
                             BuildLoginBody(config_.appId, config_.appSecret, zukSid, device, stamp));
    return stamp.time;
  };
  const int64_t sent = send();
  // Only a 403 whose body carries the service's time is retried; example: sent 1000, service says
  // 1090, so the offset grows by 90 and the retry carries the current clock plus 90.
  if (reply.answered && reply.status == 403) {
    if (const auto theirs = ServiceTimeOf(reply.text)) {
      clockOffset_ += *theirs - sent;
      send();
    }
  }
  return reply.text;
}

// A fresh platform session from the host's remembered ticket (an empty password makes the host
// log in with it); empty when the host has no account object.
std::string ShareFlow::RenewedSid() {
  if (!context_) return {};
  std::string user, password, ticket, extra;
  context_->GetLoginInfo(user, password, ticket, extra);
  std::string error;
  int status = 0;
  // The relogin's error text and status are not looked at; only whether a player with a session
  // comes back decides the result.
  context_->Relogin(user, std::string(), std::string(), false, &error, &status);
  IPlayer* player = nullptr;
  if (!context_->GetPlayer(&player) || !player) return {};
  return player->GetZukSid();
}

int ShareFlow::DoWeiBoShare(const std::string& zukSid, const std::string& text) {
  // The picture first: a failed capture stops here, so no earlier picture is ever posted.
  const std::string shotPath = GetWeiBoImgPath();
  // A folder that could not be made shows up as a failed capture below.
  platform::MakeDirs(cacheDir_);
  unlink(shotPath.c_str());
  if (!ui_->CaptureWindow(shotPath)) return Fail(kNoScreenshot, kCaptureMessage);
  auto shot = platform::ReadFileText(shotPath);
  if (!shot || shot->empty()) return Fail(kNoScreenshot, kCaptureMessage);

  ShareReply login;
  Login(zukSid, login);
  if (!login.answered) return Fail(kNetworkError, kNetworkMessage);
  // The text test applies only to a platform login; the renewed session may be empty, and then the
  // second login goes by device number.
  if (!zukSid.empty() && login.text.find("failed to login zuk") != std::string::npos) {
    Login(RenewedSid(), login);
    if (!login.answered) return Fail(kNetworkError, kNetworkMessage);
  }
  Json::Value root;
  if (!platform::json::Read(login.text, root) || !root.isObject()) return Fail(kBadLoginReply, kLoginMessage);
  const std::string sid = StringMember(root, "sharesid");
  if (sid.empty()) return Fail(kBadLoginReply, kLoginMessage);
  const std::string cookie = SessionCookie(sid);

  if (!client_.GetWithSession("index.php/querysupports", cookie).answered)
    return Fail(kNetworkError, kNetworkMessage);

  int type = kSina;
  // Closing the type dialog ends the share without a message.
  if (!ui_->ChooseType(type)) return kCancelled;
  shareType_ = type;

  ShareReply bind = client_.PostWithSession("index.php/querybind", BuildQueryBindBody(type), cookie);
  if (!bind.answered) return Fail(kNetworkError, kNetworkMessage);
  // Any status other than 200 means not bound: the binding page is shown, and however it closes,
  // the binding is asked once more.
  if (bind.status != 200) {
    ui_->ShowOAuth(type, BindPageUrl(config_.baseUrl, type, sid));
    bind = client_.PostWithSession("index.php/querybind", BuildQueryBindBody(type), cookie);
    if (!bind.answered) return Fail(kNetworkError, kNetworkMessage);
    if (bind.status != 200) return Fail(kNotBound, kBindMessage);
  }

  Json::Value binding;
  // A body that is not JSON leaves binding null, and every StringMember then gives empty text.
  platform::json::Read(bind.text, binding);
  const std::string page = StringMember(binding, "url");
  // The user's page is kept only when it lies on the configured page host; otherwise the finish
  // dialog gets an empty address.
  userPage_ = IsOpenablePage(page, config_.pageHost) ? page : std::string();
  PublishRequest request{type, StringMember(binding, "nick"),
                         DownLoadHeadImg(type, StringMember(binding, "head")), shotPath, text};
  std::string published;
  if (!ui_->Publish(request, published)) return kCancelled;
  publishedText_ = TrimBlanks(published);
  // Checked again whatever the screen returned: the publish dialog leaves its button enabled for
  // an opening text over 140 units until that text is edited.
  if (ShareTextUnits(publishedText_) > kMaxShareUnits) return Fail(kTextTooLong, kTooLongMessage);

  const ShareReply shared = client_.PostWithSession(
      "index.php/shareimage", BuildShareImageBody(*shot, shotPath, type, publishedText_), cookie);
  if (!shared.answered) return Fail(kNetworkError, kNetworkMessage);
  if (shared.status != 200) return Fail(kShareRefused, RefusedMessage(type));
  ui_->Finish(type, userPage_, config_.officialPage);
  return kPosted;
}

std::string ShareFlow::DownLoadHeadImg(int shareType, const std::string& address) {
  // Only Sina and Tencent heads are fetched; Renren gets no head picture.
  if (shareType != kSina && shareType != kTencent) return {};
  const std::string url = shareType == kTencent ? address + "/50" : address;
  const std::string path = cacheDir_ + (shareType == kTencent ? "/tx_head.png" : "/sina_head.png");
  // The cached head is removed before any check, so a failure never leaves the previous head
  // standing in for this one.
  unlink(path.c_str());
  if (!platform::http::IsHttpUrl(url)) return {};
  const ShareReply reply = client_.Fetch(url, kMaxHeadBytes);
  if (!reply.answered || reply.status != 200 || !LooksLikePicture(reply.text)) return {};
  if (!platform::MakeDirs(cacheDir_) || !platform::WriteFileAtomically(path, reply.text)) return {};
  return path;
}

}  // namespace share
