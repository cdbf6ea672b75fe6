/*
 * Provides three skinned scroll bars. CSkinVerticleScrollbar keeps a logical position plus a thumb
 * rectangle in pixels, and converts between them through freeTrack_. Each user action ends in
 * Notify, which sends WM_VSCROLL to owner. CSkinScrollBar keeps a SkinScrollInfo and lays out five
 * zones during paint, which later hit tests reuse; a horizontal bar reuses the vertical layout by
 * rotating it. CSkinVertScrollBar has no position of its own: through IScrolledList it places its
 * thumb from the list's top row and scrolls the list's rows while dragged. Init must be called
 * before its layout means anything.
 */
#include "skinctl/ScrollBars.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

using platform::MakeWParam;
using platform::SendMessage;
using skinctl::Drawable;

namespace {
// While an arrow is held, a line step repeats at this interval.
constexpr int kLineTimerMs = 200;
// Returns null for an undrawable image so that paint code can skip it with one test.
const QImage* Pic(const skinctl::ImagePtr& p) {
  return Drawable(p) ? p.get() : nullptr;
}
// The style's standard bar width, used as the starting thickness.
int SystemBarWidth() {
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
}  // namespace

// ======== CSkinVerticleScrollbar

CSkinVerticleScrollbar::CSkinVerticleScrollbar(QWidget* parent) : QWidget(parent) {
  // Mouse tracking lets hover highlights change without a button held, and click focus lets the
  // arrow and Home/End keys reach keyPressEvent.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

bool CSkinVerticleScrollbar::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setGeometry(rect);
  platform::SetControlId(this, id);
  setVisible(visible);
  return true;
}

// Each part has three pictures: index 0 normal, 1 hover, 2 pressed, matching the choice made in
// paintEvent.
void CSkinVerticleScrollbar::LoadResourceImg() {
  const QString dir = QStringLiteral("Image/Normal/Dialog/");
  for (int i = 0; i < 3; ++i) {
    upPic_[i] = skinctl::LoadPackImage(dir + QStringLiteral("shangfan-%1.png").arg(i + 1));
    downPic_[i] = skinctl::LoadPackImage(dir + QStringLiteral("xiafan-%1.png").arg(i + 1));
    thumbPic_[i] = skinctl::LoadPackImage(dir + QStringLiteral("huakuai-%1.png").arg(i + 1));
    thumbPieces_[i].Cut(thumbPic_[i]);
  }
  trackPic_ = skinctl::LoadPackImage(dir + QStringLiteral("tuodngtiaodi.png"));
}

int CSkinVerticleScrollbar::Height() const {
  return height();
}

// The bar covers the owner's right edge at full height, with its width taken from the track
// picture or 17 if that is empty. The position is mapped into parent coordinates when the owner is
// not the parent. Example: H 300, arrows 17 high and range 100 give a thumb of max(25, 300 - 134)
// = 166, which leaves 100 pixels of travel; at position 50 the thumb top is 17 + 100 * 50 / 100 =
// 67.
void CSkinVerticleScrollbar::VerticleScrollbarAutoSize(int newRange) {
  QWidget* o = owner ? owner.data() : parentWidget();
  if (!o) return;
  const int H = o->height(), W = o->width();
  const int trackW = skinctl::Width(trackPic_) ? skinctl::Width(trackPic_) : 17;
  QPoint at = parentWidget() && parentWidget() != o ? o->mapTo(parentWidget(), QPoint(W - trackW, 0))
                                                    : QPoint(W - trackW, 0);
  setGeometry(at.x(), at.y(), trackW, H);
  range = newRange;
  const int upH = skinctl::Height(upPic_[0]), downH = skinctl::Height(downPic_[0]);
  int thumbH = std::max(25, H - (range + 2 * upH));
  // A range that is not positive leaves the thumb at the top of the track.
  int top = upH + (range > 0 ? (H - 2 * upH - thumbH) * position / range : 0);
  thumb_ = QRect(0, top, trackW, thumbH);
  up_ = QRect(0, 0, skinctl::Width(thumbPic_[0]) ? skinctl::Width(thumbPic_[0]) : trackW, upH);
  down_ = QRect(QPoint(0, H - downH), QPoint(skinctl::Width(downPic_[0]) - 1, H - 1));
  // freeTrack_ is the thumb's travel in pixels, and every position-to-pixel conversion divides by
  // range into it.
  freeTrack_ = H - down_.height() - thumbH - up_.height();
  UpdatePageAreas();
  update();
}

// The page rectangles fill the space between each arrow and the thumb. They must follow every
// thumb move, because mousePressEvent hit-tests against them.
void CSkinVerticleScrollbar::UpdatePageAreas() {
  upperPage_ = QRect(QPoint(0, up_.bottom() + 1), QPoint(thumb_.right(), thumb_.top() - 1));
  lowerPage_ = QRect(QPoint(0, thumb_.bottom() + 1), QPoint(thumb_.right(), down_.top() - 1));
}

// Stores the bounds only; the position and the thumb stay where they are until the next
// SetScrollPos or UpdateThumbPosition.
bool CSkinVerticleScrollbar::SetScrollRange(int min, int max, bool redraw) {
  minimum = min;
  maximum = max;
  range = max - min;
  if (redraw) update();
  return true;
}

// A position outside [minimum, maximum] returns false and changes nothing.
bool CSkinVerticleScrollbar::SetScrollPos(int pos, bool redraw) {
  if (pos < minimum || pos > maximum) return false;
  position = pos;
  UpdateThumbPosition();
  if (redraw) update();
  return true;
}

// A thumb pushed over either arrow is put back against it, and position snaps to the matching end
// of the range.
void CSkinVerticleScrollbar::KeepThumbInTrack() {
  const int H = Height();
  if (thumb_.top() < up_.height()) {
    thumb_.moveTop(up_.bottom() + 1);
    position = minimum;
  }
  if (thumb_.bottom() + 1 > H - down_.height()) {
    thumb_.moveBottom(H - down_.height() - 1);
    position = maximum;
  }
  UpdatePageAreas();
}

void CSkinVerticleScrollbar::UpdateThumbPosition() {
  // No range, no movement: the thumb stays at the top instead of dividing by zero.
  step_ = range > 0 ? static_cast<int>(position * (static_cast<float>(freeTrack_) / range)) : 0;
  thumb_.moveTop(up_.bottom() + 1 + step_);
  KeepThumbInTrack();
}

// Without dragging, step_ is a pixel offset already set by the caller. While dragging, step_ holds
// the mouse y and prevDragY_ the previous y, so the thumb moves by their difference. The position
// is then read back from the upper page height: 50 pixels of a 100-pixel track at range 100 give
// 50. That position is sent with the SB_PAGEDOWN code.
void CSkinVerticleScrollbar::LimitThumbPosition(int dragging) {
  int offset = step_;
  if (dragging) {
    offset = step_ - prevDragY_;
    prevDragY_ = step_;
  }
  thumb_.translate(0, offset);
  KeepThumbInTrack();
  if (dragging && freeTrack_ > 0) {
    position = upperPage_.height() * range / freeTrack_;
    Notify(platform::SB_PAGEDOWN);
  }
}

// The code goes in the low word of wParam and the position in the high word; lParam is 0.
void CSkinVerticleScrollbar::Notify(int code) {
  SendMessage(owner, platform::WM_VSCROLL,
              MakeWParam(static_cast<unsigned>(code), static_cast<unsigned>(position)), 0);
}

void CSkinVerticleScrollbar::ScrollDown() {
  // The thumb moves by the pixels per unit, rounded and at least 1: freeTrack_ 100 over range 40
  // gives 2.5 + 0.5, so 3. The position stops at range.
  step_ = range > 0 ? static_cast<int>(std::max(1.0, static_cast<double>(freeTrack_) / range + 0.5)) : 1;
  if (position < range) ++position;
  LimitThumbPosition(0);
  update();
  Notify(platform::SB_LINEDOWN);
}

void CSkinVerticleScrollbar::ScrollUp() {
  // The same pixels per unit, made negative: 100 over range 40 gives 2.5 - 0.5, so the thumb moves
  // up 2.
  step_ = range > 0 ? -static_cast<int>(std::max(1.0, static_cast<double>(freeTrack_) / range - 0.5)) : -1;
  if (position > minimum) --position;
  LimitThumbPosition(0);
  update();
  Notify(platform::SB_LINEUP);
}

void CSkinVerticleScrollbar::PageUp() {
  // freeTrack_ / range is integer division before the cast: 100 / 40 is 2, so a page moves the
  // thumb 20 pixels and the position 10 units.
  step_ = range > 0 ? static_cast<int>(static_cast<float>(freeTrack_ / range) * -10) : 0;
  position = std::max(minimum, position - 10);
  LimitThumbPosition(0);
  repaint();
  Notify(platform::SB_PAGEUP);
}

void CSkinVerticleScrollbar::PageDown() {
  step_ = range > 0 ? static_cast<int>(static_cast<float>(freeTrack_ / range) * 10) : 0;
  // As with PageUp, the position moves by 10 units; here it stops at range.
  position = std::min(range, position + 10);
  LimitThumbPosition(0);
  repaint();
  Notify(platform::SB_PAGEDOWN);
}

void CSkinVerticleScrollbar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (Drawable(trackPic_) && trackPic_->height() > 1)
    skinctl::TileImage(p, rect(), trackPic_->copy(0, 0, trackPic_->width(), trackPic_->height() - 1));
  auto pick = [&](skinctl::ImagePtr* pics, bool pressed, bool hover) {
    // Pressed chooses picture 2; hover chooses 1, but only while no button is held; anything else
    // gets 0.
    return Pic(pics[pressed ? 2 : hover && !pressed_ ? 1 : 0]);
  };
  if (auto* img = pick(upPic_, upPressed_, hoverPart_ == 1)) p.drawImage(up_.topLeft(), *img);
  if (auto* img = pick(downPic_, downPressed_, hoverPart_ == 3)) p.drawImage(down_.topLeft(), *img);
  int look = thumbDragged_ ? 2 : hoverPart_ == 2 && !pressed_ ? 1 : 0;
  thumbPieces_[look].Draw(p, thumb_.left(), thumb_.top(), width(), thumb_.height());
}

