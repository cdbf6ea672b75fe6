#include "skinctl/ExButtonIndexCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Gdi.h"
#include "platform/gui/Message.h"

using skinctl::Drawable;

namespace {
const QColor kGround(212, 165, 107);
const QColor kNameColour(97, 39, 1);
const QColor kUnavailableColour(183, 139, 95);
const QColor kSelectedColour(150, 0, 20);
constexpr int kIconColumn = 40;
const QPoint kIconOffset(15, 10);
const QPoint kBadgeOffset(120, 8);
}  // namespace

CExButtonIndexCtrl::CExButtonIndexCtrl(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  font_ = platform::ToQFont(platform::MakeLogFont(13, 600, "宋体"));
  badge_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/new.png"));
  states_.fill(kAvailable);
  for (int i = 3; i <= 6; ++i) states_[static_cast<size_t>(i)] = kBadged;
  states_[7] = kUnavailable;
}

CExButtonIndexCtrl::~CExButtonIndexCtrl() = default;

void CExButtonIndexCtrl::SetItemPicPath(const QString& normal, const QString& hover, const QString& pressed) {
  if (normal.isEmpty()) return;
  normal_ = skinctl::LoadPackImage(normal);
  hoverPic_ = skinctl::LoadPackImage(hover);
  pressed_ = skinctl::LoadPackImage(pressed);
  currentHover_ = nullptr;
  Layout();
  update();
}

void CExButtonIndexCtrl::AddItemButton(const QString& name) {
  if (name.isEmpty() || count_ >= kMaxItems) return;
  names_[static_cast<size_t>(count_)] = name;
  iconImages_[static_cast<size_t>(count_)] =
      skinctl::LoadPackImage(iconPrefix_ + name + QStringLiteral(".png"));
  ++count_;
  Layout();
  update();
}

void CExButtonIndexCtrl::SetIndexItem(int index) {
  selected_ = index;
  update();
}

int CExButtonIndexCtrl::CheckPosition(const QPoint& point) const {
  for (int i = 0; i < count_; ++i)
    if (buttons_[static_cast<size_t>(i)].contains(point)) return i;
  return -1;
}

void CExButtonIndexCtrl::SetTitlePath(const QString& normal, const QString& hover, const QString& pressed) {
  if (normal.isEmpty() || hover.isEmpty() || pressed.isEmpty()) return;
  titleNormal_ = skinctl::LoadPackImage(normal);
  titleHover_ = skinctl::LoadPackImage(hover);
  titlePressed_ = skinctl::LoadPackImage(pressed);
  update();
}

void CExButtonIndexCtrl::SetTitlePicPath(const QString& path) {
  if (path.isEmpty()) return;
  titlePic_ = skinctl::LoadPackImage(path);
  update();
}

void CExButtonIndexCtrl::SetTitleText(const QString& text) {
  titleText_ = text;
  update();
}

void CExButtonIndexCtrl::SetTitleColor(platform::COLORREF colour) {
  titleColour_ = colour;
  update();
}

void CExButtonIndexCtrl::SetBkColor(platform::COLORREF colour) {
  bkColour_ = colour;
  update();
}

void CExButtonIndexCtrl::Layout() {
  if (!Drawable(normal_)) return;
  int top = 0;
  for (int i = 0; i < count_; ++i) {
    const size_t k = static_cast<size_t>(i);
    buttons_[k] = QRect(0, top, normal_->width(), normal_->height());
    icons_[k] = QRect(0, top, kIconColumn, normal_->height());
    texts_[k] = QRect(kIconColumn, top, normal_->width() - kIconColumn, normal_->height());
    top += normal_->height();
  }
}

void CExButtonIndexCtrl::SetBkPic(QPainter& p) {
  p.fillRect(rect(), kGround);
  Layout();
  if (Drawable(normal_))
    for (int i = 0; i < count_; ++i) DrawComeBackItem(p, i);
  const skinctl::ImagePtr separator =
      skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/左侧窗口-分隔条.png"));
  if (Drawable(separator)) p.drawImage(QRect(0, 0, width(), separator->height()), *separator);
}

