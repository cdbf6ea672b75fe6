/*
 * Serves one fixed HTML page, built once at registration, at both kPath and kInvitePath. The page
 * shows the published version and says no installer is offered.
 */
#include "server/DownloadPage.h"

#include <httplib.h>

#include <string>

namespace server {

void DownloadPage::Register(httplib::Server& http) {
  // The version packs three parts by hundreds: 20315 reads as 2.3.15.
  const std::string version = std::to_string(published_ / 10000) + "." +
                              std::to_string(published_ / 100 % 100) + "." + std::to_string(published_ % 100);
  const std::string page =
      "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>Zell取名 下载</title></head>"
      "<body style=\"font-family:sans-serif;max-width:40em;margin:3em auto;line-height:1.6\">"
      "<h1>Zell取名 " +
      version +
      "</h1><p>这是本机的演示服务器，这里没有安装包可以下载。</p>"
      "<p>请用程序源代码中 README 的命令重新构建并安装新版本。</p></body></html>";
  // kInvitePath is the address the inviter's invitation mail names.
  for (const char* path : {kPath, kInvitePath}) {
    // page is captured by value, so each handler keeps its own copy after Register returns.
    http.Get(path, [page](const httplib::Request&, httplib::Response& res) {
      res.set_content(page, "text/html; charset=utf-8");
    });
  }
}

}  // namespace server