// Parts are tested in order: up arrow, down arrow, thumb, upper page, lower page. An arrow starts
// its repeat timer at once, while a page press only sets a flag and acts on release. prevDragY_
// takes the press y so the first drag offset is measured from there.
void CSkinVerticleScrollbar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  upTimer_.stop();
  downTimer_.stop();
  pressed_ = true;
  const QPoint pt = e->position().toPoint();
  prevDragY_ = pt.y();
  if (up_.contains(pt)) {
    upPressed_ = true;
    upTimer_.start(kLineTimerMs, this);
  } else if (down_.contains(pt)) {
    downPressed_ = true;
    downTimer_.start(kLineTimerMs, this);
  } else if (thumb_.contains(pt)) {
    thumbDragged_ = true;
  } else if (upperPage_.contains(pt)) {
    upperPagePressed_ = true;
  } else if (lowerPage_.contains(pt)) {
    lowerPagePressed_ = true;
  }
  update();
}

// Without a button held, this only tracks the hovered part. While dragging, the mouse y goes
// through step_ to LimitThumbPosition(1), and repaint draws it at once.
void CSkinVerticleScrollbar::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  if (!pressed_) {
    int part = up_.contains(pt) ? 1 : thumb_.contains(pt) ? 2 : down_.contains(pt) ? 3 : 0;
    if (part != hoverPart_) {
      hoverPart_ = part;
      update();
    }
  } else if (thumbDragged_) {
    step_ = pt.y();
    LimitThumbPosition(1);
    repaint();
  }
}

