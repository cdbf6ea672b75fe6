#include "platform/gui/testing/OpenedUrls.h"

#include <QDesktopServices>

namespace platform::testing {

namespace {
const char* const kSchemes[] = {"http", "https", "file", "javascript", "ftp"};
}

OpenedUrls::OpenedUrls(Desktop desktop) {
  // QDesktopServices::openUrl answers whether it could call the handler's method, so a method that
  // does not exist makes every opening fail.
  const char* method = desktop == kOpens ? "Open" : "NothingOpens";
  for (const char* scheme : kSchemes)
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, method);
}

OpenedUrls::~OpenedUrls() {
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void OpenedUrls::Open(const QUrl& url) {
  urls.push_back(url);
}

}  // namespace platform::testing
