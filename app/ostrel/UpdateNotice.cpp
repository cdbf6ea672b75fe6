#include "app/ostrel/UpdateNotice.h"

#include "interfaces/account/IServer.h"

namespace ostrel {

std::string VersionText(int version) {
  return std::to_string(version / 10000) + "." + std::to_string(version / 100 % 100) + "." +
         std::to_string(version % 100);
}

Notice CheckForUpdate(IServer& server, const std::string& origin) {
  Notice notice;
  const int published = server.GetVersion();
  if (published <= 0) {
    notice.text = "无法连接升级服务器，请检查网络后再试。";
    return notice;
  }
  if (published <= kInstalledVersion) {
    notice.kind = Notice::kUpToDate;
    notice.text = "您使用的已是最新版本（" + VersionText(kInstalledVersion) + "）。";
    return notice;
  }
  notice.kind = Notice::kNewer;
  notice.downloadUrl = origin + kDownloadPath;
  notice.text = "发现新版本 " + VersionText(published) + "（您现在使用的是 " +
                VersionText(kInstalledVersion) + "）。\n\n新版本的下载地址：\n" + notice.downloadUrl +
                "\n\n是否现在打开下载页面？";
  return notice;
}

}  // namespace ostrel
