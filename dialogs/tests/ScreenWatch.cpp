#include "dialogs/tests/ScreenWatch.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

QImage Render(QWidget& w) {
  QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
  return img;
}

bool OnRealDisplay() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

QImage ScreenPicture(QWidget& window) {
  if (!OnRealDisplay()) return Render(window);
  QScreen* screen = window.screen();
  const QPoint at = window.mapToGlobal(QPoint(0, 0));
  return screen ? screen->grabWindow(0, at.x(), at.y(), window.width(), window.height()).toImage() : QImage();
}

bool ShowsContent(const QImage& picture, const QRect& area, int percent) {
  const QRect r = area.intersected(picture.rect());
  if (r.isEmpty()) return false;
  std::map<QRgb, int> counts;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  // Text and pictures cover far more than 1% of any page; a blank one is a single colour.
  return most < static_cast<qint64>(r.width()) * r.height() * (100 - percent) / 100;
}

namespace {

// Tells each update request of a window (the window's pictures go to the screen as it answers
// them) and each exposure, before it is answered.
class UpdateWatch : public QObject {
public:
  UpdateWatch(QWidget& window, std::function<void()> updating) : updating_(std::move(updating)) {
    window.installEventFilter(this);
    if (QWindow* native = window.windowHandle()) native->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose) updating_();
    return false;
  }

private:
  std::function<void()> updating_;
};

}  // namespace

bool WatchScreen(QWidget& window, const std::function<bool(const QImage&)>& look, int timeoutMs) {
  QEventLoop loop;
  bool done = false;
  QTimer next;
  next.setSingleShot(true);
  auto lookNow = [&] {
    QElapsedTimer cost;
    cost.start();
    if (look(ScreenPicture(window))) {
      done = true;
      loop.quit();
      return;
    }
    next.start(static_cast<int>(std::max<qint64>(kQuietLookMs, cost.elapsed())));
  };
  QObject::connect(&next, &QTimer::timeout, lookNow);
  // Started while the request is delivered, the look comes as soon as it was answered, before the
  // window can send another picture: each picture it sends is looked at.
  const UpdateWatch updates(window, [&] {
    if (!done) next.start(0);
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  lookNow();
  if (!done) loop.exec();
  return done;
}

bool UnderCover(QWidget& view) {
  QWidget* page = view.parentWidget();
  return page && page->findChild<QWidget*>(QStringLiteral("PageCover"), Qt::FindDirectChildrenOnly);
}

bool ScreenShows(QWidget& window, QWidget& view, int timeoutMs) {
  const QRect area(view.mapTo(&window, QPoint()), view.size());
  return WatchScreen(
      window,
      [&](const QImage& screen) {
        if (UnderCover(view)) return false;
        const QImage held = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return screen.copy(area).convertToFormat(QImage::Format_RGB32) == held &&
               ShowsContent(held, held.rect());
      },
      timeoutMs);
}
