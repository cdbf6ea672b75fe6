#pragma once
// The share flow: a picture of the program's window and a short text go to the user's microblog
// account through the share service. DoWeiBoShare runs it all on the caller's thread: login,
// service query, type choice, binding (through the service's page when needed), publish, finish.
// It asks the screen through IShareUi; the program's face over it is WeiBoShareMgr (share/gui).
#include <cstdint>
#include <memory>
#include <string>

#include "share/ShareClient.h"
#include "share/ShareConfig.h"
#include "share/ShareUi.h"

class IAstroContext;

namespace share {

class ShareFlow {
public:
  // The results of DoWeiBoShare.
  enum Result {
    kPosted = 1,
    kTextTooLong = -2,
    kNotBound = -3,
    kCancelled = -4,
    kBadLoginReply = -5,
    kShareRefused = -6,
    kNoScreenshot = -7,
    kNetworkError = -9,
  };
  static constexpr const char* kNetworkMessage = "网络链接异常！";
  static constexpr const char* kCaptureMessage = "无法保存程序窗口的画面，分享未进行。";
  static constexpr const char* kLoginMessage = "分享服务登录失败，请稍后再试。";
  static constexpr const char* kBindMessage = "微博帐号尚未绑定，分享未进行。";
  static constexpr const char* kTooLongMessage = "分享的微博文字不能超过140个字。";
  static constexpr size_t kMaxHeadBytes = 512 * 1024;

  // `cacheDir` takes the screenshot and the head pictures; `configDir` the install's device number.
  ShareFlow(IAstroContext* context, ShareConfig config, IShareUi* ui, std::string cacheDir,
            std::string configDir);
  ~ShareFlow();

  int DoWeiBoShare(const std::string& zukSid, const std::string& text);

  std::string GetWeiBoImgPath() const { return cacheDir_ + "/QarnAstroMv_WEIBO.jpg"; }
  // The head picture at `address` (Tencent: with "/50") into the cache; empty when it is not an
  // http(s) address, cannot be fetched, is larger than kMaxHeadBytes or is no picture file.
  std::string DownLoadHeadImg(int shareType, const std::string& address);
  int ShareType() const { return shareType_; }
  const std::string& UserPage() const { return userPage_; }
  const std::string& PublishedText() const { return publishedText_; }

private:
  int Fail(int result, const char* message);
  std::string Login(const std::string& zukSid, ShareReply& reply);
  std::string RenewedSid();

  IAstroContext* context_;
  ShareConfig config_;
  IShareUi* ui_;
  std::string cacheDir_;
  std::string configDir_;
  ShareClient client_;
  int shareType_ = 1;
  int64_t clockOffset_ = 0;  // seconds the service's clock is ahead of ours
  std::string userPage_;
  std::string publishedText_;
};

}  // namespace share
