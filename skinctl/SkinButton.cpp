#include "skinctl/SkinButton.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QPainter>

#include "gui/Message.h"

namespace skinctl {

void DrawCaption(QPainter& p, QRect r, const QString& text, int placement, int offsetX, int offsetY,
                 bool raiseBottom) {
  using namespace platform;
  unsigned format = 0;
  switch (placement) {
    case SBP_TOP: format = DT_CENTER | DT_SINGLELINE; break;
    case SBP_LEFT: format = DT_VCENTER | DT_SINGLELINE; break;
    case SBP_RIGHT: format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE; break;
    case SBP_BOTTOM:
      if (raiseBottom) r.setBottom(r.bottom() - 5);
      format = DT_CENTER | DT_BOTTOM | DT_SINGLELINE;
      break;
    case SBP_CENTER: format = DT_CENTER | DT_VCENTER | DT_SINGLELINE; break;
    case SBP_INSET:
      r.adjust(offsetX, offsetY, -offsetX, -offsetY);
      format = 0;
      break;
    default: return;  // an unknown placement draws no caption
  }
  DrawText(p, r, text, format);
}

}  // namespace skinctl

using skinctl::Drawable;

CSkinButton::CSkinButton(QWidget* parent) : QAbstractButton(parent) {
  font_.lfFaceName = "宋体";
  setMouseTracking(true);
  connect(this, &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

CSkinButton::~CSkinButton() = default;

bool CSkinButton::Create(const QString& caption, bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setText(caption);
  setGeometry(rect);
  platform::SetControlId(this, id);
  setVisible(visible);
  return true;
}

void CSkinButton::OnClicked() { platform::NotifyCommand(this, 0); }

void CSkinButton::SetStyle(const QString&, unsigned long) { DoInvalidate(); }
void CSkinButton::SetPic(const char*, const char*, const char*, const char*) { DoInvalidate(); }
void CSkinButton::SetPic(const QString&, const QString&, const QString&, const QString&) { DoInvalidate(); }

void CSkinButton::SetOverBk(const QString& packPath) {
  overBkSet_ = true;
  overBkPic_ = skinctl::LoadPackImage(packPath);
}

void CSkinButton::SetTextColor(const platform::COLORREF& colour) {
  textColour_ = colour;
  DoInvalidate();
}

void CSkinButton::SetTextFont(const platform::LOGFONTA& font) {
  font_ = font;
  DoInvalidate();
}

void CSkinButton::SetTextPosition(SkinButtonPosition placement) {
  if (placement != SBP_INSET) placement_ = placement;  // the inset needs its offsets
  DoInvalidate();
}

void CSkinButton::SetTextPosition(int x, int y) {
  placement_ = SBP_INSET;
  offsetX_ = x;
  offsetY_ = y;
  DoInvalidate();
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

void CSkinButton::SetToolTip(const QString& text) { setToolTip(text); }

void CSkinButton::SetTransparent(const QImage* background) {
  background_ = background;
  update();
}

void CSkinButton::DoInvalidate() {
  update();
  if (!freshWindow_) freshWindow_ = parentWidget();
  if (repaintParent_ && freshWindow_ && parentWidget())
    freshWindow_->update(QRect(mapTo(freshWindow_, QPoint(0, 0)), size()));
}

const QImage* CSkinButton::Picture(int state) const {
  const skinctl::ImagePtr* slot = state == 1 ? &normalPic_ : state == 2 ? &hoverPic_ : state == 3 ? &pressedPic_ : &disabledPic_;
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
  platform::LOGFONTA lf = font_;
  if (underline_ && isEnabled() && !isDown() && hover_) lf.lfUnderline = true;
  p.setFont(platform::ToQFont(lf));
  p.setPen(platform::ToQColor(textColour_));
  skinctl::DrawCaption(p, caption, text(), placement_, offsetX_, offsetY_, true);
}

void CSkinButton::enterEvent(QEnterEvent* e) {
  hover_ = true;
  DoInvalidate();
  QAbstractButton::enterEvent(e);
}

void CSkinButton::leaveEvent(QEvent* e) {
  hover_ = false;
  DoInvalidate();
  QAbstractButton::leaveEvent(e);
}

void CSkinButton::mouseMoveEvent(QMouseEvent* e) {
  platform::SendMessage(parentWidget(), platform::WM_MOUSEMOVE, 0, 0);
  QAbstractButton::mouseMoveEvent(e);
}

void CSkinButton::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  DoInvalidate();
  QAbstractButton::mousePressEvent(e);
}

void CSkinButton::mouseReleaseEvent(QMouseEvent* e) {
  pressed_ = false;
  DoInvalidate();
  QAbstractButton::mouseReleaseEvent(e);
}

void CSkinButton::focusInEvent(QFocusEvent* e) {
  // Tabbing forward onto the button shows it hovered until the focus or the mouse leaves.
  if (e->reason() == Qt::TabFocusReason) {
    hover_ = true;
    DoInvalidate();
  }
  QAbstractButton::focusInEvent(e);
}

void CSkinButton::focusOutEvent(QFocusEvent* e) {
  if (!underMouse()) {
    hover_ = false;
    DoInvalidate();
  }
  QAbstractButton::focusOutEvent(e);
}

void CSkinButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) DoInvalidate();
  QAbstractButton::changeEvent(e);
}

// ---- CZirIreButton

CZirIreButton::CZirIreButton(QWidget* parent) : CSkinButton(parent) {
  CZirIreButton::SetPic(normalRel_, hoverRel_, pressedRel_, disabledRel_);
  textColour_ = 0xFFFFFF;
}

const QString& CZirIreButton::RelativePath(int state) const {
  return state == 1 ? normalRel_ : state == 2 ? hoverRel_ : state == 3 ? pressedRel_ : disabledRel_;
}

QString CZirIreButton::UniteFilePath(const QString& prefix, const QString& style, const QString& relative) const {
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
