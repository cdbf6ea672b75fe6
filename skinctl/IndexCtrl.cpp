/*
 * Implements the skinned index control. The setters load pack pictures or store text and colours,
 * then ask for a repaint. Each paint first rebuilds the whole layout in SetBkPic: it draws the
 * background, title bar, preview panel and the column of normal items into an off-screen buffer
 * and records each item's rectangle in items_. paintEvent then draws the hovered and selected
 * items over that buffer and copies it to the widget. The mouse handlers hit-test against the
 * rectangles from the last layout, so no item is found before the first paint.
 */
#include "skinctl/IndexCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Message.h"

using skinctl::Drawable;

namespace {
constexpr int kItemSpacing = 8;
// Single-line text centred both ways in its rectangle, used for the title, the item captions and
// the preview caption.
constexpr unsigned kCentred = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE;
}  // namespace

CZirIreIndexCtrl::CZirIreIndexCtrl(QWidget* parent) : QWidget(parent) {
  titleFont_ = platform::ToQFont(platform::MakeLogFont(14, 600, "宋体"));
  itemFont_ = platform::ToQFont(platform::MakeLogFont(13, 600, "宋体"));
  // Tracking delivers move events while no button is held, which the hover handling in
  // mouseMoveEvent depends on.
  setMouseTracking(true);
}

void CZirIreIndexCtrl::SetTitlePath(const QString& left, const QString& middle, const QString& right) {
  // All three pieces or none: an empty path keeps the previous title pictures.
  if (left.isEmpty() || middle.isEmpty() || right.isEmpty()) return;
  titleLeft_ = skinctl::LoadPackImage(left);
  titleMiddle_ = skinctl::LoadPackImage(middle);
  titleRight_ = skinctl::LoadPackImage(right);
  update();
}

void CZirIreIndexCtrl::SetTitlePicPath(const QString& path) {
  if (path.isEmpty()) return;
  panel_ = skinctl::LoadPackImage(path);
  update();
}

void CZirIreIndexCtrl::SetItemPicPath(const QString& normal, const QString& hover, const QString& selected) {
  if (normal.isEmpty()) return;
  itemNormal_ = skinctl::LoadPackImage(normal);
  itemHover_ = skinctl::LoadPackImage(hover);
  itemSelected_ = skinctl::LoadPackImage(selected);
  update();
}

bool CZirIreIndexCtrl::AddItemButton(const QString& name) {
  // Items fill fixed slots in order. The preview picture is looked up as itemPrefix_ + name +
  // ".png", so SetIndexFilePath must come before the items it applies to. For example, prefix
  // "Image/Idx/" and name "Map" load "Image/Idx/Map.png".
  if (name.isEmpty() || count_ >= kMaxItems) return false;
  texts_[static_cast<size_t>(count_)] = name;
  pictures_[static_cast<size_t>(count_)] =
      skinctl::LoadPackImage(itemPrefix_ + name + QStringLiteral(".png"));
  ++count_;
  update();
  return true;
}

void CZirIreIndexCtrl::SetTitleText(const QString& text) {
  titleText_ = text;
  update();
}
void CZirIreIndexCtrl::SetTitleColor(platform::COLORREF c) {
  titleColour_ = c;
  update();
}
void CZirIreIndexCtrl::SetBkColor(platform::COLORREF c) {
  bkColour_ = c;
  update();
}

bool CZirIreIndexCtrl::SetIndexItem(int index) {
  // -1 means no selection; SetBkPic, DrawItem and paintEvent all skip a negative index.
  if (index < -1 || index >= count_) return false;
  selected_ = index;
  update();
  return true;
}

int CZirIreIndexCtrl::CheckPosition(QPoint p) const {
  // Returns the first item whose last laid-out rectangle holds the point, or -1. Only SetBkPic
  // sets these rectangles.
  for (int i = 0; i < count_; ++i)
    if (items_[static_cast<size_t>(i)].contains(p)) return i;
  return -1;
}

const skinctl::ImagePtr& CZirIreIndexCtrl::StateImage() const {
  // Any look other than Hover or Selected falls back to the normal picture.
  return look_ == Look::Hover ? itemHover_ : look_ == Look::Selected ? itemSelected_ : itemNormal_;
}

void CZirIreIndexCtrl::DrawItem(QPainter& p, int i, const skinctl::ImagePtr& pic, platform::COLORREF colour) {
  // An out-of-range index is ignored, so callers may pass hover_ or selected_ unchecked.
  if (i < 0 || i >= count_) return;
  const QRect r = items_[static_cast<size_t>(i)];
  if (Drawable(pic)) p.drawImage(r, *pic);
  p.setFont(itemFont_);
  p.setPen(platform::ToQColor(colour));
  platform::DrawText(p, r, texts_[static_cast<size_t>(i)], kCentred);
}