// The parent hears of the release before any action, and a release over an arrow adds one more
// line step after any timer steps. A page press counts once, even if the mouse has left its area.
void CSkinVerticleScrollbar::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  upTimer_.stop();
  downTimer_.stop();
  pressed_ = false;
  thumbDragged_ = false;
  SendMessage(parentWidget(), WM_SKINSCROLL_RELEASED, 0, 0);
  upPressed_ = downPressed_ = false;
  const QPoint pt = e->position().toPoint();
  if (up_.contains(pt)) ScrollUp();
  if (down_.contains(pt)) ScrollDown();
  if (upperPagePressed_) {
    upperPagePressed_ = false;
    PageUp();
  }
  if (lowerPagePressed_) {
    lowerPagePressed_ = false;
    PageDown();
  }
  repaint();
}

void CSkinVerticleScrollbar::leaveEvent(QEvent*) {
  hoverPart_ = 0;
  update();
}

// The timer that fired picks the direction of the line step.
void CSkinVerticleScrollbar::timerEvent(QTimerEvent* e) {
  if (e->timerId() == upTimer_.timerId()) ScrollUp();
  if (e->timerId() == downTimer_.timerId()) ScrollDown();
}

// Home and End move the position to 0 or range. They pass range as the new maximum, place the
// thumb again and report it with the SB_PAGEDOWN code.
void CSkinVerticleScrollbar::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Down:
      ScrollDown();
      return;
    case Qt::Key_Up:
      ScrollUp();
      return;
    case Qt::Key_Home:
    case Qt::Key_End:
      position = e->key() == Qt::Key_Home ? 0 : range;
      SetScrollRange(minimum, range, true);
      UpdateThumbPosition();
      update();
      Notify(platform::SB_PAGEDOWN);
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

