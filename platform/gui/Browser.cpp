#include "platform/gui/Browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

QUrl WebAddress(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (!address.isValid() || address.host().isEmpty() ||
      (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http")))
    return {};
  return address;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  return !WebAddress(url).isEmpty();
}

bool OpenWebPage(const std::string& url) {
  const QUrl address = WebAddress(url);
  return !address.isEmpty() && QDesktopServices::openUrl(address);
}

bool OpenLocalFile(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace platform
