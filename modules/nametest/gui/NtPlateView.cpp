/*
 * Paints the plate band: each paint asks DrawPlate for the figure at the current frame left and
 * draws its lines first, then its texts. A resize only moves the frame left through PlateLeft and
 * repaints when it changed.
 */
#include "modules/nametest/gui/NtPlateView.h"

#include <QPaintEvent>
#include <QPainter>

#include "modules/nametest/PlateFigure.h"
#include "platform/gui/Gdi.h"

namespace {

QFont PlateFont(int height) {
  return platform::ToQFont(platform::MakeLogFont(height, 500, "宋体"));
}

}  // namespace

CNtPlateView::CNtPlateView(QWidget* parent) : CDialog(kTemplateId, parent) {
  setObjectName("CNtPlateView");
  // The paint fills its whole rectangle with white, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CNtPlateView::SetPlateInfo(const NT_PLATE_INFO* plate) {
  plate_ = plate;
  update();
}

void CNtPlateView::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // PlateLeft keeps the old left below 599 pixels, so a band narrowed again leaves the frame where
  // it was last centred.
  const int left = nametest::PlateLeft(width(), frameLeft_);
  if (left != frameLeft_) {
    frameLeft_ = left;
    update();
  }
}

void CNtPlateView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::white);
  const nametest::PlateFigure figure = nametest::DrawPlate(plate_, frameLeft_);
  // Rose at 3 pixels for the frame and red at 1 pixel for the brackets, as the PlateLine pens say.
  const QPen framePen(QColor(230, 171, 162), 3);
  const QPen bracketPen(QColor(205, 101, 102), 1);
  for (const auto& line : figure.lines) {
    p.setPen(line.pen == nametest::PlateLine::kFrame ? framePen : bracketPen);
    p.drawLine(line.x1, line.y1, line.x2, line.y2);
  }
  const QFont small = PlateFont(12), large = PlateFont(15);
  for (const auto& text : figure.texts) {
    p.setFont(text.font == nametest::PlateText::kLarge ? large : small);
    p.setPen(QColor::fromRgb(text.rgb));
    // Left and top alignment make (x, y) the text's top left corner, as PlateText defines it.
    p.drawText(QRect(text.x, text.y, 400, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(text.text));
  }
}
