#pragma once
// Test support: stands in for the desktop's handlers of web and file addresses while it lives, so
// that what a window would open in the user's browser or viewer is recorded instead.
#include <QObject>
#include <QUrl>
#include <vector>

namespace platform::testing {

class OpenedUrls : public QObject {
  Q_OBJECT
public:
  OpenedUrls();
  ~OpenedUrls() override;

  std::vector<QUrl> urls;

public slots:
  void Open(const QUrl& url);
};

}  // namespace platform::testing
