#include "platform/gui/Gdi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>
#include <cstdlib>

namespace platform {

LOGFONTA MakeLogFont(int height, int weight, const std::string& face) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfFaceName = face;
  return lf;
}

LOGFONTA PointFont(int points, int weight, const std::string& face) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return MakeLogFont(-static_cast<int>(std::lround(points * dpi / 72.0)), weight, face);
}

QFont ToQFont(const LOGFONTA& lf) {
  QFont f(QString::fromStdString(lf.lfFaceName.empty() ? std::string("宋体") : lf.lfFaceName));
  int h = std::abs(lf.lfHeight);
  // A positive height is the cell height, which includes the internal leading.
  if (lf.lfHeight > 0) h = h * 7 / 8;
  f.setPixelSize(h > 0 ? h : 12);
  if (lf.lfWeight > 0) f.setWeight(static_cast<QFont::Weight>(qBound(100, lf.lfWeight, 900)));
  f.setItalic(lf.lfItalic);
  f.setUnderline(lf.lfUnderline);
  f.setStrikeOut(lf.lfStrikeOut);
  return f;
}

void DrawText(QPainter& p, const QRect& rect, const QString& text, unsigned format) {
  int flags = 0;
  if (format & DT_CENTER)
    flags |= Qt::AlignHCenter;
  else if (format & DT_RIGHT)
    flags |= Qt::AlignRight;
  else
    flags |= Qt::AlignLeft;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      flags |= Qt::AlignVCenter;
    else if (format & DT_BOTTOM)
      flags |= Qt::AlignBottom;
    else
      flags |= Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;
    if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  }
  QString shown = text;
  if (format & DT_SINGLELINE) shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (format & DT_WORD_ELLIPSIS) shown = p.fontMetrics().elidedText(shown, Qt::ElideRight, rect.width());
  p.drawText(rect, flags, shown);
}

QRect MapDialogRect(const QRect& d) {
  constexpr int kBaseX = 6, kBaseY = 12;
  auto x = [](int v) { return v * kBaseX / 4; };
  auto y = [](int v) { return v * kBaseY / 8; };
  return QRect(x(d.x()), y(d.y()), x(d.width()), y(d.height()));
}

QRegion RoundRectRegion(const QRect& rect, const QSize& corner) {
  QPainterPath outline;
  outline.addRoundedRect(QRectF(rect), corner.width() / 2.0, corner.height() / 2.0);
  return QRegion(outline.toFillPolygon().toPolygon());
}

}  // namespace platform
