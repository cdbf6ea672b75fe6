/*
 * Thin wrappers that pass path and text-wrapping calls to VhHelp unchanged, plus
 * DrawMultiLineText, which uses that wrapping to draw a block of text line by line.
 */
#include "skinctl/VhHelpCtrl.h"

#include <QFontMetrics>
#include <QPainter>

#include "helperkit/VhHelp.h"
#include "platform/gui/Gdi.h"

void VhHelpCtrl::TransExeAbPath(std::string& path, int slash) {
  VhHelp::TransExeAbPath(path, slash);
}

void VhHelpCtrl::GetHelpFilePath(std::string& path) {
  VhHelp::GetHelpFilePath(path);
}

bool VhHelpCtrl::SegmentNormalStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                                  QPainter* painter) {
  return VhHelp::SegmentNormalStr(rect, text, lines, painter);
}

bool VhHelpCtrl::SegmentChnStrByFlag(const QRect& rect, const std::string& text,
                                     std::vector<std::string>& lines, QPainter* painter,
                                     const std::string& separator) {
  return VhHelp::SegmentChnStrByFlag(rect, text, lines, painter, separator);
}

void VhHelpCtrl::DrawMultiLineText(QPainter* painter, const QRect& rect, const std::string& text, int lineGap,
                                   unsigned format) {
  if (!painter) return;
  std::vector<std::string> lines;
  // The lines come back already wrapped to the rectangle's width, one entry for each line drawn.
  SegmentChnStrByFlag(rect, text, lines, painter, "\n");
  const int lineHeight = QFontMetrics(painter->font(), painter->device()).height();
  QRect box(rect.left(), rect.top(), rect.width(), lineHeight);
  for (const std::string& line : lines) {
    platform::DrawText(*painter, box, QString::fromStdString(line), format);
    // Example: a 16-pixel font and lineGap 4 put the tops of the lines at 0, 20 and 40 below the
    // rectangle's top; nothing stops the drawing at the rectangle's bottom.
    box.translate(0, lineHeight + lineGap);
  }
}
