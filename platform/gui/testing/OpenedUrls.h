#pragma once
// Test support: stands in for the desktop's handlers of web and file addresses while it lives, so
// that what a window would open in the user's browser or viewer is recorded instead; or, made with
// kNothingOpens, stands in for a desktop with no browser and no viewer, where every opening fails
// (and Qt warns that the handler has no such method: that is how the failure is made).
#include <QObject>
#include <QUrl>
#include <vector>

namespace platform::testing {

class OpenedUrls : public QObject {
  Q_OBJECT
public:
  enum Desktop { kOpens, kNothingOpens };
  explicit OpenedUrls(Desktop desktop = kOpens);
  ~OpenedUrls() override;

  std::vector<QUrl> urls;  // what was opened

public slots:
  void Open(const QUrl& url);
};

}  // namespace platform::testing
