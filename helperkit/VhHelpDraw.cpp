// VhHelp: the window outline, backgrounds, outlined text, wrapping in a painter's font.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QWidget>

#include "helperkit/TextWrap.h"
#include "helperkit/VhHelp.h"
#include "helperkit/WindowShape.h"
#include "platform/strings/StringHelpers.h"

namespace {

helperkit::MeasureFn MeasureIn(const QPainter* painter) {
  QFontMetrics metrics(painter->font(), painter->device());
  return [metrics](const std::wstring& text) {
    return metrics.horizontalAdvance(QString::fromStdWString(text));
  };
}

std::wstring Wide(const std::string& text) {
  std::wstring wide;
  Utf8ToWide(text, wide);
  return wide;
}

void AppendUtf8(const std::vector<std::wstring>& wide, std::vector<std::string>& lines) {
  for (const auto& line : wide) {
    std::string text;
    WideToUtf8(line, text);
    lines.push_back(std::move(text));
  }
}

}  // namespace

namespace helperkit {

QPolygon ChamferedOutline(int width, int height, int a, int b, int c, int d) {
  return QPolygon({QPoint(0, b), QPoint(a, 0), QPoint(width - a, 0), QPoint(width, b),
                   QPoint(width, height - d), QPoint(width - c, height), QPoint(c, height),
                   QPoint(0, height - d)});
}

}  // namespace helperkit

QRegion VhHelp::GetPolygonRGN(const QWidget* window, int a, int b, int c, int d) {
  if (!window) return {};
  return QRegion(helperkit::ChamferedOutline(window->width(), window->height(), a, b, c, d), Qt::OddEvenFill);
}

void VhHelp::DrawBk(QPainter* painter, const QRect& rect, const std::vector<const QImage*>& images) {
  if (!painter || images.size() < 3 || !images[0] || !images[1] || !images[2]) return;
  const int width = rect.width(), height = rect.height();
  const int top = images[0]->height(), bottom = images[2]->height();
  painter->drawImage(QRect(rect.left(), rect.top(), width, top), *images[0]);
  if (height - top - bottom > 0) {
    painter->drawImage(QRect(rect.left(), rect.top() + top, width, height - top - bottom), *images[1]);
  }
  painter->drawImage(QRect(rect.left(), rect.top() + height - bottom, width, bottom), *images[2]);
}

bool VhHelp::DrawString(QPainter* painter, const std::string& text, const QRect& rect, int size,
                        const QColor& colour, const std::string& fontFamily) {
  if (!painter) return false;
  if (size <= 0 || text.empty()) return true;
  QFont font(QString::fromStdString(fontFamily));
  font.setPixelSize(size);
  QString content = QString::fromStdString(text);
  content.replace(QLatin1Char('\n'), QChar::LineSeparator);

  // Lay the text out in the box, wrapping at its width, and take the glyph outlines of every
  // line that starts inside it.
  QTextLayout layout(content, font, painter->device());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (qreal y = 0;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(rect.width());
    line.setPosition(QPointF(0, y));
    if (y >= rect.height()) break;
    path.addText(rect.left() + line.x(), rect.top() + y + line.ascent(), font,
                 content.mid(line.textStart(), line.textLength()));
    y += line.height();
  }
  layout.endLayout();

  painter->save();
  painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter->fillPath(path, colour);
  painter->restore();
  return true;
}

int VhHelp::DrawMultiLineText(QPainter* painter, const QRect& rect, const std::string& text, int lineGap,
                              int format) {
  if (!painter) return 0;
  std::vector<std::string> lines;
  SegmentChnStrByFlag(rect, text, lines, painter, "\n");
  const int lineHeight = QFontMetrics(painter->font(), painter->device()).height();
  QRect box(rect.left(), rect.top(), rect.width(), lineHeight);
  int total = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) total += lineGap;
    QRect drawn;
    painter->drawText(box, format, QString::fromStdString(lines[i]), &drawn);
    total += drawn.height();
    box.translate(0, lineHeight + lineGap);
  }
  return total;
}

bool VhHelp::SegmentNormalStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                              QPainter* painter) {
  lines.clear();
  if (!painter) return false;
  std::vector<std::wstring> wide;
  helperkit::WrapByCharacter(Wide(text), rect.width(), MeasureIn(painter), wide);
  AppendUtf8(wide, lines);
  return true;
}

bool VhHelp::SegmentEngSentenceStr(const QRect& rect, const std::string& text,
                                   std::vector<std::string>& lines, QPainter* painter) {
  lines.clear();
  if (!painter) return false;
  std::vector<std::wstring> wide;
  bool ok = helperkit::WrapEnglishSentences(Wide(text), rect.width(), MeasureIn(painter), wide);
  AppendUtf8(wide, lines);
  return ok;
}

bool VhHelp::SegmentEngStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                           QPainter* painter) {
  lines.clear();
  if (!painter) return false;
  const int lineHeight = QFontMetrics(painter->font(), painter->device()).height();
  std::vector<std::wstring> wide;
  bool ok = helperkit::WrapEnglishAnywhere(Wide(text), rect.width(), rect.height(), lineHeight,
                                           MeasureIn(painter), wide);
  AppendUtf8(wide, lines);
  return ok;
}

bool VhHelp::SegmentChnStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                           QPainter* painter, int lineLimit, const std::string& sentenceSep,
                           const std::string& clauseSep) {
  lines.clear();
  if (!painter) return false;
  std::vector<std::wstring> wide;
  helperkit::WrapFirstSentence(Wide(text), rect.width(), MeasureIn(painter), lineLimit, Wide(sentenceSep),
                               Wide(clauseSep), wide);
  AppendUtf8(wide, lines);
  return true;
}

bool VhHelp::SegmentChnStrByFlag(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                                 QPainter* painter, const std::string& delimiters) {
  if (!painter) return false;
  std::vector<std::string> pieces;
  SplitString(pieces, text, delimiters, true);
  if (delimiters.empty() && !text.empty()) pieces.push_back(text);
  const helperkit::MeasureFn measure = MeasureIn(painter);
  for (const auto& piece : pieces) {
    std::vector<std::wstring> wide;
    helperkit::WrapByCharacter(Wide(piece), rect.width(), measure, wide);
    AppendUtf8(wide, lines);
  }
  return true;
}
