#include "platform/gui/testing/OpenedUrls.h"

#include <QDesktopServices>

namespace platform::testing {

namespace {
const char* const kSchemes[] = {"http", "https", "file", "javascript", "ftp"};
}

OpenedUrls::OpenedUrls() {
  for (const char* scheme : kSchemes)
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

OpenedUrls::~OpenedUrls() {
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void OpenedUrls::Open(const QUrl& url) {
  urls.push_back(url);
}

}  // namespace platform::testing