void CSkinVerticleScrollbar::wheelEvent(QWheelEvent* e) {
  // A wheel event moves one line whatever the size of its angle delta.
  if (e->angleDelta().y() < 0)
    ScrollDown();  // turned towards the user
  else
    ScrollUp();
  e->ignore();  // passed on
}

// ======== CSkinScrollBar

CSkinScrollBar::CSkinScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), vertical_(orientation == Qt::Vertical), thickness_(SystemBarWidth()) {
  // The pictures are fixed paths loaded once; the thumb is cut into pieces so it can stretch to
  // any length.
  upPic_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Controls/SkinScrollbar/滚动条-上-1.png"));
  thumbPic_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Dialog/huakuai-1.png"));
  trackPic_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Controls/SkinScrollbar/滚动条-底图.png"));
  downPic_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Controls/SkinScrollbar/滚动条-下-1.png"));
  thumbPieces_.Cut(thumbPic_);
}

// Only the size across the axis changes; the length stays as it was.
void CSkinScrollBar::SetThickness(int t) {
  thickness_ = t;
  if (vertical_)
    resize(t, height());
  else
    resize(width(), t);
}

// trackPos is not copied, so a drag in progress keeps its own track position.
void CSkinScrollBar::SetScrollInfo(const SkinScrollInfo& info, bool redraw) {
  info_.min = info.min;
  info_.max = info.max;
  info_.page = info.page;
  info_.pos = info.pos;
  if (redraw) update();
}

int CSkinScrollBar::ThumbLength() const {
  // The thumb length is the page's share of the track between the arrows. Example: length 200 and
  // thickness 16 give a track of 168; min 0, max 99 and page 25 give a span of 100 and a thumb of
  // 25 * 168 / 100 = 42.
  const int track = Length() - 2 * thickness_;
  const int span = info_.max - info_.min + 1;
  if (span <= 0 || track <= 0) return 0;  // no range, no thumb
  return static_cast<int>(static_cast<unsigned>(info_.page) * static_cast<unsigned>(track) /
                          static_cast<unsigned>(span));
}

void CSkinScrollBar::paintEvent(QPaintEvent*) {
  // The pieces lie along the vertical axis; a horizontal bar draws them rotated.
  QPainter p(this);
  if (!vertical_) {
    // After this transform, the layout's length axis runs left to right and its thickness axis
    // runs bottom to top.
    p.translate(0, height());
    p.rotate(-90);
  }
  const int w = thickness_, len = Length();
  const int track = len - 2 * w, span = info_.max - info_.min + 1;
  // With the numbers above and pos 50, the thumb top is 50 * 168 / 100 + 16 = 100; without a range
  // it sits just below the first arrow.
  const int thumbTop = span > 0 && track > 0 ? (info_.pos - info_.min) * track / span + w : w;
  const int thumbLen = ThumbLength();
  const QRect bar(0, 0, w, len);
  skinctl::TileImage(p, bar, trackPic_);
  // The zones are stored during paint because HitTest and mousePressEvent reuse the last painted
  // layout.
  zones_[0] = QRect(0, 0, w, w);
  zones_[1] = QRect(QPoint(0, w), QPoint(w - 1, thumbTop - 1));
  zones_[2] = QRect(0, thumbTop, w, thumbLen);
  zones_[3] = QRect(QPoint(0, thumbTop + thumbLen), QPoint(w - 1, len - w - 1));
  zones_[4] = QRect(0, len - w, w, w);
  if (Drawable(upPic_)) p.drawImage(zones_[0], *upPic_);
  if (thumbLen > 0) thumbPieces_.Draw(p, 0, thumbTop, w, thumbLen);
  if (Drawable(downPic_)) p.drawImage(zones_[4], *downPic_);
}