void CZirIreIndexCtrl::SetBkPic() {
  const int W = width(), H = height();
  // A widget with no area gets no new buffer.
  if (W <= 0 || H <= 0) return;
  // The buffer is recreated on every call, so it matches the current size and keeps no earlier
  // hover or selection drawing.
  buffer_ = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&buffer_);
  p.setPen(platform::ToQColor(0x00266D));
  p.setBrush(platform::ToQColor(bkColour_));
  p.drawRect(0, 0, W - 1, H - 1);

  // Title bar; a missing piece counts as 0 pixels wide.
  const int lw = skinctl::Width(titleLeft_), rw = skinctl::Width(titleRight_);
  // The middle piece stretches from the left piece's width to 5 pixels past the right piece's
  // start, and the end pieces are drawn over it. With W=200, lw=10 and rw=10, the middle covers x
  // 10 to 194 and the right piece starts at 190.
  if (Drawable(titleMiddle_))
    p.drawImage(QRect(lw, 0, W - rw - lw + 5, titleMiddle_->height()), *titleMiddle_);
  if (Drawable(titleLeft_)) p.drawImage(0, 0, *titleLeft_);
  if (Drawable(titleRight_)) p.drawImage(W - rw, 0, *titleRight_);
  int below = skinctl::Height(titleMiddle_);  // without the title text rectangle: right under the bar
  if (Drawable(titleMiddle_)) {
    // For a 30-pixel bar the text box spans rows 2 to 24, so whatever follows is placed from row
    // 25.
    QRect text(2, 2, W - 4, titleMiddle_->height() - 5 - 2);
    p.setFont(titleFont_);
    p.setPen(platform::ToQColor(titleColour_));
    platform::DrawText(p, text, titleText_, kCentred);
    below = text.bottom() + 1;
  }
  // Picture panel with the selected item's preview; without a panel the items follow the title.
  int itemsTop = below + 10;
  panelRect_ = QRect();
  if (Drawable(panel_)) {
    // The panel is centred horizontally, 5 pixels under the title. The items then start 10 pixels
    // under the panel instead of under the title.
    panelRect_ = QRect((W - panel_->width()) / 2, below + 5, panel_->width(), panel_->height());
    p.drawImage(panelRect_.topLeft(), *panel_);
    if (selected_ >= 0 && selected_ < count_) {
      const auto& pic = pictures_[static_cast<size_t>(selected_)];
      // The preview picture sits 40 pixels in and 10 down in the panel. Its caption gets the panel
      // inset by 40 left, 110 top, 35 right and 10 bottom.
      if (Drawable(pic)) p.drawImage(panelRect_.left() + 40, panelRect_.top() + 10, *pic);
      p.setFont(itemFont_);
      p.setPen(platform::ToQColor(0x012761));
      platform::DrawText(p, panelRect_.adjusted(40, 110, -35, -10), texts_[static_cast<size_t>(selected_)],
                         kCentred);
    }
    itemsTop = panelRect_.bottom() + 1 + 10;
  }
  // Without a normal picture there is no item size, so every rectangle is cleared and
  // CheckPosition returns -1 everywhere.
  if (!Drawable(itemNormal_)) {
    for (auto& r : items_) r = QRect();
    return;
  }
  int top = itemsTop;
  for (int i = 0; i < count_; ++i) {
    // Items are stacked and centred, each the size of the normal picture with kItemSpacing between
    // them. For example, 24-pixel items starting at 100 sit at 100, 132 and 164.
    items_[static_cast<size_t>(i)] =
        QRect((W - itemNormal_->width()) / 2, top, itemNormal_->width(), itemNormal_->height());
    top += itemNormal_->height() + kItemSpacing;
    DrawItem(p, i, itemNormal_, 0x012761);
  }
}

void CZirIreIndexCtrl::paintEvent(QPaintEvent*) {
  // The layout is rebuilt on every paint, so any size or content change needs only update().
  SetBkPic();
  if (buffer_.isNull()) return;
  {
    QPainter p(&buffer_);
    // Hover is drawn first and the selection after, so when both are the same item the selected
    // picture and colour win.
    if (hover_ >= 0) DrawItem(p, hover_, StateImage(), 0x012761);
    if (selected_ >= 0) DrawItem(p, selected_, itemSelected_, 0x140096);
  }
  QPainter(this).drawImage(0, 0, buffer_);
}

void CZirIreIndexCtrl::mouseMoveEvent(QMouseEvent* e) {
  int i = CheckPosition(e->position().toPoint());
  if (i >= 0) {
    // The hover look shows at the second move over the same item.
    if (i == hover_) {
      look_ = Look::Hover;
      update(items_[static_cast<size_t>(i)]);
    } else {
      // The first move onto a new item only records it and asks for no repaint.
      hover_ = i;
    }
  } else if (hover_ != -1) {
    // Leaving every item resets hover and look and repaints the whole control.
    hover_ = -1;
    look_ = Look::Normal;
    update();
  }
}

void CZirIreIndexCtrl::mousePressEvent(QMouseEvent* e) {
  int i = CheckPosition(e->position().toPoint());
  if (i < 0) return;
  selected_ = i;
  // The parent is notified during the press, before the repaint.
  platform::NotifyParent(this, kNotifyCode, static_cast<platform::WPARAM>(i));
  look_ = Look::Selected;
  update();
}

void CZirIreIndexCtrl::mouseReleaseEvent(QMouseEvent* e) {
  int i = CheckPosition(e->position().toPoint());
  if (i < 0) return;
  selected_ = i;
  // A release over an item selects that item, which may differ from the pressed one, without a
  // notification. A release off the items keeps the Selected look from the press.
  look_ = Look::Normal;
  update();
}
