/*
 * Opens a web page or a local file through the platform and, when that fails, tells the user in a
 * message box that names the address or path.
 */
#include "skinctl/OpenOrSay.h"

#include <QFileInfo>

#include "platform/gui/Browser.h"
#include "skinctl/ExMessageBox.h"

namespace skinctl {

namespace {

void Say(const std::string& text, QWidget* owner) {
  ExMessageBox(6, text.c_str(), "提示", 0, owner);
}

}  // namespace

bool OpenWebPageOrSay(const std::string& url, QWidget* owner) {
  if (platform::OpenWebPage(url)) return true;
  if (!platform::IsWebAddress(url)) return false;  // refused, not failed: nothing to tell
  Say("没能打开网页：这台电脑上没有找到可以打开它的浏览器。\n您可以在浏览器中打开这个地址：\n" + url, owner);
  return false;
}

bool OpenLocalFileOrSay(const std::string& path, QWidget* owner) {
  // A missing path is reported before any attempt to open it. A directory counts as missing too,
  // since only regular files pass.
  if (!QFileInfo(QString::fromStdString(path)).isFile()) {
    Say("找不到文件：\n" + path, owner);
    return false;
  }
  if (platform::OpenLocalFile(path)) return true;
  Say("没能打开文件：这台电脑上没有找到可以打开它的程序。\n文件在：\n" + path, owner);
  return false;
}

}  // namespace skinctl