int CSkinScrollBar::HitTest(QPoint pt) const {
  // Zones live along the vertical axis; a horizontal bar's point is turned onto it.
  const QPoint q = vertical_ ? pt : QPoint(height() - 1 - pt.y(), pt.x());
  const int codes[] = {platform::SB_LINEUP, platform::SB_PAGEUP, platform::SB_THUMBTRACK,
                       platform::SB_PAGEDOWN, platform::SB_LINEDOWN};
  for (int i = 0; i < 5; ++i)
    if (zones_[i].contains(q)) return codes[i];
  // A point in no zone counts as the first arrow.
  return platform::SB_LINEUP;
}

void CSkinScrollBar::Notify(int code, int pos) {
  // lParam identifies this bar to the parent.
  SendMessage(parentWidget(), vertical_ ? platform::WM_VSCROLL : platform::WM_HSCROLL,
              MakeWParam(static_cast<unsigned>(code), static_cast<unsigned>(pos)),
              platform::WidgetToLParam(this));
}

void CSkinScrollBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  repaint();  // lays out the zones for the hit test
  const QPoint pt = e->position().toPoint();
  int code = HitTest(pt);
  // Pressing the thumb starts a drag with no message. Any other zone reports its code once with
  // the current position, which is left unchanged.
  if (code == platform::SB_THUMBTRACK) {
    dragging_ = true;
    dragStart_ = pt;
    info_.trackPos = dragStartPos_ = info_.pos;
  } else {
    Notify(code, info_.pos);
    update();
  }
}

// Pixel movement maps to position across the free travel, with the thumb given at least 6 pixels
// unless the track is shorter than 6. last is the largest start position. Example: track 168 and
// thumb 42 leave 126 pixels; min 0, max 99 and page 25 give last 75. Dragging 63 pixels from pos 0
// gives 0 + 75 * 63 / 126 = 37. Only trackPos changes, and only a changed value is reported.
void CSkinScrollBar::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return;
  const int track = Length() - 2 * thickness_;
  int thumb = ThumbLength();
  thumb = track < 6 ? 0 : std::max(6, thumb);
  const int free = track - thumb;
  const QPoint pt = e->position().toPoint();
  const int delta = vertical_ ? pt.y() - dragStart_.y() : pt.x() - dragStart_.x();
  const int last = info_.max - info_.min - info_.page + 1;
  int next = free > 0 ? dragStartPos_ + last * delta / free : 0;
  next = std::clamp(next, info_.min, std::max(info_.min, last));
  if (next != info_.trackPos) {
    info_.trackPos = next;
    Notify(platform::SB_THUMBTRACK, next);
    update();
  }
}

void CSkinScrollBar::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
}

void CSkinScrollBar::resizeEvent(QResizeEvent*) {
  update();
}

// Positions stay in [min, max(min, max - min - page + 1)]: with min 0, max 99 and page 25, a page
// down from 60 gives 85, clamped to 75. Unknown codes change nothing.
void CSkinScrollBar::Scroll(int code, int value) {
  int pos = info_.pos;
  switch (code) {
    case platform::SB_LINEUP:
      pos -= 1;
      break;
    case platform::SB_LINEDOWN:
      pos += 1;
      break;
    case platform::SB_PAGEUP:
      pos -= info_.page;
      break;
    case platform::SB_PAGEDOWN:
      pos += info_.page;
      break;
    case platform::SB_THUMBTRACK:
      pos = value;
      break;
    default:
      return;
  }
  info_.pos = std::clamp(pos, info_.min, std::max(info_.min, info_.max - info_.min - info_.page + 1));
  update();
}

// ======== CSkinVertScrollBar

CSkinVertScrollBar::CSkinVertScrollBar(QWidget* parent) : QWidget(parent) {}

