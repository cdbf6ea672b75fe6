#pragma once
// One QApplication for the test program, with the built skin pack opened the way the main
// program's load would open it.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "platform/gui/Fonts.h"
#include "platform/gui/Message.h"
#include "skinctl/SkinPack.h"

QApplication& SkinApp();

// A parent window that records the messages its children send.
class MessageSink : public QWidget {
public:
  struct Seen {
    platform::UINT message;
    platform::WPARAM wParam;
    platform::LPARAM lParam;
    platform::NMHDR hdr;
  };
  std::vector<Seen> seen;
  size_t Count(platform::UINT message) const {
    size_t n = 0;
    for (const auto& s : seen) n += s.message == message;
    return n;
  }

protected:
  bool event(QEvent* e) override {
    if (auto* m = platform::MessageEvent::From(e)) {
      Seen s{m->message, m->wParam, m->lParam, {}};
      if (m->message == platform::WM_NOTIFY && m->lParam)
        s.hdr = *reinterpret_cast<platform::NMHDR*>(m->lParam);
      seen.push_back(s);
      return true;
    }
    return QWidget::event(e);
  }
};

// Renders a widget (and its children) into an image.
inline QImage Render(QWidget& w) {
  QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
  return img;
}

// A mouse move delivered straight to a widget, shown or not.
inline void SendMouseMove(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}
