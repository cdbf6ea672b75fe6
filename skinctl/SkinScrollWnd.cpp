/*
 * Wraps a window in a frame that takes over its place, parent, geometry and control id: the window
 * moves into an inner "LIMIT" widget, and two CSkinScrollBar children stand where its own bars
 * would be. For a QAbstractScrollArea, the window's hidden scroll bars are the source of truth:
 * their range and value signals, plus a 500 ms timer, copy state into the skinned bars, and
 * WM_VSCROLL/WM_HSCROLL messages from those bars drive the window's scroll bars back. busy_ keeps
 * that round trip from re-entering Synchronise. A property on the window points back at its frame,
 * so it is wrapped once and can be found to unwrap.
 */
#include "skinctl/SkinScrollWnd.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>

#include "platform/gui/Message.h"

namespace {
const char kFrameProperty[] = "qtv_skin_scroll_frame";
constexpr int kSyncMs = 500;

CSkinScrollWnd* FrameOf(QWidget* w) {
  // The property holds the frame as a QObject*; a window never wrapped has no property and gives
  // null.
  return w ? static_cast<CSkinScrollWnd*>(w->property(kFrameProperty).value<QObject*>()) : nullptr;
}
}  // namespace

CSkinScrollWnd::CSkinScrollWnd() {
  setObjectName(QStringLiteral("SkinScrollBarFrame"));
  barWidth_ = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

CSkinScrollWnd::~CSkinScrollWnd() = default;

bool CSkinScrollWnd::SkinWindow(QWidget* window) {
  // A null window, or a frame already wrapping one, is left as it is and still reports success.
  if (!window || window_) return true;
  window_ = window;
  area_ = qobject_cast<QAbstractScrollArea*>(window);
  QWidget* parent = window->parentWidget();
  const QRect place = window->geometry();
  setParent(parent);
  setGeometry(place);
  platform::SetControlId(this, platform::ControlId(window));
  limit_ = new QWidget(this);
  limit_->setObjectName(QStringLiteral("LIMIT"));
  platform::SetControlId(limit_, kLimitId);
  hbar_ = new CSkinScrollBar(Qt::Horizontal, this);
  platform::SetControlId(hbar_, kHorizontalId);
  vbar_ = new CSkinScrollBar(Qt::Vertical, this);
  platform::SetControlId(vbar_, kVerticalId);
  hbar_->SetThickness(barWidth_);
  vbar_->SetThickness(barWidth_);
  hbar_->hide();
  vbar_->hide();
  window->setParent(limit_);
  window->move(0, 0);
  window->show();
  window->setProperty(kFrameProperty, QVariant::fromValue<QObject*>(this));
  if (area_) {
    // The window's own bars are never seen; the skinned ones stand in their places.
    oldV_ = area_->verticalScrollBarPolicy();
    oldH_ = area_->horizontalScrollBarPolicy();
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QScrollBar* b : {area_->verticalScrollBar(), area_->horizontalScrollBar()}) {
      connect(b, &QScrollBar::rangeChanged, this, [this] { Synchronise(); });
      connect(b, &QScrollBar::valueChanged, this, [this] { Synchronise(); });
    }
  }
  // When the wrapped window is destroyed, its frame deletes itself later.
  connect(window, &QObject::destroyed, this, [this] { deleteLater(); });
  setVisible(true);
  Synchronise();
  timer_.start(kSyncMs, this);
  return true;
}

void CSkinScrollWnd::SyncBar(CSkinScrollBar* bar, const QScrollBar* from) {
  // While the user drags a thumb, the bar is not overwritten from the window.
  if (!bar || !from || bar->IsDragging()) return;
  // The window's range is the scrollable part; the bar keeps Windows' form, maximum including the page.
  SkinScrollInfo info{from->minimum(), from->maximum() + from->pageStep() - 1, from->pageStep(),
                      from->value(), -1};
  SkinScrollInfo now = bar->GetScrollInfo();
  // The bar is written only on a real change, so the periodic timer leaves an unchanged bar alone.
  if (now.min != info.min || now.max != info.max || now.page != info.page || now.pos != info.pos) {
    bar->SetScrollInfo(info, true);
    bar->setEnabled(info.max >= info.page);
  }
}

void CSkinScrollWnd::Synchronise() {
  if (busy_ || !area_) return;
  SyncBar(vbar_, area_->verticalScrollBar());
  SyncBar(hbar_, area_->horizontalScrollBar());
  // A bar shows only when its range is not empty; Layout runs only when a visibility changes.
  const bool v = area_->verticalScrollBar()->maximum() > area_->verticalScrollBar()->minimum();
  const bool h = area_->horizontalScrollBar()->maximum() > area_->horizontalScrollBar()->minimum();
  if (v != vbar_->isVisible() || h != hbar_->isVisible()) {
    vbar_->setVisible(v);
    hbar_->setVisible(h);
    Layout();
  }
}