// Only the first call takes effect. The thumb height stays that of its picture, and Layout runs
// before thumbTop_ because thumbTop_ reads span_.
void CSkinVertScrollBar::Init(const QImage& up, const QImage& down, const QImage& span, const QImage& thumb) {
  if (initialised_) return;
  initialised_ = true;
  up_ = up;
  down_ = down;
  span_img_ = span;
  thumb_ = thumb;
  thumbHeight_ = thumb_.height();
  Layout();
  thumbTop_ = span_.top();
}

// The span lies between the up and down pictures, and is at least as wide as the up picture.
void CSkinVertScrollBar::Layout() {
  span_ = QRect(QPoint(0, up_.height()),
                QPoint(std::max(up_.width(), width()) - 1, height() - down_.height() - 1));
}

void CSkinVertScrollBar::resizeEvent(QResizeEvent*) {
  if (initialised_) Layout();
}

void CSkinVertScrollBar::ClampThumb() {
  // The thumb may reach one pixel past either end of the span; the max keeps the bounds ordered
  // when the thumb is taller than the span.
  thumbTop_ = std::clamp(thumbTop_, span_.top() - 1,
                         std::max(span_.top() - 1, span_.bottom() + 1 - thumbHeight_ + 1));
}

void CSkinVertScrollBar::UpdateThumbPosition() {
  if (!ownerWidget_) return;
  const int limit = owner_->ScrollLimit();
  const int free = span_.height() - thumbHeight_;
  // Placed from the list's position (no drift from repeated updates, no division by zero).
  thumbTop_ =
      span_.top() + (limit > 0 ? static_cast<int>(static_cast<double>(owner_->TopRow()) / limit * free) : 0);
  ClampThumb();
  update();
  owner_->UpdateList();
}

// Each picture is stretched into its rectangle, and the thumb is drawn only while the list can
// scroll.
void CSkinVertScrollBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int W = width();
  if (!up_.isNull()) p.drawImage(QRect(0, 0, W, span_.top()), up_);
  if (!span_img_.isNull()) p.drawImage(QRect(0, span_.top(), W, span_.height()), span_img_);
  if (!down_.isNull()) p.drawImage(QRect(0, span_.bottom() + 1, W, height() - span_.bottom() - 1), down_);
  if (ownerWidget_ && owner_->ScrollLimit() > 0 && !thumb_.isNull())
    p.drawImage(QRect(0, thumbTop_, W, thumbHeight_), thumb_);
}

// The press y becomes the base for drag deltas; a drag starts only inside the thumb.
void CSkinVertScrollBar::mousePressEvent(QMouseEvent* e) {
  lastY_ = static_cast<int>(e->position().y());
  if (ThumbRect().contains(e->position().toPoint())) dragging_ = true;
}

// The thumb follows the mouse. The target row is limit * offset / free, and the list scrolls by
// its distance from the current top row: offset 85 of 170 with limit 100 and top row 20 scrolls 30
// rows.
void CSkinVertScrollBar::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_ || !ownerWidget_) return;
  const int y = static_cast<int>(e->position().y());
  thumbTop_ += y - lastY_;
  lastY_ = y;
  const int free = span_.height() - thumbHeight_;
  const int offset = thumbTop_ - span_.top();
  if (free > 0) {
    int lines =
        static_cast<int>(static_cast<double>(owner_->ScrollLimit()) * offset / free - owner_->TopRow());
    owner_->ScrollRows(lines);
  }
  ClampThumb();
  update();
  owner_->UpdateList();
}

// A click that was not a drag steps one line up above the span or down below it. The thumb is then
// placed again from the list's row, which snaps it after a drag.
void CSkinVertScrollBar::mouseReleaseEvent(QMouseEvent* e) {
  const int y = static_cast<int>(e->position().y());
  if (ownerWidget_ && !dragging_) {
    if (y < span_.top())
      SendMessage(ownerWidget_, platform::WM_VSCROLL, MakeWParam(platform::SB_LINEUP, 0), 0);
    if (y > span_.bottom())
      SendMessage(ownerWidget_, platform::WM_VSCROLL, MakeWParam(platform::SB_LINEDOWN, 0), 0);
  }
  dragging_ = false;
  if (ownerWidget_) owner_->UpdateList();
  UpdateThumbPosition();
}

// A null list clears both pointers, after which the bar draws no thumb and ignores drags.
void CSkinVertScrollBar::SetOwner(IScrolledList* list) {
  owner_ = list;
  ownerWidget_ = list ? list->ListWidget() : nullptr;
}
