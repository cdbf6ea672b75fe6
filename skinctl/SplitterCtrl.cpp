#include "skinctl/SplitterCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Gdi.h"

CSplitterCtrl::CSplitterCtrl(QWidget* parent) : QWidget(parent) {}

bool CSplitterCtrl::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  orientation_ = rect.width() < rect.height() ? kVertical : kHorizontal;
  setParent(parent);
  platform::SetControlId(this, id);
  setGeometry(rect);
  setCursor(orientation_ == kVertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
  SetRange(0, 0, -1);
  setVisible(visible);
  return true;
}

int CSplitterCtrl::Centre() const {
  return orientation_ == kVertical ? x() + width() / 2 : y() + height() / 2;
}

void CSplitterCtrl::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void CSplitterCtrl::SetRange(int below, int above, int centre) {
  if (centre < 0) centre = Centre();
  SetRange(centre - below, centre + above);
}

int CSplitterCtrl::SetStyle(int orientation) {
  const int previous = orientation_;
  orientation_ = orientation;
  setCursor(orientation_ == kVertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
  return previous;
}

void CSplitterCtrl::ChangePos(QWidget* w, int dx, int dy) {
  if (w && w->parentWidget()) w->move(w->x() - dx, w->y() + dy);
}

void CSplitterCtrl::ChangeWidth(QWidget* w, int delta, unsigned side) {
  if (!w || !w->parentWidget()) return;
  QRect r = w->geometry();
  if (side == 1) r.setRight(r.right() + delta);
  if (side == 2) r.setLeft(r.left() - delta);
  w->setGeometry(r);
}

void CSplitterCtrl::ChangeHeight(QWidget* w, int delta, unsigned side) {
  if (!w || !w->parentWidget()) return;
  QRect r = w->geometry();
  if (side == 3) r.setBottom(r.bottom() + delta);
  if (side == 4) r.setTop(r.top() - delta);
  w->setGeometry(r);
}

void CSplitterCtrl::MoveWindowTo(const QPoint& p) {
  if (orientation_ == kVertical)
    move(p.x() - width() / 2, y());
  else
    move(x(), p.y() - height() / 2);
}

void CSplitterCtrl::Notify(int delta) {
  NMSPLITTER info{{this, static_cast<std::uintptr_t>(platform::ControlId(this)), kSplitterMoved}, delta};
  platform::SendMessage(parentWidget(), platform::WM_NOTIFY,
                        static_cast<platform::WPARAM>(platform::ControlId(this)),
                        reinterpret_cast<platform::LPARAM>(&info));
}

void CSplitterCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const QPalette& pal = palette();
  p.setPen(pal.color(QPalette::Light));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(pal.color(QPalette::Dark));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  const QRect inner = r.adjusted(1, 1, -1, -1);
  p.fillRect(inner, platform::ToQColor(kFill));
}

void CSplitterCtrl::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton || !parentWidget()) return;
  dragging_ = true;
  drag_ =
      parentWidget()->mapToGlobal(orientation_ == kVertical ? QPoint(Centre(), y()) : QPoint(x(), Centre()));
  last_ = Along(drag_);
}

void CSplitterCtrl::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_ && parentWidget()) {
    QPoint p = parentWidget()->mapFromGlobal(e->globalPosition().toPoint());
    int& along = orientation_ == kVertical ? p.rx() : p.ry();
    along = std::clamp(along, minimum_, std::max(minimum_, maximum_));
    drag_ = parentWidget()->mapToGlobal(p);
    MoveWindowTo(p);
    Notify(Along(drag_) - last_);
    last_ = Along(drag_);
  }
  QWidget::mouseMoveEvent(e);
}

void CSplitterCtrl::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_ && parentWidget()) {
    dragging_ = false;
    MoveWindowTo(parentWidget()->mapFromGlobal(drag_));
    Notify(Along(drag_) - last_);
    last_ = Along(drag_);
  }
  QWidget::mouseReleaseEvent(e);
}