void CExButtonIndexCtrl::DrawComeBackItem(QPainter& p, int index) {
  const size_t k = static_cast<size_t>(index);
  p.drawImage(buttons_[k], *normal_);
  p.setPen(states_[k] == kUnavailable ? kUnavailableColour : kNameColour);
  if (states_[k] == kBadged && Drawable(badge_)) p.drawImage(buttons_[k].topLeft() + kBadgeOffset, *badge_);
  p.setFont(font_);
  platform::DrawText(p, texts_[k], names_[k], platform::DT_SINGLELINE | platform::DT_VCENTER);
  if (Drawable(iconImages_[k])) p.drawImage(icons_[k].topLeft() + kIconOffset, *iconImages_[k]);
}

QRect CExButtonIndexCtrl::Highlight(int index) const {
  const QRect b = buttons_[static_cast<size_t>(index)];
  // One pixel wider to the left and, below the first button, one pixel higher.
  return index == 0 ? QRect(b.left() - 1, b.top(), b.width(), b.height())
                    : QRect(b.left() - 1, b.top() - 1, b.width(), b.height() + 1);
}

void CExButtonIndexCtrl::DrawOverItem(QPainter& p, int index) {
  if (index == -1 || !Available(index)) return;
  if (currentHover_ && !currentHover_->isNull()) p.drawImage(Highlight(index), *currentHover_);
  p.setPen(kNameColour);
  p.setFont(font_);
  platform::DrawText(p, texts_[static_cast<size_t>(index)], names_[static_cast<size_t>(index)],
                     platform::DT_SINGLELINE | platform::DT_VCENTER);
}

void CExButtonIndexCtrl::DrawSelItem(QPainter& p) {
  if (selected_ < 0 || selected_ >= count_ || !Drawable(normal_)) return;
  const size_t k = static_cast<size_t>(selected_);
  if (Drawable(pressed_)) p.drawImage(Highlight(selected_), *pressed_);
  if (states_[k] == kBadged && selected_ != 0 && Drawable(badge_))
    p.drawImage(buttons_[k].topLeft() + kBadgeOffset, *badge_);
  p.setPen(kSelectedColour);
  p.setFont(font_);
  platform::DrawText(p, texts_[k], names_[k], platform::DT_SINGLELINE | platform::DT_VCENTER);
  if (Drawable(iconImages_[k])) p.drawImage(icons_[k].topLeft() + kIconOffset, *iconImages_[k]);
}

void CExButtonIndexCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  SetBkPic(p);
  if (tracking_ && Drawable(normal_)) DrawOverItem(p, hover_);
  DrawSelItem(p);
}

void CExButtonIndexCtrl::mouseMoveEvent(QMouseEvent* e) {
  tracking_ = true;
  const int k = CheckPosition(e->position().toPoint());
  if (k < 0) {
    if (hover_ != -1) {
      hover_ = -1;
      currentHover_ = normal_.get();
      update();
    }
  } else if (k == hover_) {
    currentHover_ = hoverPic_.get();  // a second move over the same button lights it
    update();
  } else {
    hover_ = k;
  }
  QWidget::mouseMoveEvent(e);
}

void CExButtonIndexCtrl::leaveEvent(QEvent* e) {
  tracking_ = false;
  update();
  QWidget::leaveEvent(e);
}

void CExButtonIndexCtrl::mousePressEvent(QMouseEvent* e) {
  const int k = CheckPosition(e->position().toPoint());
  if (Available(k)) {
    selected_ = k;
    platform::SendMessage(parentWidget(), WM_INDEX_ITEM_CLICKED, static_cast<platform::WPARAM>(k),
                          platform::ControlId(this));
    currentHover_ = pressed_.get();
    update();
  }
  QWidget::mousePressEvent(e);
}

void CExButtonIndexCtrl::mouseReleaseEvent(QMouseEvent* e) {
  const int k = CheckPosition(e->position().toPoint());
  if (Available(k)) {
    selected_ = k;
    currentHover_ = normal_.get();
    update();
  }
  QWidget::mouseReleaseEvent(e);
}
