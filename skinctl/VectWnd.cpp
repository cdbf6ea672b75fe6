/*
 * Wraps an existing window in a container that scrolls it vertically. SetWnd moves the content
 * under the container and builds a hidden skinned bar. MoveVect compares the container's height
 * with the show rectangle: it either shows the bar and records the overflow, or hides the bar and
 * fits or centres the content. MoveCurentState then shifts the content up by the bar's 0–100
 * position, taken as a share of that overflow. Resizes, showing and posted relayout messages all
 * lead back to MoveVect.
 */
#include "skinctl/VectWnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include "skinctl/ScrollBars.h"

namespace {
// Control id that SetWnd gives to every container.
constexpr int kContainerId = 100;
}  // namespace

CVectWnd::CVectWnd() : CBaseDrawWnd(nullptr) {
  optionBk_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Fatelet/母亲节-底板5.png"));
}

CVectWnd::~CVectWnd() = default;

void CVectWnd::SetWnd(QWidget* content) {
  content_ = content;
  // A later call only swaps the pointer; the bar and the reparenting happen once, so a new content
  // is not moved under the container here.
  if (bar_ || !content) return;
  // The content's parent is read before the content is reparented; in the other order it would
  // already be this container, and the container would become its own parent.
  setParent(content->parentWidget());
  platform::SetControlId(this, kContainerId);
  setObjectName(QStringLiteral("VectWnd"));
  content->setParent(this);
  bar_ = new CSkinVerticleScrollbar(this);
  bar_->Create(false, QRect(), this, kScrollBarId);
  bar_->hide();
  bar_->LoadResourceImg();
  bar_->owner = this;
}

void CVectWnd::SetBkImg(const QString& packPath) {
  optionBk_ = skinctl::LoadPackImage(packPath);
  SetBkPic();
  update();
}

void CVectWnd::ReshSaveSize(const QRect& rect) {
  showRect_ = rect;
  platform::PostMessage(this, WM_VECT_RELAYOUT, 0, 0);
}

QRect CVectWnd::GetClientRect() const {
  if (bar_ && (bar_->isVisibleTo(this) || barShown_))
    return QRect(0, 0, width() - bar_->width(), content_ ? content_->height() : height());
  return rect();
}

void CVectWnd::MoveVect() {
  if (!bar_) return;
  const QRect r = rect();
  const int W = r.width(), H = r.height();
  // With no show rectangle yet, the content counts as exactly as tall as the container, so the bar
  // stays hidden.
  if (ShowRectUnset()) showRect_ = QRect(0, 0, W - kBarRoom, H);
  if (!content_ || W <= 0 || H <= 0) return;
  // Example: a 400×300 container and a 383×500 show rectangle give an overflow of 200; since 383 +
  // 17 is not less than 400, the content keeps its own width.
  if (H < showRect_.height()) {
    overflow_ = showRect_.height() - H;
    bar_->SetScrollRange(0, 100, false);
    bar_->VerticleScrollbarAutoSize(100);
    bar_->SetScrollPos(0, true);
    bar_->show();
    barShown_ = true;
    content_->setGeometry(showRect_);
    if (showRect_.width() + kBarRoom < W) {
      QRect wider = showRect_;
      wider.setRight(W - kBarRoom - 1);
      content_->setGeometry(wider);
    }
    MoveCurentState();
    return;
  }
  barShown_ = false;
  bar_->hide();
  position_ = 0;
  overflow_ = 0;
  if (centre_)
    content_->setGeometry((W - showRect_.width()) / 2, (H - showRect_.height()) / 2, showRect_.width(),
                          showRect_.height());
  else
    content_->setGeometry(r);
}

void CVectWnd::MoveCurentState() {
  if (!content_) return;
  const QRect view = GetClientRect();
  QRect c(0, 0, content_->width(), content_->height());
  // Example: an overflow of 200 and a bar position of 50 move the content up by 100 pixels;
  // position 0 puts its top at the container's top.
  c.translate(0, -(position_ * overflow_ / 100));
  if (centre_) c.moveLeft((view.width() - content_->width()) / 2);
  content_->setGeometry(c);
  content_->update();
}

bool CVectWnd::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    switch (m->message) {
      case platform::WM_VSCROLL:
        // The bar's position comes in the high word of wParam and is used unchanged as the 0–100
        // percentage.
        position_ = static_cast<int>(platform::HiWord(m->wParam));
        MoveCurentState();
        break;
      case WM_VECT_RELAYOUT:
        showRect_.setRight(width() - kBarRoom - 1);
        MoveVect();
        if (content_) content_->update();
        break;
      case WM_VECT_TAKE_SIZE:
        if (content_) {
          showRect_ = QRect(0, 0, content_->width(), content_->height());
          platform::PostMessage(this, WM_VECT_RELAYOUT, 0, 0);
        }
        break;
      case WM_VECT_REFRESH:
        if (content_) platform::PostMessage(content_, WM_VECT_REFRESH, 0, 0);
        break;
      default:
        break;
    }
    // Every message event is marked handled, known or not, so none of them reaches CBaseDrawWnd.
    m->result = 1;
    return true;
  }
  return CBaseDrawWnd::event(e);
}

void CVectWnd::resizeEvent(QResizeEvent* e) {
  if (bar_) {
    showRect_.setRight(GetClientRect().right() - kBarRoom);
    MoveVect();
    if (content_) {
      // The content learns of the new layout through a posted message, so it handles it after this
      // resize has returned.
      platform::PostMessage(content_, WM_VECT_LAID_OUT, 0, 0);
      content_->update();
    }
  }
  CBaseDrawWnd::resizeEvent(e);
}

void CVectWnd::showEvent(QShowEvent* e) {
  if (content_) {
    MoveVect();
    content_->show();
  }
  CBaseDrawWnd::showEvent(e);
}

void CVectWnd::hideEvent(QHideEvent* e) {
  if (content_) content_->hide();
  CBaseDrawWnd::hideEvent(e);
}

void CVectWnd::keyPressEvent(QKeyEvent* e) {
  if (bar_) QApplication::sendEvent(bar_, e);  // Up, Down, Home and End scroll the bar
  CBaseDrawWnd::keyPressEvent(e);              // Escape and Return stop here
}

void CVectWnd::wheelEvent(QWheelEvent* e) {
  // Wheel events go only to the bar, never to the base class.
  if (bar_) QApplication::sendEvent(bar_, e);
}

CVectWnd* AddVectWnd(QWidget* content) {
  if (!content) return nullptr;
  auto* wnd = new CVectWnd;
  content->show();
  wnd->SetWnd(content);
  return wnd;
}

int ReleaseVectWnd(CVectWnd* wnd) {
  if (!wnd) return 1;
  if (QWidget* content = wnd->Content()) {
    content->hide();
    // Without a parent the content survives the delete below, since a Qt widget deletes its
    // children along with it.
    content->setParent(nullptr);
  }
  delete wnd;
  return 1;
}
