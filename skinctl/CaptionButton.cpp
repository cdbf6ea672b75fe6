#include "skinctl/CaptionButton.h"

#include <QEnterEvent>
#include <QPainter>

#include "platform/gui/Message.h"

namespace skinctl {

void DrawCaption(QPainter& p, QRect r, const QString& text, int placement, int offsetX, int offsetY,
                 bool raiseBottom) {
  using namespace platform;
  unsigned format = 0;
  switch (placement) {
    case SBP_TOP:
      format = DT_CENTER | DT_SINGLELINE;
      break;
    case SBP_LEFT:
      format = DT_VCENTER | DT_SINGLELINE;
      break;
    case SBP_RIGHT:
      format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
      break;
    case SBP_BOTTOM:
      if (raiseBottom) r.setBottom(r.bottom() - 5);
      format = DT_CENTER | DT_BOTTOM | DT_SINGLELINE;
      break;
    case SBP_CENTER:
      format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
      break;
    case SBP_INSET:
      r.adjust(offsetX, offsetY, -offsetX, -offsetY);
      format = 0;
      break;
    default:
      return;  // an unknown placement draws no caption
  }
  DrawText(p, r, text, format);
}

CaptionButton::CaptionButton(QWidget* parent) : QAbstractButton(parent) {
  font_.lfFaceName = "宋体";
  setMouseTracking(true);
  connect(this, &QAbstractButton::clicked, this, [this] { platform::NotifyCommand(this, 0); });
}

bool CaptionButton::Create(const QString& caption, bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setText(caption);
  setGeometry(rect);
  platform::SetControlId(this, id);
  setVisible(visible);
  return true;
}

void CaptionButton::SetTextColor(const platform::COLORREF& colour) {
  textColour_ = colour;
  DoInvalidate();
}

void CaptionButton::SetTextFont(const platform::LOGFONTA& font) {
  font_ = font;
  DoInvalidate();
}

void CaptionButton::SetTextPosition(SkinButtonPosition placement) {
  if (placement != SBP_INSET) placement_ = placement;
  DoInvalidate();
}

void CaptionButton::SetTextPosition(int x, int y) {
  placement_ = SBP_INSET;
  offsetX_ = x;
  offsetY_ = y;
  DoInvalidate();
}

void CaptionButton::DoInvalidate() {
  update();
  if (!freshWindow_) freshWindow_ = parentWidget();
  if (repaintParent_ && freshWindow_ && parentWidget())
    freshWindow_->update(QRect(mapTo(freshWindow_, QPoint(0, 0)), size()));
}

QFont CaptionButton::CaptionFont(bool underlined) const {
  platform::LOGFONTA lf = font_;
  lf.lfUnderline = underlined;
  return platform::ToQFont(lf);
}

void CaptionButton::enterEvent(QEnterEvent* e) {
  hover_ = true;
  DoInvalidate();
  QAbstractButton::enterEvent(e);
}

void CaptionButton::leaveEvent(QEvent* e) {
  hover_ = false;
  DoInvalidate();
  QAbstractButton::leaveEvent(e);
}

void CaptionButton::mouseMoveEvent(QMouseEvent* e) {
  platform::SendMessage(parentWidget(), platform::WM_MOUSEMOVE, 0, 0);
  QAbstractButton::mouseMoveEvent(e);
}

void CaptionButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) DoInvalidate();
  QAbstractButton::changeEvent(e);
}

}  // namespace skinctl