void CSkinScrollWnd::Layout() {
  if (!limit_) return;
  busy_ = true;
  const bool left = window_ && window_->layoutDirection() == Qt::RightToLeft;
  const bool v = vbar_->isVisible(), h = hbar_->isVisible();
  // corner_ records the empty square where both bars meet: 1 on the left for right-to-left
  // windows, 2 on the right, 0 when at most one bar shows.
  corner_ = v && h ? (left ? 1 : 2) : 0;
  QRect lim = rect();
  if (h) lim.setBottom(lim.bottom() - barWidth_);
  if (v && left) lim.setLeft(lim.left() + barWidth_);
  if (v && !left) lim.setRight(lim.right() - barWidth_);
  // With a 200×100 frame, 17-pixel bars and both showing left to right, the window area ends at x
  // = 182 and y = 82, the vertical bar starts at x = 183 and the horizontal bar at y = 83.
  limit_->setGeometry(lim);
  if (window_) window_->setGeometry(0, 0, lim.width(), lim.height());
  vbar_->setGeometry(left ? 0 : lim.right() + 1, 0, barWidth_, lim.height());
  hbar_->setGeometry(lim.left(), lim.bottom() + 1, lim.width(), barWidth_);
  // busy_ was set because resizing the window can change its scroll ranges, whose signals would
  // call Synchronise in the middle of the layout.
  busy_ = false;
}

bool CSkinScrollWnd::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    const bool vertical = m->message == platform::WM_VSCROLL;
    if ((vertical || m->message == platform::WM_HSCROLL) && area_) {
      QScrollBar* target = vertical ? area_->verticalScrollBar() : area_->horizontalScrollBar();
      const int code = static_cast<int>(platform::LoWord(m->wParam));
      const int pos = static_cast<int>(platform::HiWord(m->wParam));
      // The action below fires valueChanged, which would call Synchronise; busy_ skips that, and
      // the bar is synced once below instead.
      busy_ = true;
      switch (code) {
        case platform::SB_LINEUP:
          target->triggerAction(QAbstractSlider::SliderSingleStepSub);
          break;
        case platform::SB_LINEDOWN:
          target->triggerAction(QAbstractSlider::SliderSingleStepAdd);
          break;
        case platform::SB_PAGEUP:
          target->triggerAction(QAbstractSlider::SliderPageStepSub);
          break;
        case platform::SB_PAGEDOWN:
          target->triggerAction(QAbstractSlider::SliderPageStepAdd);
          break;
        case platform::SB_THUMBTRACK:
        case platform::SB_THUMBPOSITION:
          target->setValue(pos);
          break;
        default:
          break;
      }
      busy_ = false;
      // A horizontal thumb being tracked is not synced back, leaving the bar's own drag position
      // in place.
      if (vertical || code != platform::SB_THUMBTRACK) SyncBar(vertical ? vbar_ : hbar_, target);
    }
    // Every message event is taken as handled here, including ones other than scroll messages.
    return true;
  }
  return QWidget::event(e);
}

void CSkinScrollWnd::resizeEvent(QResizeEvent*) {
  Layout();
}

void CSkinScrollWnd::timerEvent(QTimerEvent* e) {
  if (e->timerId() == timer_.timerId()) Synchronise();
}

void CSkinScrollWnd::paintEvent(QPaintEvent*) {
  if (!corner_) return;
  // The square where the two bars meet.
  QPainter p(this);
  QRect square(corner_ == 2 ? width() - barWidth_ : 0, height() - barWidth_, barWidth_, barWidth_);
  // The corner is filled with a fixed colour, independent of the bars' pictures.
  p.fillRect(square, QColor(0xEC, 0xDF, 0xC4));
}

void CSkinScrollWnd::Unskin() {
  timer_.stop();
  if (!window_) return;
  QWidget* w = window_;
  // window_ is cleared first, so a second Unskin does nothing.
  window_ = nullptr;
  disconnect(w, nullptr, this, nullptr);
  if (area_) {
    for (QScrollBar* b : {area_->verticalScrollBar(), area_->horizontalScrollBar()})
      disconnect(b, nullptr, this, nullptr);
    area_->setVerticalScrollBarPolicy(oldV_);
    area_->setHorizontalScrollBarPolicy(oldH_);
  }
  w->setProperty(kFrameProperty, QVariant());
  // The window goes back to the frame's parent at the frame's geometry; the frame itself is not
  // hidden here, and UnskinWndScroll deletes it.
  w->setParent(parentWidget());
  w->setGeometry(geometry());
  w->show();
}

extern "C" CSkinScrollWnd* SkinWndScroll(QWidget* window) {
  // A window that already has a frame gets that frame back instead of a second wrapping.
  if (CSkinScrollWnd* existing = FrameOf(window)) return existing;  // wrapped once
  auto* frame = new CSkinScrollWnd;
  frame->SkinWindow(window);
  return frame;
}

extern "C" bool UnskinWndScroll(QWidget* window) {
  CSkinScrollWnd* frame = FrameOf(window);
  // A window without a frame also reports success.
  if (!frame) return true;
  frame->Unskin();
  delete frame;
  return true;
}
