#include "skinctl/SkinButton.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QPainter>

#include "platform/gui/Message.h"
#include "platform/gui/TabFocus.h"

using skinctl::Drawable;

CSkinButton::CSkinButton(QWidget* parent) : CaptionButton(parent) {
  platform::WatchTabKey();
}

CSkinButton::~CSkinButton() = default;

void CSkinButton::SetStyle(const QString&, unsigned long) {
  DoInvalidate();
}
void CSkinButton::SetPic(const char*, const char*, const char*, const char*) {
  DoInvalidate();
}
void CSkinButton::SetPic(const QString&, const QString&, const QString&, const QString&) {
  DoInvalidate();
}

void CSkinButton::SetOverBk(const QString& packPath) {
  overBkSet_ = true;
  overBkPic_ = skinctl::LoadPackImage(packPath);
}

void CSkinButton::SetAutoSize() {
  if (!Drawable(normalPic_)) return;
  resize(normalPic_->size());
  DoInvalidate();
}

void CSkinButton::SetBKPicNull() {
  pressedPic_.reset();
  normalPic_.reset();
  hoverPic_.reset();
  disabledPic_.reset();
  transparent_ = true;
  DoInvalidate();
}

const QImage* CSkinButton::Picture(int state) const {
  const skinctl::ImagePtr* slot = state == 1   ? &normalPic_
                                  : state == 2 ? &hoverPic_
                                  : state == 3 ? &pressedPic_
                                               : &disabledPic_;
  return Drawable(*slot) ? slot->get() : nullptr;
}

const QImage* CSkinButton::CurrentPicture() const {
  if (!isEnabled()) return Picture(4);
  if (!isDown()) return hover_ ? Picture(2) : Picture(1);
  return Picture(3);
}

void CSkinButton::paintEvent(QPaintEvent*) {
  if (!freshWindow_) freshWindow_ = parentWidget();
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect all = rect();
  if (transparent_ && background_) {
    QWidget* ref = freshWindow_ ? freshWindow_.data() : parentWidget();
    QPoint at = ref ? mapTo(ref, QPoint(0, 0)) : QPoint(0, 0);
    p.drawImage(all, *background_, QRect(at, size()));
    if (hover_ && overBkSet_ && Drawable(overBkPic_)) p.drawImage(all, *overBkPic_);
  }
  if (const QImage* pic = CurrentPicture()) p.drawImage(all, *pic);

  QRect caption = all.translated(1, 1);
  if (pressed_) caption.translate(1, 1);
  p.setFont(CaptionFont(underline_ && isEnabled() && !isDown() && hover_));
  p.setPen(platform::ToQColor(textColour_));
  skinctl::DrawCaption(p, caption, text(), placement_, offsetX_, offsetY_, true);
}

void CSkinButton::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  DoInvalidate();
  CaptionButton::mousePressEvent(e);
}

void CSkinButton::mouseReleaseEvent(QMouseEvent* e) {
  pressed_ = false;
  DoInvalidate();
  CaptionButton::mouseReleaseEvent(e);
}

void CSkinButton::focusInEvent(QFocusEvent* e) {
  // Tabbing forward onto the button shows it hovered until the focus or the mouse leaves. Qt moving
  // the focus on from a button just disabled (a pressed section's) gives the same reason and must
  // not light the next one.
  if (e->reason() == Qt::TabFocusReason && platform::FocusFromTabKey(this, *e)) {
    hover_ = true;
    DoInvalidate();
  }
  CaptionButton::focusInEvent(e);
}

void CSkinButton::focusOutEvent(QFocusEvent* e) {
  if (!underMouse()) {
    hover_ = false;
    DoInvalidate();
  }
  CaptionButton::focusOutEvent(e);
}

// ---- CZirIreButton

CZirIreButton::CZirIreButton(QWidget* parent) : CSkinButton(parent) {
  CZirIreButton::SetPic(normalRel_, hoverRel_, pressedRel_, disabledRel_);
  textColour_ = 0xFFFFFF;
}

const QString& CZirIreButton::RelativePath(int state) const {
  return state == 1 ? normalRel_ : state == 2 ? hoverRel_ : state == 3 ? pressedRel_ : disabledRel_;
}

QString CZirIreButton::UniteFilePath(const QString& prefix, const QString& style,
                                     const QString& relative) const {
  return GetRunPath() + QLatin1Char('/') + prefix + style + relative;
}

void CZirIreButton::SetPic(const QString& normal, const QString& hover, const QString& pressed,
                           const QString& disabled) {
  struct Slot {
    const QString& arg;
    QString& rel;
    skinctl::ImagePtr& pic;
  } states[] = {{normal, normalRel_, normalPic_},
                {hover, hoverRel_, hoverPic_},
                {pressed, pressedRel_, pressedPic_},
                {disabled, disabledRel_, disabledPic_}};
  for (auto& s : states) {
    if (s.arg.isEmpty()) continue;
    s.rel = s.arg;
    s.pic = skinctl::LoadPackImage(skinctl::UnitePath(prefix_, style_, s.rel));  // frees the old one
  }
  DoInvalidate();
}

void CZirIreButton::SetPic(const char* normal, const char* hover, const char* pressed, const char* disabled) {
  if (normal) normalRel_ = QString::fromUtf8(normal);
  if (hover) hoverRel_ = QString::fromUtf8(hover);
  if (pressed) pressedRel_ = QString::fromUtf8(pressed);
  if (disabled) disabledRel_ = QString::fromUtf8(disabled);
  SetPic(QString(normalRel_), QString(hoverRel_), QString(pressedRel_), QString(disabledRel_));
}

void CZirIreButton::Reload() {
  SetPic(QString(normalRel_), QString(hoverRel_), QString(pressedRel_), QString(disabledRel_));
}

void CZirIreButton::SetStyle(const QString& style, unsigned long textColour) {
  style_ = style;
  if (textColour != static_cast<unsigned long>(-1) && textColour != 0xFFFFFFFFul)
    textColour_ = static_cast<platform::COLORREF>(textColour);
  Reload();
}
